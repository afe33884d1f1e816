#include "platform/running_marker.h"

#include "project_identity.h"

#include <windows.h>

#include <string>

void MarkProgramRunning()
{
    // A named mutex that lives with the process; the installer and the uninstaller open it
    // by the same names. One in the session and one for every session, so that an installer
    // sees a copy that another user of the machine runs too. A failure only loses the warning.
    const std::wstring id(AppId, AppId + sizeof(AppId) - 1);
    for (const std::wstring &name : {L"Local\\" + id, L"Global\\" + id})
        CreateMutexW(nullptr, FALSE, name.c_str());
}
