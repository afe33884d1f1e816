#include "platform/font_engine.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QtGlobal>

// Measured under Wine with the compiled-in faces and with an installed Tahoma: GDI hints
// 13 px text 6 % wider (the second tab 77 px instead of 93), DirectWrite 3 px wider per tab
// caption and draws no thickened bold; FreeType with vertical hinting gives Linux's widths.
void ChooseFontEngine()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (const QByteArray chosen = PlatformWithFontEngine(platform); chosen != platform)
        qputenv("QT_QPA_PLATFORM", chosen);
}

QByteArray PlatformWithFontEngine(const QByteArray &platform)
{
    if (platform.isEmpty())
        return QByteArrayLiteral("windows:fontengine=freetype");
    const bool windows = platform == "windows" || platform.startsWith("windows:");
    if (!windows || platform.contains("fontengine="))
        return platform;
    return platform + (platform.contains(':') ? "," : ":") + "fontengine=freetype";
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
