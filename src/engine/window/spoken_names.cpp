// Spoken names, descriptions and announcements of the main window.

#include "engine/window/spoken_names.h"

namespace umnikon {

namespace {

// Strips spaces, tabs, CR and LF from both ends. A text made only of these gives an empty string,
// which callers treat as no text.
std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Joins a fixed name and a text with ": " and leaves the text out when it trims to nothing. With
// an empty name the trimmed text is returned alone. For example, ("Отговор 2", " Мусала ") gives
// "Отговор 2: Мусала".
std::string WithText(std::string name, const std::string& text) {
    const std::string shown = Trimmed(text);
    if (shown.empty()) return name;
    return name.empty() ? shown : name + ": " + shown;
}

}  // namespace

const char* const kNoPictureName = "Картина";
const char* const kTimeOutAnnouncement = "Времето за теста изтече. Тестът приключва.";
const char* const kMenuBarName = "Главно меню";
const char* const kClientAreaName = "Работно поле на теста";
const char* const kAnnouncerName = "Съобщения";
const char* const kFocusMarkName = "Рамка около полето с фокуса";

std::string SpokenName(const Control& control) {
    // Without an accessible name, the trimmed caption stands in for the name. In that case the
    // text is not appended a second time, because the check below needs a non-empty accessible
    // name.
    std::string name =
        control.accessibleName.empty() ? Trimmed(control.text) : control.accessibleName;
    if (control.accessibleNameWithText && !control.accessibleName.empty()) {
        name = WithText(name, control.text);
    }
    return name;
}

std::string SpokenDescription(const Control& control) {
    const std::string tip = Trimmed(control.tooltip);
    // The tooltip is trimmed but the description is not. Either one alone is returned as it is,
    // and both together are joined with ". ".
    if (control.accessibleDescription.empty()) return tip;
    if (tip.empty()) return control.accessibleDescription;
    return control.accessibleDescription + ". " + tip;
}

std::string OptionButtonName(int place, const std::string& optionText) {
    return WithText("Отговор " + std::to_string(place), optionText);
}

std::string QuestionPictureName(int position, const std::string& alt,
                                const std::string& questionText) {
    // An alt made only of blanks counts as missing, so the question text is used instead. WithText
    // then trims whichever text was chosen, and the explanation and start pictures follow the same
    // rule.
    const std::string about = Trimmed(alt).empty() ? questionText : alt;
    return WithText("Картина към въпрос " + std::to_string(position), about);
}

std::string ExplanationPictureName(int position, const std::string& alt,
                                   const std::string& questionText) {
    const std::string about = Trimmed(alt).empty() ? questionText : alt;
    return WithText("Обяснителна картина към въпрос " + std::to_string(position), about);
}

std::string StartPictureName(const std::string& alt, const std::string& testTitle) {
    const std::string about = Trimmed(alt).empty() ? testTitle : alt;
    return WithText("Начална картина", about);
}

// With an empty question text only the counter is spoken: (3, 10, "") gives "Въпрос 3 от 10".
std::string QuestionAnnouncement(int position, int questionCount, const std::string& questionText) {
    return WithText("Въпрос " + std::to_string(position) + " от " + std::to_string(questionCount),
                    questionText);
}

std::string ChoiceAnnouncement(int place, const std::string& optionText) {
    return WithText("Избран отговор " + std::to_string(place), optionText);
}

// The scroll bar, text area and list names take the owner's name untrimmed, even when it is empty.
std::string VerticalScrollBarName(const std::string& ownerName) {
    return "Вертикален плъзгач: " + ownerName;
}

std::string HorizontalScrollBarName(const std::string& ownerName) {
    return "Хоризонтален плъзгач: " + ownerName;
}

std::string TextAreaOf(const std::string& ownerName) {
    return "Текстово поле: " + ownerName;
}

std::string ListOfName(const std::string& ownerName) {
    return "Списък: " + ownerName;
}

}  // namespace umnikon
