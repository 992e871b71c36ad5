// Putting one question on the screen: its running number, the options in the
// run's order with their labels, tooltips, the counter, the stored choice,
// the picture and the per-question help entries.

#include <array>

#include "base/numbers.h"
#include "engine/run/quiz_run.h"
#include "engine/window/spoken_names.h"

namespace umnikon {

namespace {

// Counts characters rather than bytes by skipping UTF-8 continuation bytes (10xxxxxx). For
// example, " Б. " is five bytes but four characters, so it gets one blank.
std::string PadToFive(std::string label) {
    // The label is five characters; each of these markers is a single character.
    std::size_t chars = 0;
    for (unsigned char c : label) chars += (c & 0xC0) != 0x80;
    while (chars < 5) {
        label += ' ';
        ++chars;
    }
    return label;
}

}  // namespace

// The five-character numbering label of screen place p (1..6) in style s.
std::string OptionLabel(int style, int place) {
    static const std::array<const char*, 7> latinUpper = {"A", "B", "C", "D", "E", "F", "G"};
    static const std::array<const char*, 7> latinLower = {"a", "b", "c", "d", "e", "f", "g"};
    static const std::array<const char*, 7> cyrUpper = {"А", "Б", "В", "Г", "Д", "Е", "Ж"};
    static const std::array<const char*, 7> cyrLower = {"а", "б", "в", "г", "д", "е", "ж"};
    static const std::array<const char*, 7> romanUpper = {"I.  ", "II. ", "III.", "IV. ",
                                                          "V.  ", "VI. ", "VII."};
    static const std::array<const char*, 7> romanLower = {"i)  ", "ii) ", "iii)", "iv) ",
                                                          "v)  ", "vi) ", "vii)"};
    // Places outside 1..7 get five blanks. '0' + place below is a single digit only within this
    // range.
    if (place < 1 || place > 7) return "     ";
    const int i = place - 1;
    const std::string digit(1, static_cast<char>('0' + place));
    switch (style) {
        case 1:
            return PadToFive(" - ");
        case 2:
            return PadToFive(" * ");
        case 3:
            return PadToFive(" " + digit + ". ");
        case 4:
            return PadToFive(" " + digit + ") ");
        case 5:
            return PadToFive(std::string(" ") + latinUpper[i] + ". ");
        case 6:
            return PadToFive(std::string(" ") + latinLower[i] + ") ");
        case 7:
            return PadToFive(std::string(" ") + cyrUpper[i] + ". ");
        case 8:
            return PadToFive(std::string(" ") + cyrLower[i] + ") ");
        case 9:
            // The Roman entries are already four characters wide, so the leading blank makes five
            // without padding; for example, " III.".
            return std::string(" ") + romanUpper[i];
        case 10:
            return std::string(" ") + romanLower[i];
        default:
            return "     ";  // style 0 and styles that do not exist
    }
}

void QuizRun::ResetOptionMarks() {
    for (int p = 1; p <= state_.optionCount; ++p) {
        model_.Text_otg[p].font.bold = false;
        model_.Text_otg[p].font.underline = false;
    }
}

// OptionOrder holds option numbers as digit characters. With order "312", place 1 shows option 3.
// Places beyond the order's length map to themselves.
int QuizRun::OptionAtPlace(int place) const {
    const auto& order = state_.OptionOrder;
    return place >= 1 && place <= static_cast<int>(order.size()) ? order[place - 1] - '0' : place;
}

void QuizRun::ShowQuestion() {
    auto& m = model_;
    const int k = state_.optionCount;
    ResetOptionMarks();
    // Set before the record is taken, so that record, rightPlace and the flags below belong to the
    // new question.
    state_.currentQuestion = static_cast<std::int16_t>(QuestionAt(state_.position));
    const int q = state_.currentQuestion;
    auto& record = state_.answers[q];

    const std::string& question = content_.Row(ContentList::Text_wyp, q, 1);
    m.Text_otg[0].text = SignPosition(static_cast<long long>(state_.position)) + ". " + question;
    m.announcements.push_back(
        QuestionAnnouncement(state_.position, state_.questionCount, question));
    m.Text_otg[0].tooltip = state_.Get(Setting::ShowWeight) < 1
                                ? std::string()
                                : "Относителната тежест на въпроса при оценяване е " +
                                      content_.Row(ContentList::Otgowori, 1, q);
    if (state_.Get(Setting::HelpAids) < 1) {
        m.Text_otg[1].tooltip.clear();
    } else {
        const std::string& help = content_.Row(ContentList::Distrak, q, 0);
        m.Text_otg[1].tooltip =
            help.empty() ? "За този въпрос няма въведена допълнителна информация !" : help;
    }

    // Row 0 of Otgowori holds the right option's number. Comparing it with each shown option finds
    // where the shuffle put it: with key 3 and order "312", rightPlace becomes 1.
    const double key = content_.Number(ContentList::Otgowori, 0, q);
    for (int p = 1; p <= k; ++p) {
        const int c = OptionAtPlace(p);
        const std::string& option = content_.Row(ContentList::Distrak, q, c);
        m.Text_otg[p].text = OptionLabel(state_.Get(Setting::NumberingStyle), p) + option;
        m.Otgowor[p].accessibleName = OptionButtonName(p, option);
        if (key == c) record.rightPlace = static_cast<std::int16_t>(p);
    }

    m.Text_Dru[1].text = "№" + std::to_string(state_.position) + "/" +
                         std::to_string(state_.maxPosition) + "/" +
                         std::to_string(state_.questionCount);

    // All options are cleared first. A stored answer is then replayed as a click on its place only
    // when going back is allowed and the answer lies within 1..optionCount.
    for (int p = 1; p <= k; ++p) m.Otgowor[p].selected = false;
    if (record.answer >= 1 && record.answer <= k && state_.Get(Setting::GoingBack) > 0) {
        Otgowor_Click(record.answer);
    }

    ShowQuestionPicture();

    // The blank marks the information area as unopened, which the training-mode check in Advance
    // relies on.
    m.Text_otg[7].text = " ";
    m.Text_Dru[2].text.clear();
    m.Text_Dru[3].text.clear();

    m.cmdTest[0].enabled = false;
    m.cmdTest[0].visible = false;
    // Aid flags only move from '0' to '1' here. A '2' written by a help view survives when the
    // student returns to the question.
    AidFlags& flags = record.aidFlags;
    if (state_.Get(Setting::TrainingMode) > 0 &&
        content_.RowCount(ContentList::Text_Opis, q) >= 1 && flags[4] == '0') {
        flags[4] = '1';
    }
    if (state_.Get(Setting::RemoveWrongAnswerAid) > 0) flags[0] = '1';
    MenuItem* entries[] = {&m.mnu_help_dopuln_wypros, &m.mnu_Test_Dis_OtgoworiN,
                           &m.mnu_help_dopuln_pomoshN};
    if (state_.Get(Setting::HelpAids) >= 1) {
        const ContentList lists[] = {ContentList::Text_wyp, ContentList::Distrak,
                                     ContentList::Text_Opis};
        bool any = false;
        // Index i pairs entries[i] with lists[i] and flags[i + 1]. Each entry shows only when its
        // row 0 has text.
        for (int i = 0; i < 3; ++i) {
            const bool has = !content_.Row(lists[i], q, 0).empty();
            entries[i]->visible = has;
            if (has && flags[i + 1] == '0') flags[i + 1] = '1';
            any = any || has;
        }
        // The first button appears only if at least one help text exists. On any question other
        // than 0, its click requests the help popup.
        if (any) {
            m.cmdTest[0].enabled = true;
            m.cmdTest[0].visible = true;
        }
    } else {
        for (MenuItem* entry : entries) entry->visible = false;
    }
}

}  // namespace umnikon
