#include "app/main_window.h"
#include "app/results_sharing.h"
#include "shown_main_window.h"
#include "tests/test_helpers.h"

#include <QApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A home folder of the test's own, made before Qt reads where the user's folders are.
QTemporaryDir *FreshHome()
{
    static QTemporaryDir dir;
    return &dir;
}

QString Home()
{
    return FreshHome()->filePath(QStringLiteral("home"));
}

// Every file and folder below `root`, hidden ones included, as paths relative to it.
QStringList EverythingBelow(const QString &root)
{
    QStringList found;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(root).relativeFilePath(it.next());
    found.sort();
    return found;
}

// The user's part of the registry on Windows; empty elsewhere.
QStringList UserRegistry()
{
    if (!OnWindows())
        return {};
    return QSettings(QStringLiteral("HKEY_CURRENT_USER\\Software"), QSettings::NativeFormat).allKeys();
}

} // namespace

// A user's whole journey with the real save dialogs, a picture and a PDF saved, writes the
// two files asked for and nothing else: no history of the dialogs, no settings, no cache.
class TestNothingWritten : public QObject
{
    Q_OBJECT

private slots:
    void init() { QTest::failOnWarning(AnyWarningButPopupNotes()); }
    void onlyTheSavedFilesAppear();

private:
    void saveThroughTheDialog(Taa &aa, const QKeySequence &keys);
};

void TestNothingWritten::saveThroughTheDialog(Taa &aa, const QKeySequence &keys)
{
    QTest::keySequence(&aa, keys);
    QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
    auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
    // The suggested name stands; Return saves it where the dialog suggests.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!dialog->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &aa);
}

void TestNothingWritten::onlyTheSavedFilesAppear()
{
    QVERIFY(FreshHome()->isValid());
    // Windows takes the user's folders from the system, not from the environment: there
    // the registry is looked at, and the folder saved into.
    if (!OnWindows())
        QCOMPARE(QDir::homePath(), Home());
    const QStringList registry = UserRegistry();
    std::unique_ptr<Taa> aa = ShownMainWindow();
    QVERIFY(aa);
    // Where the dialogs start: the fresh home, which is the fallback for missing pictures
    // and documents folders too (on Windows the user's own folders are elsewhere).
    aa->Sharing->StandardFolder = [](QStandardPaths::StandardLocation) { return Home(); };
    for (int answer : {3, 12, 16, 25, 40})
        aa->QuestionButtons[std::size_t(answer)]->click();
    ComputeAndOpenResults(*aa);
    QTest::keyClick(aa.get(), Qt::Key_Right);

    saveThroughTheDialog(*aa, QKeySequence(Qt::CTRL | Qt::Key_S));
    saveThroughTheDialog(*aa, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    aa.reset();
    QCoreApplication::processEvents();

    QCOMPARE(EverythingBelow(Home()),
             QStringList({QStringLiteral("Gruselomat-Horoskop.pdf"), QStringLiteral("Gruselomat-Woche-2.png")}));
    QVERIFY(QFileInfo(Home() + QStringLiteral("/Gruselomat-Woche-2.png")).size() > 0);
    QVERIFY(QFileInfo(Home() + QStringLiteral("/Gruselomat-Horoskop.pdf")).size() > 0);
    QCOMPARE(UserRegistry(), registry);
}

int main(int argc, char **argv)
{
    // Before Qt starts: the home folder and the folders XDG names, all fresh and empty; the
    // runtime folder lies apart, as the system's does.
    QTemporaryDir &fresh = *FreshHome();
    if (!fresh.isValid() || !QDir(fresh.path()).mkpath(QStringLiteral("home"))
        || !QDir(fresh.path()).mkpath(QStringLiteral("runtime")))
        return 1;
    QFile::setPermissions(fresh.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray home = QFile::encodeName(Home());
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_STATE_HOME", home + "/.local/state");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(fresh.filePath(QStringLiteral("runtime"))));
    QApplication app(argc, argv);
    TestNothingWritten test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nothing_written.moc"
