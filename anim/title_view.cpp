#include "anim/title_view.h"

#include "anim/title_lines.h"
#include "platform/accessible_lines.h"
#include "platform/error_guard.h"
#include "platform/program_fonts.h"
#include "util/checked.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QTransform>

namespace {

// The title lines are drawn into the picture; a reader's review of the screen reads them
// where they are drawn, line by line.
class TitleAccessible : public AccessibleLinesWidget
{
public:
    explicit TitleAccessible(QWidget *view)
        : AccessibleLinesWidget(view, QAccessible::Graphic)
    {
    }

    std::vector<AccessibleLine> Lines() const override
    {
        std::vector<AccessibleLine> lines;
        const std::vector<TitleLine> title = LayOutTitleLines(widget()->width());
        for (int32_t k = 1; k <= High(title); ++k) {
            const TitleLine &line = At(title, k);
            if (line.Text.isEmpty())
                continue;
            const QFontMetrics metrics(ProgramFont(line.PixelSize, true));
            const QRect drawn(line.X, line.Y, metrics.horizontalAdvance(line.Text), metrics.height());
            lines.push_back({line.Text, QRect(widget()->mapToGlobal(drawn.topLeft()), drawn.size())});
        }
        return lines;
    }
};

QAccessibleInterface *TitleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(TitleView::staticMetaObject.className()) && object && object->isWidgetType())
        return new TitleAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

TitleView::TitleView(QWidget *parent)
    : QWidget(parent)
{
    static bool factoryInstalled = false;
    if (!factoryInstalled) {
        QAccessible::installFactory(TitleFactory);
        factoryInstalled = true;
    }
}

void TitleView::Tick(StarVector &stars, QRandomGenerator &random)
{
    if (!m_page.Advance(size(), stars, random, devicePixelRatioF()))
        return;
    // Every frame covers the whole view without transparency: painting the page beneath
    // it first, 100 times a second, would be wasted.
    setAttribute(Qt::WA_OpaquePaintEvent);
    update();
}

QImage TitleView::Frame() const
{
    if (!m_page.HasFrame())
        return {};
    QImage frame(m_page.DeviceSize(), QImage::Format_RGB32);
    m_page.Compose(frame, QPoint(0, 0));
    frame.setDevicePixelRatio(m_page.DevicePixelRatio());
    return frame;
}

void TitleView::paintEvent(QPaintEvent *)
{
    Guarded([&] {
        if (!m_page.HasFrame())
            return;
        QPainter painter(this);
        if (ComposeIntoDevice(painter))
            return;
        const QImage frame = Frame();
        if (!qFuzzyCompare(frame.devicePixelRatio(), devicePixelRatioF()))
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QPoint(0, 0), frame);
    });
}

// Writes the frame into the image the painter paints on, when that is a 32-bit image
// where the frame maps onto whole pixels at the frame's own ratio, and all of it is to be
// painted.
bool TitleView::ComposeIntoDevice(QPainter &painter)
{
    auto *target = dynamic_cast<QImage *>(painter.paintEngine()->paintDevice());
    if (!target
        || (target->format() != QImage::Format_RGB32 && target->format() != QImage::Format_ARGB32_Premultiplied))
        return false;
    const QTransform map = painter.deviceTransform();
    const qreal ratio = m_page.DevicePixelRatio();
    if (map.type() > QTransform::TxScale || map.m11() != ratio || map.m22() != ratio)
        return false;
    const QPoint origin(qRound(map.dx()), qRound(map.dy()));
    if (origin.x() != map.dx() || origin.y() != map.dy())
        return false;
    const QRect area(origin, m_page.DeviceSize());
    const QRegion toPaint = painter.paintEngine()->systemClip();
    if (!target->rect().contains(area) || toPaint.isEmpty() || !(QRegion(area) - toPaint).isEmpty())
        return false;
    m_page.Compose(*target, origin);
    return true;
}
