/*
 * Drives AppearanceDialog through its event handlers the way a user would. Open reads a list of
 * string rows: 19 settings rows followed by font-name rows. Option1_Click picks which of four
 * colours the three sliders edit: window background, text background, text colour or button.
 * Slider1_Scroll changes one component, the list clicks choose font and size, mnu_zapis_Click
 * writes the rows back and closes, and mnu_Otkaz_Click closes without writing. Results are read
 * from Window(), Copy() (the 19 values as numbers), Target() and Closed().
 */
#include "engine/appearance_dialog/appearance_dialog.h"

#include <gtest/gtest.h>

namespace umnikon {
namespace {

const char* const kPrefix = "Цвят в 10/16-тичен код =";

// Rows 0 to 18 as the main window holds them right after start-up.
AppearanceList StartUpRows() {
    // Row 0 holds a name and row 1 is empty; row 2 is the size. Then come four groups, each a
    // colour number followed by its red, green and blue, where colour = R + 256·G + 65536·B. For
    // example, 18 + 70·256 + 30·65536 = 1984018.
    return {
        "Times New Roman", "",    "12",  "65",  "65",    "0",  "0",   "1984018", "18", "70", "30",
        "13553353",        "201", "206", "206", "32833", "65", "128", "0"};
}

// The list of a display with 23 fonts: rows 19 to 23 hold fonts 18 to 22 of
// the display, rows 24 to 41 stay empty.
AppearanceList StartUpList(const std::vector<std::string>& fontNames) {
    AppearanceList list = StartUpRows();
    for (const auto& name : fontNames) list.push_back(name);
    // The font list reads rows 19 through rowCount − 19 inclusive. Here there are 19 + 5 + 18 = 42
    // rows, so the bound is 23, exactly the row of the last name. Without the 18 empty rows, no
    // name would be read.
    for (int i = 0; i < 18; ++i) list.emplace_back();
    return list;
}

// The names are deliberately unsorted and mixed in case; the dialog offers them sorted, with the
// lower-case name placed among the capitalised ones.
const std::vector<std::string> kDisplayFonts = {"Verdana", "Times New Roman", "Arial",
                                                "courier New", "Georgia"};

class AppearanceDialogTest : public ::testing::Test {
  protected:
    void SetUp() override { dialog.Open(list); }

    std::vector<int> Sliders() const {
        const auto& w = dialog.Window();
        return {w.Slider1[0].value, w.Slider1[1].value, w.Slider1[2].value};
    }
    std::vector<std::string> ValueLabels() const {
        const auto& w = dialog.Window();
        return {w.Label_ST[0].text, w.Label_ST[1].text, w.Label_ST[2].text};
    }
    // Label_Cv[3] holds the colour code caption once the dialog is open.
    std::string CodeCaption() const { return dialog.Window().Label_Cv[3].text; }

    AppearanceList list = StartUpList(kDisplayFonts);
    AppearanceDialog dialog;
};

TEST_F(AppearanceDialogTest, OpeningAfterStartUpShowsTheWindowBackground) {
    const auto& w = dialog.Window();
    EXPECT_EQ(dialog.Target(), 0);
    EXPECT_EQ(w.Option1[0].value, 1);
    EXPECT_EQ(Sliders(), (std::vector<int>{65, 0, 0}));
    EXPECT_EQ(ValueLabels(), (std::vector<std::string>{"65", "0", "0"}));
    // 65 is hexadecimal 41.
    EXPECT_EQ(CodeCaption(), "Цвят в 10/16-тичен код = 65 /H41");
    EXPECT_EQ(w.backColour, Rgb(65, 0, 0));
    EXPECT_EQ(w.picColor.backColour, Rgb(65, 0, 0));

    const auto& sizes = w.List_font[1];
    // "12" from row 2 sits at index 4 of the size list 8 to 14.
    ASSERT_EQ(sizes.listIndex, 4);
    EXPECT_EQ(sizes.items[4], "12");
    EXPECT_EQ(w.Text_Cv[0].font.size, 12.0F);
    EXPECT_EQ(w.Text_Cv[0].backColour, 1984018);
    EXPECT_EQ(w.Text_Cv[0].foreColour, 13553353);
    EXPECT_EQ(w.Option1[1].backColour, 1984018);
    EXPECT_EQ(w.Option1[2].backColour, 13553353);
    EXPECT_EQ(w.Option1[3].backColour, 32833);

    const auto& fonts = w.List_font[0];
    EXPECT_EQ(fonts.items, (std::vector<std::string>{"Arial", "courier New", "Georgia",
                                                     "Times New Roman", "Verdana"}));
    // After sorting, the dialog font is fourth, at index 3; this index is what Copy()[1] holds.
    EXPECT_EQ(fonts.listIndex, 3);
    EXPECT_EQ(w.Text_Cv[0].font.name, "Times New Roman");

    // Copy()[0] is 0 because row 0 holds a name and is read as a number. Target k keeps its colour
    // at index 3 + 4k and its components at 4 + 4k to 6 + 4k.
    const AppearanceCopy expected = {0,  3,        12,  65,  65,  0,     0,  1984018, 18, 70,
                                     30, 13553353, 201, 206, 206, 32833, 65, 128,     0};
    EXPECT_EQ(dialog.Copy(), expected);
    EXPECT_FALSE(dialog.Closed());
}

TEST_F(AppearanceDialogTest, ButtonTargetLoadsItsComponentsAndKeepsTheWindowPreview) {
    // Target 3 loads components 65, 128, 0, which give 65 + 128·256 = 32833, hexadecimal 8041.
    // Only the colour picture changes; the window keeps target 0's colour.
    dialog.Option1_Click(3);
    const auto& w = dialog.Window();
    EXPECT_EQ(Sliders(), (std::vector<int>{65, 128, 0}));
    EXPECT_EQ(ValueLabels(), (std::vector<std::string>{"65", "128", "0"}));
    EXPECT_EQ(CodeCaption(), std::string(kPrefix) + " 32833 /H8041");
    EXPECT_EQ(w.backColour, Rgb(65, 0, 0));
    EXPECT_EQ(w.picColor.backColour, 32833);
    EXPECT_EQ(w.Option1[0].value, 0);
    EXPECT_EQ(w.Option1[3].value, 1);
}

TEST_F(AppearanceDialogTest, BlueOfTheTextBackgroundTurnsTheSampleAndStoresTheColour) {
    // 18 + 70·256 + 255·65536 = 16729618, hexadecimal FF4612. It goes to Copy()[7], the colour of
    // target 1, with blue at Copy()[10].
    dialog.Option1_Click(1);
    dialog.Slider1_Scroll(2, 255);
    const auto& w = dialog.Window();
    EXPECT_EQ(w.Text_Cv[0].backColour, Rgb(18, 70, 255));
    EXPECT_EQ(Rgb(18, 70, 255), 16729618);
    EXPECT_EQ(dialog.Copy()[7], 16729618);
    EXPECT_EQ(dialog.Copy()[10], 255);
    EXPECT_EQ(w.Option1[1].backColour, 16729618);
    EXPECT_EQ(w.picColor.backColour, 16729618);
    EXPECT_EQ(w.Text_Cv[0].foreColour, 13553353);
    EXPECT_EQ(w.backColour, Rgb(65, 0, 0));
    EXPECT_EQ(ValueLabels(), (std::vector<std::string>{"18", "70", "255"}));
    EXPECT_EQ(CodeCaption(), std::string(kPrefix) + " 16729618 /HFF4612");
}

TEST_F(AppearanceDialogTest, EachTargetPreviewsWhereItShows) {
    // Target 2 previews as the sample's text colour and target 0 as the window background; each
    // writes only its own group in Copy.
    dialog.Option1_Click(2);
    dialog.Slider1_Scroll(0, 1);
    EXPECT_EQ(dialog.Window().Text_Cv[0].foreColour, Rgb(1, 206, 206));
    EXPECT_EQ(dialog.Window().Text_Cv[0].backColour, 1984018);
    dialog.Option1_Click(0);
    dialog.Slider1_Scroll(1, 2);
    EXPECT_EQ(dialog.Window().backColour, Rgb(65, 2, 0));
    EXPECT_EQ(dialog.Copy()[3], Rgb(65, 2, 0));
    EXPECT_EQ(dialog.Copy()[5], 2);
}

TEST_F(AppearanceDialogTest, SwitchingTargetsKeepsTheMixOfEach) {
    dialog.Option1_Click(1);
    dialog.Slider1_Scroll(2, 255);
    dialog.Option1_Click(0);
    EXPECT_EQ(Sliders(), (std::vector<int>{65, 0, 0}));
    // Each target keeps its components in Copy, so switching back reloads the sliders with the
    // values last set for it.
    dialog.Option1_Click(1);
    EXPECT_EQ(Sliders(), (std::vector<int>{18, 70, 255}));
}

TEST_F(AppearanceDialogTest, SliderValuesStayInTheColourRange) {
    // Values above 255 are clamped to 255 and values below 0 to 0.
    dialog.Slider1_Scroll(0, 300);
    dialog.Slider1_Scroll(1, -5);
    EXPECT_EQ(Sliders(), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(dialog.Copy()[3], 255);
    dialog.Slider1_Scroll(3, 10);  // no such slider
    dialog.Option1_Click(4);       // no such target
    EXPECT_EQ(dialog.Target(), 0);
    EXPECT_EQ(Sliders(), (std::vector<int>{255, 0, 0}));
}

TEST_F(AppearanceDialogTest, BlackShowsZeroInBothBases) {
    // At start-up only red was non-zero, so setting it to 0 gives black, which the caption shows
    // with no padding.
    dialog.Slider1_Scroll(0, 0);
    EXPECT_EQ(CodeCaption(), std::string(kPrefix) + " 0 /H0");
    EXPECT_EQ(ValueLabels(), (std::vector<std::string>{"0", "0", "0"}));
}

TEST(ColourCodeCaption, DecimalWithSignBlankThenUpperCaseHex) {
    const struct {
        ColourNumber c;
        const char* tail;
    } cases[] = {
        {0, " 0 /H0"},
        {65, " 65 /H41"},
        {32833, " 32833 /H8041"},
        {Rgb(255, 255, 255), " 16777215 /HFFFFFF"},
        {Rgb(0, 0, 1), " 65536 /H10000"},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(ColourCodeCaption(k.c), std::string(kPrefix) + k.tail) << k.c;
    }
}

TEST_F(AppearanceDialogTest, CancelWritesNothing) {
    const AppearanceList before = list;
    dialog.Option1_Click(2);
    dialog.Slider1_Scroll(0, 7);
    dialog.List_font0_Click(0);
    dialog.List_font1_Click(6);
    // Cancelling sets Closed, and the list stays untouched even though the copy was changed before
    // cancelling.
    dialog.mnu_Otkaz_Click();
    EXPECT_TRUE(dialog.Closed());
    EXPECT_EQ(list, before);
    dialog.mnu_zapis_Click(list);  // a closed dialog takes no further command
    EXPECT_EQ(list, before);
}

TEST_F(AppearanceDialogTest, SaveWritesNineteenRowsAndTheChosenFont) {
    const AppearanceList before = list;
    dialog.Option1_Click(1);
    dialog.Slider1_Scroll(2, 255);
    dialog.List_font0_Click(0);
    dialog.List_font1_Click(6);
    // Saving writes row 0 as "0" (from Copy()[0]) and row 1 as the chosen font's name. Index 0 of
    // the sorted list becomes row 1, and size index 6 writes "14". Rows 19 onwards and the list
    // length are left as they were.
    dialog.mnu_zapis_Click(list);
    EXPECT_TRUE(dialog.Closed());

    const AppearanceList rows(list.begin(), list.begin() + 19);
    const AppearanceList expected = {"0",        "Arial", "14", "65",  "65",       "0",   "0",
                                     "16729618", "18",    "70", "255", "13553353", "201", "206",
                                     "206",      "32833", "65", "128", "0"};
    EXPECT_EQ(rows, expected);
    ASSERT_EQ(list.size(), before.size());
    EXPECT_TRUE(std::equal(list.begin() + 19, list.end(), before.begin() + 19));
}

TEST_F(AppearanceDialogTest, UntouchedSaveKeepsTheDialogFont) {
    // The font found at Open is written back to row 1, and row 0, a name when opened, is saved as
    // "0".
    dialog.mnu_zapis_Click(list);
    EXPECT_EQ(list[0], "0");
    EXPECT_EQ(list[1], "Times New Roman");
    EXPECT_EQ(list[2], "12");
}

TEST(AppearanceDialog, NoFontIsChosenWhenTheDialogFontIsNotOffered) {
    AppearanceList list = StartUpList({"Verdana", "Arial"});
    AppearanceDialog dialog;
    dialog.Open(list);
    // The dialog font is missing from the offered names, so no entry is selected, the sample keeps
    // the designed font, and saving writes an empty row 1.
    EXPECT_EQ(dialog.Window().List_font[0].listIndex, -1);
    EXPECT_EQ(dialog.Window().Text_Cv[0].font.name, "Times New Roman");  // as designed
    dialog.mnu_zapis_Click(list);
    EXPECT_EQ(list[1], "");
}

TEST(AppearanceDialog, FontListTakesRowsNineteenToRowCountLessNineteen) {
    const struct {
        const char* what;
        AppearanceList tail;  // rows 19 onwards
        std::vector<std::string> offered;
    } cases[] = {
        // 21 fonts: rows 19..21 named, 18 empty rows follow; 40 rows, 19..21 read.
        {"display of 21 fonts",
         {"Tahoma", "Arial", "Symbol", "", "", "", "", "", "", "", "",
          "",       "",      "",       "", "", "", "", "", "", ""},
         {"Arial", "Symbol", "Tahoma"}},
        // 18 fonts or fewer: nothing but empty rows.
        {"display of 18 fonts", AppearanceList(18), {}},
        // 24 rows: 24 - 19 = 5, below 19, so no row is read.
        {"five names without empty rows", {"A", "B", "C", "D", "E"}, {}},
        // 39 rows: 39 - 19 = 20, so rows 19..20 are read and "Z" in row 21 is not.
        {"one row short",
         {"X", "Y", "Z", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
         {"X", "Y"}},
    };
    for (const auto& k : cases) {
        AppearanceList list = StartUpRows();
        // Each case appends its tail after the 19 fixed rows, so the row count is 19 + tail size.
        list.insert(list.end(), k.tail.begin(), k.tail.end());
        AppearanceDialog dialog;
        dialog.Open(list);
        EXPECT_EQ(dialog.Window().List_font[0].items, k.offered) << k.what;
    }
}

TEST(AppearanceDialog, ShortOrForeignListOpensWithoutFault) {
    // Every value reads as 0, so the size list finds no "0" entry and stays at −1. Saving then
    // grows the list to the 19 settings rows.
    AppearanceList list;  // nothing to read: every value reads as 0
    AppearanceDialog dialog;
    dialog.Open(list);
    EXPECT_EQ(dialog.Window().Label_Cv[3].text, std::string(kPrefix) + " 0 /H0");
    EXPECT_EQ(dialog.Window().List_font[1].listIndex, -1);
    dialog.mnu_zapis_Click(list);
    ASSERT_EQ(list.size(), 19U);
    EXPECT_EQ(list[1], "");
    EXPECT_EQ(list[18], "0");
}

TEST(AppearanceDialog, SizeThatIsNotOfferedStaysAsItIs) {
    AppearanceList list = StartUpList(kDisplayFonts);
    // 16 is outside the offered sizes 8 to 14: nothing is selected, yet the sample uses 16 and
    // saving writes it back unchanged.
    list[2] = "16";
    AppearanceDialog dialog;
    dialog.Open(list);
    EXPECT_EQ(dialog.Window().List_font[1].listIndex, -1);
    EXPECT_EQ(dialog.Window().Text_Cv[0].font.size, 16.0F);
    dialog.mnu_zapis_Click(list);
    EXPECT_EQ(list[2], "16");
}

TEST(AppearanceDialog, ReopeningForgetsWhatWasNotSaved) {
    const AppearanceList list = StartUpList(kDisplayFonts);
    AppearanceDialog dialog;
    dialog.Open(list);
    const AppearanceCopy fresh = dialog.Copy();
    dialog.Option1_Click(2);
    dialog.Slider1_Scroll(1, 0);
    dialog.List_font0_Click(0);
    dialog.mnu_Otkaz_Click();
    // Open rebuilds everything from the list: Copy, target, closed flag, option states and
    // preview.
    dialog.Open(list);
    EXPECT_EQ(dialog.Copy(), fresh);
    EXPECT_EQ(dialog.Target(), 0);
    EXPECT_FALSE(dialog.Closed());
    EXPECT_EQ(dialog.Window().Option1[2].value, 0);
    EXPECT_EQ(dialog.Window().Text_Cv[0].foreColour, 13553353);
}

TEST(AppearanceDialog, ListSelectionsOutsideTheListAreIgnored) {
    const AppearanceList list = StartUpList(kDisplayFonts);
    AppearanceDialog dialog;
    dialog.Open(list);
    // Index 5 lies past the five fonts (0 to 4) and −1 lies before the start; both clicks leave
    // the selections as they were.
    dialog.List_font0_Click(5);
    dialog.List_font1_Click(-1);
    EXPECT_EQ(dialog.Window().List_font[0].listIndex, 3);
    EXPECT_EQ(dialog.Window().List_font[1].listIndex, 4);
}

TEST(InsertSorted, LatinLettersIgnoreCaseAndEqualNamesKeepTheirOrder) {
    std::vector<std::string> items;
    for (const char* name : {"courier", "Arial", "Times", "Book", "arial", "Ёлка", "Ария"}) {
        // Latin names compare without regard to case, and equal names keep their insertion order.
        // Cyrillic names come after Latin ones, and the order Ё before А matches their UTF-8
        // bytes.
        InsertSorted(items, name);
    }
    EXPECT_EQ(items, (std::vector<std::string>{"Arial", "arial", "Book", "courier", "Times", "Ёлка",
                                               "Ария"}));
}

}  // namespace
}  // namespace umnikon
