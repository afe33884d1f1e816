#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

// Shows a picture unstretched at its top-left corner. Where the picture is transparent,
// or where it does not reach, the parent shows through. A screen reader sees an image.
class ImageView : public QWidget
{
    Q_OBJECT

public:
    explicit ImageView(QWidget *parent, const QImage &picture = {});

    void SetPicture(const QImage &picture);

    // A picture made for the view's device pixel ratio when it is first needed: on the
    // first paint or the first call of Picture(). A page that is never shown loads nothing.
    using PictureSource = std::function<QImage(qreal devicePixelRatio)>;
    void SetPictureSource(PictureSource source);

    const QImage &Picture() const;

    // Gives the control the picture's size (in logical pixels).
    void SizeToPicture();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Filled from the source on first use.
    mutable QImage m_picture;
    mutable PictureSource m_source;
};
