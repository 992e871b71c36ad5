#pragma once
// Real implementations of the engine's ports on Qt.

#include <QPointer>
#include <QWidget>
#include <functional>

#include "engine/run/ports.h"
#include "engine/run/quiz_run.h"
#include "engine/window/message_catalogue.h"

class QMessageBox;
class QDialog;

namespace umnikon {

class MainWindow;

// Modal message boxes titled "Умникон". On a question box No is the default
// (unless the message asks for Yes), so Enter answers No; Escape and closing
// the box answer No as well, and so does a box the program closes itself
// (CloseOpen).
class QtPrompter : public Prompter {
  public:
    explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    Answer Show(const Message& message) override;
    void CloseOpen() override;
    // Runs before a box opens: the window shows the state that opened it.
    std::function<void()> beforeShow;

  private:
    QWidget* parent_;
    QMessageBox* open_ = nullptr;  // the innermost box shown now
};

class QtFontSource : public FontSource {
  public:
    std::vector<std::string> Families() const override;
};

// Opens the appearance dialog over the main window.
class QtAppearanceDialog : public AppearanceDialogPort {
  public:
    explicit QtAppearanceDialog(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    bool Run(AppearanceList& list) override;
    void CloseOpen() override;
    std::function<void()> beforeShow;

  private:
    QWidget* parent_;
    QPointer<QDialog> open_;
};

// Every port the program gives its engine, on Qt and the system.
struct ProgramPorts {
    ProgramPorts();  // measures the screen for the content pictures
    QtPrompter prompter;
    SystemClock clock;
    SystemRandom random;
    QtFontSource fonts;
    QtAppearanceDialog appearanceDialog;
    EnginePorts ports;
    // The boxes and the dialog open over the main window once it exists, and
    // the window shows the engine's state before each of them opens.
    void SetParent(MainWindow* window);
};

// A folder name from Qt as the platform's file system wants it.
std::filesystem::path PathFromQString(const QString& text);

}  // namespace umnikon
