#include "platform/error_guard.h"
#include "platform/program_fonts.h"

#include <QWidget>

int main(int argc, char **argv)
{
    GuardedApplication app(argc, argv);
    LoadProgramFonts();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Gruselomat   (Version 8)"));
    window.setFixedSize(790, 650);
    window.show();
    return app.exec();
}
