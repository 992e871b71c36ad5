// The help and information views: each writes its text into the information
// area Text_otg(7).

#include "run/test_nach.h"

namespace umnikon {

// The text starts with a single space and ends each row from 0 to lastRow with CR LF. It replaces
// whatever information area 7 held.
void Test_Nach::ShowInformation(ContentList list, int index, int lastRow) {
    std::string text = " ";
    for (int r = 0; r <= lastRow; ++r) {
        text += content_.Row(list, index, r);
        text += "\r\n";
    }
    model_.Text_otg[7].text = text;
}

namespace {
// This is the index of the entry's last row, so a menu shows the whole entry. An entry with no
// rows gives -1, and only the leading space is shown.
int LastRow(const TestContent& c, ContentList list, int index) {
    return c.RowCount(list, index) - 1;
}
}  // namespace

void Test_Nach::mnu_help_Za_Test_Click() {
    ShowInformation(ContentList::List_awtori, 1, LastRow(content_, ContentList::List_awtori, 1));
}

void Test_Nach::mnu_Test_Dis_Otgowori0_Click() {
    ShowInformation(ContentList::Distrak, 0, LastRow(content_, ContentList::Distrak, 0));
}

void Test_Nach::mnu_help_Ochakw_rez_Click() {
    ShowInformation(ContentList::Text_wyp, 0, LastRow(content_, ContentList::Text_wyp, 0));
}

void Test_Nach::mnu_help_dopuln_pomosh_Click() {
    ShowInformation(ContentList::Text_Opis, 0, LastRow(content_, ContentList::Text_Opis, 0));
}

// Marks the help as used on the current question: position 2, 3 or 4 sets character 1, 2 or 3 of
// that question's aidFlags to '2'. Then only row 0 of the question's entry is shown.
void Test_Nach::ShowQuestionHelp(ContentList list, int aidPosition) {
    const int q = state_.currentQuestion;
    state_.answers[q].aidFlags[aidPosition - 1] = '2';
    ShowInformation(list, q, 0);
}

void Test_Nach::mnu_help_dopuln_wypros_Click() {
    ShowQuestionHelp(ContentList::Text_wyp, 2);
}
void Test_Nach::mnu_Test_Dis_OtgoworiN_Click() {
    ShowQuestionHelp(ContentList::Distrak, 3);
}
void Test_Nach::mnu_help_dopuln_pomoshN_Click() {
    ShowQuestionHelp(ContentList::Text_Opis, 4);
}

void Test_Nach::Form_RightClick() {
    // The request is only counted in the model; nothing is shown here.
    ++model_.helpPopupRequests;
}

}  // namespace umnikon
