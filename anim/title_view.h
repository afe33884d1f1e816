#pragma once

#include "anim/star_field.h"
#include "anim/title_page.h"

#include <QImage>
#include <QWidget>

class QPainter;
class QRandomGenerator;

// The title page on screen. Each tick moves the stars; painting writes the frame straight
// into the window's buffer where it can, so a frame is written once and never copied.
// Anywhere else (a grab, a partly covered view, another pixel ratio) the frame is drawn
// as a picture, with the same pixels. A screen reader sees an image, and the title lines
// as its text, each where it is drawn.
class TitleView : public QWidget
{
    Q_OBJECT

public:
    explicit TitleView(QWidget *parent);

    // One tick of the animation, at the view's size and pixel ratio. While the view has no
    // area nothing moves and the last frame stays on show.
    void Tick(StarVector &stars, QRandomGenerator &random);

    // The frame on show as a picture; null before the first tick.
    QImage Frame() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool ComposeIntoDevice(QPainter &painter);

    TitlePage m_page;
};
