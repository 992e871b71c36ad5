// The main window as designed: every control with its place, texts, fonts,
// colours and initial state. All user-visible texts of the window's controls
// are kept here, in one place.

#include <string>

#include "engine/window/spoken_names.h"
#include "engine/window/window_model.h"

namespace umnikon {

namespace {

// Only the name, index, kind and place are set; every other field keeps its default until the
// design step that calls this fills it in.
Control Make(const char* name, int index, ControlKind kind, Rect r) {
    Control c;
    c.name = name;
    c.index = index;
    c.kind = kind;
    c.geometry = r;
    return c;
}

// With no arguments this gives the window's plain 12-point font.
Font WindowFont(double size = 12, bool bold = false, bool italic = false) {
    Font f;
    f.size = size;
    f.bold = bold;
    f.italic = italic;
    return f;
}

// Label1 0, 1 and 3 show this text; the question-stripe label has its own.
const char* const kTimeTooltip =
    "Показва съотношение между изтекло и общо време отделени за въпроса/теста";

// Text_otg 0 is the question, 1 to 6 are the answer texts and 7 is the information box; all eight
// end up multi-line, read-only and scrolling vertically.
void DesignTextOtg(WindowModel& m) {
    static const char* const kOrdinals[] = {"1-вия", "2-рия", "3-тия", "4-тия", "5-тия", "6-тия"};
    // The answer boxes are 650 twips apart and 600 high, while the question box at index 0 is
    // taller at 750; tops[0] is used only for index 0.
    const double tops[] = {20, 800, 1450, 2100, 2750, 3400, 4050};
    for (int i = 0; i <= 6; ++i) {
        Control c = Make("Text_otg", i, ControlKind::TextBox,
                         {1500, tops[i], 9800, i == 0 ? 750.0 : 600.0});
        c.text = i == 0 ? std::string("Тук се изписва текстът на задавания въпрос\r\n")
                        : std::string("Тук се изписва текстът на ") + kOrdinals[i - 1] +
                              " възможен отговор\r\n";
        c.font = WindowFont(12, i == 0);
        c.backColor = i == 0 ? Rgb(18, 70, 30) : Rgb(18, 92, 30);
        // The answer texts share the system menu-bar colour that most controls here use for text.
        c.foreColor = i == 0 ? Rgb(201, 206, 206) : kSystemMenuBar;
        c.pointer = Pointer::ArrowQuestion;
        c.accessibleName = i == 0 ? std::string("Въпрос") : "Текст на отговор " + std::to_string(i);
        if (i == 0) c.accessibleDescription = "Текстът на задавания въпрос";
        m.Text_otg[i] = c;
    }
    Control info = Make("Text_otg", 7, ControlKind::TextBox, {3700, 4800, 7600, 1700});
    info.font = WindowFont(12, false, true);
    info.backColor = Rgb(18, 92, 30);
    info.foreColor = kSystemMenuBar;
    info.accessibleName = "Информация";
    info.accessibleDescription = "Обяснения, помощни материали и указания към теста";
    m.Text_otg[7] = info;
    // This loop runs after box 7 is stored, so the information box gets the same flags as the
    // others.
    for (auto& c : m.Text_otg) {
        c.multiLine = true;
        c.readOnly = true;
        c.verticalScrollBar = true;
    }
}

// Otgowor 0 is a hidden, disabled placeholder with an empty rectangle; buttons 1 to 6 start
// disabled and line up with the answer text boxes.
void DesignOptions(WindowModel& m) {
    m.Frame1 = Make("Frame1", -1, ControlKind::Frame, {1000, 800, 480, 3800});
    m.Frame1.backColor = Rgb(65, 0, 0);
    m.Frame1.font = WindowFont(8.25);
    m.Frame1.border = false;
    m.Frame1.accessibleName = "Възможни отговори";
    // tops[0] is never read, because the loop starts at 1.
    const double tops[] = {0, 150, 850, 1450, 2050, 2700, 3350};
    m.Otgowor[0] = Make("Otgowor", 0, ControlKind::OptionButton, {});
    m.Otgowor[0].visible = false;
    m.Otgowor[0].enabled = false;
    for (int n = 1; n <= 6; ++n) {
        Control c = Make("Otgowor", n, ControlKind::OptionButton, {200, tops[n], 200, 250});
        c.enabled = false;
        c.backColor = Rgb(224, 224, 224);
        c.font = WindowFont(8.25);
        c.tooltip = "За въвеждане номера на правилния отговор ";
        c.accessibleName = OptionButtonName(n, "");
        m.Otgowor[n] = c;
    }
}

// Each row gives one cmdTest button in index order, so the table and the loop bound of 5 must stay
// the same length: six rows.
void DesignButtons(WindowModel& m) {
    struct Row {
        const char* caption;
        Rect r;
        const char* tooltip;
        bool enabled;
        Pointer pointer;
    };
    const Row rows[] = {
        {"Въведи",
         {10000, 7050, 1100, 400},
         "Едва след въвеждане на данни за име, № в клас и клас ще стартира задаването на въпроси!",
         true,
         Pointer::Arrow},
        {"Оцени", {10000, 6600, 1100, 400}, "Извежда текущата оценка", false, Pointer::Arrow},
        {"Обясни",
         {8850, 6600, 1000, 400},
         "Извежда обяснения към зададения въпрос",
         false,
         Pointer::SizeAll},
        {"",
         {3650, 6600, 690, 400},
         "Позволява връщане към предходен въпрос за корекция/преглед",
         false,
         Pointer::SizeWE},
        {"",
         {4450, 6600, 690, 400},
         "Позволява преминаване към следващ въпрос",
         false,
         Pointer::SizeWE},
        {"?",
         {11400, 6580, 375, 540},
         "Маха грешен отговор, но намалява оценката",
         true,
         Pointer::Arrow},
    };
    for (int i = 0; i <= 5; ++i) {
        Control c = Make("cmdTest", i, ControlKind::CommandButton, rows[i].r);
        c.text = rows[i].caption;
        c.tooltip = rows[i].tooltip;
        c.enabled = rows[i].enabled;
        c.pointer = rows[i].pointer;
        // Only the two arrow buttons take the system button colour; the rest are green.
        c.backColor = (i == 3 || i == 4) ? kSystemButtonFace : Rgb(65, 128, 0);
        c.foreColor = kSystemMenuBar;
        // The "?" button alone has a large bold font and starts hidden; "Въведи" and "?" are the
        // only buttons enabled at start.
        c.font = i == 5 ? WindowFont(24, true) : WindowFont();
        m.cmdTest[i] = c;
    }
    m.cmdTest[3].arrow = Control::Arrow::Left;
    m.cmdTest[4].arrow = Control::Arrow::Right;
    // The picture buttons and "?" say in words what they do; the others are
    // named by their captions.
    m.cmdTest[3].accessibleName = "Предишен въпрос";
    m.cmdTest[4].accessibleName = "Следващ въпрос";
    m.cmdTest[5].accessibleName = "Махни грешен отговор";
    m.cmdTest[5].visible = false;
}

// Text_Dru 0 is the editable name box, limited to 40 characters; 1 to 4 are read-only, centred
// display boxes. Scoring later writes the percentage into box 2 and the grade into box 3.
void DesignRegistration(WindowModel& m) {
    struct Row {
        Rect r;
        const char* text;
        const char* tooltip;
        const char* spokenName;
    };
    const Row rows[] = {
        {{3650, 7050, 4300, 400},
         "",
         "Необходимо е да въведете името си във формат: Име Презиме Фамилия",
         "Име, презиме и фамилия"},
        {{5200, 6600, 1200, 400},
         "№ въпрос",
         "Текущ номер въпрос/ достигнат максимален номер въпрос/ общ брой въпроси в теста",
         "Брояч на въпросите"},
        {{6480, 6600, 600, 400},
         "%",
         "Процент успеваемост - съотношение между броя правилни отговора/ броя зададени или "
         "задължителни въпроса",
         "Процент успеваемост"},
        {{7150, 6600, 1600, 400},
         "Оценка",
         "Текуща оценка - формирането й е в съответствие с получения процент правилни "
         "отговора/брой преминати въпроса",
         "Текуща оценка"},
        {{3650, 7500, 6300, 400},
         "/Трябва да се въведат Име, презиме, фамилия;    №;    клас/",
         "",
         "Указание"},
    };
    for (int i = 0; i <= 4; ++i) {
        Control c = Make("Text_Dru", i, ControlKind::TextBox, rows[i].r);
        c.text = rows[i].text;
        c.tooltip = rows[i].tooltip;
        c.backColor = Rgb(92, 69, 89);
        c.foreColor = kSystemMenuBar;
        // Every box but the name box is read-only and centred.
        c.readOnly = i != 0;
        c.centred = i != 0;
        c.pointer = i == 0 ? Pointer::Arrow : Pointer::NoDrop;
        c.accessibleName = rows[i].spokenName;
        // Screen readers announce the display boxes with their current text, such as the
        // percentage.
        c.accessibleNameWithText = i != 0;  // the name box's text is what the student types
        m.Text_Dru[i] = c;
    }
    m.Text_Dru[0].maxLength = 40;
    m.Text_Dru[0].font = WindowFont(11.25);

    const char* const klasTips[] = {
        "Необходимо е да въведете и/или изберете (с плъзгача) и посочите (с курсора) номера си в "
        "клас",
        "Необходимо е да въведете и/или изберете (с плъзгача) и посочите (с курсора) клас"};
    // klas 0 takes the number in class and klas 1 the class; both sit on the same row just right
    // of the name box.
    for (int i = 0; i <= 1; ++i) {
        Control c =
            Make("klas", i, ControlKind::ComboBox, {i == 0 ? 8000.0 : 8950.0, 7050, 900, 405});
        c.tooltip = klasTips[i];
        c.accessibleName = i == 0 ? "Номер в клас" : "Клас";
        c.backColor = Rgb(92, 69, 89);
        c.foreColor = kSystemMenuBar;
        m.klas[i] = c;
    }
}

// Both scroll bars get a maximum of 10 and take their other values from their defaults.
void DesignPicture(WindowModel& m) {
    m.Picture_T = Make("Picture_T", -1, ControlKind::PictureBox, {150, 4680, 3400, 3350});
    m.Picture_T.backColor = Rgb(65, 0, 0);
    m.Picture_T.tooltip =
        " За да разгледате съдържанието на графиката посредством курсора преместете  плъзгачите "
        "или щракнете с левия бутон ";
    m.Picture_T.accessibleName = kNoPictureName;
    m.Picture_T.accessibleDescription =
        "Стрелките превъртат картината, клавишът Enter я отваря в цял размер";
    m.HScroll_T = Make("HScroll_T", -1, ControlKind::HScrollBar, {150, 1, 3250, 150});
    m.VScroll_T = Make("VScroll_T", -1, ControlKind::VScrollBar, {1, 100, 150, 3250});
    m.HScroll_T.accessibleName = "Хоризонтален плъзгач на картината";
    m.VScroll_T.accessibleName = "Вертикален плъзгач на картината";
    for (Control* c : {&m.HScroll_T, &m.VScroll_T}) {
        c->max = 10;
    }
}

// Shape_Lenta 0 and 1 are the remaining and elapsed time bars; 2 to 4 overlap in one column for
// wrong, right and remaining questions; 5 and 6 share a row for the unsaved and saved parts of the
// result. All start hidden.
void DesignBars(WindowModel& m) {
    struct Row {
        Rect r;
        Colour fill;
        BorderStyle border;
        int width;
        const char* spokenName;
    };
    const Row rows[] = {
        {{300, 500, 200, 4100}, Rgb(192, 192, 0), BorderStyle::Solid, 3, "Оставащо време"},
        {{300, 4580, 200, 20}, Rgb(224, 224, 224), BorderStyle::Solid, 2, "Изтекло време"},
        {{11500, 6400, 250, 20}, Rgb(192, 0, 0), BorderStyle::None, 0, "Неверни отговори"},
        {{11500, 6400, 250, 20}, Rgb(0, 192, 0), BorderStyle::None, 0, "Верни отговори"},
        {{11500, 400, 250, 6000}, Rgb(255, 255, 255), BorderStyle::None, 0, "Оставащи въпроси"},
        {{3720, 7950, 6600, 195},
         Rgb(192, 0, 0),
         BorderStyle::Dotted,
         2,
         "Незаписана част от резултата"},
        {{3720, 7950, 20, 200},
         Rgb(0, 192, 0),
         BorderStyle::Solid,
         2,
         "Записана част от резултата"},
    };
    for (int i = 0; i <= 6; ++i) {
        Control c = Make("Shape_Lenta", i, ControlKind::Shape, rows[i].r);
        c.fillColor = rows[i].fill;
        c.borderStyle = rows[i].border;
        c.borderWidth = rows[i].width;
        c.visible = false;
        c.accessibleName = rows[i].spokenName;
        m.Shape_Lenta[i] = c;
    }

    // An empty spoken name leaves the label to be announced by its caption.
    struct LabelRow {
        Rect r;
        const char* caption;
        const char* tooltip;
        bool transparent;
        double fontSize;
        const char* spokenName;  // empty: the caption
    };
    const LabelRow labels[] = {
        {{10100, 7600, 1700, 400}, "  ", kTimeTooltip, false, 12, "Време"},
        {{11295, 7180, 495, 300}, "Избор на шрифт", kTimeTooltip, false, 9.75, ""},
        {{11400, 240, 700, 6300},
         "",
         "Показва съотношение междувъпроси/отговори: бяло - оставащи въпроси, зелено - верни "
         "отговори, червено - неверни",
         true,
         9.75,
         "Лента на въпросите"},
        {{240, 840, 495, 3780}, "", kTimeTooltip, true, 9.75, "Лента на времето"},
    };
    // All four labels start hidden; the two transparent ones have no fill and are not centred.
    for (int i = 0; i <= 3; ++i) {
        Control c = Make("Label1", i, ControlKind::Label, labels[i].r);
        c.text = labels[i].caption;
        c.tooltip = labels[i].tooltip;
        c.backColor = labels[i].transparent ? kTransparent : Rgb(92, 69, 89);
        c.foreColor = kSystemMenuBar;
        c.centred = !labels[i].transparent;
        c.font = WindowFont(labels[i].fontSize);
        c.border = false;
        c.visible = false;
        c.accessibleName = labels[i].spokenName;
        // Only the time label is read out with its text, so that the changing time is heard.
        c.accessibleNameWithText = i == 0;  // the time text
        m.Label1[i] = c;
    }
    // The font-choice label starts disabled.
    m.Label1[1].enabled = false;
}

// Items given no third value take the menu item's default enabled state; the three help items
// marked false start disabled and are enabled by start-up.
void DesignMenus(WindowModel& m) {
    m.mnuKrajtest = {"mnuKrajtest", "Изход"};
    m.mnu_cwiat_fint = {"mnu_cwiat_fint", "Цвят/шрифт"};
    m.mnu_help = {"mnu_help", "Помощ"};
    m.mnu_help_Za_Test = {"mnu_help_Za_Test", "За теста"};
    m.mnu_Test_Dis_Otgowori0 = {"mnu_Test_Dis_Otgowori0", "Одобрени учебници"};
    m.mnu_help_Ochakw_rez = {"mnu_help_Ochakw_rez", "Очаквани резултати"};
    m.mnu_help_dopuln_pomosh = {"mnu_help_dopuln_pomosh", "Информация за материала на теста"};
    m.mnu_help_dopuln_wypros = {"mnu_help_dopuln_wypros", "Помощен  материал за въпроса", false};
    m.mnu_Test_Dis_OtgoworiN = {"mnu_Test_Dis_OtgoworiN", "Помощен  материал за отговорите", false};
    m.mnu_help_dopuln_pomoshN = {"mnu_help_dopuln_pomoshN", "Помощен  материал", false};
    m.mnu_awtori = {"mnu_awtori", "Автори"};
    // Start-up replaces this caption with the test's author line.
    m.awtor_T = {"awtor_T", "Автор на теста: "};
    m.awtor_P = {"awtor_P", "Програмен дизайн: екипът на Умникон"};
}

}  // namespace

// Single controls have a negative index and keep the bare name, for example Frame1; array members
// become name_index, for example cmdTest_3.
std::string Control::ObjectName() const {
    return index < 0 ? name : name + "_" + std::to_string(index);
}

// The pointers refer to this model's own members, so they stay valid only while the model lives.
// The Otgowor placeholder at index 0 is left out.
std::vector<Control*> WindowModel::AllControls() {
    std::vector<Control*> all;
    for (auto& c : Text_otg) all.push_back(&c);
    for (auto& c : cmdTest) all.push_back(&c);
    for (int i = 1; i <= 6; ++i) all.push_back(&Otgowor[i]);
    for (auto& c : Label1) all.push_back(&c);
    for (auto& c : Text_Dru) all.push_back(&c);
    for (auto& c : klas) all.push_back(&c);
    for (auto& c : Shape_Lenta) all.push_back(&c);
    all.push_back(&Frame1);
    all.push_back(&Picture_T);
    all.push_back(&HScroll_T);
    all.push_back(&VScroll_T);
    return all;
}

// Builds the same list through the non-const overload and converts each pointer to a pointer to
// const.
std::vector<const Control*> WindowModel::AllControls() const {
    const auto all = const_cast<WindowModel*>(this)->AllControls();
    return {all.begin(), all.end()};
}

std::vector<const MenuItem*> WindowModel::AllMenuItems() const {
    const auto all = const_cast<WindowModel*>(this)->AllMenuItems();
    return {all.begin(), all.end()};
}

// Items are listed in declaration order, ending with the two author lines.
std::vector<MenuItem*> WindowModel::AllMenuItems() {
    return {&mnuKrajtest,
            &mnu_cwiat_fint,
            &mnu_help,
            &mnu_help_Za_Test,
            &mnu_Test_Dis_Otgowori0,
            &mnu_help_Ochakw_rez,
            &mnu_help_dopuln_pomosh,
            &mnu_help_dopuln_wypros,
            &mnu_Test_Dis_OtgoworiN,
            &mnu_help_dopuln_pomoshN,
            &mnu_awtori,
            &awtor_T,
            &awtor_P};
}

// Each design step writes a different group of members, so their order does not change the result.
WindowModel DesignWindowModel() {
    WindowModel m;
    DesignTextOtg(m);
    DesignOptions(m);
    DesignButtons(m);
    DesignRegistration(m);
    DesignPicture(m);
    DesignBars(m);
    DesignMenus(m);
    // The two timers differ only in their second value, 1000 against 0.
    m.Timer1 = {false, 1000};
    m.Timer2 = {false, 0};
    return m;
}

}  // namespace umnikon
