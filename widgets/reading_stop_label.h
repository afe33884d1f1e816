#pragma once

#include <QLabel>

// A plain label (see NewPlainLabel) that Tab reaches, so that a screen reader reads it, and
// that looks exactly like one Tab passes by. QLabel lays out the text of a label that takes
// the focus in a text document and clips it to the document's lines, which cuts the tops of
// letters that rise above the font's ascent; this one draws its text as a plain label does.
class ReadingStopLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ReadingStopLabel(QWidget *parent, const QString &caption = {});

protected:
    void paintEvent(QPaintEvent *event) override;
};
