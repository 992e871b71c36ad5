// Colours and fonts of the main window, kept as text rows in the appearance
// list and applied to the window from there.

#include "engine/run/quiz_run.h"
#include "formats/quiz_content.h"

namespace umnikon {

namespace {

void StoreColour(AppearanceList& list, int row, Colour c) {
    if (list.size() < 19) list.resize(19);
    list[row] = std::to_string(c);
    list[row + 1] = std::to_string(RedOf(c));
    list[row + 2] = std::to_string(GreenOf(c));
    list[row + 3] = std::to_string(BlueOf(c));
}

const std::string& RowOf(const AppearanceList& list, int row) {
    static const std::string empty;
    return row < static_cast<int>(list.size()) ? list[row] : empty;
}

Colour ColourRow(const AppearanceList& list, int row) {
    return static_cast<Colour>(LeadingNumber(RowOf(list, row)));
}

}  // namespace

void QuizRun::LoadFontNames() {
    const auto fonts =
        ports_.fonts != nullptr ? ports_.fonts->Families() : std::vector<std::string>{};
    if (appearance_.size() < 19) appearance_.resize(19);
    // The first 18 fonts of the display are never offered.
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        appearance_.push_back(i + 18 < fonts.size() ? fonts[i + 18] : std::string());
    }
}

void QuizRun::ReadBackAppearance() {
    StoreColour(appearance_, 3, model_.backColor);
    StoreColour(appearance_, 7, model_.Text_otg[0].backColor);
    StoreColour(appearance_, 11, model_.Text_otg[0].foreColor);
    StoreColour(appearance_, 15, model_.cmdTest[0].backColor);
    ApplyAppearance();
}

void QuizRun::ApplyAppearance() {
    const Colour window = ColourRow(appearance_, 3);
    model_.backColor = window;
    model_.Frame1.backColor = window;
    model_.Picture_T.backColor = window;
    const std::string& fontName = RowOf(appearance_, 1);
    const double size = static_cast<float>(LeadingNumber(RowOf(appearance_, 2)));
    for (auto& box : model_.Text_otg) {
        box.backColor = ColourRow(appearance_, 7);
        box.foreColor = ColourRow(appearance_, 11);
        if (size > 0) box.font.size = size;
        if (!fontName.empty()) box.font.name = fontName;
    }
    for (auto& button : model_.cmdTest) button.backColor = ColourRow(appearance_, 15);
}

void QuizRun::mnu_cwiat_fint_Click() {
    if (!model_.mnu_cwiat_fint.enabled || ports_.appearanceDialog == nullptr || endingTest_) return;
    // The dialog is a box like the others: the clock runs while it is open,
    // no move-on prompt opens over it, and a time-out closes it.
    ++promptsOpen_;
    ports_.appearanceDialog->Run(appearance_);
    --promptsOpen_;
    if (ended_) return;
    ApplyAppearance();
}

}  // namespace umnikon
