/*
 * Qt dialog that mirrors the AppearanceDialog engine. Build creates every widget once from the
 * engine's window model, placing each by converting its twip geometry with the dialog's logical
 * DPI. Each user event calls the engine handler and then SyncFromModel, which rewrites all widgets
 * from the model; values it writes are set with signals blocked, so only user actions reach the
 * engine. Run keeps the dialog on the stack for one modal session, and saving writes through the
 * engine into the list given to Open.
 */
#include "runner/appearance_dialog_view.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "runner/colour.h"
#include "runner/twips.h"

namespace umnikon {

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The family is always replaced, but a size of zero or less keeps the base font's size.
QFont FontOf(const FontSpec& model, const QFont& base) {
    QFont font(base);
    font.setFamily(Q(model.name));
    if (model.size > 0.0F) font.setPointSizeF(model.size);
    return font;
}

// Background and text colour through the palette, so that every style honours them.
void Paint(QWidget* widget, QPalette::ColorRole backRole, ColourNumber back,
           QPalette::ColorRole foreRole, ColourNumber fore) {
    QPalette palette = widget->palette();
    palette.setColor(backRole, QColorFromNumber(back));
    palette.setColor(foreRole, QColorFromNumber(fore));
    widget->setPalette(palette);
    widget->setBackgroundRole(backRole);
    widget->setAutoFillBackground(true);
}

void ShowItems(QListWidget* list, const DialogControl& model) {
    QStringList items;
    for (const auto& item : model.items) items << Q(item);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
    // The list is rebuilt only when its texts differ, so an unchanged list keeps its items.
    if (shown != items) {
        list->clear();
        list->addItems(items);
    }
    // A negative index clears both the current row and the selection; any other index becomes the
    // current row.
    if (model.listIndex < 0) {
        list->setCurrentRow(-1);
        list->clearSelection();
    } else {
        list->setCurrentRow(model.listIndex);
    }
}

}  // namespace

AppearanceDialogView::AppearanceDialogView(QWidget* parent) : QDialog(parent) {
    Build();
    SyncFromModel();
}

bool AppearanceDialogView::Run(QWidget* parent, AppearanceList& list, QPointer<QDialog>* open) {
    // The dialog lives only for this call; a QPointer is cleared when its object is destroyed, so
    // `open` reads null once Run returns.
    AppearanceDialogView dialog(parent);
    dialog.Open(list);
    // Set before exec, because exec blocks until the dialog closes and the pointer must be valid
    // while it is shown.
    if (open != nullptr) *open = &dialog;
    return dialog.exec() == QDialog::Accepted;
}

void AppearanceDialogView::Open(AppearanceList& list) {
    // Kept so that Save can write into the list; the sync shows the rows the engine took from it.
    target = &list;
    engine.Open(list);
    SyncFromModel();
}

int AppearanceDialogView::Px(int twips, bool horizontal) const {
    return TwipsToPixels(twips, horizontal ? logicalDpiX() : logicalDpiY());
}

// Build runs from the constructor, before any Open, so captions, menu and geometry come from the
// model the engine holds at that point.
void AppearanceDialogView::Build() {
    const AppearanceDialogModel& w = engine.Window();
    setWindowTitle(Q(w.caption));
    setFont(FontOf(w.font, font()));

    menuBar = new QMenuBar(this);
    for (const DialogControl* item : w.MenuItems()) {
        QAction* action = menuBar->addAction(Q(item->text));
        action->setObjectName(Q(item->WidgetName()));
        action->setEnabled(item->enabled);
        // Menu items are matched by address against the model's members; any other item gets an
        // action with no handler.
        if (item == &w.mnu_zapis) {
            connect(action, &QAction::triggered, this, &AppearanceDialogView::mnu_zapis_Click);
        } else if (item == &w.mnu_Otkaz) {
            connect(action, &QAction::triggered, this, &AppearanceDialogView::mnu_Otkaz_Click);
        }
    }

    client = new QWidget(this);
    setObjectName("Cwiat");
    client->setObjectName("Cwiat_client");
    client->setFixedSize(Px(w.clientWidth, true), Px(w.clientHeight, false));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(client);
    // A fixed-size constraint sets the dialog to its layout's size hint and keeps the user from
    // resizing it, so it always matches the client area.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto place = [this](QWidget* widget, const DialogControl& model) {
        widget->setObjectName(Q(model.WidgetName()));
        widget->setToolTip(Q(model.toolTip));
        const TwipRect& g = model.geometry;
        // Left and width scale with the horizontal DPI, top and height with the vertical one.
        widget->setGeometry(Px(g.left, true), Px(g.top, false), Px(g.width, true),
                            Px(g.height, false));
    };

    picColor = new QFrame(client);
    picColor->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    place(picColor, w.picColor);

    for (std::size_t i = 0; i < Label_Cv.size(); ++i) {
        Label_Cv[i] = new QLabel(client);
        place(Label_Cv[i], w.Label_Cv[i]);
    }
    for (std::size_t i = 0; i < Label_ST.size(); ++i) {
        Label_ST[i] = new QLabel(client);
        place(Label_ST[i], w.Label_ST[i]);
    }

    for (std::size_t i = 0; i < Slider1.size(); ++i) {
        auto* slider = new QSlider(Qt::Horizontal, client);
        slider->setRange(0, 255);
        slider->setSingleStep(1);
        slider->setPageStep(16);
        place(slider, w.Slider1[i]);
        // Values set from the model come with signals blocked, so only the
        // user's moves reach the engine.
        connect(slider, &QSlider::valueChanged, this, [this, i](int value) {
            engine.Slider1_Scroll(static_cast<int>(i), value);
            SyncFromModel();
        });
        Slider1[i] = slider;
    }

    // The group makes the options exclusive; toggled also fires on the option being unchecked, so
    // the early return gives one engine call per choice.
    auto* group = new QButtonGroup(this);
    for (std::size_t t = 0; t < Option1.size(); ++t) {
        auto* option = new QRadioButton(client);
        place(option, w.Option1[t]);
        group->addButton(option, static_cast<int>(t));
        connect(option, &QRadioButton::toggled, this, [this, t](bool checked) {
            if (!checked) return;
            engine.Option1_Click(static_cast<int>(t));
            SyncFromModel();
        });
        Option1[t] = option;
    }

    Text_Cv[0] = new QLineEdit(client);
    Text_Cv[0]->setReadOnly(true);
    place(Text_Cv[0], w.Text_Cv[0]);

    for (std::size_t k = 0; k < List_font.size(); ++k) {
        List_font[k] = new QListWidget(client);
        place(List_font[k], w.List_font[k]);
        // Signals are blocked during sync, so a row change here always comes from the user; k
        // picks which of the two engine handlers receives it.
        connect(List_font[k], &QListWidget::currentRowChanged, this, [this, k](int row) {
            if (k == 0) {
                engine.List_font0_Click(row);
            } else {
                engine.List_font1_Click(row);
            }
            SyncFromModel();
        });
    }
}

// Every widget is rewritten on each call, so it is correct after any handler regardless of what
// that handler changed.
void AppearanceDialogView::SyncFromModel() {
    const AppearanceDialogModel& w = engine.Window();
    Paint(client, QPalette::Window, w.backColour, QPalette::WindowText, 0);

    Paint(picColor, QPalette::Window, w.picColor.backColour, QPalette::WindowText, 0);

    auto showLabel = [this](QLabel* label, const DialogControl& model) {
        label->setText(Q(model.text));
        label->setFont(FontOf(model.font, font()));
        label->setAlignment(model.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        Paint(label, QPalette::Window, model.backColour, QPalette::WindowText, model.foreColour);
    };
    for (std::size_t i = 0; i < Label_Cv.size(); ++i) showLabel(Label_Cv[i], w.Label_Cv[i]);
    for (std::size_t i = 0; i < Label_ST.size(); ++i) showLabel(Label_ST[i], w.Label_ST[i]);

    for (std::size_t i = 0; i < Slider1.size(); ++i) {
        // The blocker lives for one iteration, so each slider's signals come back as soon as its
        // value is set.
        const QSignalBlocker blocker(Slider1[i]);
        Slider1[i]->setValue(w.Slider1[i].value);
    }
    for (std::size_t t = 0; t < Option1.size(); ++t) {
        const QSignalBlocker blocker(Option1[t]);
        // Any nonzero model value shows the option as checked.
        Option1[t]->setChecked(w.Option1[t].value != 0);
        Paint(Option1[t], QPalette::Window, w.Option1[t].backColour, QPalette::WindowText, 0);
    }

    const DialogControl& sample = w.Text_Cv[0];
    Text_Cv[0]->setText(Q(sample.text));
    Text_Cv[0]->setAlignment(Qt::AlignCenter);
    Text_Cv[0]->setFont(FontOf(sample.font, font()));
    Paint(Text_Cv[0], QPalette::Base, sample.backColour, QPalette::Text, sample.foreColour);

    for (std::size_t k = 0; k < List_font.size(); ++k) {
        // Without blocking, clear, addItems and setCurrentRow would emit currentRowChanged and
        // call the engine back.
        const QSignalBlocker blocker(List_font[k]);
        ShowItems(List_font[k], w.List_font[k]);
    }
}

void AppearanceDialogView::mnu_zapis_Click() {
    // Save does nothing before Open; the dialog accepts only when the engine reports itself
    // closed, otherwise it stays open.
    if (target == nullptr) return;
    engine.mnu_zapis_Click(*target);
    if (engine.Closed()) accept();
}

void AppearanceDialogView::mnu_Otkaz_Click() {
    // Cancel always rejects, whatever the engine did.
    engine.mnu_Otkaz_Click();
    reject();
}

}  // namespace umnikon
