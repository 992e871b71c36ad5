// Draws the pictures of the sample test QZ_LAND and writes them as PNG files into the folder
// given on the command line. Every picture is drawn here from simple shapes; run it again after
// changing a drawing and keep the files it writes.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

#include "bulgaria_map.h"

namespace umnikon::pictures {
namespace {

// These colours are shared by every picture: ink for text and outlines, water for rivers, and
// paper as the default background.
const QColor kInk(40, 45, 60);
const QColor kWater(60, 120, 200);
const QColor kPaper(250, 246, 232);

// Sizes are in pixels, not points, so text keeps the same size in the image whatever the screen's
// resolution.
QFont Font(int pixels, bool bold = false) {
    QFont font("DejaVu Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A QImage starts with undefined contents, so every canvas is filled with its background.
// Format_RGB32 has no alpha.
QImage Canvas(int width, int height, const QColor& back = kPaper) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(back);
    return image;
}

void Title(QPainter& p, const QRectF& where, const QString& text, int pixels) {
    p.setPen(kInk);
    p.setFont(Font(pixels, true));
    p.drawText(where, Qt::AlignCenter, text);
}

// Round caps and joins smooth the corners of the short river segments. NoBrush keeps polylines
// from being filled.
void DrawRivers(QPainter& p, const MapFrame& frame, double width) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kWater, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const auto& river : Rivers()) p.drawPolyline(frame.Line(river));
}

// The start picture: the outline of the country with the test's title.
QImage StartPicture() {
    // The frame below fits 194×130 at min(194/5.14, 130/3.1) ≈ 37.7 px per degree. That makes the
    // map about 117 px high, with about 6.5 px of slack above and below.
    QImage image = Canvas(210, 205);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Title(p, {0, 6, 210, 24}, "България", 20);
    p.setFont(Font(11));
    p.drawText(QRectF(0, 30, 210, 16), Qt::AlignCenter, "тест по география");
    const MapFrame frame({8, 52, 194, 130});
    // The sea area is a few pixels wider than the frame and reaches the picture's right edge.
    DrawCountry(p, frame, QRectF(8, 50, 202, 134));
    DrawRivers(p, frame, 1.2);
    p.setPen(QPen(QColor(150, 100, 60), 2, Qt::SolidLine, Qt::RoundCap));
    // Only the first ridge in Ridges() is drawn here.
    p.drawPolyline(frame.Line(Ridges()[0]));
    p.setBrush(QColor(200, 40, 40));
    p.setPen(Qt::NoPen);
    // The red dot marks Towns()[0] alone.
    p.drawEllipse(frame.At(Towns()[0].where), 3, 3);
    p.setPen(kInk);
    p.setFont(Font(10));
    p.drawText(QRectF(0, 186, 210, 16), Qt::AlignCenter, "релеф · води · климат · градове");
    return image;
}

// Question 1: a mountain profile against the sky, the highest peak asked about.
QImage MountainProfile() {
    QImage image = Canvas(210, 150);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 150);
    sky.setColorAt(0, QColor(120, 170, 230));
    sky.setColorAt(1, QColor(225, 235, 250));
    p.fillRect(image.rect(), sky);
    const std::vector<QPointF> ridge = {{0, 120},  {25, 95},  {45, 105}, {75, 55},  {95, 75},
                                        {120, 30}, {140, 62}, {160, 50}, {185, 85}, {210, 80}};
    // The path starts at the bottom-left corner, follows the ridge and closes along the bottom.
    // Filled, it makes a solid silhouette.
    QPainterPath mountains(QPointF(0, 150));
    for (const QPointF& pt : ridge) mountains.lineTo(pt);
    mountains.lineTo(210, 150);
    mountains.closeSubpath();
    p.setPen(QPen(QColor(60, 70, 80), 1.5));
    p.setBrush(QColor(110, 120, 130));
    p.drawPath(mountains);
    // Snow on the three high peaks.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Each cap has four points: the peak, a foot `half`*1.2 below to each side, and a notch
    // `half`*0.8 straight below. For the 12-pixel cap at (120, 30) this gives (132, 44.4), (120,
    // 39.6) and (108, 44.4).
    for (const auto& [top, half] :
         {std::pair{QPointF(120, 30), 12.0}, {QPointF(75, 55), 9.0}, {QPointF(160, 50), 7.0}}) {
        QPolygonF cap;
        cap << top << QPointF(top.x() + half, top.y() + half * 1.2)
            << QPointF(top.x(), top.y() + half * 0.8)
            << QPointF(top.x() - half, top.y() + half * 1.2);
        p.drawPolygon(cap);
    }
    p.setPen(kInk);
    p.setFont(Font(22, true));
    // The 30-pixel box from x = 105 is centred on x = 120, right above the highest peak at (120,
    // 30).
    p.drawText(QRectF(105, 2, 30, 26), Qt::AlignCenter, "?");
    return image;
}

// Question 2: the rivers of the country on a map larger than the picture area.
QImage RiverMap() {
    QImage image = Canvas(700, 500);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Title(p, {0, 8, 700, 30}, "Реките на България", 24);
    const MapFrame frame({20, 50, 660, 430});
    DrawCountry(p, frame, QRectF(0, 45, 700, 455));
    p.setPen(QPen(QColor(160, 120, 80), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Ridges are drawn at half opacity as a faint background. Opacity is reset before the rivers
    // are drawn on top at full strength.
    p.setOpacity(0.5);
    for (const auto& ridge : Ridges()) p.drawPolyline(frame.Line(ridge));
    p.setOpacity(1);
    DrawRivers(p, frame, 2.5);
    p.setFont(Font(14, true));
    p.setPen(kWater.darker(140));
    // Each pair gives a river index and the index of the point in that river where its name goes.
    // The point index must exist in that river: Struma has five points, so 2 is valid. The name is
    // drawn 6 px right of and 6 px above that point.
    const std::vector<std::pair<int, std::size_t>> labelAt = {{0, 5}, {1, 4}, {2, 5},
                                                              {3, 3}, {4, 3}, {5, 2}};
    for (const auto& [river, point] : labelAt) {
        const QPointF at = frame.At(Rivers()[static_cast<std::size_t>(river)][point]);
        p.drawText(at + QPointF(6, -6), RiverNames()[static_cast<std::size_t>(river)]);
    }
    p.setFont(Font(12));
    for (const Place& town : Towns()) {
        const QPointF at = frame.At(town.where);
        // The pen and brush are switched for each town: first a dot with no outline, then the name
        // in ink below and to the right.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 40, 40));
        p.drawEllipse(at, 4, 4);
        p.setPen(kInk);
        p.drawText(at + QPointF(6, 14), town.name);
    }
    p.setPen(kWater.darker(120));
    p.setFont(Font(16, true));
    // The sea's name is placed at a fixed geographic point east of the coast. The second word is
    // drawn 18 px lower.
    p.drawText(frame.At({28.2, 42.9}), "Черно");
    p.drawText(frame.At({28.2, 42.9}) + QPointF(0, 18), "море");
    return image;
}

// Question 13: a compass rose.
QImage CompassRose() {
    QImage image = Canvas(200, 200);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(100, 100);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 70, 70);
    p.drawEllipse(c, 60, 60);
    // There are eight points, one every 45°. Angles run clockwise from north because x adds sin
    // and y subtracts cos. Even i are the four long main points of 75 px, odd i the short ones of
    // 45 px, and i == 0, north, is red.
    for (int i = 0; i < 8; ++i) {
        const double a = qDegreesToRadians(45.0 * i);
        const double length = i % 2 == 0 ? 75 : 45;
        const QPointF tip(c.x() + length * std::sin(a), c.y() - length * std::cos(a));
        // The base corners are 9 px from the centre, at right angles to the point. Each point is
        // drawn as two triangles, one filled and one in paper colour, which gives the half-shaded
        // look.
        const QPointF left(c.x() + 9 * std::sin(a - M_PI / 2), c.y() - 9 * std::cos(a - M_PI / 2));
        const QPointF right(c.x() + 9 * std::sin(a + M_PI / 2), c.y() - 9 * std::cos(a + M_PI / 2));
        p.setBrush(i == 0 ? QColor(200, 40, 40) : (i % 2 == 0 ? kInk : QColor(150, 160, 180)));
        p.drawPolygon(QPolygonF() << tip << left << c);
        p.setBrush(kPaper);
        p.drawPolygon(QPolygonF() << tip << right << c);
    }
    p.setFont(Font(16, true));
    p.setPen(kInk);
    // The letters sit at the top, bottom, right and left ends, next to the long points.
    p.drawText(QRectF(85, 0, 30, 22), Qt::AlignCenter, "С");
    p.drawText(QRectF(85, 178, 30, 22), Qt::AlignCenter, "Ю");
    p.drawText(QRectF(178, 89, 22, 22), Qt::AlignCenter, "И");
    p.drawText(QRectF(0, 89, 22, 22), Qt::AlignCenter, "З");
    return image;
}

// Question 18: a lake among reeds with birds over it.
QImage ReedLake() {
    QImage image = Canvas(210, 160, QColor(215, 232, 245));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The lower 90 px are ground, and the rest keeps the sky colour given to the canvas.
    p.fillRect(QRectF(0, 70, 210, 90), QColor(120, 170, 90));
    p.setPen(QPen(kWater.darker(110), 1.5));
    p.setBrush(QColor(110, 165, 215));
    p.drawEllipse(QRectF(25, 80, 160, 60));
    p.setPen(QPen(QColor(70, 100, 40), 2));
    for (int x = 10; x < 200; x += 7) {
        // Reeds grow only at the ends of the lake. Starting at 10 in steps of 7, that leaves x =
        // 10, 17, 24, 31 and 178, 185, 192, 199. A reed's tip height is 95 + (x*7)%15, so x = 10
        // ends at y = 105.
        if (x > 35 && x < 175) continue;
        p.drawLine(QPointF(x, 130), QPointF(x + 3, 95 + (x * 7) % 15));
    }
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (const QPointF bird :
         {QPointF(60, 30), QPointF(90, 45), QPointF(130, 25), QPointF(160, 50)}) {
        // Each bird is two quadratic curves meeting at its centre point: a 20 px wide pair of
        // wings bowed upward.
        QPainterPath wings(bird + QPointF(-10, 0));
        wings.quadTo(bird + QPointF(-5, -7), bird);
        wings.quadTo(bird + QPointF(5, -7), bird + QPointF(10, 0));
        p.drawPath(wings);
    }
    return image;
}

// Explanation 1: the four peaks of the answers side by side; wider than the picture area.
QImage PeakHeights() {
    QImage image = Canvas(300, 220);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Title(p, {0, 4, 300, 22}, "Надморска височина, м", 15);
    struct Peak {
        const char* name;
        const char* range;
        int metres;
    };
    const Peak peaks[] = {{"Мусала", "Рила", 2925},
                          {"Вихрен", "Пирин", 2914},
                          {"Ботев", "Ст. планина", 2376},
                          {"Голям Перелик", "Родопи", 2191}};
    const double base = 185;
    // The scale is 140 px per 3000 m. Мусала at 2925 m therefore peaks at 185 − 136.5 = 48.5.
    const double perMetre = 140.0 / 3000.0;
    for (int i = 0; i < 4; ++i) {
        // Peaks are 70 px apart and each triangle is 60 px wide, so there is a 10 px gap between
        // them.
        const double x = 20 + i * 70;
        const double top = base - peaks[i].metres * perMetre;
        QPolygonF mountain;
        mountain << QPointF(x, base) << QPointF(x + 30, top) << QPointF(x + 60, base);
        p.setPen(QPen(kInk, 1));
        p.setBrush(i == 0 ? QColor(180, 90, 60) : QColor(140, 150, 160));
        p.drawPolygon(mountain);
        p.setFont(Font(11, true));
        p.drawText(QRectF(x - 5, top - 17, 70, 15), Qt::AlignCenter,
                   QString::number(peaks[i].metres));
        // The fourth name is set smaller so it fits in the 70 px box.
        p.setFont(Font(i == 3 ? 9 : 11));
        p.drawText(QRectF(x - 5, base + 2, 70, 15), Qt::AlignCenter,
                   QString::fromUtf8(peaks[i].name));
        p.setFont(Font(9));
        p.drawText(QRectF(x - 5, base + 16, 70, 15), Qt::AlignCenter,
                   QString::fromUtf8(peaks[i].range));
    }
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(QPointF(10, base), QPointF(290, base));
    return image;
}

// Explanation 2: the course of the Iskar from Rila to the Danube.
QImage IskarCourse() {
    QImage image = Canvas(210, 200);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Title(p, {0, 4, 210, 20}, "Искър – 368 км", 15);
    // This close-up puts (23.0°, 43.95°) at pixel (45, 22) with 89 px per degree of latitude. The
    // Iskar's first point (23.55, 42.18) then lands near (81, 179.5), so the map runs past the
    // picture's edges.
    const MapFrame frame({23.0, 43.95}, {45, 22}, 89);
    // With no sea area given, no sea is drawn.
    DrawCountry(p, frame);
    p.setPen(QPen(QColor(160, 120, 80), 4, Qt::SolidLine, Qt::RoundCap));
    p.setOpacity(0.5);
    p.drawPolyline(frame.Line(Ridges()[0]));
    p.drawPolyline(frame.Line(Ridges()[2]));
    p.setOpacity(1);
    p.setPen(QPen(kWater, 1.5));
    // The Danube is drawn thin as context, and the Iskar thick on top of it.
    p.drawPolyline(frame.Line(Rivers()[0]));
    p.setPen(QPen(kWater, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(frame.Line(Rivers()[1]));
    p.setFont(Font(10));
    p.setPen(kInk);
    const std::vector<std::pair<QString, GeoPoint>> notes = {{"Рила", {23.62, 42.05}},
                                                             {"София", {23.10, 42.62}},
                                                             {"Искърски пролом", {23.70, 43.05}},
                                                             {"Дунав", {24.60, 43.85}}};
    for (const auto& [text, where] : notes) p.drawText(frame.At(where), text);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    p.drawEllipse(frame.At(Towns()[0].where), 3, 3);
    return image;
}

// Explanation 7: the Burgas bay and the towns on its shore.
QImage BurgasBay() {
    // The canvas is filled with the sea colour, so only the land has to be drawn as a shape.
    QImage image = Canvas(210, 200, QColor(150, 195, 230));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The land runs from the top-left along the coast down to the bottom edge and closes through
    // the bottom-left corner. Everything east of the curves stays sea.
    QPainterPath land(QPointF(0, 0));
    land.lineTo(70, 0);
    land.cubicTo(80, 30, 95, 50, 90, 70);       // down to Nesebar
    land.cubicTo(110, 78, 130, 88, 125, 100);   // out to Pomorie
    land.cubicTo(100, 108, 60, 105, 40, 120);   // the bay's northern shore to Burgas
    land.cubicTo(50, 150, 110, 162, 150, 160);  // its southern shore to Sozopol
    land.cubicTo(165, 170, 155, 185, 165, 200);
    land.lineTo(0, 200);
    land.closeSubpath();
    p.setPen(QPen(QColor(70, 90, 60), 1.5));
    p.setBrush(QColor(200, 225, 170));
    p.drawPath(land);
    struct Town {
        QString name;
        QPointF at;
        QPointF label;  // where the name starts, from the town
    };
    // Each label offset is measured from the town's dot. Несебър's −56 puts its name to the left
    // of the dot, on the land.
    const Town towns[] = {{"Бургас", {40, 120}, {-34, -8}},
                          {"Поморие", {125, 100}, {6, -4}},
                          {"Созопол", {150, 160}, {4, 16}},
                          {"Несебър", {90, 70}, {-56, 0}}};
    p.setFont(Font(11));
    for (const Town& town : towns) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 40, 40));
        p.drawEllipse(town.at, 3.5, 3.5);
        p.setPen(kInk);
        p.drawText(town.at + town.label, town.name);
    }
    p.setPen(kWater.darker(150));
    p.setFont(Font(10, true));
    p.drawText(QRectF(60, 120, 100, 16), Qt::AlignCenter, "Бургаски залив");
    p.setFont(Font(13, true));
    p.drawText(QRectF(130, 20, 80, 40), Qt::AlignCenter, "Черно\nморе");
    return image;
}

// Explanation 8: lakes one above another in the cirques under the peaks.
QImage GlacialLakes() {
    QImage image = Canvas(210, 200, QColor(225, 235, 250));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath slope(QPointF(0, 200));
    slope.lineTo(0, 40);
    slope.lineTo(35, 20);
    // Each cirque step lies 40 px right of and 35 px below the last. The quadratic curve dips
    // about 22 px below the step to form a bowl. For i = 0, the step is at (45, 45), the control
    // point at (60, 67) and the rim at (77, 50).
    for (int i = 0; i < 4; ++i) {  // steps of the cirques
        const double x = 45 + i * 40;
        const double y = 45 + i * 35;
        slope.lineTo(x, y);
        slope.quadTo(x + 15, y + 22, x + 32, y + 5);
    }
    slope.lineTo(210, 200);
    slope.closeSubpath();
    p.setPen(QPen(QColor(80, 80, 90), 1.5));
    p.setBrush(QColor(150, 150, 160));
    p.drawPath(slope);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 140, 210));
    for (int i = 0; i < 4; ++i) {
        const double x = 45 + i * 40;
        const double y = 45 + i * 35;
        // drawChord takes angles in sixteenths of a degree. Starting at 180° and sweeping 180°
        // counter-clockwise gives the lower half of the ellipse. The water's flat surface lies at
        // y + 7, inside the bowl.
        p.drawChord(QRectF(x + 1, y - 4, 32, 22), 180 * 16, 180 * 16);
    }
    p.setPen(kInk);
    p.setFont(Font(11, true));
    p.drawText(QRectF(60, 2, 150, 18), Qt::AlignCenter, "ледникови циркуси");
    p.setFont(Font(10));
    p.drawText(QRectF(4, 175, 110, 16), Qt::AlignLeft, "≈ 2100 – 2500 м");
    return image;
}

// Explanation 13: the neighbours along each stretch of the border; a large picture.
QImage Neighbours() {
    QImage image = Canvas(520, 380);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    Title(p, {0, 6, 520, 26}, "Съседите на България", 20);
    // The frame fits 300×290 at about 58.3 px per degree. The map is therefore about 181 px high,
    // leaving about 54 px above and below in the frame for the labels.
    const MapFrame frame({110, 50, 300, 290});
    DrawCountry(p, frame, QRectF(0, 60, 520, 300));
    const QColor colours[] = {QColor(210, 120, 40), QColor(60, 120, 200), QColor(200, 40, 40),
                              QColor(40, 110, 200), QColor(150, 60, 170), QColor(30, 140, 90)};
    const GeoPoint labels[] = {{25.3, 44.5},  {29.5, 43.0},  {27.3, 41.45},
                               {24.8, 40.95}, {21.65, 41.7}, {21.6, 43.1}};
    const auto& border = Border();
    // colours[] and labels[] are indexed by stretch number, so each needs an entry for every one
    // of the six stretches.
    for (std::size_t s = 0; s < BorderStretches().size(); ++s) {
        const BorderStretch& stretch = BorderStretches()[s];
        QPolygonF line;
        for (int i = stretch.first; i <= stretch.last; ++i) {
            // The modulo turns Serbia's last index, 49, back into 0, so its line closes the ring
            // at the starting corner.
            line << frame.At(border[static_cast<std::size_t>(i) % border.size()]);
        }
        p.setPen(QPen(colours[s], 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(line);
        p.setPen(colours[s].darker(130));
        p.setFont(Font(15, true));
        // The 140×40 box is centred on the label's geographic point. Word wrap lets "Северна
        // Македония" break onto two lines.
        QRectF box(0, 0, 140, 40);
        box.moveCenter(frame.At(labels[s]));
        p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, stretch.neighbour);
    }
    p.setPen(kInk);
    p.setFont(Font(22, true));
    // The box's top-left corner, not its centre, is placed at the given geographic point.
    p.drawText(QRectF(frame.At({24.2, 43.2}), QSizeF(140, 30)), Qt::AlignCenter, "БЪЛГАРИЯ");
    return image;
}

// A palette of the 256 most frequent colours keeps the files small: the drawings are flat
// colours, only their smoothed edges have more, and those take the nearest palette colour.
QImage WithPalette(const QImage& image) {
    // This counts every pixel's colour across the whole image.
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    }
    std::vector<std::pair<int, QRgb>> byCount;
    for (const auto& [colour, count] : counts) byCount.emplace_back(count, colour);
    // Sorting the pairs in reverse puts the most frequent colours first. Ties go to the larger
    // colour value.
    std::sort(byCount.rbegin(), byCount.rend());
    QList<QRgb> palette;
    for (const auto& entry : byCount) {
        // At most 256 colours are kept. An image with fewer colours gets a shorter palette.
        if (palette.size() == 256) break;
        palette.push_back(entry.second);
    }
    // ThresholdDither adds no dither pattern, so the flat areas stay flat.
    return image.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}

}  // namespace
}  // namespace umnikon::pictures

int main(int argc, char* argv[]) {
    // A QGuiApplication is needed before any fonts are used to draw text into the images.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <output folder>\n");
        return 2;
    }
    using namespace umnikon::pictures;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath(".") creates the folder and any missing parents, and succeeds if the folder already
    // exists.
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "make_pictures: cannot create %s\n", argv[1]);
        return 1;
    }
    // Each entry is a file name and the function that draws it. The order only sets the order in
    // which paths are printed.
    const std::vector<std::pair<const char*, std::function<QImage()>>> pictures = {
        {"start.png", StartPicture},       {"q01_mountains.png", MountainProfile},
        {"q02_rivers.png", RiverMap},      {"q13_compass.png", CompassRose},
        {"q18_lake.png", ReedLake},        {"e01_peaks.png", PeakHeights},
        {"e02_iskar.png", IskarCourse},    {"e07_burgas_bay.png", BurgasBay},
        {"e08_cirques.png", GlacialLakes}, {"e13_neighbours.png", Neighbours}};
    for (const auto& [name, draw] : pictures) {
        const QString path = folder.filePath(name);
        const QImage image = WithPalette(draw());
        // The first file that cannot be written stops the program with 1. Files written before it
        // are left in place.
        if (!image.save(path, "PNG", 9)) {
            std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
