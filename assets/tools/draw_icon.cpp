// The application icon: a crystal ball with a golden star on a stand. One list of
// shapes on a 256 x 256 grid is painted into the PNGs and written out as the SVG,
// so the two cannot drift apart. Big, plain shapes so that it still reads at 16 px.

#include "draw_icon.h"

#include "project_identity.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <QtMath>

#include <vector>

namespace {

// Draws the icon from the shape list that IconShapes builds in grid units, back to front.
// PaintIcon scales the grid to a pixel size and paints the shapes with QPainter, while IconSvg
// turns the same shapes into SVG elements through SvgShape. WriteAppIcons runs both and saves the
// results, PNGs first. A property added to Shape has to be handled in both PaintIcon and SvgShape,
// or the two outputs will differ.
constexpr int Grid = 256;

namespace IconInk {
const QColor Outline(0x1e, 0x12, 0x3c);
const QColor BallLight(0x9c, 0x8c, 0xff);
const QColor BallMid(0x55, 0x36, 0xc8);
const QColor BallDark(0x24, 0x10, 0x62);
const QColor Star(0xff, 0xd8, 0x3a);
const QColor StarRim(0xb8, 0x7a, 0x10);
const QColor Stand(0xd9, 0x9a, 0x2a);
const QColor StandDark(0x8a, 0x55, 0x14);
const QColor Shine(0xff, 0xff, 0xff, 170);
const QColor Sparkle(0xff, 0xfb, 0xe6);
}

struct RadialFill
{
    QPointF centre;
    qreal radius;
    std::vector<std::pair<qreal, QColor>> stops;
};

// A circle or a path; circles are kept as such so the SVG stays readable.
struct Shape
{
    // Painting uses the path even for circles; centre and radius serve the SVG, so the two must
    // describe the same circle.
    QPainterPath path;
    bool isCircle = false;
    QPointF centre;
    qreal radius = 0;
    QColor fill;
    // Not owned, and it replaces fill when set. The target must outlive the shape; BallGradient
    // does, being at namespace scope.
    const RadialFill *gradient = nullptr;
    QColor stroke = Qt::transparent;
    // In grid units; 0 means no outline in either output, whatever stroke holds.
    qreal strokeWidth = 0;
};

Shape Circle(QPointF c, qreal r, QColor fill)
{
    Shape s;
    s.path.addEllipse(c, r, r);
    s.isCircle = true;
    s.centre = c;
    s.radius = r;
    s.fill = fill;
    return s;
}

Shape PathShape(const QPainterPath &path, QColor fill)
{
    Shape s;
    s.path = path;
    s.fill = fill;
    return s;
}

// Works on its own copy, so it can wrap the result of Circle or PathShape directly.
Shape Stroked(Shape s, QColor stroke, qreal width)
{
    s.stroke = stroke;
    s.strokeWidth = width;
    return s;
}

// Ten corners 36 degrees apart, alternating between the outer and inner radius, clockwise from the
// top tip.
QPainterPath StarPath(QPointF c, qreal outer, qreal inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 == 0 ? outer : inner;
        const qreal a = qDegreesToRadians(i * 36.0);
        // Sine for x and minus cosine for y put angle 0 at the top, as y grows downwards. Rounding
        // to half units keeps the SVG numbers short, and the PNGs get the same points. With centre
        // (128, 120) and radii 64 and 27, the first tip is (128, 56), and the first notch, near
        // (143.87, 98.16), becomes (144, 98).
        const QPointF p(qRound((c.x() + r * qSin(a)) * 2) / 2.0, qRound((c.y() - r * qCos(a)) * 2) / 2.0);
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

QPainterPath SparklePath(QPointF c, qreal r)
{
    // The notches lie a quarter of r from the centre on both axes, which makes the tips slender: r
    // = 16 gives notches 4 units off.
    const qreal w = r * 0.25;
    QPainterPath path;
    path.moveTo(c.x(), c.y() - r);
    path.lineTo(c.x() + w, c.y() - w);
    path.lineTo(c.x() + r, c.y());
    path.lineTo(c.x() + w, c.y() + w);
    path.lineTo(c.x(), c.y() + r);
    path.lineTo(c.x() - w, c.y() + w);
    path.lineTo(c.x() - r, c.y());
    path.lineTo(c.x() - w, c.y() - w);
    path.closeSubpath();
    return path;
}

// Centred up and left of the ball's middle (128, 112), so the light seems to come from there. The
// two centres are about 48.2 apart, so the ball's farthest edge lies at about 148.2, just inside
// the radius of 150, and the darkest stop is all but reached there.
const RadialFill BallGradient{
    QPointF(96, 76), 150, {{0, IconInk::BallLight}, {0.5, IconInk::BallMid}, {1, IconInk::BallDark}}};

// Order is depth: later shapes cover earlier ones. The ball reaches down to y = 212, or 217 with
// its outline, and so hides the stand's top edge at 196. Outlines add half their width on each
// side and must still fit the grid.
std::vector<Shape> IconShapes()
{
    using namespace IconInk;
    std::vector<Shape> shapes;

    QPainterPath stand;
    stand.moveTo(60, 244);
    stand.lineTo(196, 244);
    stand.lineTo(176, 196);
    stand.lineTo(80, 196);
    stand.closeSubpath();
    shapes.push_back(Stroked(PathShape(stand, Stand), StandDark, 10));

    // The transparent fill is never seen, because the gradient set below takes precedence in both
    // BrushOf and SvgShape.
    Shape ball = Stroked(Circle(QPointF(128, 112), 100, Qt::transparent), Outline, 10);
    ball.gradient = &BallGradient;
    shapes.push_back(ball);

    QPainterPath shine;
    shine.moveTo(58, 104);
    // QPainterPath stores quadratic curves as cubic ones, so these reach SvgPathData as curve
    // elements.
    shine.quadTo(60, 52, 112, 40);
    shine.quadTo(76, 64, 72, 106);
    shine.closeSubpath();
    shapes.push_back(PathShape(shine, Shine));

    shapes.push_back(Stroked(PathShape(StarPath(QPointF(128, 120), 64, 27), Star), StarRim, 8));
    shapes.push_back(PathShape(SparklePath(QPointF(186, 70), 16), Sparkle));
    shapes.push_back(PathShape(SparklePath(QPointF(80, 168), 11), Sparkle));
    return shapes;
}

// ---- PNG ----------------------------------------------------------------

QBrush BrushOf(const Shape &s)
{
    if (!s.gradient)
        return s.fill;
    QRadialGradient g(s.gradient->centre, s.gradient->radius);
    for (const auto &[at, colour] : s.gradient->stops)
        g.setColorAt(at, colour);
    return g;
}

QImage PaintIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before blending onto it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Scales outlines along with coordinates: at 16 px one pixel covers 16 grid units, and an
    // outline of 10 is 0.625 px wide.
    p.scale(qreal(size) / Grid, qreal(size) / Grid);
    for (const Shape &s : IconShapes()) {
        p.setBrush(BrushOf(s));
        // The painter keeps its pen between shapes, so it has to be switched off explicitly or the
        // sparkles would inherit the star's rim.
        if (s.strokeWidth > 0)
            p.setPen(QPen(s.stroke, s.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        else
            p.setPen(Qt::NoPen);
        p.drawPath(s.path);
    }
    return image;
}

// ---- SVG ----------------------------------------------------------------

QString Number(qreal v)
{
    // Six significant digits without trailing zeros, and a decimal point in every locale, as SVG
    // requires.
    return QString::number(v, 'g', 6);
}

QString SvgColour(const QColor &c)
{
    // Drops the alpha value. Fills get theirs back through SvgOpacity; strokes and gradient stops
    // do not, so those colours must be opaque to match the PNGs.
    return c.name(QColor::HexRgb);
}

// Starts with a space so that it can be appended to another attribute, and is empty for opaque
// colours. Shine's alpha of 170 becomes 0.666667.
QString SvgOpacity(const char *attribute, const QColor &c)
{
    if (c.alpha() == 255)
        return {};
    return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(attribute), Number(c.alphaF()));
}

// Writes one closing Z after all elements, so a path must be a single closed subpath. The stand
// gives M60,244 L196,244 L176,196 L80,196 L60,244 Z.
QString SvgPathData(const QPainterPath &path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            parts << QStringLiteral("M%1,%2").arg(Number(e.x), Number(e.y));
        } else if (e.isLineTo()) {
            parts << QStringLiteral("L%1,%2").arg(Number(e.x), Number(e.y));
        } else if (e.isCurveTo()) {
            // A cubic curve takes up three elements: the first control point, then the second
            // control point and the end point as data. The extra step of 2 below skips those two.
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            parts << QStringLiteral("C%1,%2 %3,%4 %5,%6")
                         .arg(Number(e.x), Number(e.y), Number(c2.x), Number(c2.y), Number(end.x), Number(end.y));
            i += 2;
        }
    }
    return parts.join(QLatin1Char(' ')) + QStringLiteral(" Z");
}

QString SvgShape(const Shape &s)
{
    QString fill;
    // Every gradient is written as a reference to the id "ball", the only one IconSvg defines, so
    // a second gradient would need its own id in both places.
    if (s.gradient)
        fill = QStringLiteral("fill=\"url(#ball)\"");
    else
        fill = QStringLiteral("fill=\"%1\"").arg(SvgColour(s.fill)) + SvgOpacity("fill-opacity", s.fill);
    QString stroke;
    if (s.strokeWidth > 0)
        stroke = QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"round\"")
                     .arg(SvgColour(s.stroke), Number(s.strokeWidth));
    if (s.isCircle)
        return QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" %4%5/>\n")
            .arg(Number(s.centre.x()), Number(s.centre.y()), Number(s.radius), fill, stroke);
    return QStringLiteral("  <path d=\"%1\" %2%3/>\n").arg(SvgPathData(s.path), fill, stroke);
}

QString IconSvg()
{
    QString svg;
    QTextStream out(&svg);
    // User space units make the gradient's centre and radius grid coordinates, as they are for
    // QRadialGradient in BrushOf.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!-- Drawn by scripts/draw-assets; edit assets/tools/draw_icon.cpp, not this file. -->\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Grid << "\" height=\"" << Grid << "\" viewBox=\"0 0 "
        << Grid << ' ' << Grid << "\">\n"
        << "  <defs>\n"
        << "    <radialGradient id=\"ball\" gradientUnits=\"userSpaceOnUse\" cx=\"" << Number(BallGradient.centre.x())
        << "\" cy=\"" << Number(BallGradient.centre.y()) << "\" r=\"" << Number(BallGradient.radius) << "\">\n";
    for (const auto &[at, colour] : BallGradient.stops)
        out << "      <stop offset=\"" << Number(at) << "\" stop-color=\"" << SvgColour(colour) << "\"/>\n";
    out << "    </radialGradient>\n"
        << "  </defs>\n";
    for (const Shape &s : IconShapes())
        out << SvgShape(s);
    out << "</svg>\n";
    return svg;
}

} // namespace

bool WriteAppIcons(const QDir &dir)
{
    QTextStream out(stdout);
    std::vector<int> sizes(std::begin(AppIconSizes), std::end(AppIconSizes));
    sizes.insert(sizes.end(), std::begin(AppWebIconSizes), std::end(AppWebIconSizes));
    for (int size : sizes) {
        const QString path = dir.filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(AppId)).arg(size));
        const QImage icon = PaintIcon(size).convertToFormat(QImage::Format_ARGB32);
        if (!icon.save(path, "PNG")) {
            QTextStream(stderr) << "cannot write " << path << '\n';
            return false;
        }
        out << path << '\n';
        if (size > AppRawIconLargest)
            continue;
        // The same pixels, R G B A byte by byte, row after row.
        const QImage raw = icon.convertToFormat(QImage::Format_RGBA8888);
        const QString rawPath = dir.filePath(QStringLiteral("%1-%2.rgba").arg(QLatin1String(AppId)).arg(size));
        QFile rawFile(rawPath);
        if (!rawFile.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || rawFile.write(reinterpret_cast<const char *>(raw.constBits()), raw.sizeInBytes()) != raw.sizeInBytes()) {
            QTextStream(stderr) << "cannot write " << rawPath << '\n';
            return false;
        }
        out << rawPath << '\n';
    }
    const QString svgPath = dir.filePath(QLatin1String(AppId) + QStringLiteral(".svg"));
    QFile svg(svgPath);
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(IconSvg().toUtf8()) < 0) {
        QTextStream(stderr) << "cannot write " << svgPath << '\n';
        return false;
    }
    out << svgPath << '\n';
    return true;
}
