/*
 * Turns system error codes into reasons and reasons into German or English sentences, and holds
 * the parts of NewSystemFile that are the same on Unix and Windows. LookUpSystemCode() searches
 * the table its caller hands in, while GermanReason() and EnglishReason() share one word table and
 * the same order of fallbacks. Bytes written to the device pass through writeData(), which
 * remembers the first failure. The destructor closes a file still open and removes one that was
 * not published.
 */
#include "util/system_file.h"

#include <QRandomGenerator>

namespace {

struct Words
{
    SystemReason Reason;
    const char *German;
    const char *English;
};

// None and Other have no row, so WordsOf() returns null for them. A reason added to the enum
// without a row here would be told by its number.
constexpr Words ReasonWords[] = {
    {SystemReason::NoSpace, "Auf dem Datenträger ist kein Platz mehr.", "no space left on the device"},
    {SystemReason::QuotaExceeded, "Dein Speicherplatz auf dem Datenträger ist aufgebraucht.",
     "the disk quota is used up"},
    {SystemReason::NoPermission, "Die Berechtigung zum Schreiben fehlt.", "permission denied"},
    {SystemReason::NoFolder, "Den Ordner gibt es nicht.", "the folder does not exist"},
    {SystemReason::NotAFolder, "Ein Teil des Pfades ist kein Ordner.", "a part of the path is not a folder"},
    {SystemReason::CannotCreate, "In diesem Ordner lässt sich keine Datei anlegen.",
     "no file can be made in this folder"},
    {SystemReason::ReadOnly, "Der Datenträger ist schreibgeschützt.", "read-only file system"},
    {SystemReason::Folder, "Unter diesem Namen steht ein Ordner.", "is a folder"},
    {SystemReason::LinkLoop, "Die symbolischen Verknüpfungen führen im Kreis oder zu tief.",
     "the symbolic links go round in a circle or too deep"},
    {SystemReason::NameTooLong, "Der Name ist zu lang.", "the name is too long"},
    {SystemReason::InvalidName, "Dieser Name ist hier nicht erlaubt.", "the name is not allowed here"},
    {SystemReason::DeviceError, "Der Datenträger meldet einen Fehler beim Lesen oder Schreiben.",
     "the device reports an input/output error"},
    {SystemReason::NotReady, "Das Laufwerk ist nicht bereit.", "the drive is not ready"},
    {SystemReason::TooManyOpenFiles, "Es sind zu viele Dateien geöffnet.", "too many open files"},
    {SystemReason::RunningProgram, "Die Datei ist ein Programm, das gerade läuft.",
     "the file is a program that is running"},
    {SystemReason::Busy, "Die Datei oder das Gerät wird gerade benutzt.", "the file or device is in use"},
    {SystemReason::TooLarge, "Die Datei ist zu groß für den Datenträger.", "the file is too large for the file system"},
    {SystemReason::NoMemory, "Der Arbeitsspeicher reicht nicht aus.", "out of memory"},
    {SystemReason::NotOpen, "Die Datei ist nicht geöffnet.", "it is not open"},
};

const Words *WordsOf(SystemReason reason)
{
    for (const Words &words : ReasonWords)
        if (words.Reason == reason)
            return &words;
    return nullptr;
}

} // namespace

SystemError LookUpSystemCode(int code, std::span<const SystemCodeReason> table)
{
    if (code == 0)
        return {};
    for (const SystemCodeReason &known : table)
        if (known.Code == code)
            return {known.Reason, code};
    // The code is kept, so that the message can still show its number.
    return {SystemReason::Other, code};
}

QString FreshNameSuffix()
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    // sizeof counts the closing NUL, so 1 is taken off: bounded(36) gives 0 to 35, the index of a
    // letter or digit.
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))]);
    return suffix;
}

QString GermanReason(const SystemError &error)
{
    if (!error.Failed())
        return QString();
    if (const Words *words = WordsOf(error.Reason))
        return QString::fromUtf8(words->German);
    // Other with code 0 comes from a write that took no bytes yet reported no error, so there is
    // no number to show.
    if (error.Code == 0)
        return QStringLiteral("Beim Schreiben ist ein Fehler aufgetreten.");
    return QStringLiteral("Das System meldet den Fehler Nummer %1.").arg(error.Code);
}

QString EnglishReason(const SystemError &error)
{
    if (!error.Failed())
        return QString();
    if (const Words *words = WordsOf(error.Reason))
        return QString::fromUtf8(words->English);
    if (error.Code == 0)
        return QStringLiteral("write error");
    return QStringLiteral("system error %1").arg(error.Code);
}

NewSystemFile::~NewSystemFile()
{
    // Close first: Windows refuses to delete a file held open without sharing. After
    // SyncAndClose() the first call does nothing, after a successful Publish() the second.
    CloseHandle();
    Remove();
}

qint64 NewSystemFile::readData(char *, qint64)
{
    return -1;
}

qint64 NewSystemFile::writeData(const char *data, qint64 length)
{
    // A later write that succeeded would leave the failed bytes missing in the middle of the file.
    if (m_writeFailure.Failed())
        return -1;
    // WriteToSystemHandle() writes everything or fails, so success reports the full length. After
    // a failure, part of the data may already be in the file.
    m_writeFailure = WriteToSystemHandle(m_handle, data, length);
    return m_writeFailure.Failed() ? -1 : length;
}
