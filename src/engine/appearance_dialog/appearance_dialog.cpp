/*
 * Implements the appearance dialog on an integer copy of rows 0 to 18 of the main window's
 * appearance list. Open rebuilds the design, reads the list into the copy and then calls the same
 * handlers a user would, to select the stored size and font and to set the sliders. Slider and
 * option events end in MixColour, which derives the colour from the three sliders, shows it in the
 * preview controls and stores it for the current target. Only mnu_zapis_Click writes back into a
 * list, and `closed` lets it do so once per Open.
 */
#include "engine/appearance_dialog/appearance_dialog.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

#include "base/numbers.h"

namespace umnikon {

namespace {

constexpr int kTargets = 4;
// Target t owns rows 4t+3..4t+6 (colour, red, green, blue), so target 3 ends at row 18 and the
// copy needs 19 rows.
constexpr int kRows = 19;

// The program writes these rows as decimal integers; anything else reads as
// the leading integer it starts with, or 0, clamped to the 32-bit range.
std::int32_t RowInteger(const AppearanceList& list, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= list.size()) return 0;
    const std::string& text = list[static_cast<std::size_t>(row)];
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) {
        negative = text[pos] == '-';
        ++pos;
    }
    std::int64_t value = 0;
    // Digits stop adding once the value reaches 2^31, one past the int32 maximum, so a long digit
    // run cannot overflow and "-2147483648" still negates to the minimum; "99999999999" caps at
    // 2147483648 and clamps to 2147483647.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    for (; pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])); ++pos) {
        value = std::min(kLimit, value * 10 + (text[pos] - '0'));
    }
    if (negative) value = -value;
    value = std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(value);
}

float SizeOfRow(const std::string& row) {
    // Wraps the row in a one-row list so RowInteger reads it as row 0: "12" gives 12.0, a
    // non-number gives 0.
    return static_cast<float>(RowInteger({row}, 0));
}

bool InRange(int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

int FoldAscii(unsigned char c) {
    // Only ASCII bytes are folded; bytes of Cyrillic names compare by raw value, so their case
    // still counts.
    return c < 128 ? std::tolower(c) : c;
}

bool AlphabeticallyBefore(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return FoldAscii(static_cast<unsigned char>(x)) < FoldAscii(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::string ColourCodeCaption(ColourNumber c) {
    char hex[16];
    // The cast keeps the bits of a negative number, so -1 shows as FFFFFFFF.
    std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(c));
    // A non-negative number shows a blank in its sign position.
    const std::string sign = c < 0 ? "" : " ";
    // For example c = 255 gives the prefix followed by " 255 /HFF".
    return kColourCodePrefix + sign + std::to_string(c) + " /H" + hex;
}

int InsertSorted(std::vector<std::string>& items, const std::string& name) {
    // Requires items already sorted by the same rule; upper_bound places a new name after any
    // equal names.
    auto at = std::upper_bound(items.begin(), items.end(), name, AlphabeticallyBefore);
    return static_cast<int>(items.insert(at, name) - items.begin());
}

AppearanceDialog::AppearanceDialog() : window(AppearanceDialogDesign()) {}

void AppearanceDialog::Open(const AppearanceList& list) {
    // Every session starts from the design, so changes from an earlier cancelled session do not
    // carry over.
    window = AppearanceDialogDesign();
    copy = {};
    target = 0;
    closed = false;
    source = list;

    window.List_font[0].items.clear();
    window.List_font[0].listIndex = -1;
    // Rows 0 and 1 are not read: copy[1] is set from the font list position by List_font0_Click,
    // and copy[0] stays 0.
    for (int j = 2; j < kRows; ++j) copy[static_cast<std::size_t>(j)] = RowInteger(list, j);
    FillFontList();
    // The sample takes the stored size even when the size list lacks it; a stored 12 also selects
    // row "12", index 4, through the click handler.
    window.Text_Cv[0].font.size = static_cast<float>(copy[2]);
    const auto& sizes = window.List_font[1].items;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        if (SizeOfRow(sizes[i]) == static_cast<float>(copy[2]))
            List_font1_Click(static_cast<int>(i));
    }
    window.picColor.backColour = copy[3];
    for (int t = 0; t < kTargets; ++t) {
        window.Option1[static_cast<std::size_t>(t)].backColour =
            copy[static_cast<std::size_t>(4 * t + 3)];
    }
    window.Text_Cv[0].backColour = copy[7];
    window.Text_Cv[0].foreColour = copy[11];
    // The sliders take target 0's stored red, green and blue, clamped; MixColour then rewrites
    // copy[3] as Rgb of those three, so row 3 follows rows 4..6 even when it disagreed.
    for (int i = 0; i < 3; ++i) SetSlider(i, copy[static_cast<std::size_t>(4 + i)]);
    MixColour();
    FillFontList();
}

void AppearanceDialog::FillFontList() {
    auto& fonts = window.List_font[0];
    fonts.items.clear();
    fonts.listIndex = -1;
    // The font rows of the list are followed by as many empty rows as the
    // display's fonts that are skipped; stopping at size - 19 leaves them out.
    const int last = static_cast<int>(source.size()) - kRows;
    for (int i = kFirstFontRow; i <= last; ++i) {
        InsertSorted(fonts.items, source[static_cast<std::size_t>(i)]);
    }
    for (std::size_t i = 0; i < fonts.items.size(); ++i) {
        // Each matching entry is clicked, so with duplicate names the last one stays selected.
        if (fonts.items[i] == window.font.name) List_font0_Click(static_cast<int>(i));
    }
}

void AppearanceDialog::List_font0_Click(int index) {
    auto& fonts = window.List_font[0];
    if (!InRange(index, fonts.items.size())) return;
    fonts.listIndex = index;
    window.Text_Cv[0].font.name = fonts.items[static_cast<std::size_t>(index)];
    copy[1] = index;
}

void AppearanceDialog::List_font1_Click(int index) {
    auto& sizes = window.List_font[1];
    if (!InRange(index, sizes.items.size())) return;
    sizes.listIndex = index;
    window.Text_Cv[0].font.size = SizeOfRow(sizes.items[static_cast<std::size_t>(index)]);
    // The size rows are whole numbers, so half-even rounding returns them unchanged.
    copy[2] = static_cast<std::int32_t>(RoundHalfEven(window.Text_Cv[0].font.size));
}

void AppearanceDialog::Option1_Click(int t) {
    // An out-of-range target is ignored, which keeps MixColour's copy indices 4t+3..4t+6 within
    // 0..18.
    if (!InRange(t, kTargets)) return;
    target = t;
    for (int k = 0; k < kTargets; ++k) window.Option1[static_cast<std::size_t>(k)].value = k == t;
    // Loads the target's stored components onto the sliders, then MixColour derives the target's
    // colour from them.
    for (int i = 0; i < 3; ++i) SetSlider(i, copy[static_cast<std::size_t>(4 * t + 4 + i)]);
    MixColour();
}

void AppearanceDialog::Slider1_Scroll(int i, int value) {
    if (!InRange(i, 3)) return;
    SetSlider(i, value);
    MixColour();
}

void AppearanceDialog::MixColour() {
    std::array<int, 3> rgb{};
    for (std::size_t i = 0; i < 3; ++i) {
        rgb[i] = window.Slider1[i].value;
        window.Label_ST[i].text = std::to_string(rgb[i]);
    }
    const ColourNumber c = Rgb(rgb[0], rgb[1], rgb[2]);
    switch (target) {
        case 0:
            window.backColour = c;
            break;
        case 1:
            window.Text_Cv[0].backColour = c;
            break;
        case 2:
            window.Text_Cv[0].foreColour = c;
            break;
        default:
            // The button target has no sample, so its colour shows only in its option button and
            // picColor.
            break;  // the buttons have no sample here
    }
    const auto t = static_cast<std::size_t>(target);
    window.Option1[t].backColour = c;
    window.picColor.backColour = c;
    // For example t = 2 writes the colour to row 11 and red, green and blue to rows 12..14.
    copy[4 * t + 3] = c;
    for (std::size_t i = 0; i < 3; ++i) copy[4 * t + 4 + i] = rgb[i];
    window.Label_Cv[3].text = ColourCodeCaption(c);
}

void AppearanceDialog::mnu_zapis_Click(AppearanceList& list) {
    if (closed) return;
    // A shorter list is padded to 19 rows; rows past 18 of a longer list, the font names, are
    // kept.
    if (list.size() < kRows) list.resize(kRows);
    for (std::size_t i = 0; i < kRows; ++i) list[i] = std::to_string(copy[i]);
    const auto& fonts = window.List_font[0];
    // Row 1 receives the selected font's name, not the position held in copy[1]; with no selection
    // it becomes empty.
    list[1] = InRange(fonts.listIndex, fonts.items.size())
                  ? fonts.items[static_cast<std::size_t>(fonts.listIndex)]
                  : std::string();
    closed = true;
}

void AppearanceDialog::mnu_Otkaz_Click() {
    // Cancel only marks the dialog closed; the list passed to Open is not touched.
    closed = true;
}

void AppearanceDialog::SetSlider(int i, int value) {
    // No index check here; callers keep i within 0..2. Values clamp, so 300 becomes 255 and -5
    // becomes 0.
    window.Slider1[static_cast<std::size_t>(i)].value = std::clamp(value, 0, 255);
}

}  // namespace umnikon
