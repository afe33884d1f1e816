#include "app/main_window.h"
#include "content/content_tables.h"
#include "platform/error_guard.h"
#include "platform/program_fonts.h"

#include <QDateTime>

int main(int argc, char **argv)
{
    // The program reads no command line: Qt sees only the program name.
    int qtArgc = argc > 0 ? 1 : 0;
    GuardedApplication app(qtArgc, argv);
    LoadProgramFonts();
    const auto seed = quint32(QDateTime::currentMSecsSinceEpoch());
    const std::unique_ptr<Taa> aa = Taa::Create(ContentTables::BuiltIn(), seed);
    if (!aa)
        return 0;
    aa->show();
    return app.exec();
}
