#include "platform/program_translations.h"
#include "tests/test_helpers.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Qt's own dialogs speak the window's German, though the user's locale is English here
// (the test runs with LC_ALL=C and an English default locale).
class TestProgramTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void qtDialogsSpeakGerman_data();
    void qtDialogsSpeakGerman();
    void numbersInQtWidgetsAreGerman();

private:
    QTemporaryDir m_emptyFolder;
};

namespace {
// The text a user reads on a dialog's widget: a label's text, a button's, a group's title.
QString ShownText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        return group->title();
    return QStringLiteral("(no text of its own)");
}

// The widget of the dialog that has the object name, or else the first button of the
// dialog's button box in the role.
const QWidget *Part(const QDialog &dialog, const QString &objectName, QDialogButtonBox::ButtonRole role)
{
    if (!objectName.isEmpty())
        return dialog.findChild<QWidget *>(objectName);
    const auto *box = dialog.findChild<QDialogButtonBox *>();
    if (!box)
        return nullptr;
    for (QAbstractButton *button : box->buttons())
        if (box->buttonRole(button) == role)
            return button;
    return nullptr;
}
}

void TestProgramTranslations::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(QLocale::system().language() != QLocale::German);
#ifdef GM_WITHOUT_SYSTEM_TRANSLATIONS
    // As on a system without Qt's installed catalogues: the compiled-in copy serves.
    QVERIFY(m_emptyFolder.isValid());
    SetSystemTranslationFolder(m_emptyFolder.path());
#endif
    QVERIFY(LoadQtGermanTranslations());
    QVERIFY(LoadQtGermanTranslations());
}

void TestProgramTranslations::init()
{
    FailOnAnyWarning();
}

void TestProgramTranslations::qtDialogsSpeakGerman_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QDialogButtonBox::ButtonRole>("role");
    QTest::addColumn<QString>("text");
    const QString save = QStringLiteral("save");
    const QString print = QStringLiteral("print");
    const auto named = QDialogButtonBox::InvalidRole;
    QTest::newRow("save: look in") << save << "lookInLabel" << named << "Suchen in:";
    QTest::newRow("save: file name") << save << "fileNameLabel" << named << "Datei&name:";
    QTest::newRow("save: files of type") << save << "fileTypeLabel" << named << "Dateien des Typs:";
    QTest::newRow("save: save button") << save << QString() << QDialogButtonBox::AcceptRole << "S&peichern";
    QTest::newRow("save: cancel button") << save << QString() << QDialogButtonBox::RejectRole << "Abbrechen";
    // Windows' print dialog is the system's own, in the system's language.
    if (OnWindows())
        return;
    QTest::newRow("print: printer group") << print << "printerGroup" << named << "Drucker";
    QTest::newRow("print: properties") << print << "properties" << named << "&Eigenschaften";
    QTest::newRow("print: print range") << print << "gbPrintRange" << named << "Bereich drucken";
    QTest::newRow("print: print button") << print << QString() << QDialogButtonBox::AcceptRole << "&Drucken";
    QTest::newRow("print: cancel button") << print << QString() << QDialogButtonBox::RejectRole << "Abbrechen";
    QTest::newRow("print: options button") << print << QString() << QDialogButtonBox::ResetRole << "&Einstellungen >>";
}

void TestProgramTranslations::qtDialogsSpeakGerman()
{
    QFETCH(QString, dialog);
    QFETCH(QString, objectName);
    QFETCH(QDialogButtonBox::ButtonRole, role);
    QFETCH(QString, text);
    QPrinter printer;
    std::unique_ptr<QDialog> shown;
    if (dialog == QLatin1String("save")) {
        auto fileDialog = std::make_unique<QFileDialog>(nullptr, QStringLiteral("Gruselomat"), m_emptyFolder.path(),
                                                        QStringLiteral("PNG-Bild (*.png)"));
        fileDialog->setOption(QFileDialog::DontUseNativeDialog);
        fileDialog->setAcceptMode(QFileDialog::AcceptSave);
        shown = std::move(fileDialog);
    } else {
        shown = std::make_unique<QPrintDialog>(&printer);
    }
    const QWidget *part = Part(*shown, objectName, role);
    QVERIFY(part);
    QCOMPARE(ShownText(part), text);
}

void TestProgramTranslations::numbersInQtWidgetsAreGerman()
{
    // As the page setup shows a margin.
    QDoubleSpinBox margin;
    margin.setDecimals(2);
    margin.setValue(3.53);
    QCOMPARE(margin.text(), QStringLiteral("3,53"));
}

QTEST_MAIN(TestProgramTranslations)
#include "tst_program_translations.moc"
