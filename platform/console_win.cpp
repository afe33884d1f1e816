#include "platform/console.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>

namespace {

bool Usable(HANDLE handle)
{
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// A windowed program has standard handles only where its starter redirected them. Without
// them the text goes to the starter's console, if it has one; redirected handles stay.
HANDLE StandardHandle(DWORD which)
{
    static const bool attached = [] {
        const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
        const HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
        if (Usable(out) && Usable(err))
            return false;
        const bool ok = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
        if (ok && Usable(out))
            SetStdHandle(STD_OUTPUT_HANDLE, out);
        if (ok && Usable(err))
            SetStdHandle(STD_ERROR_HANDLE, err);
        return ok;
    }();
    Q_UNUSED(attached);
    return GetStdHandle(which);
}

SystemError Write(DWORD which, const QString &text)
{
    const HANDLE handle = StandardHandle(which);
    if (!Usable(handle))
        return {SystemReason::NotOpen, 0};
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode)) {
        // A console shows UTF-16 as it is, whatever its code page.
        const auto *chars = reinterpret_cast<const wchar_t *>(text.utf16());
        qsizetype left = text.size();
        while (left > 0) {
            DWORD written = 0;
            const DWORD chunk = DWORD(std::min<qsizetype>(left, 8192));
            if (!WriteConsoleW(handle, chars, chunk, &written, nullptr))
                return SystemErrorOfCode(int(GetLastError()));
            if (written == 0)
                return {SystemReason::Other, 0};
            chars += written;
            left -= written;
        }
        return {};
    }
    // A file or a pipe gets the same UTF-8 bytes as elsewhere; WriteFile keeps no buffer of
    // the program's, so nothing is left to flush.
    const QByteArray utf8 = text.toUtf8();
    return WriteToSystemHandle(reinterpret_cast<qintptr>(handle), utf8.constData(), utf8.size());
}

}

QList<CommandArgument> CommandLineArguments(int, char **)
{
    // main's argv holds the arguments in the ANSI code page, which loses what it lacks; the
    // UTF-16 ones name every file exactly.
    QList<CommandArgument> arguments;
    int count = 0;
    if (LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i) {
            const QString text = QString::fromWCharArray(wide[i]);
            arguments.append({text.toUtf8(), text, true});
        }
        LocalFree(wide);
    }
    return arguments;
}

SystemError WriteStandardOutput(const QString &text)
{
    return Write(STD_OUTPUT_HANDLE, text);
}

void WriteStandardError(const QString &text)
{
    Write(STD_ERROR_HANDLE, text);
}
