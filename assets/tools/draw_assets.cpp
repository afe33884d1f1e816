// Draws every picture of the main window: the six category pictures, the four
// week-button glyphs and the console arrow. The output is fully determined by the
// constants below (star fields come from fixed seeds), so a rerun reproduces the
// committed PNGs. Usage: draw_assets <output directory> [application icon directory]

#include "draw_icon.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTextStream>
#include <QtMath>

#include <functional>

namespace {

// In logical pixels. The scene functions repeat 250 and 70 as literal coordinates, so changing
// this constant alone resizes the canvas and the gradient fills but leaves hills, floors and star
// areas where they are.
const QSize CategorySize(250, 70);
// DrawArrowGlyph mirrors about this width, and its arrow spans x 2 to 33 and y 1 to 16, so both
// directions keep the same margins.
const QSize GlyphSize(35, 17);
// The triangle in DrawConsoleArrow is laid out by hand for this size: its tip at x 39.5 is the
// middle of 79.
const QSize ConsoleArrowSize(79, 50);

// Shared ink of the drawn characters.
namespace Ink {
const QColor Outline(0x3a, 0x22, 0x1c);
const QColor Eye(0x1e, 0x12, 0x10);
// Half transparent, so the cheeks take on the colour of whatever body the face is drawn on.
const QColor Blush(0xff, 0x6f, 0x8f, 150);
const QColor Sweat(0x8f, 0xd8, 0xff);
const QColor Gold(0xff, 0xcc, 0x33);
const QColor GoldRim(0xc8, 0x8e, 0x1a);
const QColor StarWhite(0xff, 0xfb, 0xe6);
const QColor MoonYellow(0xff, 0xf0, 0xa8);
}

namespace HealthInk {
const QColor SkyTop(0x8f, 0xd8, 0xff);
const QColor SkyBottom(0xe4, 0xff, 0xf0);
const QColor Sun(0xff, 0xe0, 0x5a);
const QColor HillBack(0x9c, 0xe2, 0x8e);
const QColor HillFront(0x5c, 0xbe, 0x5c);
const QColor Pulse(0xff, 0x4f, 0x6e);
const QColor Apple(0xe8, 0x36, 0x3c);
const QColor AppleLight(0xff, 0x8a, 0x7a);
const QColor Stem(0x6b, 0x43, 0x22);
const QColor Leaf(0x4c, 0xb0, 0x3c);
const QColor Iron(0x4a, 0x4e, 0x58);
const QColor CapsuleRed(0xff, 0x4f, 0x5e);
const QColor CapsuleWhite(0xfb, 0xfb, 0xf6);
}

namespace MoneyInk {
const QColor SkyTop(0x22, 0x10, 0x48);
const QColor SkyBottom(0x73, 0x3f, 0xa6);
// DrawMoneyBackground reuses the red, green and blue of this colour with alpha 0 for the outer end
// of its glow.
const QColor Glow(0xff, 0xd8, 0x6b, 120);
const QColor Floor(0x3a, 0x1c, 0x62);
const QColor Pig(0xff, 0xa6, 0xc9);
const QColor PigLight(0xff, 0xd4, 0xe6);
const QColor PigDark(0xf0, 0x78, 0xa8);
const QColor Slot(0x5a, 0x1e, 0x3c);
}

namespace JobInk {
const QColor SkyTop(0xff, 0x8a, 0x5c);
const QColor SkyBottom(0xff, 0xe0, 0xa6);
const QColor Sun(0xff, 0xf2, 0xb8);
const QColor City(0x8a, 0x52, 0x80);
const QColor CityFar(0xc0, 0x74, 0x8a);
const QColor Window(0xff, 0xe3, 0x8a);
const QColor Desk(0x8b, 0x5a, 0x2b);
const QColor DeskTop(0xb5, 0x7c, 0x44);
const QColor Paper(0xfd, 0xfd, 0xf8);
const QColor PaperLine(0xa8, 0xb4, 0xc8);
const QColor Mug(0xf6, 0xf8, 0xff);
const QColor MugStripe(0x3f, 0x7c, 0xd8);
const QColor Coffee(0x6b, 0x3a, 0x1a);
const QColor Steam(0xff, 0xff, 0xff, 200);
const QColor Clock(0xe8, 0x3b, 0x3b);
}

namespace LoveInk {
const QColor SkyTop(0xff, 0x78, 0xae);
const QColor SkyBottom(0xff, 0xd6, 0xe6);
const QColor FloatingHeart(0xff, 0xff, 0xff, 110);
const QColor Red(0xe8, 0x2a, 0x4a);
const QColor Pink(0xff, 0x70, 0xa0);
const QColor Shaft(0xb8, 0x86, 0x24);
const QColor Feather(0xff, 0xf4, 0xf8);
}

namespace NightInk {
const QColor WallTop(0x2e, 0x1a, 0x52);
const QColor WallBottom(0x5c, 0x30, 0x7e);
const QColor WallDot(0xff, 0xff, 0xff, 28);
const QColor Floor(0x26, 0x14, 0x3c);
const QColor Frame(0x3d, 0x26, 0x5e);
const QColor WindowSky(0x14, 0x1e, 0x4a);
const QColor Wood(0xd0, 0x8c, 0x4a);
const QColor WoodDark(0x8e, 0x58, 0x2c);
const QColor Sheet(0xfa, 0xf6, 0xff);
const QColor Blanket(0xff, 0x7c, 0xb6);
const QColor BlanketDot(0xff, 0xe6, 0xf2);
const QColor BunnyWhite(0xfb, 0xfb, 0xfb);
const QColor BunnyBrown(0xc8, 0x8e, 0x62);
const QColor EarInside(0xff, 0xa8, 0xc8);
const QColor Motion(0xff, 0xff, 0xff, 170);
const QColor Heart(0xff, 0x4f, 0x8a);
}

namespace SkyInk {
const QColor Top(0x08, 0x14, 0x38);
const QColor Bottom(0x27, 0x44, 0x86);
const QColor Ground(0x1b, 0x4a, 0x38);
const QColor GroundLight(0x2c, 0x6e, 0x4e);
const QColor Beam(0xff, 0xf6, 0x9a, 175);
const QColor BeamFade(0xff, 0xf6, 0x9a, 40);
const QColor Saucer(0xd4, 0xdc, 0xea);
const QColor SaucerDark(0x6a, 0x78, 0x92);
// The low alpha matters: the dome is painted over the alien, which must show through.
const QColor Dome(0xb8, 0xf0, 0xff, 70);
const QColor Alien(0x7c, 0xe0, 0x52);
const QColor Light1(0xff, 0x5a, 0x5a);
const QColor Light2(0xff, 0xe0, 0x4a);
const QColor Light3(0x5a, 0xe0, 0xff);
const QColor ClockBody(0xff, 0x9a, 0x2e);
const QColor ClockFace(0xff, 0xfb, 0xee);
const QColor Planet(0xf2, 0xa2, 0x5e);
const QColor Ring(0xff, 0xe2, 0xb0);
const QColor Comet(0xff, 0xff, 0xff);
}

// ---- images -------------------------------------------------------------

// The pictures are drawn in logical pixels; `ratio` 2 gives the version for dense screens.
QImage NewOpaque(int ratio)
{
    // The buffer grows with the ratio while the drawing coordinates stay the same: ratio 2 gives
    // 500 x 140 pixels that a painter still addresses as 250 x 70. The ratio has to be set before
    // a QPainter opens the image. RGB32 carries no alpha channel, which later makes WritePictures
    // save the picture as plain RGB.
    QImage image(CategorySize * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds uninitialised pixels, so it is filled before anything is painted or
    // blended onto it.
    image.fill(Qt::black);
    return image;
}

QImage NewTransparent(QSize size, int ratio)
{
    // Premultiplied alpha suits blending by QPainter; WritePictures converts it to straight ARGB32
    // before saving. The transparent fill is needed because the glyph shapes don't cover the whole
    // image.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

void BeginSmooth(QPainter &p)
{
    // Antialiasing is off in a new QPainter, so each picture function calls this once, right after
    // opening its painter.
    p.setRenderHint(QPainter::Antialiasing, true);
}

QPen OutlinePen(qreal width = 1.2)
{
    // Round caps and joins keep the corners of the small shapes from growing spikes at this line
    // width.
    return QPen(Ink::Outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// ---- backgrounds --------------------------------------------------------

void FillVertical(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom)
{
    // Both end points share the same x, so the colour changes with y alone. They are in painter
    // coordinates, not relative to the filled rectangle, hence taken from r itself.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

QPainterPath SparklePath(QPointF c, qreal r)
{
    // Four tips lie r away from the centre, and each side bends inwards towards a control point
    // 0.28 r from both axes. With r = 3.5 that is 0.98; a smaller factor makes the star thinner, a
    // larger one fatter.
    const qreal waist = r * 0.28;
    QPainterPath path;
    path.moveTo(c.x(), c.y() - r);
    path.quadTo(c.x() + waist, c.y() - waist, c.x() + r, c.y());
    path.quadTo(c.x() + waist, c.y() + waist, c.x(), c.y() + r);
    path.quadTo(c.x() - waist, c.y() + waist, c.x() - r, c.y());
    path.quadTo(c.x() - waist, c.y() - waist, c.x(), c.y() - r);
    return path;
}

void DrawSparkle(QPainter &p, QPointF c, qreal r, const QColor &colour)
{
    // fillPath uses the colour it is given and neither the pen nor the brush of the painter, so a
    // sparkle can be drawn between other shapes without disturbing their settings.
    p.fillPath(SparklePath(c, r), colour);
}

// Dots and a few sparkles at positions from a fixed seed.
void DrawStarField(QPainter &p, const QRectF &area, int count, quint32 seed, const QColor &colour)
{
    // A generator with a fixed seed yields the same sequence on each run. The stars share one
    // sequence, so an extra draw for one star, or a change in how many become sparkles, alters the
    // stars after it.
    QRandomGenerator rng(seed);
    for (int i = 0; i < count; ++i) {
        const QPointF c(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
        QColor tint = colour;
        // bounded(146) yields 0 to 145, so alpha runs from 110 to 255 and no star is fainter than
        // that.
        tint.setAlpha(110 + rng.bounded(146));
        // Index 0 counts too: 14 stars give sparkles at 0, 6 and 12. Their radius lies from 2.5 up
        // to just below 4, so one near the border of the area can reach past it.
        if (i % 6 == 0)
            DrawSparkle(p, c, 2.5 + rng.bounded(1.5), tint);
        else
            p.fillRect(QRectF(c, QSizeF(1, 1)), tint);
    }
}

QPainterPath CrescentPath(QPointF c, qreal r, QPointF bite)
{
    // Cutting an equal disc, shifted by bite, out of the first leaves a sickle on the side away
    // from bite: (5, -4) leaves the lower left lit. A zero bite would leave nothing, and one
    // longer than 2 r would cut nothing away.
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    QPainterPath cut;
    cut.addEllipse(c + bite, r, r);
    return disc.subtracted(cut);
}

QPainterPath HeartPath(QPointF c, qreal size)
{
    // The path runs from the bottom tip over the left lobe to the notch, then back over the
    // mirrored right lobe. Size is nominal, as the curves don't reach their control points: size
    // 40 puts the tip 20 below the centre and the notch 9 above it, and the heart comes out about
    // 35 wide and 32 high.
    const qreal s = size / 2;
    QPainterPath path;
    path.moveTo(c.x(), c.y() + s);
    path.cubicTo(c.x() - s * 1.2, c.y() + s * 0.1, c.x() - s * 1.1, c.y() - s * 0.95, c.x(), c.y() - s * 0.45);
    path.cubicTo(c.x() + s * 1.1, c.y() - s * 0.95, c.x() + s * 1.2, c.y() + s * 0.1, c.x(), c.y() + s);
    return path;
}

void DrawHeart(QPainter &p, QPointF c, qreal size, const QColor &colour)
{
    // Like DrawSparkle, this leaves the painter's pen and brush alone and draws no outline.
    p.fillPath(HeartPath(c, size), colour);
}

// ---- faces --------------------------------------------------------------

enum class Mood { Happy, Blissful, Wink, Sleepy, Surprised, Determined };

void DrawDotEye(QPainter &p, QPointF c, qreal r)
{
    // Leaves the painter without a pen and with a white brush, so whatever is drawn next has to
    // set its own. The eye is a quarter taller than wide, with the highlight towards the upper
    // left.
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::Eye);
    p.drawEllipse(c, r, r * 1.25);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.45), r * 0.38, r * 0.38);
}

// A closed, content eye: an upward arc like "^".
void DrawClosedEye(QPainter &p, QPointF c, qreal r)
{
    // The stroke scales with the eye but never falls below 1: a face of size 24 has r = 1.8 and a
    // stroke of 1.08, one of size 15 has r = 1.125 and gets 1 instead of 0.675.
    p.setPen(QPen(Ink::Eye, qMax(1.0, r * 0.6), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt takes arc angles in sixteenths of a degree, counter-clockwise from three o'clock. From 30
    // over a span of 120 covers the top of the ellipse.
    p.drawArc(QRectF(c.x() - r * 1.3, c.y() - r * 0.6, r * 2.6, r * 2.2), 30 * 16, 120 * 16);
}

void DrawSleepyEye(QPainter &p, QPointF c, qreal r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::Eye);
    // From 180 over 180 degrees is the lower half of the circle, so the eye looks half shut. The
    // line across its flat side is the lid, and the fainter arc below, from 200 to 340 degrees, is
    // the bag under the eye.
    p.drawChord(QRectF(c.x() - r, c.y() - r, r * 2, r * 2), 180 * 16, 180 * 16);
    p.setPen(QPen(Ink::Eye, qMax(1.0, r * 0.5), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() - r * 1.3, c.y()), QPointF(c.x() + r * 1.3, c.y()));
    QColor bag = Ink::Outline;
    bag.setAlpha(110);
    p.setPen(QPen(bag, qMax(0.8, r * 0.35), Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(c.x() - r, c.y() + r * 0.2, r * 2, r * 1.4), 200 * 16, 140 * 16);
}

void DrawEyes(QPainter &p, QPointF left, QPointF right, qreal r, Mood mood)
{
    // Each case relies on nothing from the pen or brush before it, because the eye helpers change
    // both. There is no default, so a compiler can warn when a new Mood has no case here.
    switch (mood) {
    case Mood::Blissful:
        DrawClosedEye(p, left, r);
        DrawClosedEye(p, right, r);
        break;
    case Mood::Wink:
        DrawDotEye(p, left, r);
        DrawClosedEye(p, right, r);
        break;
    case Mood::Sleepy:
        DrawSleepyEye(p, left, r);
        DrawSleepyEye(p, right, r);
        break;
    case Mood::Surprised:
        p.setPen(QPen(Ink::Eye, qMax(0.8, r * 0.35)));
        p.setBrush(Qt::white);
        p.drawEllipse(left, r * 1.5, r * 1.7);
        p.drawEllipse(right, r * 1.5, r * 1.7);
        // The pupils are smaller than the plain dot eye and sit slightly low in the white, which
        // has been painted first.
        DrawDotEye(p, left + QPointF(0, r * 0.2), r * 0.8);
        DrawDotEye(p, right + QPointF(0, r * 0.2), r * 0.8);
        break;
    case Mood::Determined:
        DrawDotEye(p, left, r);
        DrawDotEye(p, right, r);
        // The pen has to be set after the eyes, since DrawDotEye leaves none. The brows drop from
        // 2.3 r above the eye at the outer end to 1.5 r at the inner end, which makes the frown.
        p.setPen(QPen(Ink::Eye, qMax(1.0, r * 0.55), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(left + QPointF(-r * 1.4, -r * 2.3), left + QPointF(r * 1.2, -r * 1.5));
        p.drawLine(right + QPointF(r * 1.4, -r * 2.3), right + QPointF(-r * 1.2, -r * 1.5));
        break;
    case Mood::Happy:
        DrawDotEye(p, left, r);
        DrawDotEye(p, right, r);
        break;
    }
}

void DrawMouth(QPainter &p, QPointF c, qreal w, Mood mood)
{
    // These two moods have an open, oval mouth instead of a smile. Its size follows w: 0.32 w for
    // a surprised face, 0.2 w for a sleepy one.
    if (mood == Mood::Surprised || mood == Mood::Sleepy) {
        const qreal r = mood == Mood::Surprised ? w * 0.32 : w * 0.2;
        p.setPen(QPen(Ink::Eye, qMax(0.8, w * 0.12)));
        p.setBrush(QColor(0x9a, 0x2a, 0x3a));
        p.drawEllipse(c + QPointF(0, r * 0.4), r * 0.8, r);
        return;
    }
    QPainterPath smile;
    smile.moveTo(c.x() - w / 2, c.y() - w * 0.1);
    // The curve goes only halfway to its control point: with the ends at -0.1 w and the control
    // point at 0.55 w, the lowest point lies 0.225 w below c.
    smile.quadTo(c.x(), c.y() + w * 0.55, c.x() + w / 2, c.y() - w * 0.1);
    if (mood == Mood::Determined) {
        // Closing the path adds a straight upper edge, and the white filling turns the smile into
        // a show of teeth.
        smile.closeSubpath();
        p.setPen(QPen(Ink::Eye, qMax(0.8, w * 0.1), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPath(smile);
        return;
    }
    p.setPen(QPen(Ink::Eye, qMax(1.0, w * 0.14), Qt::SolidLine, Qt::RoundCap));
    // drawPath would fill even an open curve, closing it for the purpose, so the brush must be off
    // to leave a bare line.
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
}

// A cartoon face around centre c; s is roughly the width of the face.
void DrawFace(QPainter &p, QPointF c, qreal s, Mood mood)
{
    // The eye and mouth helpers change pen and brush freely; saving here lets callers go on with
    // their own settings after the face.
    p.save();
    // All parts scale with s. At s = 24 the eyes have radius 1.8 and sit 5.28 to each side, and
    // the mouth is 6.24 wide.
    const qreal eyeR = s * 0.075;
    const QPointF left = c + QPointF(-s * 0.22, -s * 0.08);
    const QPointF right = c + QPointF(s * 0.22, -s * 0.08);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::Blush);
    // Cheeks come before eyes and mouth, so that those lie on top where they meet.
    p.drawEllipse(left + QPointF(-s * 0.08, s * 0.2), s * 0.1, s * 0.06);
    p.drawEllipse(right + QPointF(s * 0.08, s * 0.2), s * 0.1, s * 0.06);
    DrawEyes(p, left, right, eyeR, mood);
    DrawMouth(p, c + QPointF(0, s * 0.14), s * 0.26, mood);
    p.restore();
}

void DrawSweatDrop(QPainter &p, QPointF tip, qreal size)
{
    QPainterPath drop;
    // The point is at the top and the drop hangs 1.5 times size below it: 3.5 gives a height of
    // 5.25. Pen and brush stay changed, so the caller brackets it with save and restore.
    drop.moveTo(tip);
    drop.cubicTo(tip + QPointF(size * 0.7, size * 0.9), tip + QPointF(size * 0.5, size * 1.5),
                 tip + QPointF(0, size * 1.5));
    drop.cubicTo(tip + QPointF(-size * 0.5, size * 1.5), tip + QPointF(-size * 0.7, size * 0.9), tip);
    p.setPen(QPen(Ink::Outline, 0.8));
    p.setBrush(Ink::Sweat);
    p.drawPath(drop);
}

void DrawLimb(QPainter &p, QPointF from, QPointF to, qreal width = 1.8)
{
    // Sets the pen and leaves it set. Figures draw their limbs before the body, which then hides
    // the joints.
    p.setPen(QPen(Ink::Outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
}

void DrawFoot(QPainter &p, QPointF c, qreal w, const QColor &colour)
{
    p.setPen(OutlinePen(1.0));
    p.setBrush(colour);
    // w is the half width: a foot with w = 4 is 8 wide and 4.4 high.
    p.drawEllipse(c, w, w * 0.55);
}

void DrawCoin(QPainter &p, QPointF c, qreal rx, qreal ry)
{
    p.setPen(QPen(Ink::GoldRim, 1.0));
    p.setBrush(Ink::Gold);
    p.drawEllipse(c, rx, ry);
    // A coin turned nearly edge-on has no room for the inner ring. The test is strict: rx 2.5 gets
    // none, while rx 3.5 with ry 4 gets a ring of radii 2.1 and 2.4.
    if (rx > 2.5 && ry > 2.5) {
        p.setPen(QPen(Ink::GoldRim, 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, rx * 0.6, ry * 0.6);
    }
}

// ---- category 1: health -------------------------------------------------

void DrawHealthBackground(QPainter &p)
{
    using namespace HealthInk;
    FillVertical(p, QRectF(QPointF(0, 0), CategorySize), SkyTop, SkyBottom);
    QRadialGradient glow(QPointF(34, 16), 30);
    glow.setColorAt(0, QColor(255, 255, 240, 200));
    glow.setColorAt(1, QColor(255, 255, 240, 0));
    // The glow reaches 30 from (34, 16), so its visible part fits in this rectangle. Its outer
    // stop has alpha 0, which leaves no edge where the fill ends; the solid sun is then drawn over
    // the middle.
    p.fillRect(QRectF(0, 0, 80, 50), glow);
    p.setPen(Qt::NoPen);
    p.setBrush(Sun);
    p.drawEllipse(QPointF(34, 16), 10, 10);

    QPainterPath back;
    back.moveTo(0, 56);
    back.cubicTo(60, 40, 120, 62, 180, 50);
    back.cubicTo(210, 44, 235, 48, 250, 52);
    back.lineTo(250, 70);
    back.lineTo(0, 70);
    // The outline needs no closing line, because filling a path closes it. The front hill follows
    // afterwards and overlaps the foot of this one.
    p.fillPath(back, HillBack);
    QPainterPath front;
    front.moveTo(0, 64);
    front.cubicTo(70, 56, 150, 70, 250, 60);
    front.lineTo(250, 70);
    front.lineTo(0, 70);
    p.fillPath(front, HillFront);
}

// A heartbeat trace running across the whole picture.
void DrawPulseLine(QPainter &p)
{
    const qreal base = 36;
    QPainterPath trace;
    trace.moveTo(0, base);
    // The x values are where the three beats begin. Each takes 14 units: a small dip, a peak 16
    // above the base line, a drop to 8 below it, and back. The last line after the loop runs on to
    // the right border.
    for (qreal x : {22.0, 76.0, 124.0}) {
        trace.lineTo(x, base);
        trace.lineTo(x + 3, base + 4);
        trace.lineTo(x + 7, base - 16);
        trace.lineTo(x + 11, base + 8);
        trace.lineTo(x + 14, base);
    }
    trace.lineTo(250, base);
    QColor halo = Qt::white;
    halo.setAlpha(160);
    // The wide translucent stroke goes first. The coloured one covers its middle and leaves about
    // 1.1 of white on each side, which sets the trace off from sky and hills.
    p.strokePath(trace, QPen(halo, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(trace, QPen(HealthInk::Pulse, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void DrawDumbbell(QPainter &p, QPointF c, qreal halfLength)
{
    using namespace HealthInk;
    // halfLength runs from the middle to the centre of the outer weights, so these stick out 3
    // beyond the bar.
    p.setPen(QPen(Iron, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c - QPointF(halfLength, 0), c + QPointF(halfLength, 0));
    p.setPen(OutlinePen(0.8));
    p.setBrush(Iron);
    for (int side : {-1, 1}) {
        const qreal x = c.x() + side * halfLength;
        p.drawRoundedRect(QRectF(x - 3, c.y() - 7, 6, 14), 1.5, 1.5);
        // Subtracting side * 5 moves the smaller weight towards the middle on both ends: to the
        // right of the outer one on the left side, to the left of it on the right side.
        p.drawRoundedRect(QRectF(x - side * 5 - 2, c.y() - 5, 4, 10), 1.2, 1.2);
    }
}

void DrawAppleAthlete(QPainter &p, QPointF c)
{
    using namespace HealthInk;
    p.save();
    // Legs, arms and dumbbell are drawn before the body, which covers their inner ends. The hands
    // end 24 above the centre, just below the bar at 25.
    DrawLimb(p, c + QPointF(-6, 14), c + QPointF(-9, 22));
    DrawLimb(p, c + QPointF(6, 14), c + QPointF(9, 22));
    DrawFoot(p, c + QPointF(-11, 22.5), 4, Iron);
    DrawFoot(p, c + QPointF(11, 22.5), 4, Iron);
    DrawLimb(p, c + QPointF(-16, -2), c + QPointF(-21, -24));
    DrawLimb(p, c + QPointF(16, -2), c + QPointF(21, -24));
    DrawDumbbell(p, c + QPointF(0, -25), 27);

    QPainterPath body;
    body.addEllipse(c + QPointF(-7, 0), 12, 16);
    body.addEllipse(c + QPointF(7, 0), 12, 16);
    // The two ellipses overlap from x -5 to 5. The default odd-even rule would leave that strip
    // empty; winding fill keeps it. simplified() then merges both into one outline, so the pen
    // draws no lines inside the apple.
    body.setFillRule(Qt::WindingFill);
    body = body.simplified();
    // The centre of the gradient is shifted to the upper left of the body, so the light appears to
    // fall from there.
    QRadialGradient shade(c + QPointF(-8, -7), 26);
    shade.setColorAt(0, AppleLight);
    shade.setColorAt(0.45, Apple);
    shade.setColorAt(1, Apple.darker(130));
    p.setPen(OutlinePen(1.3));
    p.setBrush(shade);
    p.drawPath(body);

    p.setPen(QPen(Stem, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(0, -13), c + QPointF(2, -19));
    p.save();
    // The leaf is drawn around its own origin because drawEllipse can't tilt; the inner save and
    // restore keep the rotation from reaching the face.
    p.translate(c + QPointF(8, -17));
    p.rotate(-25);
    p.setPen(OutlinePen(0.8));
    p.setBrush(Leaf);
    p.drawEllipse(QPointF(0, 0), 6, 2.8);
    p.restore();

    DrawFace(p, c + QPointF(0, 2), 24, Mood::Determined);
    DrawSweatDrop(p, c + QPointF(20, -10), 3.5);
    p.restore();
}

void DrawCheeringCapsule(QPainter &p, QPointF c)
{
    using namespace HealthInk;
    p.save();
    // From here to the outer restore the origin is the middle of the capsule and its long axis is
    // tilted by 18 degrees. The sparkles come after the restore, so their offsets are upright
    // again.
    p.translate(c);
    p.rotate(18);
    DrawLimb(p, QPointF(-7, 0), QPointF(-14, -9));
    DrawLimb(p, QPointF(7, 0), QPointF(13, -11));
    const QRectF shell(-8, -17, 16, 34);
    QPainterPath capsule;
    capsule.addRoundedRect(shell, 8, 8);
    p.save();
    // The clip cuts the two square halves and the shine to the rounded shell. It has to end before
    // the outline is drawn, or the outer half of that stroke would be cut off.
    p.setClipPath(capsule);
    p.fillRect(QRectF(shell.left(), shell.top(), shell.width(), shell.height() / 2), CapsuleRed);
    p.fillRect(QRectF(shell.left(), 0, shell.width(), shell.height() / 2), CapsuleWhite);
    p.fillRect(QRectF(-5, -14, 2.5, 9), QColor(255, 255, 255, 120));
    p.restore();
    p.setPen(OutlinePen(1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(capsule);
    p.drawLine(QPointF(-8, 0), QPointF(8, 0));
    DrawFace(p, QPointF(0, 7), 15, Mood::Happy);
    p.restore();
    DrawSparkle(p, c + QPointF(-16, -16), 3, Qt::white);
    DrawSparkle(p, c + QPointF(15, -20), 2.5, Qt::white);
}

QImage DrawHealth(int ratio)
{
    QImage image = NewOpaque(ratio);
    QPainter p(&image);
    BeginSmooth(p);
    // Later calls paint over earlier ones, so the pulse line passes behind both figures.
    DrawHealthBackground(p);
    DrawPulseLine(p);
    DrawAppleAthlete(p, QPointF(181, 41));
    DrawCheeringCapsule(p, QPointF(229, 42));
    return image;
}

// ---- category 2: money --------------------------------------------------

void DrawMoneyBackground(QPainter &p)
{
    using namespace MoneyInk;
    FillVertical(p, QRectF(QPointF(0, 0), CategorySize), SkyTop, SkyBottom);
    DrawStarField(p, QRectF(0, 0, 250, 56), 70, 20250101u, Ink::Gold.lighter(120));
    // Centred close to the spot where DrawMoney puts the pig, so it shines from behind it. The
    // outer stop keeps the hue and drops only the alpha, and the floor painted afterwards stays
    // free of the glow.
    QRadialGradient glow(QPointF(190, 44), 60);
    glow.setColorAt(0, Glow);
    glow.setColorAt(1, QColor(Glow.red(), Glow.green(), Glow.blue(), 0));
    p.fillRect(QRectF(QPointF(0, 0), CategorySize), glow);
    QPainterPath floor;
    floor.moveTo(0, 64);
    floor.quadTo(125, 58, 250, 62);
    floor.lineTo(250, 70);
    floor.lineTo(0, 70);
    p.fillPath(floor, Floor);
}

void DrawCoinRain(QPainter &p)
{
    struct Drop
    {
        qreal x, y, rx;
    };
    // Width narrows as the coin turns while falling.
    const Drop drops[] = {
        {14, 12, 4},   {46, 30, 2},    {70, 8, 3.5},  {98, 40, 1.2},  {120, 16, 4},
        {146, 6, 2.5}, {158, 32, 3.5}, {214, 8, 1.5}, {238, 22, 3.5}, {226, 4, 4},
    };
    for (const Drop &d : drops)
        DrawCoin(p, QPointF(d.x, d.y), d.rx, 4);
}

void DrawCoinStack(QPainter &p, QPointF bottom, int count)
{
    // Built from the bottom up, so each coin covers the top of the one below. Coins lie 4 apart
    // and shift by half a unit to alternate sides. Four coins have their faces at 0, -4, -8 and
    // -12, and the sparkle sits at -22.
    for (int i = 0; i < count; ++i) {
        const QPointF c = bottom + QPointF((i % 2) * 1.0 - 0.5, -i * 4.0);
        p.setPen(QPen(Ink::GoldRim, 1.0));
        // The edge of the coin is a rectangle with an ellipse at its lower end, both in the rim
        // colour; the gold face must come last to cover the upper side of the rectangle.
        p.setBrush(Ink::GoldRim);
        p.drawRect(QRectF(c.x() - 10, c.y(), 20, 3));
        p.drawEllipse(c + QPointF(0, 3), 10, 3.2);
        p.setBrush(Ink::Gold);
        p.drawEllipse(c, 10, 3.2);
    }
    DrawSparkle(p, bottom + QPointF(6, -count * 4.0 - 6), 3.5, Qt::white);
}

void DrawCurlyTail(QPainter &p, QPointF start)
{
    QPainterPath tail;
    tail.moveTo(start);
    // The three curves join end to end, the middle one turning back towards the body to form the
    // loop. The starting point lies inside the pig's body, which is painted later and hides it.
    tail.cubicTo(start + QPointF(-6, 0), start + QPointF(-8, -7), start + QPointF(-4, -8));
    tail.cubicTo(start + QPointF(0, -9), start + QPointF(0, -3), start + QPointF(-4, -3));
    tail.cubicTo(start + QPointF(-7, -3), start + QPointF(-9, -6), start + QPointF(-11, -4));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(MoneyInk::PigDark, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(tail);
}

void DrawPiggyBank(QPainter &p, QPointF c)
{
    using namespace MoneyInk;
    p.save();
    DrawCurlyTail(p, c + QPointF(-22, -2));
    p.setPen(OutlinePen(1.1));
    p.setBrush(PigDark);
    // The legs reach up into the area of the body, which is painted after them. They use the
    // darker pink, so they stay distinct below it.
    for (qreal x : {-15.0, -6.0, 8.0, 16.0})
        p.drawRoundedRect(QRectF(c.x() + x - 3.5, c.y() + 9, 7, 10), 2.5, 2.5);

    QRadialGradient shade(c + QPointF(-6, -8), 30);
    shade.setColorAt(0, PigLight);
    shade.setColorAt(0.5, Pig);
    shade.setColorAt(1, PigDark);
    p.setBrush(shade);
    p.drawEllipse(c, 25, 16);

    QPainterPath ear;
    // The path is left open on purpose of the base line: the brush fills the triangle, but the pen
    // draws no stroke between the two lower points, so the ear grows out of the body.
    ear.moveTo(c + QPointF(6, -13));
    ear.lineTo(c + QPointF(11, -23));
    ear.lineTo(c + QPointF(16, -11));
    p.setBrush(PigDark);
    p.drawPath(ear);

    p.setBrush(PigDark);
    p.drawEllipse(c + QPointF(25, 1), 5, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(Slot);
    p.drawEllipse(c + QPointF(24, -1.5), 1.1, 1.8);
    p.drawEllipse(c + QPointF(26.5, 3), 1.1, 1.8);
    p.drawRoundedRect(QRectF(c.x() - 9, c.y() - 15.5, 13, 3), 1.5, 1.5);

    p.setBrush(Ink::Blush);
    p.drawEllipse(c + QPointF(13, 4), 4, 2.5);
    // The pig is seen from the side, facing right, so it gets one cheek, one eye and a short mouth
    // singly instead of a DrawFace.
    DrawClosedEye(p, c + QPointF(13, -4), 2.2);
    p.setPen(QPen(Ink::Eye, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() + 12, c.y() + 2, 9, 7), 200 * 16, 120 * 16);
    p.restore();

    // The coin about to drop in, seen edge-on.
    p.save();
    // The slot spans x -9 to 4, so -2.5 is its middle. The coin reaches 5.5 below its centre at
    // -22, to -16.5, one unit above the slot at -15.5.
    p.translate(c + QPointF(-2.5, -22));
    DrawCoin(p, QPointF(0, 0), 1.8, 5.5);
    p.restore();
    DrawSparkle(p, c + QPointF(-10, -25), 3, Qt::white);
}

QImage DrawMoney(int ratio)
{
    QImage image = NewOpaque(ratio);
    QPainter p(&image);
    BeginSmooth(p);
    DrawMoneyBackground(p);
    DrawCoinRain(p);
    DrawCoinStack(p, QPointF(143, 60), 4);
    DrawPiggyBank(p, QPointF(186, 43));
    DrawCoinStack(p, QPointF(233, 60), 7);
    return image;
}

// ---- category 3: job ----------------------------------------------------

void DrawSkyline(QPainter &p, quint32 seed, const QColor &colour, qreal baseY, bool lit)
{
    // Widths, heights, gaps and lit windows come from one sequence, so a change in any of these
    // draws reshapes the towers after it. Width is 14 to 29; height is 16 to 43 with windows and
    // 16 to 49 without.
    QRandomGenerator rng(seed);
    // Starting left of the picture cuts into the first tower, and the loop lets the last one run
    // over the right border, so the row has no visible end.
    qreal x = -4;
    while (x < 250) {
        const qreal w = 14 + rng.bounded(16);
        const qreal h = 16 + rng.bounded(lit ? 28 : 34);
        // The extra 20 carries the tower below its base line: with a base of 60 it ends at 80,
        // past the lower border at 70, and leaves no gap.
        const QRectF tower(x, baseY - h, w, h + 20);
        p.fillRect(tower, colour);
        if (lit) {
            // Windows lie on a grid of 5 by 6 units and about one in three is lit. They stop short
            // of the base line and of the right wall.
            for (qreal wy = tower.top() + 4; wy < baseY - 3; wy += 6)
                for (qreal wx = x + 3; wx < x + w - 3; wx += 5)
                    if (rng.bounded(3) == 0)
                        p.fillRect(QRectF(wx, wy, 2, 3), JobInk::Window);
        }
        x += w + 1 + rng.bounded(4);
    }
}

void DrawJobBackground(QPainter &p)
{
    using namespace JobInk;
    FillVertical(p, QRectF(QPointF(0, 0), CategorySize), SkyTop, SkyBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(Sun);
    p.drawEllipse(QPointF(92, 46), 18, 18);
    // The far row is unlit, paler and has the higher base; the near row then covers much of it,
    // and both stand in front of the sun.
    DrawSkyline(p, 7u, CityFar, 60, false);
    DrawSkyline(p, 11u, City, 66, true);
}

void DrawDesk(QPainter &p)
{
    using namespace JobInk;
    p.fillRect(QRectF(128, 57, 122, 13), Desk);
    // The top overhangs the front by 2 on the left. Its upper edge at y 55 is the level on which
    // DrawJob stands the objects.
    p.fillRect(QRectF(126, 55, 124, 4), DeskTop);
    p.setPen(QPen(Desk.darker(140), 1));
    p.drawLine(QPointF(126, 59), QPointF(250, 59));
}

void DrawPaperTower(QPainter &p, QPointF bottom, int sheets)
{
    using namespace JobInk;
    p.save();
    for (int i = 0; i < sheets; ++i) {
        // A sine bends the pile to and fro by up to 2.5 while the second term leans it slowly
        // right, by 1.2 at the eleventh sheet.
        const qreal sway = qSin(i * 0.55) * 2.5 + i * 0.12;
        const QRectF sheet(bottom.x() - 15 + sway, bottom.y() - (i + 1) * 3.4, 30, 3.4);
        p.setPen(QPen(PaperLine, 0.7));
        // Every fifth sheet, index 4, 9 and so on, is yellow.
        p.setBrush(i % 5 == 4 ? QColor(0xff, 0xf4, 0xa0) : Paper);
        p.drawRect(sheet);
    }
    // The loose sheet floats above the pile: with 11 sheets on y 56 the pile ends at 18.6 and this
    // sheet is centred at 10.6.
    p.translate(bottom + QPointF(10, -sheets * 3.4 - 8));
    p.rotate(-24);
    p.setPen(QPen(PaperLine, 0.7));
    p.setBrush(Paper);
    p.drawRect(QRectF(-9, -6, 18, 12));
    for (qreal y : {-3.0, 0.0, 3.0})
        p.drawLine(QPointF(-6, y), QPointF(6, y));
    p.restore();
}

void DrawSteam(QPainter &p, QPointF base)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(JobInk::Steam, 1.6, Qt::SolidLine, Qt::RoundCap));
    // Three equal wisps, 7 apart, each rising 19 from the base. DrawSleepyMug starts them 4 above
    // the cup; with the mug at y 39 they end at 0, the upper border of the picture.
    for (qreal dx : {-7.0, 0.0, 7.0}) {
        QPainterPath wisp;
        const QPointF s = base + QPointF(dx, 0);
        wisp.moveTo(s);
        wisp.cubicTo(s + QPointF(-4, -4), s + QPointF(4, -7), s + QPointF(0, -11));
        wisp.cubicTo(s + QPointF(-4, -14), s + QPointF(3, -16), s + QPointF(1, -19));
        p.drawPath(wisp);
    }
    p.restore();
}

void DrawSleepyMug(QPainter &p, QPointF c)
{
    using namespace JobInk;
    p.save();
    const QRectF cup(c.x() - 15, c.y() - 16, 30, 32);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ink::Outline, 5, Qt::SolidLine, Qt::RoundCap));
    // The handle is the right half of an ellipse, stroked twice: 5 wide in the outline colour,
    // then 2.6 wide in the mug's colour, which leaves a rim of 1.2 on each side. The body, drawn
    // afterwards, covers both ends.
    p.drawArc(QRectF(cup.right() - 5, c.y() - 9, 14, 16), -90 * 16, 180 * 16);
    p.setPen(QPen(Mug, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(cup.right() - 5, c.y() - 9, 14, 16), -90 * 16, 180 * 16);

    QPainterPath body;
    body.moveTo(cup.topLeft());
    body.lineTo(cup.left(), cup.bottom() - 6);
    body.quadTo(cup.left(), cup.bottom(), cup.left() + 6, cup.bottom());
    body.lineTo(cup.right() - 6, cup.bottom());
    body.quadTo(cup.right(), cup.bottom(), cup.right(), cup.bottom() - 6);
    body.lineTo(cup.topRight());
    body.closeSubpath();
    p.setPen(OutlinePen(1.2));
    p.setBrush(Mug);
    p.drawPath(body);
    p.save();
    // The stripe reaches into the rounded lower corners, so it is clipped to the body. The restore
    // removes the clip before the coffee, which rises above the rim.
    p.setClipPath(body);
    p.fillRect(QRectF(cup.left(), cup.bottom() - 8, cup.width(), 4), MugStripe);
    p.restore();
    p.setBrush(Coffee);
    // The ellipse is centred on the straight upper edge of the body and as wide as the cup, so it
    // hides that edge and reads as the opening.
    p.drawEllipse(QPointF(c.x(), cup.top()), 15, 3.2);
    DrawFace(p, c + QPointF(0, -2), 24, Mood::Sleepy);
    p.restore();
    DrawSteam(p, QPointF(c.x(), cup.top() - 4));
}

void DrawDeskClock(QPainter &p, QPointF c)
{
    using namespace JobInk;
    p.save();
    p.setPen(OutlinePen(1.0));
    p.setBrush(Clock);
    // The bells come before the body, which covers their lower parts. The white face of radius 6
    // on a body of radius 8 leaves a red ring 2 wide.
    p.drawEllipse(c + QPointF(-5, -8), 3, 3);
    p.drawEllipse(c + QPointF(5, -8), 3, 3);
    p.drawEllipse(c, 8, 8);
    p.setBrush(Qt::white);
    p.drawEllipse(c, 6, 6);
    p.setPen(QPen(Ink::Eye, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(0, -4.5));
    p.drawLine(c, c + QPointF(3.5, 1.5));
    p.restore();
    // Ringing lines: the working day is over.
    p.setPen(QPen(Ink::Outline, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-10, -10), c + QPointF(-13, -13));
    p.drawLine(c + QPointF(10, -10), c + QPointF(13, -13));
    p.drawLine(c + QPointF(0, -13), c + QPointF(0, -17));
}

QImage DrawJob(int ratio)
{
    QImage image = NewOpaque(ratio);
    QPainter p(&image);
    BeginSmooth(p);
    DrawJobBackground(p);
    DrawDesk(p);
    // The objects stand on the desk top at y 55: the mug has its centre at 39 and reaches 16 down,
    // the clock has its centre at 47 and radius 8, and the paper starts one unit lower. Moving the
    // desk means moving these as well.
    DrawPaperTower(p, QPointF(150, 56), 11);
    DrawSleepyMug(p, QPointF(195, 39));
    DrawDeskClock(p, QPointF(234, 47));
    return image;
}

// ---- category 4: love ---------------------------------------------------

void DrawLoveBackground(QPainter &p)
{
    using namespace LoveInk;
    FillVertical(p, QRectF(QPointF(0, 0), CategorySize), SkyTop, SkyBottom);
    p.fillPath(CrescentPath(QPointF(26, 18), 11, QPointF(5, -4)), Ink::MoonYellow);
    struct Float
    {
        qreal x, y, size;
    };
    const Float hearts[] = {
        {14, 52, 10}, {50, 26, 7},  {66, 56, 12}, {92, 14, 9},  {112, 44, 7},
        {136, 20, 8}, {150, 60, 6}, {244, 58, 7}, {246, 10, 6},
    };
    for (const Float &h : hearts)
        DrawHeart(p, QPointF(h.x, h.y), h.size, FloatingHeart);
    // Drawn after the floating hearts, so stars may lie on top of them.
    DrawStarField(p, QRectF(0, 0, 250, 70), 36, 1402u, Qt::white);
}

void DrawCupidArrow(QPainter &p, QPointF tail, QPointF tip)
{
    using namespace LoveInk;
    const QLineF shaft(tail, tip);
    p.save();
    p.translate(tail);
    // The angle of a QLineF counts counter-clockwise, rotate() turns clockwise, hence the minus.
    // The arrow can then be drawn along the x axis from 0 to len: from (136, 60) to (246, 16) it
    // is about 118.5 long and rises by 21.8 degrees.
    p.rotate(-shaft.angle());
    const qreal len = shaft.length();
    p.setPen(QPen(Shaft, 2, Qt::SolidLine, Qt::FlatCap));
    // The shaft stops 6 before the tip, just inside the head, whose notch is 7 before it; so there
    // is no gap, and the shaft doesn't show beyond the point.
    p.drawLine(QPointF(0, 0), QPointF(len - 6, 0));
    p.setPen(OutlinePen(0.8));
    p.setBrush(Ink::Gold);
    p.drawPolygon(QPolygonF({QPointF(len, 0), QPointF(len - 9, -4.5), QPointF(len - 7, 0), QPointF(len - 9, 4.5)}));
    p.setBrush(Feather);
    // Two feathers on each side, 4 apart; the second polygon is the first one mirrored across the
    // shaft.
    for (qreal x : {1.0, 5.0}) {
        p.drawPolygon(QPolygonF({QPointF(x, 0), QPointF(x - 4, -5), QPointF(x + 2, -5), QPointF(x + 5, 0)}));
        p.drawPolygon(QPolygonF({QPointF(x, 0), QPointF(x - 4, 5), QPointF(x + 2, 5), QPointF(x + 5, 0)}));
    }
    p.restore();
}

void DrawHeartCharacter(QPainter &p, QPointF c, qreal size, qreal tilt, const QColor &colour)
{
    p.save();
    // Everything below uses the heart's own coordinates, so tilt turns legs, shading and face
    // together around the centre.
    p.translate(c);
    p.rotate(tilt);
    // The legs begin inside the heart, which is painted over them. At size 40 they run from 16 to
    // 24 below the centre, and the feet sit at 24.8, lower than the tip at 20.
    DrawLimb(p, QPointF(-4, size * 0.4), QPointF(-6, size * 0.6));
    DrawLimb(p, QPointF(4, size * 0.4), QPointF(6, size * 0.6));
    DrawFoot(p, QPointF(-7.5, size * 0.62), 3, colour.darker(130));
    DrawFoot(p, QPointF(7.5, size * 0.62), 3, colour.darker(130));
    QRadialGradient shade(QPointF(-size * 0.2, -size * 0.2), size * 0.8);
    shade.setColorAt(0, colour.lighter(140));
    shade.setColorAt(0.5, colour);
    shade.setColorAt(1, colour.darker(120));
    p.setPen(OutlinePen(1.3));
    p.setBrush(shade);
    p.drawPath(HeartPath(QPointF(0, 0), size));
    // A small translucent heart at the upper left serves as the shine; the face goes on after it.
    p.fillPath(HeartPath(QPointF(-size * 0.22, -size * 0.22), size * 0.18), QColor(255, 255, 255, 150));
    DrawFace(p, QPointF(0, -size * 0.02), size * 0.62, Mood::Blissful);
    p.restore();
}

QImage DrawLove(int ratio)
{
    QImage image = NewOpaque(ratio);
    QPainter p(&image);
    BeginSmooth(p);
    DrawLoveBackground(p);
    // The arrow comes first, so both hearts cover its middle and it seems to pass through them.
    // The opposite tilts lean the hearts towards each other.
    DrawCupidArrow(p, QPointF(136, 60), QPointF(246, 16));
    DrawHeartCharacter(p, QPointF(172, 37), 40, 12, LoveInk::Red);
    DrawHeartCharacter(p, QPointF(210, 38), 36, -12, LoveInk::Pink);
    DrawHeart(p, QPointF(191, 10), 9, LoveInk::Red);
    DrawHeart(p, QPointF(200, 4), 5, LoveInk::Pink);
    DrawSparkle(p, QPointF(152, 14), 3, Qt::white);
    DrawSparkle(p, QPointF(232, 48), 2.5, Qt::white);
    return image;
}

// ---- category 5: sex (strictly bunnies) ---------------------------------

void DrawBedroomBackground(QPainter &p)
{
    using namespace NightInk;
    FillVertical(p, QRectF(QPointF(0, 0), CategorySize), WallTop, WallBottom);
    // Integer division staggers the rows: y 6 gives 0 and starts at x 0, y 16 gives 1 and starts
    // at x 6, half of the spacing of 12.
    for (int y = 6; y < 62; y += 10)
        for (int x = (y / 10) % 2 * 6; x < 250; x += 12)
            DrawHeart(p, QPointF(x, y), 4, WallDot);
    const QRectF window(24, 8, 50, 36);
    p.fillRect(window, WindowSky);
    // The positions stay within the pane, but a sparkle can spill over its border; the frame is
    // drawn after stars and moon and covers the seam.
    DrawStarField(p, window, 14, 69u, Ink::StarWhite);
    p.fillPath(CrescentPath(QPointF(58, 20), 8, QPointF(-4, -3)), Ink::MoonYellow);
    p.setPen(QPen(Frame, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(window);
    p.drawLine(QPointF(window.center().x(), window.top()), QPointF(window.center().x(), window.bottom()));
    p.fillRect(QRectF(0, 62, 250, 8), Floor);
}

void DrawBunnyEar(QPainter &p, QPointF base, qreal tilt, const QColor &fur)
{
    p.save();
    p.translate(base);
    p.rotate(tilt);
    p.setPen(OutlinePen(1.0));
    p.setBrush(fur);
    // The ear extends from 20 above the base to 2 below it, and the tilt turns it about the base,
    // so its root stays put.
    p.drawEllipse(QRectF(-3.2, -20, 6.4, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(NightInk::EarInside);
    p.drawEllipse(QRectF(-1.5, -17, 3, 15));
    p.restore();
}

void DrawBlanket(QPainter &p)
{
    using namespace NightInk;
    QPainterPath blanket;
    blanket.moveTo(150, 47);
    // The two curves make two humps, one for each sleeper, with the dip between them at x 186.
    blanket.cubicTo(160, 34, 176, 32, 186, 40);
    blanket.cubicTo(194, 32, 210, 34, 214, 44);
    blanket.lineTo(224, 46);
    blanket.lineTo(226, 58);
    blanket.lineTo(146, 58);
    blanket.closeSubpath();
    p.setPen(OutlinePen(1.2));
    p.setBrush(Blanket);
    p.drawPath(blanket);
    p.save();
    p.setClipPath(blanket);
    p.setPen(Qt::NoPen);
    p.setBrush(BlanketDot);
    // The rows start at x 150 and 154 in turn: y 36 divided by 6 is even, 42 gives an odd 7. The
    // clip trims dots that would cross the border of the blanket.
    for (int y = 36; y < 60; y += 6)
        for (int x = 150 + (y / 6) % 2 * 4; x < 226; x += 8)
            p.drawEllipse(QPointF(x, y), 1.2, 1.2);
    p.restore();
}

void DrawRockingBed(QPainter &p)
{
    using namespace NightInk;
    p.save();
    // The whole bed leans a little: it is rocking.
    p.translate(186, 62);
    // Between the two translations the rotation acts around (186, 62), the middle of the bed at
    // floor level. The rest can therefore use plain picture coordinates, and the bed doesn't drift
    // off the floor.
    p.rotate(-3);
    p.translate(-186, -62);
    p.setPen(OutlinePen(1.2));
    p.setBrush(WoodDark);
    p.drawRect(QRectF(139, 56, 4, 7));
    p.drawRect(QRectF(226, 56, 4, 7));
    p.setBrush(Wood);
    p.drawRoundedRect(QRectF(135, 22, 10, 40), 4, 4);
    p.setBrush(Sheet);
    p.drawRect(QRectF(143, 48, 86, 9));
    p.drawRoundedRect(QRectF(145, 38, 16, 10), 4, 4);
    // The ears are drawn after the pillow and before the blanket, so they lie on the one and have
    // their roots hidden by the other.
    DrawBunnyEar(p, QPointF(162, 42), -14, BunnyWhite);
    DrawBunnyEar(p, QPointF(168, 41), 6, BunnyWhite);
    DrawBunnyEar(p, QPointF(196, 41), -6, BunnyBrown);
    DrawBunnyEar(p, QPointF(202, 42), 16, BunnyBrown);
    DrawBlanket(p);
    // Only the brush is set, because DrawBlanket leaves its outline pen of width 1.2 in place. The
    // foot board comes last to cover the end of the blanket.
    p.setBrush(Wood);
    p.drawRoundedRect(QRectF(224, 36, 8, 26), 3, 3);
    p.restore();
}

void DrawMotionLines(QPainter &p, QPointF c, qreal facing)
{
    p.save();
    p.setPen(QPen(NightInk::Motion, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles count counter-clockwise from the right: 140 to 220 degrees is the left side of the
    // ellipse, -40 to 40 the right side. The lines thus bulge in the direction of facing.
    const int start = facing < 0 ? 140 : -40;
    for (qreal r : {5.0, 9.0})
        p.drawArc(QRectF(c.x() - r, c.y() - r * 1.6, r * 2, r * 3.2), start * 16, 80 * 16);
    p.restore();
}

void DrawWinkingMoon(QPainter &p, QPointF c)
{
    p.save();
    QRadialGradient glow(c, 16);
    glow.setColorAt(0, QColor(255, 240, 168, 90));
    glow.setColorAt(1, QColor(255, 240, 168, 0));
    // The square just encloses the glow of radius 16, whose outer stop is fully transparent, so no
    // corner shows.
    p.fillRect(QRectF(c.x() - 16, c.y() - 16, 32, 32), glow);
    p.setPen(OutlinePen(1.0));
    p.setBrush(Ink::MoonYellow);
    p.drawEllipse(c, 9, 9);
    DrawFace(p, c + QPointF(0, 1), 15, Mood::Wink);
    p.restore();
}

QImage DrawBunnies(int ratio)
{
    QImage image = NewOpaque(ratio);
    QPainter p(&image);
    BeginSmooth(p);
    DrawBedroomBackground(p);
    // The motion lines go behind the bed, one pair at each end, facing outwards; the hearts and
    // the moon are painted last, above it.
    DrawMotionLines(p, QPointF(131, 42), -1);
    DrawMotionLines(p, QPointF(236, 46), 1);
    DrawRockingBed(p);
    DrawHeart(p, QPointF(182, 22), 7, NightInk::Heart);
    DrawHeart(p, QPointF(190, 12), 9, NightInk::Heart.lighter(115));
    DrawHeart(p, QPointF(200, 22), 5, NightInk::Heart);
    DrawWinkingMoon(p, QPointF(236, 13));
    return image;
}

// ---- category 6: what happens besides -----------------------------------

void DrawNightBackground(QPainter &p)
{
    using namespace SkyInk;
    FillVertical(p, QRectF(QPointF(0, 0), CategorySize), Top, Bottom);
    DrawStarField(p, QRectF(0, 0, 250, 60), 90, 4242u, Ink::StarWhite);
    // The gradient runs between the same points as the line drawn with it, so the stroke fades in
    // from nothing at the far end to its brightest at the head, where the sparkle sits.
    QLinearGradient tail(QPointF(30, 10), QPointF(70, 26));
    tail.setColorAt(0, QColor(255, 255, 255, 0));
    tail.setColorAt(1, QColor(255, 255, 255, 200));
    p.setPen(QPen(QBrush(tail), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30, 10), QPointF(70, 26));
    DrawSparkle(p, QPointF(71, 26.5), 3.5, Comet);

    QPainterPath ground;
    ground.moveTo(0, 62);
    ground.cubicTo(80, 56, 160, 66, 250, 60);
    ground.lineTo(250, 70);
    ground.lineTo(0, 70);
    QLinearGradient grass(QPointF(0, 58), QPointF(0, 70));
    grass.setColorAt(0, GroundLight);
    grass.setColorAt(1, Ground);
    p.fillPath(ground, grass);
}

void DrawRingedPlanet(QPainter &p, QPointF c)
{
    using namespace SkyInk;
    p.save();
    p.translate(c);
    p.rotate(-18);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ring, 1.6));
    // The ring is drawn in two halves around the planet: the lower half first, so the ball covers
    // it, and the upper half afterwards, across the ball. One full ellipse would lie wholly in
    // front or wholly behind.
    p.drawArc(QRectF(-13, -4, 26, 8), 180 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    QRadialGradient shade(QPointF(-2, -3), 9);
    shade.setColorAt(0, Planet.lighter(130));
    shade.setColorAt(1, Planet.darker(120));
    p.setBrush(shade);
    p.drawEllipse(QPointF(0, 0), 7, 7);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Ring, 1.6));
    p.drawArc(QRectF(-13, -4, 26, 8), 0, 180 * 16);
    p.restore();
}

void DrawTractorBeam(QPainter &p, qreal x, qreal top, qreal bottom)
{
    using namespace SkyInk;
    // The beam widens from 18 at the top to 54 at the bottom: with x = 190 it meets the ground
    // between 163 and 217. It gets more transparent on the way down, so the stars and the grass
    // show through more there.
    QPolygonF beam({QPointF(x - 9, top), QPointF(x + 9, top), QPointF(x + 27, bottom), QPointF(x - 27, bottom)});
    QLinearGradient fade(QPointF(0, top), QPointF(0, bottom));
    fade.setColorAt(0, Beam);
    fade.setColorAt(1, BeamFade);
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    p.drawPolygon(beam);
}

void DrawAlienInDome(QPainter &p, QPointF c)
{
    using namespace SkyInk;
    p.save();
    p.setPen(QPen(Alien.darker(140), 1.0));
    // The antennae start inside the head, which is painted after them.
    p.drawLine(c + QPointF(-3, -5), c + QPointF(-6, -11));
    p.drawLine(c + QPointF(3, -5), c + QPointF(6, -11));
    p.setBrush(Alien.lighter(120));
    p.drawEllipse(c + QPointF(-6, -11), 1.5, 1.5);
    p.drawEllipse(c + QPointF(6, -11), 1.5, 1.5);
    p.setPen(OutlinePen(0.9));
    p.setBrush(Alien);
    p.drawEllipse(c, 7, 6.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::Eye);
    p.save();
    // Each slanted eye needs its own translation and rotation, since drawEllipse draws upright
    // ones; the angles are opposite to keep the face symmetrical.
    p.translate(c + QPointF(-2.8, -0.5));
    p.rotate(25);
    p.drawEllipse(QPointF(0, 0), 2.5, 1.5);
    p.restore();
    p.save();
    p.translate(c + QPointF(2.8, -0.5));
    p.rotate(-25);
    p.drawEllipse(QPointF(0, 0), 2.5, 1.5);
    p.restore();
    p.setPen(QPen(Ink::Eye, 0.9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - 2, c.y() + 1, 4, 3), 200 * 16, 140 * 16);
    p.restore();
}

void DrawUfo(QPainter &p, QPointF c)
{
    using namespace SkyInk;
    p.save();
    // The order gives the depth: the alien first, the translucent dome over it, then the saucer,
    // which hides the alien's lower part and the foot of the dome.
    DrawAlienInDome(p, c + QPointF(0, -9));
    p.setPen(QPen(QColor(255, 255, 255, 160), 1.0));
    p.setBrush(Dome);
    p.drawChord(QRectF(c.x() - 13, c.y() - 20, 26, 26), 0, 180 * 16);

    QLinearGradient metal(QPointF(0, c.y() - 7), QPointF(0, c.y() + 6));
    metal.setColorAt(0, Saucer);
    metal.setColorAt(1, SaucerDark);
    p.setPen(OutlinePen(1.1));
    p.setBrush(metal);
    p.drawEllipse(c, 30, 6.5);
    p.setBrush(SaucerDark);
    p.drawChord(QRectF(c.x() - 14, c.y() + 1, 28, 10), 180 * 16, 180 * 16);
    const QColor lights[] = {Light1, Light2, Light3, Light2, Light1};
    // The loop bound has to match the five colours. The lamps lie 11 apart, from -22 to 22, and
    // the outer ones sit higher, 1.5, 0.7 and -0.1 below the centre, following the curve of the
    // saucer.
    for (int i = 0; i < 5; ++i) {
        const qreal x = c.x() - 22 + i * 11;
        p.setPen(Qt::NoPen);
        p.setBrush(lights[i]);
        p.drawEllipse(QPointF(x, c.y() + 1.5 - qAbs(i - 2) * 0.8), 2.2, 2.2);
    }
    p.restore();
}

void DrawFloatingClock(QPainter &p, QPointF c)
{
    using namespace SkyInk;
    p.save();
    p.translate(c);
    p.rotate(-16);
    p.setPen(OutlinePen(1.0));
    p.setBrush(ClockBody);
    p.drawEllipse(QPointF(-6, -9), 3.5, 3.5);
    p.drawEllipse(QPointF(6, -9), 3.5, 3.5);
    // Legs and arms go under the body, and so do the bells just before them.
    DrawLimb(p, QPointF(-5, 8), QPointF(-8, 13), 1.5);
    DrawLimb(p, QPointF(5, 8), QPointF(8, 13), 1.5);
    DrawLimb(p, QPointF(-9, 1), QPointF(-15, -4), 1.5);
    DrawLimb(p, QPointF(9, 1), QPointF(15, -5), 1.5);
    p.setPen(OutlinePen(1.1));
    p.setBrush(ClockBody);
    p.drawEllipse(QPointF(0, 0), 10, 10);
    p.setBrush(ClockFace);
    p.drawEllipse(QPointF(0, 0), 7.5, 7.5);
    p.setPen(QPen(Ink::Eye, 0.8));
    for (int h = 0; h < 12; h += 3) {
        // Clock positions count clockwise from the top, and y grows downwards, hence sine for x
        // and minus cosine for y. Hour 3 is 90 degrees and gives a tick from (6, 0) to (7, 0); the
        // step of 3 draws four ticks.
        const qreal a = qDegreesToRadians(h * 30.0);
        p.drawLine(QPointF(qSin(a) * 6, -qCos(a) * 6), QPointF(qSin(a) * 7, -qCos(a) * 7));
    }
    DrawFace(p, QPointF(0, 0.5), 13, Mood::Surprised);
    p.restore();
}

QImage DrawBesides(int ratio)
{
    QImage image = NewOpaque(ratio);
    QPainter p(&image);
    BeginSmooth(p);
    DrawNightBackground(p);
    DrawRingedPlanet(p, QPointF(236, 13));
    // The clock is drawn over the beam, as if lifted by it. The saucer comes after both and covers
    // the straight upper edge of the beam at y 28, since it reaches down to 29.5.
    DrawTractorBeam(p, 190, 28, 64);
    DrawFloatingClock(p, QPointF(191, 47));
    DrawUfo(p, QPointF(190, 23));
    DrawSparkle(p, QPointF(166, 50), 2.5, Qt::white);
    DrawSparkle(p, QPointF(214, 56), 2, Qt::white);
    return image;
}

// ---- glyphs and the console arrow ---------------------------------------

// A black arrow across the whole glyph; pointing left unless mirrored.
QImage DrawArrowGlyph(bool pointsRight, int ratio)
{
    QImage image = NewTransparent(GlyphSize, ratio);
    QPainter p(&image);
    BeginSmooth(p);
    if (pointsRight) {
        // Shift and flip together map x to 35 - x, so the tip moves from 2 to 33. The translation
        // has to be issued before the scale; the other way round the arrow would land outside the
        // image.
        p.translate(GlyphSize.width(), 0);
        p.scale(-1, 1);
    }
    const QPolygonF arrow({
        QPointF(2, 8.5),
        QPointF(13, 1),
        QPointF(13, 5.5),
        QPointF(33, 5.5),
        QPointF(33, 11.5),
        QPointF(13, 11.5),
        QPointF(13, 16),
    });
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(arrow);
    return image;
}

// Black body for the grey page, white rim for where it overlaps the black console.
QImage DrawConsoleArrow(int ratio)
{
    QImage image = NewTransparent(ConsoleArrowSize, ratio);
    QPainter p(&image);
    BeginSmooth(p);
    // Half of the pen width falls outside the triangle, so the white rim reaches x 2 and y 48 and
    // still fits into 79 x 50.
    const QPolygonF triangle({QPointF(39.5, 3.5), QPointF(75.5, 46.5), QPointF(3.5, 46.5)});
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(Qt::black);
    p.drawPolygon(triangle);
    return image;
}

// ---- output -------------------------------------------------------------

struct Picture
{
    // The file name without ratio suffix and extension. ProgramPicture builds its resource path
    // from the same kind of name, so renaming a picture here must be matched where it is
    // requested.
    const char *name;
    // Called once for each pixel ratio and expected to return an image already scaled to it.
    std::function<QImage(int ratio)> draw;
};

// Each picture as name.png and, at twice the pixels, name@2x.png, which Qt's image
// reader gives device pixel ratio 2.
bool WritePictures(const QDir &dir)
{
    const Picture pictures[] = {
        {"ImGesundheit", DrawHealth},
        {"ImGeld", DrawMoney},
        {"ImBeruf", DrawJob},
        {"ImLiebe", DrawLove},
        {"ImFick", DrawBunnies},
        {"ImMinuten", DrawBesides},
        {"BuMinusL", [](int ratio) { return DrawArrowGlyph(false, ratio); }},
        {"BuMinusR", [](int ratio) { return DrawArrowGlyph(false, ratio); }},
        {"BuPlusL", [](int ratio) { return DrawArrowGlyph(true, ratio); }},
        {"BuPlusR", [](int ratio) { return DrawArrowGlyph(true, ratio); }},
        {"ImDosPfeil", DrawConsoleArrow},
    };
    QTextStream out(stdout);
    for (const Picture &picture : pictures) {
        for (const int ratio : {1, 2}) {
            QImage image = picture.draw(ratio);
            // The category pictures are opaque and go out as 24-bit RGB; glyphs and console arrow
            // keep their transparency, changed from premultiplied to straight alpha.
            if (image.hasAlphaChannel())
                image = image.convertToFormat(QImage::Format_ARGB32);
            else
                image = image.convertToFormat(QImage::Format_RGB888);
            const QString suffix = ratio == 1 ? QStringLiteral(".png") : QStringLiteral("@%1x.png").arg(ratio);
            const QString path = dir.filePath(QString::fromLatin1(picture.name) + suffix);
            // The first failure ends the run, and files written before it stay in the directory. A
            // path goes to standard output only after its file has been saved.
            if (!image.save(path, "PNG")) {
                QTextStream(stderr) << "cannot write " << path << '\n';
                return false;
            }
            out << path << '\n';
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Exit code 2 stands for a wrong call or a missing picture directory, 1 for a file that could
    // not be written, 0 for success. No QGuiApplication is created: painting shapes into a QImage
    // needs none, though drawing text would.
    if (argc != 2 && argc != 3) {
        QTextStream(stderr) << "usage: draw_assets <output directory> [application icon directory]\n";
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // The directory has to exist already; it is not created here.
    if (!dir.exists()) {
        QTextStream(stderr) << "no such directory: " << dir.path() << '\n';
        return 2;
    }
    if (!WritePictures(dir))
        return 1;
    // The icons are written only when a second directory is given and the pictures have succeeded;
    // with one argument the && stops early and the result is 0.
    return argc == 3 && !WriteAppIcons(QDir(QString::fromLocal8Bit(argv[2]))) ? 1 : 0;
}
