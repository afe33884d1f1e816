/*
 * Presents a question panel to screen readers as a group whose children are its radio buttons. A
 * factory registered with Qt wraps such a panel in the interface below, whose count, lookup and
 * index all go through Answers(), so they agree on numbering and see buttons added later.
 */
#include "app/question_panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRadioButton>

namespace {

class QuestionAccessible : public QAccessibleWidget
{
public:
    explicit QuestionAccessible(QuestionPanel *panel)
        : QAccessibleWidget(panel, QAccessible::Grouping)
    {
    }

    int childCount() const override { return int(panel()->Answers().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QRadioButton *> answers = panel()->Answers();
        if (index < 0 || index >= answers.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(answers[index]);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        // The cast gives null for anything but a radio button, and the list holds no null, so a
        // foreign child yields -1.
        return int(panel()->Answers().indexOf(qobject_cast<QRadioButton *>(child->object())));
    }

private:
    QuestionPanel *panel() const { return static_cast<QuestionPanel *>(object()); }
};

QAccessibleInterface *QuestionFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(QuestionPanel::staticMetaObject.className()) && object && object->isWidgetType())
        return new QuestionAccessible(static_cast<QuestionPanel *>(object));
    return nullptr;
}

} // namespace

QuestionPanel::QuestionPanel(QWidget *parent, TColor colour)
    : Panel(parent, colour)
{
    // Qt keeps its factories globally, so one installation serves all panels.
    static bool factoryInstalled = false;
    if (!factoryInstalled) {
        QAccessible::installFactory(QuestionFactory);
        factoryInstalled = true;
    }
}

QList<QRadioButton *> QuestionPanel::Answers() const
{
    return findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
}
