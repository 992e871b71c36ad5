/*
 * Implements the engine's ports on Qt: modal message boxes, the list of installed font families,
 * the appearance dialog, and ProgramPorts, which points the engine's port table at them. The
 * prompter and the dialog remember what is open now, so CloseOpen can end it from outside, for
 * instance when a time-out fires inside exec(). SetParent is to be called once the main window
 * exists: boxes then open over it, and the window syncs from the model just before each opens.
 * ProgramPorts also derives twips per pixel from the primary screen and picks a fallback folder
 * under Documents, or else under home.
 */
#include "runner/qt_ports.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>

#include "runner/appearance_dialog_view.h"
#include "runner/main_window.h"

namespace umnikon {

Answer QtPrompter::Show(const Message& message) {
    // Runs before the box is built, so the window already shows the state that asked for it.
    if (beforeShow) beforeShow();
    QMessageBox box(parent_);
    box.setWindowTitle(QString::fromStdString(message.title));
    QStringList lines;
    for (const auto& line : message.lines) lines << QString::fromStdString(line);
    box.setText(lines.join('\n'));
    // Plain text, so each message line is shown as written and never read as rich text.
    box.setTextFormat(Qt::PlainText);
    QAbstractButton* yes = nullptr;
    switch (message.style) {
        case MessageStyle::Stop:
            box.setIcon(QMessageBox::Critical);
            box.setStandardButtons(QMessageBox::Ok);
            box.setDefaultButton(QMessageBox::Ok);
            break;
        case MessageStyle::Notice:
            box.setIcon(QMessageBox::NoIcon);
            box.setStandardButtons(QMessageBox::Ok);
            box.setDefaultButton(QMessageBox::Ok);
            break;
        case MessageStyle::Question:
            box.setIcon(QMessageBox::NoIcon);
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(message.defaultYes ? QMessageBox::Yes : QMessageBox::No);
            box.setEscapeButton(QMessageBox::No);
            // Only a question box sets yes; for Stop and Notice it stays null, so Show answers No
            // whatever is pressed.
            yes = box.button(QMessageBox::Yes);
            box.button(QMessageBox::Yes)->setText("Да");
            box.button(QMessageBox::No)->setText("Не");
            break;
    }
    // The message code names the box; code 12 gives "message_12".
    box.setObjectName("message_" + QString::number(message.code));
    // The clock ticks inside exec(); a time-out may close this box.
    QMessageBox* outer = open_;
    // The previous open_ is restored after exec(), so nested boxes form a stack and CloseOpen
    // always reaches the innermost one.
    open_ = &box;
    box.exec();
    open_ = outer;
    // Yes only when the Yes button itself was pressed; Escape, closing the box or CloseOpen all
    // give No.
    return (yes != nullptr && box.clickedButton() == yes) ? Answer::Yes : Answer::No;
}

void QtPrompter::CloseOpen() {
    // Ends only the innermost box; any outer box stays open.
    if (open_ != nullptr) open_->done(QMessageBox::No);
}

std::vector<std::string> QtFontSource::Families() const {
    std::vector<std::string> names;
    for (const QString& family : QFontDatabase::families()) names.push_back(family.toStdString());
    return names;
}

ProgramPorts::ProgramPorts() {
    ports.prompter = &prompter;
    ports.clock = &clock;
    ports.random = &random;
    ports.fonts = &fonts;
    ports.appearanceDialog = &appearanceDialog;
    // Content pictures are measured in pixels; the window works in twips of this screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInchX() : 0.0;
    // 1440 twips per inch: 96 dpi gives 15 twips per pixel, 144 dpi gives 10; no screen or a
    // non-positive dpi falls back to 96.
    ports.twipsPerPixel = 1440.0 / (dpi > 0 ? dpi : 96.0);
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    // If both locations are empty, fallbackFolder is left unset.
    if (!documents.isEmpty()) ports.fallbackFolder = PathFromQString(documents) / "Umnikon";
}

void ProgramPorts::SetParent(MainWindow* window) {
    prompter.SetParent(window);
    appearanceDialog.SetParent(window);
    // The lambda holds the raw window pointer, so the window has to outlive every later box and
    // dialog.
    auto sync = [window] { window->SyncFromModel(); };
    prompter.beforeShow = sync;
    appearanceDialog.beforeShow = sync;
}

bool QtAppearanceDialog::Run(AppearanceList& list) {
    if (beforeShow) beforeShow();
    // The view receives &open_; being a QPointer, open_ reads null once that dialog is destroyed.
    return AppearanceDialogView::Run(parent_, list, &open_);
}

void QtAppearanceDialog::CloseOpen() {
    if (open_ != nullptr) open_->reject();
}

std::filesystem::path PathFromQString(const QString& text) {
#ifdef _WIN32
    // Windows takes the wide string so non-ASCII folder names survive; elsewhere the path is built
    // from UTF-8.
    return std::filesystem::path(text.toStdWString());
#else
    return std::filesystem::path(text.toStdString());
#endif
}

}  // namespace umnikon
