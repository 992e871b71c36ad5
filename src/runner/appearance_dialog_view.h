#pragma once
// The Qt view of the appearance dialog: builds its widgets from the engine's
// window model, hands every user event to the engine handler of the same name
// and then shows the model again.

#include <QDialog>
#include <QPointer>
#include <array>

#include "engine/appearance_dialog/appearance_dialog.h"
#include "engine/window/appearance_list.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QRadioButton;
class QSlider;

namespace umnikon {

class AppearanceDialogView : public QDialog {
    Q_OBJECT

  public:
    explicit AppearanceDialogView(QWidget* parent = nullptr);

    // Shows the dialog modally on the main window's list. Returns true when the
    // user saved, and list then holds the new rows; false when cancelled or
    // closed, and list is untouched. `open`, when given, points at the dialog
    // while it is shown, so that the program can close it.
    static bool Run(QWidget* parent, AppearanceList& list, QPointer<QDialog>* open = nullptr);

    // Opens the engine on list; "Запис" writes into it, so it must outlive the
    // dialog's session.
    void Open(AppearanceList& list);
    const AppearanceDialog& Engine() const { return engine; }

  private:
    void Build();
    void SyncFromModel();
    void mnu_zapis_Click();
    void mnu_Otkaz_Click();
    int Px(int twips, bool horizontal) const;

    AppearanceDialog engine;
    AppearanceList* target = nullptr;

    QMenuBar* menuBar = nullptr;
    QWidget* client = nullptr;
    QFrame* picColor = nullptr;
    std::array<QLabel*, 9> Label_Cv{};
    std::array<QSlider*, 3> Slider1{};
    std::array<QLabel*, 3> Label_ST{};
    std::array<QRadioButton*, 4> Option1{};
    std::array<QLineEdit*, 1> Text_Cv{};
    std::array<QListWidget*, 2> List_font{};
};

}  // namespace umnikon
