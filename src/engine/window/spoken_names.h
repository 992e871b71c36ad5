#pragma once
// What a screen reader says of the main window: the spoken name and
// description of each control, the names of the parts a toolkit adds inside
// a control, and the short announcements of a new question, a chosen option
// and the end of the time. Every spoken text of the window that is not a
// control's own design text is here.

#include <string>

#include "engine/window/window_model.h"

namespace umnikon {

// The control's name (its caption when it has none of its own), followed by
// ": " and its current text where the text is what it shows.
std::string SpokenName(const Control& control);
// The control's description followed by its tooltip.
std::string SpokenDescription(const Control& control);

// The option text of a question without its numbering label, for the name of
// the option button: "Отговор 2: Мусала".
std::string OptionButtonName(int place, const std::string& optionText);

// The picture area: the author's text alternative, or else the question
// (or, for the start picture, the test) it belongs to.
std::string QuestionPictureName(int position, const std::string& alt,
                                const std::string& questionText);
std::string ExplanationPictureName(int position, const std::string& alt,
                                   const std::string& questionText);
std::string StartPictureName(const std::string& alt, const std::string& testTitle);
extern const char* const kNoPictureName;

// Announcements.
std::string QuestionAnnouncement(int position, int questionCount, const std::string& questionText);
std::string ChoiceAnnouncement(int place, const std::string& optionText);
extern const char* const kTimeOutAnnouncement;

// Parts the toolkit adds to controls and windows.
extern const char* const kMenuBarName;
extern const char* const kClientAreaName;
extern const char* const kAnnouncerName;  // before anything has been announced
extern const char* const kFocusMarkName;
std::string TextAreaOf(const std::string& ownerName);
std::string VerticalScrollBarName(const std::string& ownerName);
std::string HorizontalScrollBarName(const std::string& ownerName);
std::string ListOfName(const std::string& ownerName);

}  // namespace umnikon
