/*
 * Connects the window's own widgets to Qt's accessibility layer and keeps their spoken text
 * current. A factory registered through InstallAccessibleKinds gives the picture widget an image
 * interface with a press action and the announcer a notification interface; Qt only asks the
 * factory when it first builds an interface for a widget, so it must be installed before those
 * widgets appear. SyncAccessibleText copies a control's spoken name and description onto its
 * widget, and NameInnerParts names the viewport, scroll bars, list and editor that Qt creates
 * inside scroll areas and combo boxes, deriving each name from the owner's name.
 */
#include "runner/accessibility.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

#include "engine/window/spoken_names.h"
#include "runner/focus_mark.h"
#include "runner/full_size_picture_window.h"
#include "runner/picture_cache.h"
#include "runner/picture_widget.h"
#include "runner/shape_widget.h"
#include "runner/surface.h"

namespace umnikon {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The picture area is an image; pressing it opens the full-size window, as a click does.
class PictureAccessible : public QAccessibleWidget {
  public:
    explicit PictureAccessible(PictureWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Graphic) {}
    // The press action is listed only while the widget is enabled, so a screen reader is not
    // offered an action that would do nothing.
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled()) names << pressAction();
        return names;
    }
    void doAction(const QString& name) override {
        auto* picture = static_cast<PictureWidget*>(widget());
        // Enabled is checked again here because a reader may call an action it listed earlier; an
        // empty clicked handler or any other action name falls through to the base class.
        if (name == pressAction() && picture->isEnabled() && picture->clicked) {
            picture->clicked();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

class AnnouncerAccessible : public QAccessibleWidget {
  public:
    explicit AnnouncerAccessible(Announcer* widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}
};

// Neither widget has a meta-object of its own, so both come as "QWidget".
QAccessibleInterface* WindowKinds(const QString& key, QObject* object) {
    // Qt calls the factory for every object it builds an interface for; returning nullptr lets Qt
    // use its default interface for all other widgets.
    if (key != QLatin1String("QWidget")) return nullptr;
    if (auto* picture = dynamic_cast<PictureWidget*>(object)) return new PictureAccessible(picture);
    if (auto* announcer = dynamic_cast<Announcer*>(object))
        return new AnnouncerAccessible(announcer);
    return nullptr;
}

}  // namespace

void InstallAccessibleKinds() {
    // A function-local static is initialised only once, and thread-safely, so repeated calls never
    // register the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(WindowKinds);
        return true;
    }();
    (void)installed;
}

void SyncAccessibleText(const Control& control, QWidget* widget) {
    const QString name = Q(SpokenName(control));
    // Set only on a real change, so a sync that finds the same text leaves the widget untouched.
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
    const QString description = Q(SpokenDescription(control));
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

void NameInnerParts(QWidget* widget, const QString& ownerName) {
    const std::string owner = ownerName.toStdString();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->viewport()->setAccessibleName(Q(TextAreaOf(owner)));
        // Each bar lies in a container of its own, which the screen reader sees too.
        const std::pair<QScrollBar*, QString> bars[] = {
            {area->verticalScrollBar(), Q(VerticalScrollBarName(owner))},
            {area->horizontalScrollBar(), Q(HorizontalScrollBarName(owner))}};
        for (const auto& [bar, name] : bars) {
            bar->setAccessibleName(name);
            // The area itself is skipped, so a bar placed directly in the area never overwrites
            // the area's own name.
            if (bar->parentWidget() != nullptr && bar->parentWidget() != area)
                bar->parentWidget()->setAccessibleName(name);
        }
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // lineEdit() is null for a combo box that cannot be edited, so only editable boxes get
        // their editor named.
        if (QLineEdit* editor = combo->lineEdit()) editor->setAccessibleName(ownerName);
        combo->view()->setAccessibleName(Q(ListOfName(owner)));
    }
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    // No mouse events, no focus and a zero-sized rectangle keep it from being clicked, tabbed to
    // or taking space; it exists only for its accessible name.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    setAccessibleName(QString::fromUtf8(kAnnouncerName));
    hide();
}

void Announcer::Say(const QString& text) {
    // Hidden and shown again, so that a repeated text is spoken again too.
    hide();
    // The text is set while hidden, so the name is already in place when it is shown again.
    setAccessibleName(text);
    show();
}

}  // namespace umnikon
