#include "app/command_line.h"
#include "project_identity.h"

#include <QtTest>

#include <vector>

// Which command lines the program answers itself, and with which text.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void answer_data();
    void answer();
};

namespace {
enum class Reply { None, Help, Version };
}
Q_DECLARE_METATYPE(Reply)

void TestCommandLine::answer_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Reply>("reply");
    QTest::newRow("no arguments") << QStringList{} << Reply::None;
    QTest::newRow("--help") << QStringList{"--help"} << Reply::Help;
    QTest::newRow("-h") << QStringList{"-h"} << Reply::Help;
    QTest::newRow("--version") << QStringList{"--version"} << Reply::Version;
    QTest::newRow("help wins over version") << QStringList{"--version", "--help"} << Reply::Help;
    QTest::newRow("after an ignored argument") << QStringList{"foo", "--version"} << Reply::Version;
    QTest::newRow("unknown option ignored") << QStringList{"--fullscreen"} << Reply::None;
    QTest::newRow("Qt's own options ignored") << QStringList{"-platform", "xcb", "-style", "fusion"} << Reply::None;
    QTest::newRow("no prefix match") << QStringList{"--versions", "--he", "-help"} << Reply::None;
    QTest::newRow("empty argument") << QStringList{""} << Reply::None;
}

void TestCommandLine::answer()
{
    QFETCH(QStringList, arguments);
    QFETCH(Reply, reply);
    std::vector<QByteArray> storage{"gruselomat"};
    for (const QString &a : arguments)
        storage.push_back(a.toLocal8Bit());
    std::vector<const char *> argv;
    argv.reserve(storage.size());
    for (const QByteArray &a : storage)
        argv.push_back(a.constData());

    const std::optional<QString> answer = CommandLineAnswer(int(argv.size()), argv.data());

    switch (reply) {
    case Reply::None:
        QVERIFY(!answer);
        break;
    case Reply::Version:
        QVERIFY(answer);
        QCOMPARE(*answer, QStringLiteral("Gruselomat %1\n").arg(QLatin1String(AppVersion)));
        break;
    case Reply::Help:
        QVERIFY(answer);
        QVERIFY(
            answer->startsWith(QStringLiteral("Usage: gruselomat [--help | --version]\n"
                                              "       gruselomat --horoscope A,B,C,D,E [--week N] [--pdf FILE]\n\n")));
        QVERIFY(answer->contains(QLatin1String("\n  Left, Down      previous week on the results page\n")));
        QVERIFY(answer->contains(QLatin1String("\n  Ctrl+Q          quit\n")));
        QVERIFY(answer->contains(QLatin1String("\"[X] Programm-Ende\"")));
        QVERIFY(answer->contains(
            QStringLiteral("a right click, the Menu key or Shift+F10 opens a menu:\n"
                           "  Ctrl+C          copy the week shown, as text and HTML\n"
                           "  Ctrl+S          save the week shown as a PNG picture\n"
                           "  Ctrl+Shift+S    save the whole horoscope as a PDF, one week per A4 page\n"
                           "  Ctrl+P          print the whole horoscope\n")));
        QVERIFY(answer->contains(QLatin1String("\n  --week N        with --horoscope: only week N (1 to 24)\n")));
        QVERIFY(answer->contains(QLatin1String("exit status 2")));
        QVERIFY(
            answer->endsWith(QLatin1String("Without --horoscope, --week or --pdf, any other argument is ignored.\n")));
        break;
    }
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
