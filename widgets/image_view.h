#pragma once

#include <QImage>
#include <QWidget>

// Shows a picture unstretched at its top-left corner. Where the picture is transparent,
// or where it does not reach, the parent shows through. A screen reader sees an image.
class ImageView : public QWidget
{
    Q_OBJECT

public:
    explicit ImageView(QWidget *parent, const QImage &picture = {});

    void SetPicture(const QImage &picture);
    const QImage &Picture() const { return m_picture; }

    // Gives the control the picture's size (in logical pixels).
    void SizeToPicture();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
