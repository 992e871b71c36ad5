/*
 * Checks the fixed design that AppearanceDialogDesign returns: the exact tooltip of each client
 * control, the caption, font, background, label texts, size list and menu, and that each control's
 * geometry fits inside the client area. Each test builds its own model, so no state passes between
 * tests.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/appearance_dialog/appearance_dialog_model.h"

namespace umnikon {
namespace {

TEST(AppearanceDialogDesign, TooltipsAreExact) {
    // The whole map is compared at once, so adding, removing or renaming a control fails the test,
    // as does any change to a tooltip, including its leading and trailing blanks. The empty
    // strings mean Label_Cv 0 to 2 have no tooltip but must still be listed.
    const std::map<std::string, std::string> expected = {
        {"picColor", "Получен изходен цвят"},
        {"Label_Cv_0", ""},
        {"Label_Cv_1", ""},
        {"Label_Cv_2", ""},
        {"Label_Cv_3", "Показва цифровата стойност на формирания цвят в 16-ична бройна система "},
        {"Label_Cv_4", "Показва размера на буквите във формирания текст "},
        {"Label_Cv_5", "За настройване цвета на фона на формата "},
        {"Label_Cv_6", "За настройване цвета на фона в текстовите полета "},
        {"Label_Cv_7", " За настройване цвета на текста в текстовите полета "},
        {"Label_Cv_8", " За настройване цвета на фона на бутоните "},
        {"Slider1_0", "Промяна на стойн остта на червената съставка "},
        {"Slider1_1", "Промяна на стойн остта на зелената съставка "},
        {"Slider1_2", "Промяна на стойн остта на синята съставка "},
        {"Label_ST_0", "Цифрова стойност на червения цвят в обхвата [0 - 255] "},
        {"Label_ST_1", "Цифрова стойност на зеления цвят в обхвата [0 - 255] "},
        {"Label_ST_2", "Цифрова стойност на синия цвят в обхвата [0 - 255] "},
        {"Option1_0", " За настройване цвета на фона на формата "},
        {"Option1_1", " За настройване цвета на фона в текстовите полета "},
        {"Option1_2", " За настройване цвета на текста в текстовите полета "},
        {"Option1_3", " За настройване цвета на фона на бутоните "},
        {"Text_Cv_0", "Полето илюстрира шрифт, размер на букви, цвят и фон на букви "},
        {"List_font_0", " Определя избрания шрифт "},
        {"List_font_1", " Определя размера на буквите "},
    };
    const AppearanceDialogModel w = AppearanceDialogDesign();
    std::map<std::string, std::string> actual;
    // Keys come from WidgetName, so two controls with the same name would collapse into one entry
    // and the map would come up one entry short.
    for (const DialogControl* c : w.ClientControls()) actual[c->WidgetName()] = c->toolTip;
    EXPECT_EQ(actual, expected);
}

TEST(AppearanceDialogDesign, CaptionsAndMenu) {
    const AppearanceDialogModel w = AppearanceDialogDesign();
    EXPECT_EQ(w.caption, "Формиране на цвят/избор на шрифт");
    EXPECT_EQ(w.font.name, "Times New Roman");
    EXPECT_EQ(w.backColour, Rgb(128, 128, 128));
    const std::vector<std::string> labels = {
        "Ч",          "З",         "С",          "Цвят",      "Размер на шрифта",
        "Цвят форма", "Фон текст", "Цвят текст", "Цвят бутон"};
    // The labels are checked in index order 0 to 8; index 3 is the label the dialog later
    // overwrites with the colour code caption.
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(w.Label_Cv[i].text, labels[i]);
    EXPECT_EQ(w.Text_Cv[0].text, "Шрифт");
    // The dialog tests rely on this order: index 4 holds "12" and index 6 holds "14".
    EXPECT_EQ(w.List_font[1].items,
              (std::vector<std::string>{"8", "9", "10", "11", "12", "13", "14"}));

    std::vector<std::string> menu;
    for (const DialogControl* m : w.MenuItems()) {
        // Disabled items get a suffix, so a change to the enabled flag shows up in the compared
        // strings, not only a change to a name or text.
        menu.push_back(m->WidgetName() + "=" + m->text + (m->enabled ? "" : " (disabled)"));
    }
    EXPECT_EQ(menu, (std::vector<std::string>{"mnu_zapis=Запис", "mnu_Otkaz=Отказ",
                                              "mnu_Danni=Danni (disabled)"}));
}

TEST(AppearanceDialogDesign, EveryControlLiesInsideTheClientArea) {
    const AppearanceDialogModel w = AppearanceDialogDesign();
    // Only the right and bottom edges and a positive width are checked against clientWidth and
    // clientHeight.
    for (const DialogControl* c : w.ClientControls()) {
        const TwipRect& g = c->geometry;
        EXPECT_GT(g.width, 0) << c->WidgetName();
        EXPECT_LE(g.left + g.width, w.clientWidth) << c->WidgetName();
        EXPECT_LE(g.top + g.height, w.clientHeight) << c->WidgetName();
    }
    // These two fixed twip values catch a rescaling of the layout that would still keep every
    // control inside the area.
    EXPECT_EQ(w.Slider1[1].geometry.top, 2040);
    EXPECT_EQ(w.List_font[0].geometry.height, 1485);
}

}  // namespace
}  // namespace umnikon
