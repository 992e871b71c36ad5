// The help and information views: each writes its text into the information
// area Text_otg(7).

#include "engine/run/quiz_run.h"

namespace umnikon {

// The text starts with a single blank and ends every row with CR LF; a list with no rows (lastRow
// -1) leaves just " ", the same blank that ShowQuestion writes and that Advance reads as "nothing
// opened yet".
void QuizRun::ShowInformation(ContentList list, int index, int lastRow) {
    std::string text = " ";
    for (int r = 0; r <= lastRow; ++r) {
        text += content_.Row(list, index, r);
        text += "\r\n";
    }
    model_.Text_otg[7].text = text;
}

namespace {
// Zero rows gives -1, so ShowInformation adds no rows.
int LastRow(const QuizContent& c, ContentList list, int index) {
    return c.RowCount(list, index) - 1;
}
}  // namespace

void QuizRun::mnu_help_Za_Test_Click() {
    ShowInformation(ContentList::List_awtori, 1, LastRow(content_, ContentList::List_awtori, 1));
}

void QuizRun::mnu_Test_Dis_Otgowori0_Click() {
    ShowInformation(ContentList::Distrak, 0, LastRow(content_, ContentList::Distrak, 0));
}

void QuizRun::mnu_help_Ochakw_rez_Click() {
    ShowInformation(ContentList::Text_wyp, 0, LastRow(content_, ContentList::Text_wyp, 0));
}

void QuizRun::mnu_help_dopuln_pomosh_Click() {
    ShowInformation(ContentList::Text_Opis, 0, LastRow(content_, ContentList::Text_Opis, 0));
}

// Only row 0 of the current question's list is shown. Aid positions 2 to 4 mark flags 1 to 3 as
// '2', the same flags that ShowQuestion sets to '1' for the Text_wyp, Distrak and Text_Opis
// entries.
void QuizRun::ShowQuestionHelp(ContentList list, int aidPosition) {
    const int q = state_.currentQuestion;
    state_.answers[q].aidFlags[aidPosition - 1] = '2';
    ShowInformation(list, q, 0);
}

void QuizRun::mnu_help_dopuln_wypros_Click() {
    ShowQuestionHelp(ContentList::Text_wyp, 2);
}
void QuizRun::mnu_Test_Dis_OtgoworiN_Click() {
    ShowQuestionHelp(ContentList::Distrak, 3);
}
void QuizRun::mnu_help_dopuln_pomoshN_Click() {
    ShowQuestionHelp(ContentList::Text_Opis, 4);
}

void QuizRun::Form_RightClick() {
    ++model_.helpPopupRequests;
}

}  // namespace umnikon
