#pragma once
// The state of every control of the main window under its own name. The engine
// changes this model; the Qt view builds the real widgets from it and keeps
// them in line after every handler. Geometry is in twips.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/window/colour_number.h"

namespace umnikon {

// Stand-ins for the system colours of the design; the view maps them to the
// palette of the platform. kSystemMenuBar is the colour the menu bar is
// painted in (a light colour), which the design uses as a text colour on the
// dark boxes, not the colour of the menus' text.
constexpr Colour kSystemButtonFace = -2;
constexpr Colour kSystemMenuBar = -3;
constexpr Colour kTransparent = -4;

struct Rect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const Rect&) const = default;
};

enum class Pointer : std::uint8_t { Arrow, ArrowQuestion, NoDrop, SizeAll, SizeWE };

struct Font {
    std::string name = "Times New Roman";
    double size = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

enum class ControlKind : std::uint8_t {
    TextBox,
    CommandButton,
    OptionButton,
    Label,
    ComboBox,
    Shape,
    Frame,
    PictureBox,
    HScrollBar,
    VScrollBar,
};

enum class BorderStyle : std::uint8_t { None, Solid, Dotted };

struct Control {
    std::string name;  // the control name, e.g. "Text_otg"
    int index = -1;    // the index inside its control array, -1 for a single control
    ControlKind kind = ControlKind::Label;
    Rect geometry;
    std::string text;  // caption or text
    std::string tooltip;
    Font font;
    Colour backColor = kSystemButtonFace;
    Colour foreColor = kSystemMenuBar;
    Pointer pointer = Pointer::Arrow;
    bool visible = true;
    bool enabled = true;

    // Text boxes
    bool multiLine = false;
    bool readOnly = false;
    bool centred = false;
    bool verticalScrollBar = false;
    int maxLength = 0;   // 0: no limit
    bool border = true;  // labels: the single-line border of the time text
    bool autoSize = false;

    // Option buttons
    bool selected = false;

    // Command buttons drawn with an arrow picture instead of a caption
    enum class Arrow : std::uint8_t { None, Left, Right } arrow = Arrow::None;

    // Combo boxes: the rows of the list; the text is the edit field
    std::vector<std::string> rows;
    int selectedRow = -1;

    // Shapes
    Colour fillColor = 0;
    BorderStyle borderStyle = BorderStyle::None;
    int borderWidth = 0;

    // What a screen reader says of the control: its name (empty: its caption),
    // followed by its current text where the text is what it shows
    // ("Текуща оценка: Добър (4.00)"), and a description (the tooltip follows
    // it). See ui/accessibility.h.
    std::string accessibleName;
    std::string accessibleDescription;
    bool accessibleNameWithText = false;

    // Scroll bars
    int min = 0;
    int max = 0;
    int value = 0;
    int smallChange = 1;
    int largeChange = 1;

    // The name used for the widget's objectName: "Text_otg_7", "Picture_T".
    std::string ObjectName() const;
};

struct MenuItem {
    std::string name;
    std::string caption;
    bool enabled = true;
    bool visible = true;
};

struct Timer {
    bool enabled = false;
    int interval = 0;  // milliseconds
};

// What the picture box shows: its background picture and the rectangles
// copied onto it since it was last cleared.
struct PictureRef {
    int store = -1;  // PictureStore value, -1 for none
    int slot = 0;
    bool operator==(const PictureRef&) const = default;
};

struct PictureCopy {
    PictureRef source;
    Rect from;  // in twips of the source picture
    double toLeft = 0;
    double toTop = 0;
    bool operator==(const PictureCopy&) const = default;
};

struct PictureCanvas {
    PictureRef background;
    std::vector<PictureCopy> copies;
};

// The full-size picture window ("Максимален размер награфиката").
struct FullSizeWindow {
    bool visible = false;
    std::string caption = "Максимален размер награфиката";
    PictureRef picture;
    double pictureWidth = 0;   // twips: the picture area, as large as the picture
    double pictureHeight = 0;  // twips
    double width = 0;          // twips: the whole window, frame included
    double height = 0;         // twips
};

// A request to the view for drawing that is not a control property.
struct PenaltySpots {
    std::uint32_t generation = 0;  // grows each time a flood of spots is drawn
    std::vector<std::array<double, 3>>
        spots;  // x, y (fractions of the client size), palette colour
    int penWidth = 15;
};

struct WindowModel {
    std::string caption;
    Colour backColor = Rgb(65, 0, 0);
    double clientWidth = 11880;  // twips
    double clientHeight = 8310;

    std::array<Control, 8> Text_otg;
    std::array<Control, 6> cmdTest;
    std::array<Control, 7> Otgowor;  // indices 1..6; element 0 is unused
    std::array<Control, 4> Label1;
    std::array<Control, 5> Text_Dru;
    std::array<Control, 2> klas;
    std::array<Control, 7> Shape_Lenta;
    Control Frame1;
    Control Picture_T;
    Control HScroll_T;
    Control VScroll_T;

    MenuItem mnuKrajtest;
    MenuItem mnu_cwiat_fint;
    MenuItem mnu_help;
    MenuItem mnu_help_Za_Test;
    MenuItem mnu_Test_Dis_Otgowori0;
    MenuItem mnu_help_Ochakw_rez;
    MenuItem mnu_help_dopuln_pomosh;
    MenuItem mnu_help_dopuln_wypros;
    MenuItem mnu_Test_Dis_OtgoworiN;
    MenuItem mnu_help_dopuln_pomoshN;
    MenuItem mnu_awtori;
    MenuItem awtor_T;
    MenuItem awtor_P;

    Timer Timer1;
    Timer Timer2;

    PictureCanvas canvas;  // what Picture_T shows
    FullSizeWindow fullSize;
    PenaltySpots penaltySpots;
    std::uint32_t helpPopupRequests = 0;  // grows each time the help menu should pop up
    // Short texts for screen readers (a new question, a chosen option, the end
    // of the time), in the order they happened; the view speaks them and
    // empties the list.
    std::vector<std::string> announcements;

    // Every control, in the order the layout walks them, for generic code.
    std::vector<Control*> AllControls();
    std::vector<const Control*> AllControls() const;
    std::vector<MenuItem*> AllMenuItems();
    std::vector<const MenuItem*> AllMenuItems() const;
};

// The main window as designed, before start-up changes anything.
WindowModel DesignWindowModel();

}  // namespace umnikon
