#pragma once
// The Qt Widgets view of the main window `QuizRun`: builds the real widgets
// from the window model, forwards every user event to the engine handler of
// the same name and afterwards brings the widgets in line with the model.

#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "engine/run/quiz_run.h"
#include "runner/accessibility.h"
#include "runner/control_sync.h"
#include "runner/deadline_timer.h"
#include "runner/focus_mark.h"
#include "runner/full_size_picture_window.h"
#include "runner/picture_cache.h"
#include "runner/picture_widget.h"
#include "runner/shape_widget.h"
#include "runner/surface.h"

class QAction;
class QButtonGroup;
class QPushButton;

namespace umnikon {

class MainWindow : public QMainWindow {
  public:
    explicit MainWindow(QuizRun& engine, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Brings every widget in line with the window model.
    void SyncFromModel();
    // Runs an engine handler with the student's typed text taken in first,
    // then syncs; closes the window once the engine has ended.
    void Dispatch(const std::function<void()>& handler);

    double dpi() const { return dpi_; }
    QWidget* Widget(const Control& control) const;
    QAction* Action(const MenuItem& item) const;
    QMenu* HelpMenu() const { return helpMenu_; }

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void BuildMenus();
    void BuildTabOrder();
    void BuildAccessibility();
    void TakeTypedText();
    void SyncAccessibility();
    // Opens the menu bar for the keyboard, as Alt does: its first entry
    // highlighted, the arrow keys moving between the entries.
    void OpenMenuBarFromKeyboard();
    void PopUpHelpMenu();
    void ResizeFromSurface();
    int Px(double twips) const;

    QuizRun& engine_;
    double dpi_;
    Surface* surface_ = nullptr;
    QWidget* frame_ = nullptr;
    PictureCache pictures_;
    PictureWidget* picture_ = nullptr;
    FullSizePictureWindow* fullSize_ = nullptr;
    QButtonGroup* optionGroup_ = nullptr;
    std::map<const Control*, QWidget*> widgets_;
    std::map<const MenuItem*, QAction*> actions_;
    // Each control with its widget's sync, in the order of AllControls; each menu item with
    // what its action shows.
    FontCache fonts_;
    std::vector<std::pair<const Control*, ControlSync>> syncs_;
    std::vector<std::pair<const MenuItem*, MenuItem>> menus_;
    bool shownKnown_ = false;  // the window's own caption and colour have been set
    std::string shownCaption_;
    Colour shownBackColor_ = 0;
    QMenu* helpMenu_ = nullptr;
    FocusMark* focusMark_ = nullptr;
    Announcer* announcer_ = nullptr;
    QPushButton* popupButton_ = nullptr;  // the button whose press asks for the help menu now
    QMetaObject::Connection focusFollower_;
    QTimer timer1_;
    DeadlineTimer* timer2_ = nullptr;
    QTimer spotsTimer_;            // clears a flood of penalty spots shortly after it is painted
    std::uint32_t spotsSeen_ = 0;  // the generation of the last flood painted
    std::uint32_t popupsSeen_ = 0;
    bool syncing_ = false;
    bool closing_ = false;
};

}  // namespace umnikon
