/*
 * Sizes the icon in logical pixels: a 32-pixel glyph at ratio 2 takes 16.
 */
#include "widgets/glyph_button.h"

#include <QIcon>
#include <QPixmap>

GlyphButton::GlyphButton(QWidget *parent, const QImage &glyph)
    : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setIcon(QIcon(QPixmap::fromImage(glyph)));
    setIconSize(glyph.deviceIndependentSize().toSize());
}
