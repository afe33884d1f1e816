#include "tabstrip/drop_marker.h"

#include "tabstrip/tab_canvas.h"

#include <QLabel>
#include <QPixmap>

QImage DropMarkerImage()
{
    // Drawn on aqua, which then becomes the transparent background.
    QImage picture(DropMarkerSize, DropMarkerSize, QImage::Format_RGB32);
    {
        TabCanvas canvas(picture);
        canvas.SetBrush(Colours::Aqua);
        canvas.FillRect(picture.rect());
        canvas.SetBrush(Colours::Black);
        canvas.SetPen(Colours::Black);
        canvas.Polygon({{2, 0}, {28, 0}, {15, 13}});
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
    marker->setPixmap(QPixmap::fromImage(DropMarkerImage()));
    marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    marker->setGeometry(-DropMarkerSize, 0, DropMarkerSize, DropMarkerSize);
    marker->hide();
    return marker;
}
