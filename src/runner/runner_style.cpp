#include "runner/runner_style.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QProxyStyle>
#include <QStyleFactory>

namespace umnikon {

namespace {

// Every menu bar asks its style for the icon of its overflow button when it is made. Qt's
// styles read that icon from a picture file of their own, and Qt asks every image plugin
// installed whether it knows the file before its own PNG reader: three plugins and a JPEG
// library loaded at each start, for a button the window never shows (its smallest size holds
// the whole menu bar). The icon is drawn instead: the same chevron, in the text colour.
class RunnerStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton) return Overflow();
        return QProxyStyle::standardIcon(which, option, widget);
    }

  private:
    static QIcon Overflow() {
        QPixmap chevron(10, 10);
        chevron.fill(Qt::transparent);
        QPainter p(&chevron);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QApplication::palette().color(QPalette::WindowText), 1.5));
        for (int x : {1, 5})
            p.drawPolyline(QPolygonF({{x + 0.0, 1.0}, {x + 3.5, 5.0}, {x + 0.0, 9.0}}));
        return QIcon(chevron);
    }
};

}  // namespace

void InstallRunnerStyle() {
    if (dynamic_cast<RunnerStyle*>(QApplication::style()) != nullptr) return;
    QApplication::setStyle(new RunnerStyle(QStyleFactory::create(QApplication::style()->name())));
}

QPixmap ArrowPixmap(bool pointsLeft) {
    QPixmap pixmap(42, 23);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygon arrow;
    // A right-pointing arrow: shaft from x 3 to 24, head to x 38.
    arrow << QPoint(3, 8) << QPoint(24, 8) << QPoint(24, 2) << QPoint(38, 11) << QPoint(24, 20)
          << QPoint(24, 14) << QPoint(3, 14);
    if (pointsLeft) {
        for (auto& pt : arrow) pt.setX(41 - pt.x());
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(pointsLeft ? QColor(204, 153, 255) : QColor(153, 204, 0));
    p.drawPolygon(arrow);
    return pixmap;
}

}  // namespace umnikon
