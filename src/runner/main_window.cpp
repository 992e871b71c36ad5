#include "runner/main_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include "engine/window/spoken_names.h"
#include "runner/colour.h"
#include "runner/control_sync.h"
#include "runner/runner_style.h"
#include "runner/twips.h"

namespace umnikon {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Alt alone opens the menu bar for the keyboard, whatever the platform style.
class MenuBarStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Disabled menu entries readable at 3:1 at least on the menu's colour.
void ReadableDisabledEntries(QWidget* menu) {
    QPalette palette = menu->palette();
    const QColor disabled = DisabledCaptionColourOn(palette.color(QPalette::Window));
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, disabled);
    menu->setPalette(palette);
}

}  // namespace

MainWindow::MainWindow(QuizRun& engine, QWidget* parent)
    : QMainWindow(parent), engine_(engine), pictures_(engine.content()) {
    InstallAccessibleKinds();
    setObjectName("Test_Nach");
    QScreen* screen = QGuiApplication::primaryScreen();
    dpi_ = screen != nullptr ? screen->logicalDotsPerInchX() : 96.0;
    if (dpi_ <= 0) dpi_ = 96.0;
    surface_ = new Surface(this);
    surface_->setObjectName("client");
    surface_->setAccessibleName(kClientAreaName);
    surface_->setAutoFillBackground(false);
    setCentralWidget(surface_);
    BuildMenus();
    BuildControls();
    BuildTabOrder();
    BuildAccessibility();
    qApp->installEventFilter(this);
    surface_->rightClicked = [this] { Dispatch([this] { engine_.Form_RightClick(); }); };
    surface_->resized = [this] { ResizeFromSurface(); };
    // Children of the window, so that tests and benchmarks find them by their names.
    timer1_.setParent(this);
    timer1_.setObjectName("Timer1");
    connect(&timer1_, &QTimer::timeout, this, [this] {
        // The tick runs as an event of its own, not inside the timer's
        // activation: Qt does not fire a timer again while its own slot still
        // runs, so a box opened by the tick (message 8 and what follows its
        // Yes) would otherwise stop the clock for as long as it stays open.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // A tick already due when a reveal stopped the clock is not delivered.
                if (engine_.model().Timer1.enabled) Dispatch([this] { engine_.Timer1_Timer(); });
            },
            Qt::QueuedConnection);
    });
    // The reveal's steps keep to their deadlines from the reveal's start, whatever each step
    // costs.
    timer2_ = new DeadlineTimer(this, "Timer2");
    timer2_->tick = [this] { Dispatch([this] { engine_.Timer2_Timer(); }); };
    // A flood of penalty spots stays on the surface for a moment only, long
    // enough to be seen.
    spotsTimer_.setSingleShot(true);
    spotsTimer_.setInterval(300);
    connect(&spotsTimer_, &QTimer::timeout, this, [this] { surface_->SetSpots(PenaltySpots{}); });
    spotsSeen_ = engine_.model().penaltySpots.generation;
    // The window opens with the design client area and cannot be made smaller,
    // except on a screen too small for it.
    const auto& m = engine_.model();
    const WindowModel design;
    QSize smallest(Px(design.clientWidth), Px(design.clientHeight));
    if (screen != nullptr) {
        const int frame = menuBar()->sizeHint().height() + 40;  // the menu bar and a title bar
        smallest = smallest.boundedTo(screen->availableGeometry().size() - QSize(0, frame));
    }
    surface_->setMinimumSize(smallest);
    resize(Px(m.clientWidth), Px(m.clientHeight) + menuBar()->sizeHint().height());
    SyncFromModel();
    // The student can type the name at once.
    if (m.Text_Dru[0].visible && m.Text_Dru[0].enabled) Widget(m.Text_Dru[0])->setFocus();
}

MainWindow::~MainWindow() {
    // Closing the window moves the focus; by then there is no window to mark it in.
    disconnect(focusFollower_);
}

int MainWindow::Px(double twips) const {
    return TwipsToPixels(twips, dpi_);
}

QWidget* MainWindow::Widget(const Control& control) const {
    auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

QAction* MainWindow::Action(const MenuItem& item) const {
    auto it = actions_.find(&item);
    return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::BuildMenus() {
    const auto& m = engine_.model();
    auto add = [this](QMenu* menu, const MenuItem& item, std::function<void()> handler) {
        QAction* action = menu != nullptr ? menu->addAction(Q(item.caption))
                                          : menuBar()->addAction(Q(item.caption));
        action->setObjectName(Q(item.name));
        actions_[&item] = action;
        if (handler) {
            connect(action, &QAction::triggered, this, [this, handler] { Dispatch(handler); });
        }
        return action;
    };
    // Ctrl+Q reaches "Изход" from the keyboard; the caption stays as it is.
    add(nullptr, m.mnuKrajtest, [this] {
        engine_.mnuKrajtest_Click();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    add(nullptr, m.mnu_cwiat_fint, [this] { engine_.mnu_cwiat_fint_Click(); });
    helpMenu_ = menuBar()->addMenu(Q(m.mnu_help.caption));
    helpMenu_->setObjectName("mnu_help");
    actions_[&m.mnu_help] = helpMenu_->menuAction();
    add(helpMenu_, m.mnu_help_Za_Test, [this] { engine_.mnu_help_Za_Test_Click(); });
    add(helpMenu_, m.mnu_Test_Dis_Otgowori0, [this] { engine_.mnu_Test_Dis_Otgowori0_Click(); });
    add(helpMenu_, m.mnu_help_Ochakw_rez, [this] { engine_.mnu_help_Ochakw_rez_Click(); });
    add(helpMenu_, m.mnu_help_dopuln_pomosh, [this] { engine_.mnu_help_dopuln_pomosh_Click(); });
    add(helpMenu_, m.mnu_help_dopuln_wypros, [this] { engine_.mnu_help_dopuln_wypros_Click(); });
    add(helpMenu_, m.mnu_Test_Dis_OtgoworiN, [this] { engine_.mnu_Test_Dis_OtgoworiN_Click(); });
    add(helpMenu_, m.mnu_help_dopuln_pomoshN, [this] { engine_.mnu_help_dopuln_pomoshN_Click(); });
    QMenu* authors = menuBar()->addMenu(Q(m.mnu_awtori.caption));
    authors->setObjectName("mnu_awtori");
    actions_[&m.mnu_awtori] = authors->menuAction();
    add(authors, m.awtor_T, nullptr);
    add(authors, m.awtor_P, nullptr);

    auto* style = new MenuBarStyle;
    style->setParent(menuBar());
    menuBar()->setStyle(style);
    for (QWidget* menu : {static_cast<QWidget*>(menuBar()), static_cast<QWidget*>(helpMenu_),
                          static_cast<QWidget*>(authors)}) {
        ReadableDisabledEntries(menu);
    }
    menuBar()->setAccessibleName(kMenuBarName);
    helpMenu_->setAccessibleName(Q(m.mnu_help.caption));
    authors->setAccessibleName(Q(m.mnu_awtori.caption));
}

void MainWindow::BuildControls() {
    const auto& m = engine_.model();
    frame_ = new QWidget(surface_);
    frame_->setObjectName("Frame1");
    frame_->setAutoFillBackground(true);
    widgets_[&m.Frame1] = frame_;

    for (auto& shape : m.Shape_Lenta) widgets_[&shape] = new ShapeWidget(surface_);

    for (int i = 0; i <= 7; ++i) {
        auto* box = new QPlainTextEdit(surface_);
        box->setReadOnly(true);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        widgets_[&m.Text_otg[i]] = box;
    }

    optionGroup_ = new QButtonGroup(this);
    for (int n = 1; n <= 6; ++n) {
        auto* option = new QRadioButton(frame_);
        option->setAutoFillBackground(true);
        optionGroup_->addButton(option, n);
        widgets_[&m.Otgowor[n]] = option;
        // Checked by a click, an arrow key or a screen reader's toggle action alike; a click
        // on the option already chosen checks nothing and is no change.
        connect(option, &QRadioButton::toggled, this, [this, n](bool checked) {
            if (checked && !syncing_) Dispatch([this, n] { engine_.Otgowor_Click(n); });
        });
    }

    for (int i = 0; i <= 5; ++i) {
        auto* button = new QPushButton(surface_);
        button->setAutoDefault(true);  // Enter presses the focused button
        if (m.cmdTest[i].arrow != Control::Arrow::None) {
            const QPixmap arrow = ArrowPixmap(m.cmdTest[i].arrow == Control::Arrow::Left);
            button->setIcon(QIcon(arrow));
            button->setIconSize(arrow.size());
        }
        widgets_[&m.cmdTest[i]] = button;
        connect(button, &QPushButton::clicked, this, [this, i, button] {
            // "Помощ" pops up the help menu at the button when pressed from the keyboard.
            if (i == 0) popupButton_ = button;
            Dispatch([this, i] { engine_.cmdTest_Click(i); });
            popupButton_ = nullptr;
        });
    }

    for (int i = 0; i <= 4; ++i) {
        auto* box = new QLineEdit(surface_);
        widgets_[&m.Text_Dru[i]] = box;
    }
    for (int i = 0; i <= 1; ++i) {
        auto* combo = new QComboBox(surface_);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // What the student types is what is recorded: no completion to a row
        // ("2" must not become "20"); a row is still chosen from the list.
        combo->setCompleter(nullptr);
        widgets_[&m.klas[i]] = combo;
    }
    for (auto& label : m.Label1) {
        auto* l = new QLabel(surface_);
        widgets_[&label] = l;
    }

    picture_ = new PictureWidget(surface_, pictures_, dpi_);
    picture_->setAutoFillBackground(true);
    picture_->setFocusPolicy(Qt::StrongFocus);
    picture_->clicked = [this] { Dispatch([this] { engine_.Picture_T_Click(); }); };
    widgets_[&m.Picture_T] = picture_;
    fullSize_ = new FullSizePictureWindow(this, pictures_, dpi_);
    fullSize_->closed = [this] { engine_.Test_GraO_Unload(); };
    auto* h = new QScrollBar(Qt::Horizontal, picture_);
    auto* v = new QScrollBar(Qt::Vertical, picture_);
    widgets_[&m.HScroll_T] = h;
    widgets_[&m.VScroll_T] = v;
    connect(h, &QScrollBar::valueChanged, this, [this](int value) {
        if (!syncing_) Dispatch([this, value] { engine_.HScroll_T_Change(value); });
    });
    connect(v, &QScrollBar::valueChanged, this, [this](int value) {
        if (!syncing_) Dispatch([this, value] { engine_.VScroll_T_Change(value); });
    });
    // The keys of the picture area move its bars as the mouse would.
    picture_->scrolled = [h, v](Qt::Orientation o, PictureWidget::Scroll how, int steps) {
        QScrollBar* bar = o == Qt::Horizontal ? h : v;
        if (!bar->isEnabled()) return;
        switch (how) {
            case PictureWidget::Scroll::Step:
                bar->setValue(bar->value() + steps * bar->singleStep());
                break;
            case PictureWidget::Scroll::ToStart:
                bar->setValue(bar->minimum());
                break;
            case PictureWidget::Scroll::ToEnd:
                bar->setValue(bar->maximum());
                break;
        }
    };

    for (const Control* c : m.AllControls()) {
        if (QWidget* w = Widget(*c)) {
            w->setObjectName(Q(c->ObjectName()));
            syncs_.emplace_back(c, ControlSync(w, fonts_, dpi_));
        }
    }
    for (const MenuItem* item : m.AllMenuItems()) {
        if (Action(*item) != nullptr) menus_.emplace_back(item, *item);
    }
    // Labels lie over the bars so that the bars get their tooltips.
    for (auto& label : m.Label1) Widget(label)->raise();
}

void MainWindow::SyncFromModel() {
    syncing_ = true;
    const auto& m = engine_.model();
    if (!shownKnown_ || m.caption != shownCaption_) setWindowTitle(Q(m.caption));
    if (!shownKnown_ || m.backColor != shownBackColor_) {
        QPalette palette = surface_->palette();
        palette.setColor(QPalette::Window, QColorFromNumber(m.backColor));
        surface_->setPalette(palette);
    }
    shownCaption_ = m.caption;
    shownBackColor_ = m.backColor;
    if (m.penaltySpots.generation != spotsSeen_) {
        spotsSeen_ = m.penaltySpots.generation;
        surface_->SetSpots(m.penaltySpots);
        surface_->repaint();  // painted now, whatever the event loop does next
        spotsTimer_.start();
    }

    const QPalette system = QGuiApplication::palette();
    optionGroup_->setExclusive(false);  // lets the model clear every option
    for (auto& [control, sync] : syncs_) sync.Apply(*control, system);
    optionGroup_->setExclusive(true);
    SyncAccessibility();
    picture_->SetCanvas(m.canvas);
    fullSize_->Sync(m.fullSize);

    for (auto& [item, shown] : menus_) {
        QAction* action = Action(*item);
        if (!shownKnown_ || item->caption != shown.caption) action->setText(Q(item->caption));
        if (!shownKnown_ || item->enabled != shown.enabled) action->setEnabled(item->enabled);
        if (!shownKnown_ || item->visible != shown.visible) action->setVisible(item->visible);
        shown = *item;
    }
    shownKnown_ = true;

    if (m.Timer1.enabled != timer1_.isActive() || timer1_.interval() != m.Timer1.interval) {
        timer1_.setInterval(m.Timer1.interval);
        if (m.Timer1.enabled)
            timer1_.start();
        else
            timer1_.stop();
    }
    timer2_->Sync(m.Timer2);
    syncing_ = false;

    if (m.helpPopupRequests != popupsSeen_) {
        popupsSeen_ = m.helpPopupRequests;
        PopUpHelpMenu();
    }
}

void MainWindow::PopUpHelpMenu() {
    const bool fromKeyboard =
        popupButton_ != nullptr &&
        !popupButton_->rect().contains(popupButton_->mapFromGlobal(QCursor::pos()));
    if (!fromKeyboard) {
        helpMenu_->popup(QCursor::pos());
        return;
    }
    // Below the button, its first entry highlighted, so that the arrow keys go on from there.
    helpMenu_->popup(popupButton_->mapToGlobal(QPoint(0, popupButton_->height())));
    for (QAction* action : helpMenu_->actions()) {
        if (action->isVisible() && action->isEnabled()) {
            helpMenu_->setActiveAction(action);
            break;
        }
    }
}

void MainWindow::BuildAccessibility() {
    const auto& m = engine_.model();
    for (const Control* c : m.AllControls()) {
        if (QWidget* w = Widget(*c)) NameInnerParts(w, Q(SpokenName(*c)));
    }
    announcer_ = new Announcer(surface_);
    announcer_->setObjectName("announcer");
    focusMark_ = new FocusMark(surface_);
    focusMark_->setObjectName("focus_mark");
    focusMark_->setAccessibleName(kFocusMarkName);
    // On Linux a combo box is named by its text; a label names what it is for.
    for (auto& k : m.klas) {
        auto* label = new QLabel(Q(k.accessibleName), surface_);
        label->setObjectName(Q(k.ObjectName() + "_label"));
        label->setBuddy(Widget(k));
        label->hide();
    }
    focusFollower_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            // A one-line box left by the focus shows the beginning of its text again.
            if (auto* line = qobject_cast<QLineEdit*>(old);
                line != nullptr && line->window() == this)
                line->setCursorPosition(0);
            QWidget* control = now;
            while (control != nullptr && control->parentWidget() != surface_ &&
                   control->parentWidget() != frame_) {
                control = control->parentWidget();
            }
            focusMark_->Follow(control);
        });
}

void MainWindow::SyncAccessibility() {
    const auto& m = engine_.model();
    if (!m.announcements.empty()) {
        QStringList said;
        for (const auto& text : engine_.TakeAnnouncements()) said << Q(text);
        announcer_->Say(said.join('\n'));
    }
}

void MainWindow::OpenMenuBarFromKeyboard() {
    // The menu bar enters its keyboard mode on a lone Alt: its press (which Qt
    // first offers as a shortcut) and its release.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(this, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(this, &release);
}

void MainWindow::TakeTypedText() {
    const auto& m = engine_.model();
    if (auto* name = qobject_cast<QLineEdit*>(Widget(m.Text_Dru[0]))) {
        engine_.Text_Dru_Change(0, name->text().toStdString());
    }
    for (int k = 0; k < static_cast<int>(m.klas.size()); ++k) {
        if (auto* combo = qobject_cast<QComboBox*>(Widget(m.klas[static_cast<std::size_t>(k)]))) {
            engine_.klas_Change(k, combo->currentText().toStdString());
        }
    }
}

void MainWindow::Dispatch(const std::function<void()>& handler) {
    if (engine_.ended()) return;
    TakeTypedText();
    handler();
    SyncFromModel();
    if (engine_.ended() && !closing_) {
        closing_ = true;
        close();
    }
}

void MainWindow::ResizeFromSurface() {
    if (syncing_) return;
    const double tpp = 1440.0 / dpi_;
    const double w = surface_->width() * tpp;
    const double h = surface_->height() * tpp;
    Dispatch([this, w, h] { engine_.Form_Resize(w, h); });
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The platform's colours changed: the system colours of the design are set anew. Qt sends
    // ApplicationPaletteChange to the widgets inside a window, and a window itself gets
    // PaletteChange, its palette following the application's.
    const bool paletteChanged =
        event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::PaletteChange;
    if (paletteChanged && !syncs_.empty() && !syncing_) {
        for (auto& [control, sync] : syncs_) sync.Forget();
        shownKnown_ = false;
        SyncFromModel();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!engine_.ended()) {
        TakeTypedText();
        engine_.Form_Close();
        SyncFromModel();
    }
    if (engine_.ended()) {
        closing_ = true;
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::BuildTabOrder() {
    // Top to bottom and left to right, as the student reads the window.
    const auto& m = engine_.model();
    for (int i = 0; i <= 6; ++i) Widget(m.Text_otg[i])->setFocusPolicy(Qt::ClickFocus);
    for (int i = 1; i <= 3; ++i) Widget(m.Text_Dru[i])->setFocusPolicy(Qt::NoFocus);
    Widget(m.Text_Dru[4])->setFocusPolicy(Qt::NoFocus);
    std::vector<QWidget*> chain;
    for (int n = 1; n <= 6; ++n) chain.push_back(Widget(m.Otgowor[n]));
    for (const Control* c :
         {&m.Text_otg[7], &m.Picture_T, &m.cmdTest[3], &m.cmdTest[4], &m.cmdTest[2], &m.cmdTest[1],
          &m.cmdTest[5], &m.Text_Dru[0], &m.klas[0], &m.klas[1], &m.cmdTest[0]}) {
        chain.push_back(Widget(*c));
    }
    for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || QApplication::activeModalWidget() != nullptr) {
        return QMainWindow::eventFilter(watched, event);
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this)
        return QMainWindow::eventFilter(watched, event);
    // Ctrl+Q also works when no window is active (the menu shortcut needs one).
    const auto* pressed = static_cast<QKeyEvent*>(event);
    if (pressed->key() == Qt::Key_Q && pressed->modifiers() == Qt::ControlModifier) {
        Action(engine_.model().mnuKrajtest)->trigger();
        return true;
    }
    // F10 opens the menu bar, as Alt does.
    if (pressed->key() == Qt::Key_F10 && pressed->modifiers() == Qt::NoModifier &&
        widget != menuBar()) {
        OpenMenuBarFromKeyboard();
        return true;
    }
    // Typing into the registration boxes keeps its digits.
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus); line != nullptr && !line->isReadOnly()) {
        return QMainWindow::eventFilter(watched, event);
    }
    if (qobject_cast<QComboBox*>(focus) != nullptr ||
        (focus != nullptr && qobject_cast<QComboBox*>(focus->parentWidget()) != nullptr)) {
        return QMainWindow::eventFilter(watched, event);
    }
    const auto& m = engine_.model();
    const int key = pressed->key();
    auto usable = [](const Control& c) { return c.visible && c.enabled; };
    if (key >= Qt::Key_1 && key <= Qt::Key_6) {
        const int place = key - Qt::Key_0;
        if (usable(m.Otgowor[place])) {
            Dispatch([this, place] { engine_.Otgowor_Click(place); });
            return true;
        }
    } else if (key == Qt::Key_PageDown || key == Qt::Key_PageUp) {
        const int index = key == Qt::Key_PageDown ? 4 : 3;
        if (usable(m.cmdTest[index])) {
            Dispatch([this, index] { engine_.cmdTest_Click(index); });
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace umnikon
