/*
 * Checks that ImageView asks its picture source only when a picture is needed and then once, and
 * that a picture handed over directly makes the source unnecessary. CountingSource records the
 * calls and the ratio received, so the tests can compare the count before and after the view is
 * used. The data rows choose which use comes first: painting, reading the picture or sizing to it.
 */
#include "widgets/image_view.h"

#include <QImage>
#include <QtTest>

namespace {

// A source that counts its calls and makes a picture of the ratio it was given.
struct CountingSource
{
    int Calls = 0;
    qreal Ratio = 0;

    ImageView::PictureSource Source()
    {
        // The function keeps a pointer to this object, so the object must outlive every call the
        // view makes.
        return [this](qreal ratio) {
            ++Calls;
            Ratio = ratio;
            // With ratio 2 this is 60 by 40 pixels; the ratio set below keeps the logical size at
            // 30 by 20, which the size row expects.
            QImage picture(QSize(30, 20) * ratio, QImage::Format_ARGB32_Premultiplied);
            picture.fill(Qt::red);
            picture.setDevicePixelRatio(ratio);
            return picture;
        };
    }
};

}

class TestImageView : public QObject
{
    Q_OBJECT

private slots:
    void pictureIsMadeWhenFirstNeeded_data();
    void pictureIsMadeWhenFirstNeeded();
    void givenPictureReplacesTheSource();
};

void TestImageView::pictureIsMadeWhenFirstNeeded_data()
{
    QTest::addColumn<QString>("need");
    QTest::newRow("first paint") << QStringLiteral("paint");
    QTest::newRow("asked for") << QStringLiteral("picture");
    QTest::newRow("sized to it") << QStringLiteral("size");
}

void TestImageView::pictureIsMadeWhenFirstNeeded()
{
    QFETCH(QString, need);
    QWidget parent;
    parent.resize(100, 80);
    auto *view = new ImageView(&parent);
    view->setGeometry(5, 5, 40, 30);
    CountingSource counting;
    view->SetPictureSource(counting.Source());
    QCOMPARE(counting.Calls, 0);

    if (need == QLatin1String("paint")) {
        parent.show();
        // Painting comes through the event loop, so the count means something only once the window
        // is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
    } else if (need == QLatin1String("picture"))
        QCOMPARE(view->Picture().size(), QSize(30, 20) * view->devicePixelRatioF());
    else
        view->SizeToPicture();

    QCOMPARE(counting.Calls, 1);
    QCOMPARE(counting.Ratio, view->devicePixelRatioF());
    // Made once, shown from then on.
    view->repaint();
    QCOMPARE(view->Picture().pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(view->grab().toImage().pixelColor(2, 2), QColor(Qt::red));
    QCOMPARE(counting.Calls, 1);
    if (need == QLatin1String("size"))
        QCOMPARE(view->size(), QSize(30, 20));
}

void TestImageView::givenPictureReplacesTheSource()
{
    QWidget parent;
    auto *view = new ImageView(&parent);
    CountingSource counting;
    view->SetPictureSource(counting.Source());
    QImage given(4, 4, QImage::Format_RGB32);
    given.fill(Qt::blue);
    view->SetPicture(given);
    QCOMPARE(view->Picture(), given);
    QCOMPARE(counting.Calls, 0);
}

QTEST_MAIN(TestImageView)
#include "tst_image_view.moc"
