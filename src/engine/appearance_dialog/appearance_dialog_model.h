#pragma once
// The window model of the appearance dialog `AppearanceDialog`: every control under its
// own name with the state the view shows. Geometry is in twips inside the
// client area below the menu bar; colours are colour numbers
// (red + 256 * green + 65536 * blue).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/window/colour_number.h"

namespace umnikon {

using ColourNumber = Colour;

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct FontSpec {
    std::string name;
    float size = 0.0F;  // points, as the control reports it
};

enum class DialogControlKind : std::uint8_t {
    PictureBox,
    Label,
    Slider,
    OptionButton,
    TextBox,
    ListBox,
    MenuItem,
};

struct DialogControl {
    std::string name;  // "Slider1"
    int index = -1;    // position in its control array, -1 for a single control
    DialogControlKind kind = DialogControlKind::Label;
    TwipRect geometry;
    std::string text;  // caption of labels and menu items, text of the text box
    std::string toolTip;
    FontSpec font;
    ColourNumber backColour = 0;
    ColourNumber foreColour = 0;
    bool centred = false;
    bool enabled = true;
    int value = 0;                   // slider position; 1 for the selected option button
    std::vector<std::string> items;  // rows of a list box
    int listIndex = -1;              // selected row of a list box, -1 for none

    // The name the view gives its widget: "Slider1_0", "picColor".
    std::string WidgetName() const;
};

struct AppearanceDialogModel {
    std::string caption;
    ColourNumber backColour = 0;
    FontSpec font;
    int clientWidth = 0;  // twips
    int clientHeight = 0;

    DialogControl picColor;
    std::array<DialogControl, 9> Label_Cv;
    std::array<DialogControl, 3> Slider1;
    std::array<DialogControl, 3> Label_ST;
    std::array<DialogControl, 4> Option1;
    std::array<DialogControl, 1> Text_Cv;
    std::array<DialogControl, 2> List_font;
    DialogControl mnu_zapis;
    DialogControl mnu_Otkaz;
    DialogControl mnu_Danni;

    // Every control of the client area, in the order the view creates them.
    std::vector<const DialogControl*> ClientControls() const;
    // The menu bar's items, left to right.
    std::vector<const DialogControl*> MenuItems() const;
};

// The dialog as designed, before anything is opened in it. Holds every text
// the user sees in the dialog.
AppearanceDialogModel AppearanceDialogDesign();

// The fixed start of the colour code caption of `Label_Cv(3)`.
extern const char* const kColourCodePrefix;

}  // namespace umnikon
