#include "runner/control_sync.h"

#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>

#include "runner/accessibility.h"
#include "runner/colour.h"
#include "runner/focus_mark.h"
#include "runner/full_size_picture_window.h"
#include "runner/picture_cache.h"
#include "runner/picture_widget.h"
#include "runner/shape_widget.h"
#include "runner/surface.h"
#include "runner/twips.h"

namespace umnikon {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Text boxes show CR LF line ends as plain line breaks.
QString DisplayText(const std::string& s) {
    return Q(s).replace("\r\n", "\n");
}

Qt::CursorShape CursorOf(Pointer p) {
    switch (p) {
        case Pointer::ArrowQuestion:
            return Qt::WhatsThisCursor;
        case Pointer::NoDrop:
            return Qt::ForbiddenCursor;
        case Pointer::SizeAll:
            return Qt::SizeAllCursor;
        case Pointer::SizeWE:
            return Qt::SizeHorCursor;
        case Pointer::Arrow:
            break;
    }
    return Qt::ArrowCursor;
}

bool HasFont(ControlKind kind) {
    return kind != ControlKind::Shape && kind != ControlKind::PictureBox;
}

bool SpokenTextDiffers(const Control& a, const Control& b) {
    return a.text != b.text || a.tooltip != b.tooltip || a.accessibleName != b.accessibleName ||
           a.accessibleDescription != b.accessibleDescription ||
           a.accessibleNameWithText != b.accessibleNameWithText;
}

template <typename T>
void Remember(T& applied, const T& value) {
    if (applied != value) applied = value;
}

}  // namespace

const QFont& FontCache::Get(const Font& f) {
    for (const auto& [font, made] : fonts_) {
        if (font == f) return made;
    }
    // A family the display lacks ("Times New Roman" on Linux) is matched by fontconfig to the
    // one that stands in for it on every use, and each of the window's variants (sizes, bold,
    // italic) would ask again and work out its own fallback fonts. The stand-in is asked for
    // once and used by name: the same font, drawn the same way.
    auto family = families_.find(f.name);
    if (family == families_.end()) {
        family = families_.emplace(f.name, QFontInfo(QFont(Q(f.name))).family()).first;
    }
    QFont font(family->second);
    font.setPointSizeF(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    return fonts_.emplace_back(f, font).second;
}

// The menu bar is painted in the palette's window colour; the design writes
// with it, a light colour, on its dark boxes.
QColor ColourOf(Colour c, const QPalette& system) {
    if (c == kSystemButtonFace) return system.color(QPalette::Button);
    if (c == kSystemMenuBar) return system.color(QPalette::Window);
    return QColorFromNumber(c);
}

int ControlSync::Px(double twips) const {
    return TwipsToPixels(twips, dpi_);
}

void ControlSync::Apply(const Control& c, const QPalette& system) {
    QWidget* w = widget_;
    const bool all = !known_;
    Control& a = applied_;
    // Hidden first and shown last, so that a widget never lays out or paints a state on its
    // way to the new one.
    if (!c.visible && (all || a.visible)) w->setVisible(false);
    // Children of the frame and the picture box are placed inside them.
    const bool moved = all || c.geometry != a.geometry;
    if (moved) {
        w->setGeometry(Px(c.geometry.left), Px(c.geometry.top), Px(c.geometry.width),
                       Px(c.geometry.height));
    }
    if (all || c.enabled != a.enabled) w->setEnabled(c.enabled);
    if (all || c.tooltip != a.tooltip) w->setToolTip(Q(c.tooltip));
    if (all || c.pointer != a.pointer) w->setCursor(CursorOf(c.pointer));
    if (all || c.backColor != a.backColor || c.foreColor != a.foreColor) ApplyColours(c, system);
    const bool refont = HasFont(c.kind) && (all || c.font != a.font);
    if (refont) w->setFont(fonts_.Get(c.font));
    ApplyContent(c, all, moved || refont);
    if (all || SpokenTextDiffers(c, a)) SyncAccessibleText(c, w);
    if (c.visible && (all || !a.visible)) w->setVisible(true);

    a.visible = c.visible;
    a.geometry = c.geometry;
    a.enabled = c.enabled;
    a.pointer = c.pointer;
    a.backColor = c.backColor;
    a.foreColor = c.foreColor;
    Remember(a.font, c.font);
    Remember(a.tooltip, c.tooltip);
    Remember(a.text, c.text);
    Remember(a.accessibleName, c.accessibleName);
    Remember(a.accessibleDescription, c.accessibleDescription);
    a.accessibleNameWithText = c.accessibleNameWithText;
    a.readOnly = c.readOnly;
    a.centred = c.centred;
    a.border = c.border;
    Remember(a.rows, c.rows);
    a.min = c.min;
    a.max = c.max;
    a.smallChange = c.smallChange;
    a.largeChange = c.largeChange;
    known_ = true;
}

void ControlSync::ApplyColours(const Control& c, const QPalette& system) {
    QWidget* w = widget_;
    QPalette palette = w->palette();
    const QColor back = ColourOf(c.backColor, system);
    if (c.backColor != kTransparent) {
        palette.setColor(QPalette::Base, back);
        palette.setColor(QPalette::Window, back);
        palette.setColor(QPalette::Button, back);
    }
    QColor fore = ColourOf(c.foreColor, system);
    // A platform whose menu bar is dark would leave the design's boxes unreadable.
    if (c.foreColor == kSystemMenuBar && c.backColor != kTransparent) fore = ReadableOn(fore, back);
    // Button captions are black or white, whichever stands out on the button colour.
    if (c.kind == ControlKind::CommandButton) fore = CaptionColourOn(back);
    palette.setColor(QPalette::Text, fore);
    palette.setColor(QPalette::WindowText, fore);
    palette.setColor(QPalette::ButtonText, fore);
    if (c.kind == ControlKind::CommandButton)
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, DisabledCaptionColourOn(back));
    w->setPalette(palette);

    if (c.kind == ControlKind::CommandButton) {
        // A style sheet makes the background colour show on every platform style.
        // The focus frame shows keyboard users which button Enter presses.
        const QString sheet =
            QString(
                "QPushButton { background-color: %1; color: %2; border: 1px solid "
                "#303030; } QPushButton:disabled { color: %3; } "
                "QPushButton:focus { border: 2px solid #ffff80; }")
                .arg(back.name(), palette.color(QPalette::Active, QPalette::ButtonText).name(),
                     palette.color(QPalette::Disabled, QPalette::ButtonText).name());
        if (w->styleSheet() != sheet) w->setStyleSheet(sheet);
    } else if (c.kind == ControlKind::Label) {
        w->setAutoFillBackground(c.backColor != kTransparent);
    }
}

void ControlSync::ApplyContent(const Control& c, bool all, bool resized) {
    const Control& a = applied_;
    const bool newText = all || c.text != a.text;
    switch (c.kind) {
        case ControlKind::TextBox:
            if (auto* box = qobject_cast<QPlainTextEdit*>(widget_)) {
                // Read-only: what it shows is what was last set.
                if (newText) box->setPlainText(DisplayText(c.text));
            } else if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
                if (all || c.readOnly != a.readOnly) line->setReadOnly(c.readOnly);
                if (all || c.centred != a.centred)
                    line->setAlignment(c.centred ? Qt::AlignCenter
                                                 : Qt::AlignLeft | Qt::AlignVCenter);
                // Setting the length (even to the same value) or the text puts the cursor
                // at the end, and a long text then shows its end ("го добър (5.00)"):
                // each is set only when it changes, and the box then shows its beginning.
                // The name box holds what the student typed, which reaches the model before
                // every handler; the model's text is set only where the engine changed it.
                const int maxLength = c.maxLength > 0 ? c.maxLength : 32767;
                bool moved = false;
                if (line->maxLength() != maxLength) {
                    line->setMaxLength(maxLength);
                    moved = true;
                }
                if (newText && line->text() != Q(c.text)) {
                    line->setText(Q(c.text));
                    moved = true;
                }
                if (moved && !line->hasFocus()) line->setCursorPosition(0);
            }
            break;
        case ControlKind::CommandButton:
            if (newText) static_cast<QPushButton*>(widget_)->setText(Q(c.text));
            break;
        case ControlKind::OptionButton: {
            auto* option = static_cast<QRadioButton*>(widget_);
            if (option->isChecked() != c.selected) option->setChecked(c.selected);
            break;
        }
        case ControlKind::ComboBox: {
            auto* combo = static_cast<QComboBox*>(widget_);
            // As in the name box, the typed text is set only where the engine changed it (or
            // the list under it changed).
            bool touched = newText;
            if (all || c.rows != a.rows) {
                touched = true;
                if (combo->count() == static_cast<int>(c.rows.size())) {
                    for (int i = 0; i < combo->count(); ++i) {
                        const QString row = Q(c.rows[static_cast<std::size_t>(i)]);
                        if (combo->itemText(i) != row) combo->setItemText(i, row);
                    }
                } else {
                    // The whole list at once: one insertion instead of one per row.
                    QStringList rows;
                    rows.reserve(static_cast<qsizetype>(c.rows.size()));
                    for (const auto& row : c.rows) rows << Q(row);
                    combo->clear();
                    combo->addItems(rows);
                    if (c.selectedRow < 0) combo->setCurrentIndex(-1);
                }
            }
            if (c.selectedRow >= 0 && combo->currentIndex() != c.selectedRow) {
                combo->setCurrentIndex(c.selectedRow);
                touched = true;
            }
            if (touched && combo->currentText() != Q(c.text)) combo->setEditText(Q(c.text));
            break;
        }
        case ControlKind::Label: {
            auto* label = static_cast<QLabel*>(widget_);
            if (newText) label->setText(Q(c.text));
            if (all || c.centred != a.centred)
                label->setAlignment(c.centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            if (all || c.border != a.border)
                label->setFrameStyle(c.border ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
            // The size the model gives is the label's until its text says otherwise.
            if (c.autoSize && (newText || resized)) label->adjustSize();
            break;
        }
        case ControlKind::Shape:
            static_cast<ShapeWidget*>(widget_)->SetLook(c.fillColor, c.borderStyle, c.borderWidth);
            break;
        case ControlKind::HScrollBar:
        case ControlKind::VScrollBar: {
            auto* bar = static_cast<QScrollBar*>(widget_);
            if (all || c.min != a.min || c.max != a.max) bar->setRange(c.min, c.max);
            if (all || c.smallChange != a.smallChange) bar->setSingleStep(c.smallChange);
            if (all || c.largeChange != a.largeChange) bar->setPageStep(c.largeChange);
            if (bar->value() != c.value) bar->setValue(c.value);
            break;
        }
        case ControlKind::Frame:
        case ControlKind::PictureBox:
            break;
    }
}

}  // namespace umnikon
