#pragma once

#include <QImage>
#include <QToolButton>

// A flat button that shows a small picture and never takes the keyboard focus;
// Qt greys the picture while the button is disabled.
class GlyphButton : public QToolButton
{
    Q_OBJECT

public:
    GlyphButton(QWidget *parent, const QImage &glyph);
};
