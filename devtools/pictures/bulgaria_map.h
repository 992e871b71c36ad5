#pragma once
// A stylised map of Bulgaria for the sample pictures: the border, the rivers, the mountain
// ridges and a few towns, in longitude and latitude, drawn into any rectangle.

#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

namespace umnikon::pictures {

struct GeoPoint {
    double lon;
    double lat;
};

struct Place {
    QString name;
    GeoPoint where;
};

// Maps longitude and latitude into a rectangle, keeping the country's proportions.
class MapFrame {
  public:
    explicit MapFrame(const QRectF& area);
    // A close-up: `anchor` lands on `at`, `scale` pixels to a degree of latitude.
    MapFrame(GeoPoint anchor, QPointF at, double scale);
    const QRectF& Area() const { return area_; }
    QPointF At(GeoPoint p) const;
    QPolygonF Line(const std::vector<GeoPoint>& points) const;

  private:
    QRectF area_;
    double scale_;
    double left_;
    double top_;
};

// The border, clockwise from the north-west corner; the named stretches are ranges of it.
const std::vector<GeoPoint>& Border();
struct BorderStretch {
    QString neighbour;
    int first;  // index into Border()
    int last;
};
const std::vector<BorderStretch>& BorderStretches();

const std::vector<std::vector<GeoPoint>>& Rivers();
const std::vector<QString>& RiverNames();
const std::vector<std::vector<GeoPoint>>& Ridges();
const std::vector<Place>& Towns();

// Land and border in the sample's colours, and the sea east of the coast inside `seaArea`
// (none when it is empty).
void DrawCountry(QPainter& p, const MapFrame& frame, const QRectF& seaArea = {});

}  // namespace umnikon::pictures
