#pragma once

#include <QString>
#include <QWidget>

// A message for a screen reader with nothing to see: a notification that draws nothing and
// lets every click through. Qt 6.4's bridge speaks a notification when it is shown, not when
// its name changes, so every message names it and shows it, then hides it again. The message goes
// out once the running handler has ended, after the focus and selection changes of the same
// key, which a reader speaks first and would otherwise cut short; messages of one handler go
// out together, in order.
class SpokenNotice : public QWidget
{
    Q_OBJECT

public:
    explicit SpokenNotice(QWidget *parent);

    void Say(const QString &text);
    // Sends the waiting message now; the event loop does it by itself.
    void Flush();
    QString Spoken() const { return m_text; }

private:
    QString m_text;
    QString m_pending;
};
