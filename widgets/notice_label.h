#pragma once

#include <QLabel>

// A plain label (see NewPlainLabel) that a screen reader reads out when it appears:
// its role is a notification, named by its text, and showing it raises an alert.
class NoticeLabel : public QLabel
{
    Q_OBJECT

public:
    explicit NoticeLabel(QWidget *parent, const QString &caption = {});

protected:
    void showEvent(QShowEvent *event) override;
};
