#pragma once
// Brings one widget in line with its control after an event, applying only what changed. A
// sync follows every click and tick, and most of Qt's setters are not free even when nothing
// changes: a palette, a font or a style sheet re-resolves the widget and its children, a tooltip
// or a cursor sends events, a text lays itself out again. So each widget remembers the control as
// it was last applied and is touched only where the control now differs. What the student can
// change in a widget himself (the chosen option, a scroll bar's position, typed text) is compared
// with the widget instead, so that the model always wins.

#include <QFont>
#include <QPalette>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "engine/window/window_model.h"

namespace umnikon {

// The Qt font of a control's font, made once for each distinct font, in the family the
// display shows for the font's name.
class FontCache {
  public:
    const QFont& Get(const Font& font);

  private:
    std::vector<std::pair<Font, QFont>> fonts_;
    std::map<std::string, QString> families_;
};

// The colour a control's colour number stands for on this platform.
QColor ColourOf(Colour colour, const QPalette& system);

class ControlSync {
  public:
    ControlSync(QWidget* widget, FontCache& fonts, double dpi)
        : widget_(widget), fonts_(fonts), dpi_(dpi) {}
    QWidget* widget() const { return widget_; }

    // Brings the widget in line with `control`; `system` is the platform's palette.
    void Apply(const Control& control, const QPalette& system);
    // Forgets what was applied, so that the next Apply sets everything (the platform's colours
    // changed under the widget).
    void Forget() { known_ = false; }

  private:
    void ApplyColours(const Control& c, const QPalette& system);
    void ApplyContent(const Control& c, bool all, bool resized);
    int Px(double twips) const;

    QWidget* widget_;
    FontCache& fonts_;
    double dpi_;
    bool known_ = false;
    Control applied_;  // the control as last applied, where `known_`
};

}  // namespace umnikon
