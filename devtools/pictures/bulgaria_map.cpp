/*
 * Keeps a stylised map of Bulgaria as longitude/latitude point lists in function-local statics and
 * projects them to pixels for drawing. MapFrame is a plain equirectangular projection. Longitude
 * is shortened by cos 42.7°, latitude is flipped so north is up, and both are multiplied by one
 * scale. A frame either fits the fixed degree box into a rectangle or places a chosen point at a
 * chosen pixel. Callers turn points or lists into pixels with At and Line. DrawCountry paints the
 * land polygon and, optionally, a clipped sea.
 */
#include "bulgaria_map.h"

#include <algorithm>
#include <cmath>

namespace umnikon::pictures {

namespace {

// This degree box is the map's full extent. Both constructors size Area() to it, and the fitting
// constructor scales it into the requested rectangle.
constexpr double kLonMin = 22.3;
constexpr double kLonMax = 29.3;  // room for the sea
constexpr double kLatMin = 41.2;
constexpr double kLatMax = 44.3;
// A degree of longitude is shorter than one of latitude this far north.
const double kLonShrink = std::cos(42.7 * 3.14159265358979 / 180.0);

}  // namespace

// The scale is the smaller of the two ratios, so the whole box fits, and the slack axis is
// centred. For example, a 660×430 area against 5.14°×3.1° gives min(128.3, 138.7) = 128.3 px per
// degree. The map is then about 398 px high, starting about 16 px below the area's top.
MapFrame::MapFrame(const QRectF& area) : area_(area) {
    const double width = (kLonMax - kLonMin) * kLonShrink;
    const double height = kLatMax - kLatMin;
    scale_ = std::min(area.width() / width, area.height() / height);
    left_ = area.left() + (area.width() - width * scale_) / 2;
    top_ = area.top() + (area.height() - height * scale_) / 2;
    // Area() returns the fitted box, not the rectangle that was passed in.
    area_ = QRectF(left_, top_, width * scale_, height * scale_);
}

// left_ and top_ are solved from At(anchor) == at, so the anchor lands exactly on the given pixel
// at the given scale.
MapFrame::MapFrame(GeoPoint anchor, QPointF at, double scale) : scale_(scale) {
    left_ = at.x() - (anchor.lon - kLonMin) * kLonShrink * scale;
    top_ = at.y() - (kLatMax - anchor.lat) * scale;
    area_ =
        QRectF(left_, top_, (kLonMax - kLonMin) * kLonShrink * scale, (kLatMax - kLatMin) * scale);
}

QPointF MapFrame::At(GeoPoint p) const {
    // Pixel y grows downward, so it is measured from kLatMax. A point at kLatMax is at top_.
    return {left_ + (p.lon - kLonMin) * kLonShrink * scale_, top_ + (kLatMax - p.lat) * scale_};
}

QPolygonF MapFrame::Line(const std::vector<GeoPoint>& points) const {
    QPolygonF line;
    for (const GeoPoint& p : points) line << At(p);
    return line;
}

const std::vector<GeoPoint>& Border() {
    // There are 49 points, indices 0..48, forming a closed ring: drawPolygon joins the last point
    // back to the first. Points 0..10 are repeated in the Danube's course, and indices 12..26 are
    // used by the sea polygon in DrawCountry.
    static const std::vector<GeoPoint> border = {
        {22.68, 44.21}, {22.95, 43.98}, {23.25, 43.82}, {23.95, 43.75}, {24.45, 43.72},
        {24.90, 43.70}, {25.35, 43.62}, {25.95, 43.86}, {26.60, 44.05}, {27.26, 44.12},
        {27.70, 43.95}, {28.10, 43.80}, {28.58, 43.74}, {28.60, 43.55}, {28.47, 43.38},
        {28.15, 43.40}, {27.95, 43.20}, {27.90, 42.95}, {27.90, 42.72}, {27.73, 42.66},
        {27.60, 42.55}, {27.45, 42.50}, {27.55, 42.45}, {27.70, 42.42}, {27.78, 42.26},
        {27.88, 42.12}, {28.02, 41.98}, {27.55, 41.93}, {27.05, 42.08}, {26.55, 41.95},
        {26.33, 41.72}, {26.15, 41.35}, {25.60, 41.32}, {25.10, 41.37}, {24.55, 41.55},
        {24.05, 41.48}, {23.60, 41.40}, {23.00, 41.33}, {22.93, 41.60}, {22.90, 42.00},
        {22.55, 42.15}, {22.36, 42.32}, {22.50, 42.50}, {22.70, 42.85}, {22.98, 43.12},
        {22.70, 43.35}, {22.45, 43.55}, {22.37, 43.82}, {22.55, 44.05}};
    return border;
}

const std::vector<BorderStretch>& BorderStretches() {
    // Each stretch starts at the index where the previous one ends, so the coloured lines meet.
    // The last value, 49, is one past the final border index and is read modulo the border size,
    // which closes the ring at point 0.
    static const std::vector<BorderStretch> stretches = {
        {"Румъния", 0, 12}, {"Черно море", 12, 26},        {"Турция", 26, 30},
        {"Гърция", 30, 37}, {"Северна Македония", 37, 41}, {"Сърбия", 41, 49}};
    return stretches;
}

const std::vector<std::vector<GeoPoint>>& Rivers() {
    // The Danube's second to eleventh points are the same as border points 0..10, so the river
    // runs exactly along the northern border before leaving it.
    static const std::vector<std::vector<GeoPoint>> rivers = {
        // Danube, along the northern border and on to its delta
        {{22.50, 44.45},
         {22.68, 44.21},
         {22.95, 43.98},
         {23.25, 43.82},
         {23.95, 43.75},
         {24.45, 43.72},
         {24.90, 43.70},
         {25.35, 43.62},
         {25.95, 43.86},
         {26.60, 44.05},
         {27.26, 44.12},
         {27.90, 44.20},
         {28.10, 44.30}},
        // Iskar
        {{23.55, 42.18},
         {23.50, 42.45},
         {23.40, 42.68},
         {23.55, 42.95},
         {23.70, 43.10},
         {24.05, 43.35},
         {24.30, 43.55},
         {24.45, 43.72}},
        // Maritsa
        {{23.60, 42.17},
         {24.00, 42.25},
         {24.33, 42.19},
         {24.75, 42.15},
         {25.25, 42.10},
         {25.60, 42.05},
         {26.00, 41.90},
         {26.33, 41.72},
         {26.35, 41.25}},
        // Tundzha
        {{25.00, 42.68},
         {25.40, 42.62},
         {25.90, 42.55},
         {26.50, 42.48},
         {26.60, 42.20},
         {26.55, 41.96},
         {26.55, 41.70}},
        // Yantra
        {{25.30, 42.78},
         {25.45, 42.95},
         {25.63, 43.08},
         {25.70, 43.30},
         {25.55, 43.50},
         {25.60, 43.63}},
        // Struma
        {{23.10, 42.55}, {23.05, 42.30}, {23.15, 42.00}, {23.30, 41.70}, {23.35, 41.25}}};
    return rivers;
}

const std::vector<QString>& RiverNames() {
    // Names are matched to Rivers() by index, so the two lists must stay in the same order and
    // length.
    static const std::vector<QString> names = {"Дунав",  "Искър", "Марица",
                                               "Тунджа", "Янтра", "Струма"};
    return names;
}

const std::vector<std::vector<GeoPoint>>& Ridges() {
    static const std::vector<std::vector<GeoPoint>> ridges = {
        // Stara planina
        {{22.55, 43.55},
         {23.10, 43.20},
         {23.60, 43.00},
         {24.20, 42.85},
         {24.80, 42.75},
         {25.40, 42.78},
         {26.00, 42.78},
         {26.60, 42.80},
         {27.20, 42.75},
         {27.85, 42.72}},
        // Sredna gora
        {{24.00, 42.45}, {24.60, 42.47}, {25.20, 42.50}},
        // Rila
        {{23.35, 42.12}, {23.60, 42.18}, {23.80, 42.08}},
        // Pirin
        {{23.35, 41.85}, {23.45, 41.70}, {23.55, 41.55}},
        // Rhodopes
        {{23.90, 41.90}, {24.40, 41.75}, {24.80, 41.62}, {25.40, 41.55}, {25.80, 41.50}}};
    return ridges;
}

const std::vector<Place>& Towns() {
    static const std::vector<Place> towns = {
        {"София", {23.32, 42.70}},  {"Пловдив", {24.75, 42.15}}, {"Варна", {27.92, 43.21}},
        {"Бургас", {27.47, 42.50}}, {"Русе", {25.95, 43.85}},    {"Велико Търново", {25.63, 43.08}},
        {"Видин", {22.88, 43.99}}};
    return towns;
}

void DrawCountry(QPainter& p, const MapFrame& frame, const QRectF& seaArea) {
    // The sea starts at coast point 12 and goes far north and east to points well outside any
    // picture. It comes back to the coast's southern end and then runs back along border points
    // 26..13, so its western edge is the coastline itself. The clip rectangle cuts off the far
    // corners.
    if (!seaArea.isEmpty()) {
        QPolygonF sea;
        sea << frame.At(Border()[12]) << frame.At({28.65, 50.0}) << frame.At({40.0, 50.0})
            << frame.At({40.0, 35.0}) << frame.At({28.02, 35.0});
        for (int i = 26; i >= 13; --i) sea << frame.At(Border()[static_cast<std::size_t>(i)]);
        // save/restore keeps the clip and the pen-less fill from affecting the land drawn next.
        p.save();
        p.setClipRect(seaArea);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 195, 230));
        p.drawPolygon(sea);
        p.restore();
    }
    p.setPen(QPen(QColor(70, 90, 60), 1.5));
    p.setBrush(QColor(200, 225, 170));
    p.drawPolygon(frame.Line(Border()));
}

}  // namespace umnikon::pictures
