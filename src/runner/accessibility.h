#pragma once
// Screen readers and the main window: the spoken names and descriptions of
// the widgets (from ui/accessibility.h), the picture area as an image that can
// be opened, and the announcements of the window.

#include <QString>
#include <QWidget>

#include "engine/window/window_model.h"

namespace umnikon {

// Makes Qt's accessibility know the window's own kinds of widget (the picture
// area, the announcer). Runs once, before any of them exists.
void InstallAccessibleKinds();

// Brings the widget's spoken name and description in line with its control.
// Cheap when nothing changed, so it may run on every sync.
void SyncAccessibleText(const Control& control, QWidget* widget);

// Names the parts Qt puts inside a widget (the scroll bars of a text area or
// a picture box, the list and the editor of a combo box) after the widget.
void NameInnerParts(QWidget* widget, const QString& ownerName);

// A notification that a screen reader speaks when it appears: every Say shows
// it anew, its name being the text. It takes no room on the screen.
class Announcer : public QWidget {
  public:
    explicit Announcer(QWidget* parent);
    void Say(const QString& text);
};

}  // namespace umnikon
