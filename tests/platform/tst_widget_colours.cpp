/*
 * Checks that a text colour set on a label is still in force once the widget around it is
 * disabled. Each row sets one colour, reads it back, disables the parent page and reads it again,
 * both through TextColour and straight from the palette.
 */
#include "platform/widget_colours.h"
#include "tests/test_helpers.h"

#include <QLabel>
#include <QtTest>

class TestWidgetColours : public QObject
{
    Q_OBJECT

private slots:
    void init() { FailOnAnyWarning(); }

    void textColourHoldsWhileDisabled_data();
    void textColourHoldsWhileDisabled();
};

void TestWidgetColours::textColourHoldsWhileDisabled_data()
{
    QTest::addColumn<TColor>("colour");
    QTest::newRow("yellow") << Colours::Yellow;
    QTest::newRow("aqua") << Colours::Aqua;
    QTest::newRow("lime") << Colours::Lime;
    QTest::newRow("orange") << Colours::Orange;
}

void TestWidgetColours::textColourHoldsWhileDisabled()
{
    QFETCH(TColor, colour);
    QWidget page;
    auto *label = new QLabel(QStringLiteral("x"), &page);
    SetTextColour(label, colour);
    QCOMPARE(TextColour(label), colour);
    // Disabling the page disables its child label too, which moves the label to the palette's
    // Disabled group, where styles usually grey the text.
    page.setEnabled(false);
    QCOMPARE(TextColour(label), colour);
    QCOMPARE(label->palette().color(QPalette::Disabled, label->foregroundRole()), ToQColor(colour));
}

QTEST_MAIN(TestWidgetColours)
#include "tst_widget_colours.moc"
