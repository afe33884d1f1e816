/*
 * Draws the drop marker and wraps it in a hidden label. DropMarkerImage paints with plain colours
 * and no antialiasing, so the background can afterwards be found by exact comparison and made
 * transparent.
 */
#include "tabstrip/drop_marker.h"

#include "tabstrip/tab_canvas.h"

#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QPixmap>

QImage DropMarkerImage(qreal devicePixelRatio)
{
    // Drawn on aqua, which then becomes the transparent background.
    QImage picture(QSize(DropMarkerSize, DropMarkerSize) * devicePixelRatio, QImage::Format_RGB32);
    picture.setDevicePixelRatio(devicePixelRatio);
    if (devicePixelRatio == 1) {
        TabCanvas canvas(picture);
        canvas.SetBrush(Colours::Aqua);
        canvas.FillRect(QRect(0, 0, DropMarkerSize, DropMarkerSize));
        canvas.SetBrush(Colours::Black);
        canvas.SetPen(Colours::Black);
        // Row 0 covers columns 2 to 28, and each further row loses one column on either side until
        // only column 15 is left in row 13.
        canvas.Polygon({{2, 0}, {28, 0}, {15, 13}});
    } else {
        // The same pixels' area, filled at the device's own pixels: the canvas would fill
        // whole logical pixels and step the sides in doubled stairs.
        QPainter painter(&picture);
        painter.fillRect(QRect(0, 0, DropMarkerSize, DropMarkerSize), ToQColor(Colours::Aqua));
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQColor(Colours::Black));
        // Edges instead of pixels: column 28 ends at 29, and the tip pixel (15, 13) has its middle
        // at 15.5 and its lower edge at 14.
        painter.drawPolygon(QPolygonF({{2, 0}, {29, 0}, {15.5, 14}}));
    }
    QImage marker = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb aqua = ToQColor(Colours::Aqua).rgb();
    for (int y = 0; y < marker.height(); ++y) {
        for (int x = 0; x < marker.width(); ++x) {
            if (marker.pixel(x, y) == aqua)
                marker.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return marker;
}

QLabel *CreateDropMarker(QWidget *host)
{
    auto *marker = new QLabel(host);
    marker->setPixmap(QPixmap::fromImage(DropMarkerImage(host->devicePixelRatioF())));
    marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    marker->setGeometry(-DropMarkerSize, 0, DropMarkerSize, DropMarkerSize);
    marker->hide();
    return marker;
}
