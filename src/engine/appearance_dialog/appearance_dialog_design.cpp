// The design of the appearance dialog: geometry, captions, tooltips, fonts and
// colours of every control. All texts the user sees in the dialog live here.
// Tooltips keep their blanks exactly as designed, including the broken word
// "стойн остта".

#include "engine/appearance_dialog/appearance_dialog_model.h"

namespace umnikon {

// ColourCodeCaption appends to this a sign blank, the decimal number, " /H" and the hex digits.
const char* const kColourCodePrefix = "Цвят в 10/16-тичен код =";

namespace {

using Kind = DialogControlKind;

constexpr const char* kDialogFont = "Times New Roman";
// The dialog and every control use this font; Label lowers the size to 9.75 points.
constexpr float kDialogFontSize = 12.0F;
constexpr float kLabelFontSize = 9.75F;
// Grey background of the dialog and the option buttons: 128 + 128·256 + 128·65536 = 8421504.
constexpr ColourNumber kDialogBack = Rgb(128, 128, 128);
// Labels are opaque in the system's button face colour.
constexpr ColourNumber kLabelBack = Rgb(192, 192, 192);
constexpr ColourNumber kBlack = Rgb(0, 0, 0);
constexpr ColourNumber kWhite = Rgb(255, 255, 255);
constexpr ColourNumber kRed = Rgb(192, 0, 0);
constexpr ColourNumber kGreen = Rgb(0, 192, 0);
// Text colours of the red, green and blue row letters and value labels.
constexpr ColourNumber kBlue = Rgb(0, 0, 192);

// Gives each control the dialog font, white background and black text; the helpers below and the
// design override what differs. Index -1 marks a single control.
DialogControl Make(const char* name, int index, Kind kind, TwipRect geometry, const char* text,
                   const char* toolTip) {
    DialogControl c;
    c.name = name;
    c.index = index;
    c.kind = kind;
    c.geometry = geometry;
    c.text = text;
    c.toolTip = toolTip;
    c.font = {kDialogFont, kDialogFontSize};
    c.backColour = kWhite;
    c.foreColour = kBlack;
    return c;
}

DialogControl Label(int index, TwipRect geometry, const char* text, const char* toolTip,
                    ColourNumber foreColour = kBlack) {
    DialogControl c = Make("Label_Cv", index, Kind::Label, geometry, text, toolTip);
    c.font.size = kLabelFontSize;
    c.backColour = kLabelBack;
    c.foreColour = foreColour;
    c.centred = true;
    return c;
}

// Looks like Label but carries the name Label_ST, so its widget is "Label_ST_0" and not
// "Label_Cv_0".
DialogControl ValueLabel(int index, TwipRect geometry, const char* text, const char* toolTip,
                         ColourNumber foreColour) {
    DialogControl c = Label(index, geometry, text, toolTip, foreColour);
    c.name = "Label_ST";
    return c;
}

DialogControl Slider(int index, int top, const char* toolTip) {
    // The sliders differ only in top; tops 1560, 2040 and 2520 step by 480 and match the rows of
    // letters, value labels and option buttons.
    return Make("Slider1", index, Kind::Slider, {440, top, 3000, 315}, "", toolTip);
}

DialogControl Option(int index, int top, const char* toolTip) {
    DialogControl c =
        Make("Option1", index, Kind::OptionButton, {3860, top, 345, 285}, "", toolTip);
    c.backColour = kDialogBack;
    // Only option 0 starts selected, matching target 0 chosen by Open.
    c.value = index == 0 ? 1 : 0;
    return c;
}

DialogControl Menu(const char* name, const char* text, bool enabled) {
    // Menu items have no geometry and no array index.
    DialogControl c = Make(name, -1, Kind::MenuItem, {}, text, "");
    c.enabled = enabled;
    return c;
}

}  // namespace

AppearanceDialogModel AppearanceDialogDesign() {
    AppearanceDialogModel w;
    w.caption = "Формиране на цвят/избор на шрифт";
    w.backColour = kDialogBack;
    w.font = {kDialogFont, kDialogFontSize};
    w.clientWidth = 5550;
    w.clientHeight = 5115;

    w.picColor =
        Make("picColor", -1, Kind::PictureBox, {240, 120, 5055, 915}, "", "Получен изходен цвят");
    // picColor overrides Make's white with the grey later replaced by the mixed colour.
    w.picColor.backColour = Rgb(192, 192, 192);

    w.Label_Cv[0] = Label(0, {120, 1560, 320, 315}, "Ч", "", kRed);
    w.Label_Cv[1] = Label(1, {120, 2040, 320, 315}, "З", "", kGreen);
    w.Label_Cv[2] = Label(2, {120, 2520, 320, 315}, "С", "", kBlue);
    // MixColour replaces the caption "Цвят" with the colour code caption.
    w.Label_Cv[3] =
        Label(3, {795, 1095, 4020, 255}, "Цвят",
              "Показва цифровата стойност на формирания цвят в 16-ична бройна система ");
    w.Label_Cv[4] = Label(4, {3650, 3600, 1695, 375}, "Размер на шрифта",
                          "Показва размера на буквите във формирания текст ");
    // Labels 5 to 8 stand beside option buttons 0 to 3, at the same tops, and name the four colour
    // targets.
    w.Label_Cv[5] =
        Label(5, {4200, 1560, 1155, 285}, "Цвят форма", "За настройване цвета на фона на формата ");
    w.Label_Cv[6] = Label(6, {4200, 2040, 1155, 285}, "Фон текст",
                          "За настройване цвета на фона в текстовите полета ");
    w.Label_Cv[7] = Label(7, {4200, 2520, 1155, 285}, "Цвят текст",
                          " За настройване цвета на текста в текстовите полета ");
    w.Label_Cv[8] = Label(8, {4200, 3000, 1155, 285}, "Цвят бутон",
                          " За настройване цвета на фона на бутоните ");

    w.Slider1[0] = Slider(0, 1560, "Промяна на стойн остта на червената съставка ");
    w.Slider1[1] = Slider(1, 2040, "Промяна на стойн остта на зелената съставка ");
    w.Slider1[2] = Slider(2, 2520, "Промяна на стойн остта на синята съставка ");

    // The captions "R", "G" and "B" are replaced by the slider values when MixColour runs.
    w.Label_ST[0] = ValueLabel(0, {3440, 1560, 315, 315}, "R",
                               "Цифрова стойност на червения цвят в обхвата [0 - 255] ", kRed);
    w.Label_ST[1] = ValueLabel(1, {3440, 2040, 315, 315}, "G",
                               "Цифрова стойност на зеления цвят в обхвата [0 - 255] ", kGreen);
    w.Label_ST[2] = ValueLabel(2, {3440, 2520, 315, 315}, "B",
                               "Цифрова стойност на синия цвят в обхвата [0 - 255] ", kBlue);

    w.Option1[0] = Option(0, 1560, " За настройване цвета на фона на формата ");
    w.Option1[1] = Option(1, 2040, " За настройване цвета на фона в текстовите полета ");
    w.Option1[2] = Option(2, 2520, " За настройване цвета на текста в текстовите полета ");
    w.Option1[3] = Option(3, 3000, " За настройване цвета на фона на бутоните ");

    w.Text_Cv[0] = Make("Text_Cv", 0, Kind::TextBox, {960, 3000, 1575, 405}, "Шрифт",
                        "Полето илюстрира шрифт, размер на букви, цвят и фон на букви ");
    w.Text_Cv[0].centred = true;

    // The font list starts empty; FillFontList fills it from the appearance list.
    w.List_font[0] = Make("List_font", 0, Kind::ListBox, {240, 3480, 3135, 1485}, "",
                          " Определя избрания шрифт ");
    w.List_font[1] = Make("List_font", 1, Kind::ListBox, {4080, 4200, 735, 630}, "",
                          " Определя размера на буквите ");
    // The sizes offered are fixed at 8 to 14; Open selects the row equal to the stored size.
    w.List_font[1].items = {"8", "9", "10", "11", "12", "13", "14"};

    w.mnu_zapis = Menu("mnu_zapis", "Запис", true);
    w.mnu_Otkaz = Menu("mnu_Otkaz", "Отказ", true);
    // This item is shown disabled.
    w.mnu_Danni = Menu("mnu_Danni", "Danni", false);
    return w;
}

std::string DialogControl::WidgetName() const {
    // For example Slider1 with index 0 gives "Slider1_0"; picColor, index -1, keeps its name.
    return index < 0 ? name : name + "_" + std::to_string(index);
}

std::vector<const DialogControl*> AppearanceDialogModel::ClientControls() const {
    // Gives 23 pointers into this model, so the model must outlive them.
    std::vector<const DialogControl*> all{&picColor};
    for (const auto& c : Label_Cv) all.push_back(&c);
    for (const auto& c : Slider1) all.push_back(&c);
    for (const auto& c : Label_ST) all.push_back(&c);
    for (const auto& c : Option1) all.push_back(&c);
    for (const auto& c : Text_Cv) all.push_back(&c);
    for (const auto& c : List_font) all.push_back(&c);
    return all;
}

std::vector<const DialogControl*> AppearanceDialogModel::MenuItems() const {
    // Left to right, as the menu bar shows them.
    return {&mnu_zapis, &mnu_Otkaz, &mnu_Danni};
}

}  // namespace umnikon
