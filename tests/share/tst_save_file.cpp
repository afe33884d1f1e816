/*
 * Checks that SaveFileCompletely either puts the whole new content under a name or leaves the
 * folder as it was, and that each failure gets its German and English sentence. The save tests
 * share one pattern: prepare the folder, save through a small writer callback, then look at the
 * SaveResult, the folder and the files. Each data row gets a fresh temporary folder from init, so
 * no row sees another's files. The sentences are tested apart from any file, on SaveResult values
 * built by hand.
 */
#include "share/save_file.h"
#include "tests/nonregular_files.h"
#include "tests/test_helpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

// Declared as meta types so that these can be columns of test data, which Qt Test stores and
// fetches by type.
Q_DECLARE_METATYPE(SaveProblem)
Q_DECLARE_METATYPE(SystemReason)
Q_DECLARE_METATYPE(SaveResult)

namespace {

// Names everything in the folder. QDir leaves out dot files, pipes, devices and broken links
// unless Hidden and System are given, and a leftover of those kinds would then be missed.
QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The marker text keeps a file that can't be opened from looking like one that is merely empty.
QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The ways a save can fail once the file is open: the callback returns false by itself, the device
// fills up amid large writes, or it fails on one small write that is still buffered when the
// callback returns.
enum class Writer { GivesUp, FailsWhileWriting, FailsInFinalFlush };

} // namespace

// Stands outside the unnamed namespace because the macro specialises one of Qt's own templates.
Q_DECLARE_METATYPE(Writer)

// Complete or nothing, for every file the program writes, and the reasons it gives.
class TestSaveFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void reasons_data();
    void reasons();
    void failingWriterLeavesOldFile_data();
    void failingWriterLeavesOldFile();
    void specialFilesStayAsTheyAre_data();
    void specialFilesStayAsTheyAre();
    void symbolicLinkIsFollowed_data();
    void symbolicLinkIsFollowed();
    void missingFolderIsNamed();
    void systemRefusalsHaveTheirReason_data();
    void systemRefusalsHaveTheirReason();

private:
    // Held by pointer so that init can exchange the folder; a QTemporaryDir itself can't be
    // assigned.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// The new folder is made before the pointer lets go of the old one, which QTemporaryDir then
// deletes with its contents.
void TestSaveFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestSaveFile::reasons_data()
{
    QTest::addColumn<SaveResult>("result");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    // Takes the raw number the system reports and lets SystemErrorOfCode find the reason, so these
    // rows test that mapping and the wording together.
    const auto system = [](int code) { return SaveResult{SaveProblem::System, SystemErrorOfCode(code)}; };
#ifdef Q_OS_WIN
    // Windows' own error codes, which are no errno values.
    QTest::newRow("ERROR_DISK_FULL") << system(112) << "Auf dem Datenträger ist kein Platz mehr."
                                     << "no space left on the device";
    QTest::newRow("ERROR_ACCESS_DENIED") << system(5) << "Die Berechtigung zum Schreiben fehlt."
                                         << "permission denied";
    QTest::newRow("ERROR_PATH_NOT_FOUND") << system(3) << "Den Ordner gibt es nicht."
                                          << "the folder does not exist";
    QTest::newRow("ERROR_WRITE_PROTECT") << system(19) << "Der Datenträger ist schreibgeschützt."
                                         << "read-only file system";
    // Read as a Linux errno, 21 would be EISDIR, and in the same way 1 is EPERM, 13 EACCES and 30
    // EROFS. These rows make sure that Windows codes aren't given the sentences of those errno
    // values.
    QTest::newRow("ERROR_NOT_READY, no folder") << system(21) << "Das Laufwerk ist nicht bereit."
                                                << "the drive is not ready";
    QTest::newRow("ERROR_INVALID_FUNCTION, no permission") << system(1) << "Das System meldet den Fehler Nummer 1."
                                                           << "system error 1";
    QTest::newRow("ERROR_INVALID_DATA, no permission") << system(13) << "Das System meldet den Fehler Nummer 13."
                                                       << "system error 13";
    QTest::newRow("ERROR_READ_FAULT, not read-only")
        << system(30) << "Der Datenträger meldet einen Fehler beim Lesen oder Schreiben."
        << "the device reports an input/output error";
    QTest::newRow("ERROR_SHARING_VIOLATION") << system(32) << "Die Datei oder das Gerät wird gerade benutzt."
                                             << "the file or device is in use";
    QTest::newRow("ERROR_FILENAME_EXCED_RANGE") << system(206) << "Der Name ist zu lang."
                                                << "the name is too long";
    QTest::newRow("ERROR_INVALID_NAME") << system(123) << "Dieser Name ist hier nicht erlaubt."
                                        << "the name is not allowed here";
    QTest::newRow("ERROR_CANT_RESOLVE_FILENAME")
        << system(1921) << "Die symbolischen Verknüpfungen führen im Kreis oder zu tief."
        << "the symbolic links go round in a circle or too deep";
    QTest::newRow("ERROR_TOO_MANY_OPEN_FILES") << system(4) << "Es sind zu viele Dateien geöffnet."
                                               << "too many open files";
    QTest::newRow("ERROR_DISK_QUOTA_EXCEEDED")
        << system(1295) << "Dein Speicherplatz auf dem Datenträger ist aufgebraucht."
        << "the disk quota is used up";
    QTest::newRow("an error without words") << system(1234) << "Das System meldet den Fehler Nummer 1234."
                                            << "system error 1234";
#else
    QTest::newRow("ENOSPC") << system(ENOSPC) << "Auf dem Datenträger ist kein Platz mehr."
                            << "no space left on the device";
    QTest::newRow("EACCES") << system(EACCES) << "Die Berechtigung zum Schreiben fehlt."
                            << "permission denied";
    QTest::newRow("EPERM") << system(EPERM) << "Die Berechtigung zum Schreiben fehlt."
                           << "permission denied";
    // A file about to be made can't itself be what is missing, so ENOENT is put down to the
    // folder.
    QTest::newRow("ENOENT") << system(ENOENT) << "Den Ordner gibt es nicht."
                            << "the folder does not exist";
    QTest::newRow("EROFS") << system(EROFS) << "Der Datenträger ist schreibgeschützt."
                           << "read-only file system";
    QTest::newRow("EISDIR") << system(EISDIR) << "Unter diesem Namen steht ein Ordner."
                            << "is a folder";
    QTest::newRow("ELOOP") << system(ELOOP) << "Die symbolischen Verknüpfungen führen im Kreis oder zu tief."
                           << "the symbolic links go round in a circle or too deep";
    QTest::newRow("ENAMETOOLONG") << system(ENAMETOOLONG) << "Der Name ist zu lang."
                                  << "the name is too long";
    QTest::newRow("EINVAL") << system(EINVAL) << "Dieser Name ist hier nicht erlaubt."
                            << "the name is not allowed here";
    QTest::newRow("EIO") << system(EIO) << "Der Datenträger meldet einen Fehler beim Lesen oder Schreiben."
                         << "the device reports an input/output error";
    QTest::newRow("EDQUOT") << system(EDQUOT) << "Dein Speicherplatz auf dem Datenträger ist aufgebraucht."
                            << "the disk quota is used up";
    QTest::newRow("EMFILE") << system(EMFILE) << "Es sind zu viele Dateien geöffnet."
                            << "too many open files";
    QTest::newRow("ETXTBSY") << system(ETXTBSY) << "Die Datei ist ein Programm, das gerade läuft."
                             << "the file is a program that is running";
    QTest::newRow("EBUSY") << system(EBUSY) << "Die Datei oder das Gerät wird gerade benutzt."
                           << "the file or device is in use";
    QTest::newRow("ENOTDIR") << system(ENOTDIR) << "Ein Teil des Pfades ist kein Ordner."
                             << "a part of the path is not a folder";
    QTest::newRow("EFBIG") << system(EFBIG) << "Die Datei ist zu groß für den Datenträger."
                           << "the file is too large for the file system";
    // EXDEV has no sentence of its own and falls back to the number. The number comes from the
    // constant, so the row doesn't depend on its value on this system.
    QTest::newRow("an error without words")
        << system(EXDEV) << QStringLiteral("Das System meldet den Fehler Nummer %1.").arg(EXDEV)
        << QStringLiteral("system error %1").arg(EXDEV);
#endif
    // With code 0 there is no number worth showing, so the general sentence takes the place of the
    // numbered one.
    QTest::newRow("a failure without a number")
        << SaveResult{SaveProblem::System, {SystemReason::Other, 0}} << "Beim Schreiben ist ein Fehler aufgetreten."
        << "write error";
    // Code 2 is ENOENT, which by itself would be told as a missing folder. The reason beside it
    // decides the words, not the code.
    QTest::newRow("a folder that is there takes no file")
        << SaveResult{SaveProblem::System, {SystemReason::CannotCreate, 2}}
        << "In diesem Ordner lässt sich keine Datei anlegen."
        << "no file can be made in this folder";
    QTest::newRow("not a regular file") << SaveResult{SaveProblem::NotRegularFile, {}}
                                        << "Unter diesem Namen steht keine gewöhnliche Datei."
                                        << "not a regular file";
    // The writer knows best why it stopped, so the caller's text is passed through as it is, in
    // both languages.
    QTest::newRow("the writer gave up") << SaveResult{SaveProblem::WriterGaveUp, {}} << "(writer)"
                                        << "(writer)";
    QTest::newRow("written") << SaveResult{} << ""
                             << "";
}

void TestSaveFile::reasons()
{
    QFETCH(SaveResult, result);
    QFETCH(QString, german);
    QFETCH(QString, english);
    QCOMPARE(GermanSaveReason(result, QStringLiteral("(writer)")), german);
    QCOMPARE(EnglishSaveReason(result, QStringLiteral("(writer)")), english);
}

void TestSaveFile::failingWriterLeavesOldFile_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<SaveProblem>("problem");
    QTest::addColumn<SystemReason>("reason");
    // Three kinds of failure, each with and without an old file, make six rows. Without one, the
    // folder has to stay empty.
    for (const bool old : {true, false}) {
        const char *onto = old ? "over an old file" : "under a new name";
        QTest::addRow("gives up without a device error, %s", onto)
            << Writer::GivesUp << old << SaveProblem::WriterGaveUp << SystemReason::None;
        QTest::addRow("device full while writing, %s", onto)
            << Writer::FailsWhileWriting << old << SaveProblem::System << SystemReason::NoSpace;
        // A writer's last and only write, which a buffer would hold back until the end.
        QTest::addRow("device full in the last write only, %s", onto)
            << Writer::FailsInFinalFlush << old << SaveProblem::System << SystemReason::NoSpace;
    }
}

// The save gets a writer that fails in the chosen way. Afterwards the result must tell a writer's
// refusal from a device error, and the folder must look as before.
void TestSaveFile::failingWriterLeavesOldFile()
{
    QFETCH(Writer, writer);
    QFETCH(bool, oldFile);
    QFETCH(SaveProblem, problem);
    QFETCH(SystemReason, reason);
    const QString path = m_dir->filePath(QStringLiteral("Horoskop.pdf"));
    const QByteArray old = "%PDF-1.4 das alte Horoskop\n";
    if (oldFile) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    // Taken after the old file is made, so it holds either that one name or nothing.
    const QStringList before = Entries(m_dir->path());
    // Turns false when the writes can't be made to fail on this system. Only the callback has the
    // open file, so this isn't known until the save has run.
    bool failing = true;
    const SaveResult result = SaveFileCompletely(path, [&](QIODevice &file) {
        switch (writer) {
        case Writer::GivesUp:
            // Data is already written when the writer gives up, and it must not be left behind
            // under any name.
            file.write(QByteArray(100000, 'a'));
            return false;
        case Writer::FailsWhileWriting:
            // Like a PDF writer, it writes on and does not look.
            file.write("%PDF-1.4\n");
            // The cast requires that SaveFileCompletely hands its callback a NewSystemFile; a
            // change of that class has to be followed here. From this call on, writes through the
            // handle fail.
            failing = FailFurtherWrites(static_cast<NewSystemFile &>(file).Handle());
            file.write(QByteArray(100000, 'b'));
            file.write(QByteArray(100000, 'c'));
            // Claims success although its writes failed, so the save has to find the error in the
            // file and not in the callback's answer.
            return true;
        case Writer::FailsInFinalFlush:
            // So little that it still waits in Qt's buffer when the writer is done.
            failing = FailFurtherWrites(static_cast<NewSystemFile &>(file).Handle());
            // The return value of this write is ignored on purpose: with the data still buffered,
            // the error comes up only when the buffer is written out.
            file.write("%PDF-1.4\n%%EOF\n");
            return true;
        }
        // The cases above all return; this gives the callback a value for the compiler's sake.
        return true;
    });
    // Without the arranged failure the save may well have succeeded, and the comparisons below
    // would then mean nothing.
    if (!failing)
        QSKIP("writes can't be made to fail with the system's ENOSPC here (no /dev/full)");
    QCOMPARE(result.Problem, problem);
    QCOMPARE(result.Reason(), reason);
    // The number must be that of the failed write itself, not of a later step that ran while the
    // save was being undone.
    if (reason == SystemReason::NoSpace)
        QCOMPARE(result.Error.Code, ENOSPC);
    // Equal listings rule out a leftover temporary file as well as a half-written file under the
    // new name.
    QCOMPARE(Entries(m_dir->path()), before);
    if (oldFile)
        QCOMPARE(Contents(path), old);
}

void TestSaveFile::specialFilesStayAsTheyAre_data()
{
    QTest::addColumn<QString>("make");
    QTest::addColumn<SaveProblem>("problem");
    QTest::newRow("folder") << "mkdir" << SaveProblem::Folder;
    QTest::newRow("named pipe") << "mkfifo" << SaveProblem::NotRegularFile;
    // The file behind the link decides: a save that looked only at the link would miss the pipe.
    QTest::newRow("link to a named pipe") << "ln-fifo" << SaveProblem::NotRegularFile;
    QTest::newRow("character device") << "mknod" << SaveProblem::NotRegularFile;
}

// Puts something other than a regular file under the name and expects the save to refuse it. Where
// the file system or the user's rights don't allow such a file, the row is skipped.
void TestSaveFile::specialFilesStayAsTheyAre()
{
    QFETCH(QString, make);
    QFETCH(SaveProblem, problem);
    const QString path = m_dir->filePath(QStringLiteral("Horoskop.pdf"));
    if (make == QLatin1String("mkdir")) {
        QVERIFY(QDir().mkdir(path));
    } else if (make == QLatin1String("mkfifo")) {
        if (!MakeNamedPipe(path))
            QSKIP("no named pipes in this file system");
    } else if (make == QLatin1String("ln-fifo")) {
        const QString fifo = m_dir->filePath(QStringLiteral("pipe"));
        if (!MakeNamedPipe(fifo))
            QSKIP("no named pipes in this file system");
        QVERIFY(QFile::link(fifo, path));
    } else if (!MakeNullDevice(path)) {
        QSKIP("making a device node needs root");
    }
    const QStringList before = Entries(m_dir->path());
    const QFileInfo was(path);
    // The refusal has to come before the writer is called. Merely opening a pipe for writing can
    // wait for a reader that isn't there.
    bool called = false;
    const SaveResult result = SaveFileCompletely(path, [&called](QIODevice &file) {
        called = true;
        return file.write("neu") == 3;
    });
    QCOMPARE(result.Problem, problem);
    QVERIFY(!called);
    QCOMPARE(Entries(m_dir->path()), before);
    const QFileInfo now(path);
    QCOMPARE(now.isSymLink(), was.isSymLink());
    QCOMPARE(now.isDir(), was.isDir());
    // isFile and exists both follow links, so for the linked pipe they look at the pipe itself. A
    // regular file put in its place would fail the first, a removed pipe the second.
    QVERIFY(!now.isFile());
    QVERIFY(now.exists());
}

void TestSaveFile::symbolicLinkIsFollowed_data()
{
    QTest::addColumn<QStringList>("links"); // each links to the next; the last names the file
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("a link to a file") << QStringList{"link.pdf", "ziel.pdf"} << true;
    QTest::newRow("a link to a link to a file") << QStringList{"link.pdf", "mitte.pdf", "ziel.pdf"} << true;
    QTest::newRow("a link to a file not yet there") << QStringList{"link.pdf", "ziel.pdf"} << false;
    // The target is relative to the folder that holds the link, so it leads into the subfolder
    // "unter" made by the test.
    QTest::newRow("a link into a subfolder") << QStringList{"link.pdf", "unter/ziel.pdf"} << true;
}

// Saves to the first link and expects the new content in the last file of the chain. A save that
// simply replaced the given name would turn the link into a file and leave the old content in the
// target.
void TestSaveFile::symbolicLinkIsFollowed()
{
    QFETCH(QStringList, links);
    QFETCH(bool, fileExists);
    if (OnWindows())
        QSKIP("QFile::link makes a shortcut (.lnk) on Windows, no symbolic link");
    const QDir dir(m_dir->path());
    QVERIFY(dir.mkpath(QStringLiteral("unter")));
    const QString target = dir.filePath(links.constLast());
    if (fileExists) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("alt") == 3);
    }
    // Relative links, as a user makes them with ln -s.
    for (qsizetype i = 0; i + 1 < links.size(); ++i)
        QVERIFY(QFile::link(QFileInfo(links[i + 1]).filePath(), dir.filePath(links[i])));
    const SaveResult result =
        SaveFileCompletely(dir.filePath(links.constFirst()), [](QIODevice &file) { return file.write("neu") == 3; });
    QCOMPARE(result.Problem, SaveProblem::None);
    QCOMPARE(Contents(target), QByteArray("neu"));
    // The target must still be the real end of the chain, not another link put in its place.
    QVERIFY(!QFileInfo(target).isSymLink());
    for (qsizetype i = 0; i + 1 < links.size(); ++i) {
        QVERIFY2(QFileInfo(dir.filePath(links[i])).isSymLink(), qPrintable(links[i]));
        // symLinkTarget gives an absolute path even for a relative link, hence the full path on
        // the expected side.
        QCOMPARE(QFileInfo(dir.filePath(links[i])).symLinkTarget(), dir.filePath(links[i + 1]));
    }
}

void TestSaveFile::missingFolderIsNamed()
{
    const QString path = m_dir->filePath(QStringLiteral("fehlt/Horoskop.pdf"));
    const SaveResult result = SaveFileCompletely(path, [](QIODevice &file) { return file.write("neu") == 3; });
    QCOMPARE(result.Reason(), SystemReason::NoFolder);
    // The missing folder must not be made along the way, so nothing at all may appear.
    QVERIFY(Entries(m_dir->path()).isEmpty());
}

void TestSaveFile::systemRefusalsHaveTheirReason_data()
{
    QTest::addColumn<QString>("name"); // inside the test's folder, which holds "datei" and "kreis"
    QTest::addColumn<SystemReason>("reason");
    // 300 letters and the ending make 304, more than the 255 that common file systems allow for
    // one name.
    QTest::newRow("a name too long") << QString(300, u'n') + QStringLiteral(".pdf") << SystemReason::NameTooLong;
    if (OnWindows())
        return;
    // This row and the next need the link "kreis", which the test doesn't make on Windows.
    QTest::newRow("a link to itself") << "kreis" << SystemReason::LinkLoop;
    QTest::newRow("through a link to itself") << "kreis/h.pdf" << SystemReason::LinkLoop;
    // "datei" is a regular file, so a path can't lead on through it.
    QTest::newRow("through a file") << "datei/h.pdf" << SystemReason::NotAFolder;
}

void TestSaveFile::systemRefusalsHaveTheirReason()
{
    QFETCH(QString, name);
    QFETCH(SystemReason, reason);
    const QDir dir(m_dir->path());
    QFile file(dir.filePath(QStringLiteral("datei")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("alt") == 3);
    file.close();
    // The link's target is its own name, so following it never arrives at a file.
    if (!OnWindows())
        QVERIFY(QFile::link(QStringLiteral("kreis"), dir.filePath(QStringLiteral("kreis"))));
    const QStringList before = Entries(m_dir->path());
    const SaveResult result =
        SaveFileCompletely(dir.filePath(name), [](QIODevice &out) { return out.write("neu") == 3; });
    QCOMPARE(result.Problem, SaveProblem::System);
    QCOMPARE(result.Reason(), reason);
    // The number may be missing only for a link loop; the other refusals must carry the system's
    // own code.
    QVERIFY(result.Error.Code != 0 || reason == SystemReason::LinkLoop);
    QCOMPARE(Entries(m_dir->path()), before);
    // The file that stood in the way of the path must not have been replaced or emptied.
    QCOMPARE(Contents(dir.filePath(QStringLiteral("datei"))), QByteArray("alt"));
}

// A core application is enough, as nothing here draws or needs fonts.
QTEST_GUILESS_MAIN(TestSaveFile)
#include "tst_save_file.moc"
