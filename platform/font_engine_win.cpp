#include "platform/font_engine.h"

#include <QByteArray>
#include <QtGlobal>

void ChooseFontEngine()
{
    // The default engines (GDI, DirectWrite) lay text out as the system's own Tahoma says,
    // and do not see a Tahoma that is not installed; FreeType renders the faces the program
    // loads itself exactly as on Linux, and an installed Tahoma too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("windows:fontengine=freetype"));
}
