#include "app/accessible_names.h"

#include "anim/title_page.h"
#include "app/main_window.h"
#include "app/results_page_accessible.h"
#include "engine/category_count.h"
#include "platform/accessible_events.h"
#include "platform/accessible_roles.h"
#include "util/checked.h"

#include <QLabel>
#include <QStringList>

void NameTitlePageForScreenReaders(Taa &aa)
{
    aa.MainTabStrip->setAccessibleName(QStringLiteral("Seiten"));
    aa.MainTabStrip->MarkDescriptions = {QStringLiteral("erledigt"), QStringLiteral("gesperrt")};

    // The title lines are drawn into the moving picture; a reader gets them as its description.
    QStringList lines;
    const std::vector<TitleLine> title = LayOutTitleLines(aa.ImSterne->width());
    for (int32_t i = 1; i <= High(title); ++i) {
        if (!At(title, i).Text.isEmpty())
            lines << At(title, i).Text;
    }
    aa.ImSterne->setAccessibleName(QStringLiteral("Titelseite"));
    aa.ImSterne->setAccessibleDescription(lines.join(QLatin1Char('\n')));
    // A text that Tab reaches only to be read (Taa::IsReadingStop).
    aa.ImSterne->setFocusPolicy(Qt::TabFocus);
    RenewAccessibleObjectsWhenShown(aa.PaCopy);
}

void NameControlsForScreenReaders(Taa &aa)
{
    for (GlyphButton *back : {aa.BuMinusL, aa.BuMinusR})
        back->setAccessibleName(QStringLiteral("Vorherige Woche"));
    for (GlyphButton *ahead : {aa.BuPlusL, aa.BuPlusR})
        ahead->setAccessibleName(QStringLiteral("Nächste Woche"));
    // The arrows point at the results tab once the planets are done.
    const QString arrow = QStringLiteral("Pfeil zum Reiter „%1“").arg(At(aa.MainTabStrip->Tabs, 3).Caption);
    aa.ImDosPfeil1->setAccessibleName(arrow);
    aa.ImDosPfeil2->setAccessibleName(arrow);

    // Texts that Tab reaches only to be read (Taa::IsReadingStop). None draws a focus frame,
    // and a click gives none of them the focus.
    // The week label gets its policy where it is made (Taa::CreateFormControls).
    aa.LaPfeiltasten->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(aa.LaSeiteNr, aa.LaPfeiltasten);
    QWidget *previous = aa.LaPfeiltasten;
    for (int32_t k = 1; k <= CategoryCount; ++k) {
        QLabel *text = At(aa.CategoryTextLabels, k);
        text->setFocusPolicy(Qt::TabFocus);
        QWidget::setTabOrder(previous, text);
        previous = text;
    }

    // A named panel is read as the focus enters it, with the texts on it that label nothing:
    // the welcome, said once before the first question. A filler is passed over in silence.
    ReportWidgetInRole(aa.PaPerson, QAccessible::Grouping);
    aa.PaPerson->setAccessibleName(QStringLiteral("Fragebogen"));
    ExposeResultsPage(aa);
    for (QWidget *page :
         {static_cast<QWidget *>(aa.PaPerson), static_cast<QWidget *>(aa.PaTexte), static_cast<QWidget *>(aa.PaDos)})
        RenewAccessibleObjectsWhenShown(page);
}
