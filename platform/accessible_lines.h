#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRect>
#include <QString>

#include <vector>

// One line of text as a screen reader's review of the screen meets it: its words and where
// it lies, in screen coordinates.
struct AccessibleLine
{
    QString Text;
    QRect Screen;
};

// A read-only text interface over the lines a widget draws itself, for an accessible object
// that has no text of Qt's own. A reader's review of the screen builds its lines from the
// places of the characters, so each line carries its rectangle; the text is the lines, one
// after the other, each ended by a line break but the last.
class AccessibleLinesText : public QAccessibleTextInterface
{
public:
    virtual std::vector<AccessibleLine> Lines() const = 0;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override;
};

// A widget's accessible object in a role of its own, with such lines as its text.
class AccessibleLinesWidget : public QAccessibleWidget, public AccessibleLinesText
{
public:
    AccessibleLinesWidget(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
};
