/*
 * Draws the main window into images and compares a hash of their pixels with a stored one, so one
 * changed pixel fails a row, though the hash cannot tell which. One test checks the focus and the
 * look after a click on a tab of an inactive window. The other pages a single results window
 * through weeks 1 to 24 at two pixel ratios. The first row that needs that window builds it, and
 * it stays in m_results from row to row until the last one is done.
 */
#include "app/main_window.h"
#include "tabstrip/tab_strip.h"
#include "tests/app/shown_main_window.h"
#include "tests/test_helpers.h"
#include "widgets/panel.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QImage>
#include <QtTest>

#include <memory>

// What a user sees, held against the window as it was before Tab reached the texts for a
// screen reader (the reference pixels were taken from that build, 6f3bc47): making a thing
// readable must not move a pixel of it, nor the focus.
class TestWindowLook : public QObject
{
    Q_OBJECT

private slots:
    void init() { FailOnAnyWarning(); }

    void clickOnSeite2FocusesTheFirstAnswer();
    void weekPagesAsBefore_data();
    void weekPagesAsBefore();
    // The window outlives the single rows, so it is released here, after the last test, and not in
    // a cleanup after each row.
    void cleanupTestCase() { m_results.reset(); }

private:
    // The results of the first answers, paged through by the rows.
    std::unique_ptr<Taa> m_results;
};

namespace {
// The window drawn at the ratio into a picture of its own, its pixels' SHA-256 in hex.
QByteArray PixelHash(QWidget &window, qreal ratio)
{
    // The image has the ratio times as many pixels each way, and the device pixel ratio set on it
    // makes render() scale its painting to match. At 3x, a window 790 wide gives 2370 pixels a
    // row.
    QImage image(window.size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined bytes. Without the fill, any pixel the window leaves unpainted
    // would make the hash differ from run to run.
    image.fill(Qt::transparent);
    window.render(&image);
    // Four bytes a pixel leave no padding at the end of a row, so the bytes hashed are pixels and
    // nothing else.
    return QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Sha256)
        .toHex();
}

// Pages by calling the click handler until the week is reached. The week must be one the handler
// can reach, or the loop does not end.
void ShowWeek(Taa &aa, int week)
{
    while (aa.State.WeekNumber < week)
        aa.BuPlusLClick(aa.BuPlusL);
    // The same handler serves both directions; the button passed to it tells which way to page.
    while (aa.State.WeekNumber > week)
        aa.BuPlusLClick(aa.BuMinusL);
}
}

void TestWindowLook::clickOnSeite2FocusesTheFirstAnswer()
{
    const std::unique_ptr<Taa> aa = ShownMainWindow();
    QVERIFY(aa);
    // The click on an inactive window selects the tab before the platform makes the window
    // active (X11 without a window manager, as with a click-to-focus one).
    QWidget other;
    // A second window takes the activation first, so that the click below meets a main window that
    // is inactive.
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTest::mouseClick(aa->MainTabStrip, Qt::LeftButton, {}, aa->MainTabStrip->TabRect(QuestionnaireTab).center());
    aa->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(aa.get()));
    // The focus is checked only once the window is active, because focusWidget() tells of the
    // active window alone.
    QCOMPARE(QApplication::focusWidget(), aa->QuestionButtons[1]);
    // Its dotted frame included.
    QCOMPARE(PixelHash(*aa, 1), QByteArray("2aace8b01a1120ed3aa5ccf5f689d5cccaa770e3312a3d0bb2d0e418be9c20b0"));
}

void TestWindowLook::weekPagesAsBefore_data()
{
    QTest::addColumn<int>("week");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QByteArray>("pixels");
    // The first answers of each question, each week at 1x and at 3x.
    const char *const before[2 * 24] = {
        "24803e979f01c90e77b2583b912fbf4cafd4bf917ca216a40ce6a752f5655881",
        "352c80e3825e203204afb575820c71011f17059de1274d1433028ddc0e6aa823",
        "4a6763197e44dfc1bc51c4f6058a508361a652633c8f75655d90992bb5474b12",
        "6739247014ba831001186232a3a9773c8deec12ceabd7c2d7d16f87de339bc88",
        "b0e5f721ae86a41b7d5373ba19fe061cc35c4cdd9e4e99c62f34767ff920aad7",
        "cdf22630f75bfd05b4d8fd69ff8be8c53631870be54581b4de205cb319cd4b68",
        "b2aaeaab71002f1df46d2d176d59528b32d74393338fbcc8b0f30be64ba8606c",
        "2ca8a6ef7bbd946e3757429e3ab81c0a7a5cbe9abeb4d74749d1409827675ec0",
        "01889108a84881d4f28c19eb15da2665b2facc616c3e2fd782baec2399dbccfc",
        "4c336a3ec23ed417d59b9969440a5b8cbdbc68141a125f07dbcf7ea23898fedb",
        "bb2fc232b1521d17136df9b1bc1ff8b4349136734e015ed23f9007e561883080",
        "0574526d66bad33a4d32991e4dccf6d7839b817ec93e356eff57fa10d095d560",
        "64dcda95ca53e8734070f8ec14660f2347e610682eb7b28677a9d52bbfac8b26",
        "e2718aebb1841d92ce105f7c757b308099197ca838d747837fd43d7400255199",
        "dec90e6253a6fab296b127047471443bde2edd17fd8082567b5a01093183b7a6",
        "ed21775ebea6b3b1fa980b2a700a7ad3d19f54834dc939a0fafeb7cce670a921",
        "68bf4357b6b86f6c537e5e2c76a29db0de6ae7fe2b5c9fe3449fef65ca87130a",
        "4eef5f729dd9b11ca01fcc9abfd7bf3b259284bc649a7f486fad58736441db87",
        "fa3926e67ffea7d79163bc11aadd86690f365c836dff0a7a86fa2419d948e628",
        "524c11def1984d1cfb50bc284822995c542eef4518f0827111c9f519bb98998d",
        "9c39899915c9e397e361c8c363b19fb23f8666ff0ebcd295e8d257d792405622",
        "41d9f3d71b4eaa07ce864a3378959a978d2f91ab6f100ff0fc6303897f409009",
        "0d51335ca44270b6f818b135fae06571d300bb3b5a00966424bfb941b5a6e2d0",
        "1277651eae7ab3b29c6c65ef1dfbaab698182f151dcc7b3c737ae33a4ea2e80a",
        "858ecc5eb028f5ba7497bf3638a0326d3c5963159b6d23c296f50f41c408d6dc",
        "d9628e370e86d1d92b81e8db662efdb96f055305380a913ea145d264589618c0",
        "72d1ac54c461ce37939ec72efced9e78a35c1f03e6ac857b43f6c9b5f663f7e2",
        "3d5e38cebe9ea8769d6d8007a5c0a1c0634333446f9e7272f7ffbb31c1ecec9d",
        "4741894b4a86e93fcbe4ce5c6725b5c0a3ee82e1f992faa6f6e9aa26ad0060c1",
        "a953ea41325bd483a995cfd4e50eb25426533082be5cf43afa9d7fbdff4a9779",
        "c85acf14a201a1adc33f6ef56a2024a1b6edd441d4ac44442e08d2aab9e680b5",
        "b54a5eee137cceb53033ccb2226e5eabc028265f7f284fb3fa5500a2291853b4",
        "54462f0c4a89c9a399b654b3cdaae59e40583089cec89f4039ec6329aab84833",
        "b4cc07eeb41921701bd0480832d10c32bfa30dfc01bbebd86688da7d25baf29f",
        "a1654fe00806b96d9a4f2861129dda439e9c19a11e32ba924923eb4403326029",
        "96913d8c7a038a4c4dda4e3b250ef24205813b47b127d8c5ca93d52f14872ab3",
        "7450bcaf11809d2aa2a7456b27a9cbd446f13f8fe65c7b1bb2522bfd684bed92",
        "f96d48c0971941ca72ff6cf58bbf1d43de369106d71e6e3a4e095c8eb23e81e0",
        "6d16cc981ee6b797a2405ce0198036c2c0208ba7e8dd25f534e7662cbf2fe5f1",
        "b560ee39cf659da18435776ef52b067ce5adfa5cadce475267ea2e15c951627a",
        "53838b5ed2136a03bb5653ced76b63c459163c218c21622d82be62d7d052d6d2",
        "20c66fa29e05abdd9cea65124eb1476f138978de96a9fcefd7d9784e3adc8771",
        "415e612a7f6a6a65dedd6385ef98d80149c88d9540bdc9766c28db027a1e563c",
        "021578128114c8c23b586799b527d3b58c0f1c8e27a98708643610f6c70a61b6",
        "5f65e7e35f25b709a0db92439989352a8519d50758de089bcf80e5d14affc283",
        "cbdbb8eae84e1e60ca27da9d092b4eaafad3178dfee850914aa0fd5754c806ee",
        "a266273be764c9286db05c739d1f7dcbd080d59979e7f90166bba916eb69b195",
        "26e11f5fb8a8356258aa9d70791fa9c495e5d038fc9e08752571080b5d20e4b8",
    };
    // The table holds two hashes a week, 1x before 3x, and the order of its lines is what ties a
    // hash to its week.
    for (int week = 1; week <= 24; ++week) {
        for (const qreal ratio : {1.0, 3.0}) {
            // Week 1 at 1x reads entry 0, week 1 at 3x entry 1, and week 24 at 3x entry 2 * 23 + 1
            // = 47, the last.
            const std::size_t row = 2 * std::size_t(week - 1) + (ratio > 1 ? 1 : 0);
            QTest::addRow("week %d at %gx", week, ratio) << week << ratio << QByteArray(before[row]);
        }
    }
}

void TestWindowLook::weekPagesAsBefore()
{
    QFETCH(int, week);
    QFETCH(qreal, ratio);
    QFETCH(QByteArray, pixels);
    // Built on demand and not in a set-up step, so a row also works when it is run by itself, and
    // the answers are clicked only once for all rows.
    if (!m_results) {
        m_results = ShownMainWindow();
        QVERIFY(m_results);
        m_results->MainTabStrip->SelectTab(QuestionnaireTab);
        for (int a : FirstAnswers)
            QTest::mouseClick(m_results->QuestionButtons[a], Qt::LeftButton);
        ComputeAndOpenResults(*m_results);
        // A check that fails inside a called function returns from that function only. This stops
        // the row here as well, before pixels of a half-prepared window are compared.
        QVERIFY(!QTest::currentTestFailed());
    }
    // Rows run in ascending order of weeks, so this pages one week on or, for the second ratio of
    // a week, not at all. A row run alone pages from whichever week the results opened on.
    ShowWeek(*m_results, week);
    QCOMPARE(PixelHash(*m_results, ratio), pixels);
}

QTEST_MAIN(TestWindowLook)
#include "tst_window_look.moc"
