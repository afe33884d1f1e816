#include "platform/font_engine.h"

#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QFontInfo>
#include <QtGlobal>

void ChooseFontEngine()
{
    // The default engines (GDI, DirectWrite) lay text out as the system's own Tahoma says,
    // and do not see a Tahoma that is not installed; FreeType renders the faces the program
    // loads itself exactly as on Linux, and an installed Tahoma too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("windows:fontengine=freetype"));
}

void StandInForMissingSystemFonts(const QString &family)
{
    // FreeType knows only the fonts that the registry lists with a file; the system's
    // message and menu font may be none of them (Wine's "MS Shell Dlg"). The theme gives these classes fonts of
    // their own, so each is checked, the default first. A process without widgets (the
    // terminal's PDF) has none of them.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    static const char *const classes[] = {
        nullptr,        "QMenu",     "QMenuBar",    "QMessageBox",       "QLabel",      "QTipLabel", "QPushButton",
        "QRadioButton", "QCheckBox", "QToolButton", "QAbstractItemView", "QHeaderView", "QStatusBar"};
    for (const char *className : classes) {
        QFont font = QApplication::font(className);
        // The database claims the system's family even when it has no face for it, so
        // what counts is the face a request gets.
        if (QFontInfo(font).family().compare(font.family(), Qt::CaseInsensitive) == 0)
            continue;
        font.setFamilies({family});
        QApplication::setFont(font, className);
    }
}
