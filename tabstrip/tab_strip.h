#pragma once

#include "platform/colours.h"
#include "tabstrip/tab_layout.h"
#include "tabstrip/tab_record.h"
#include "tabstrip/tab_strip_accessible.h"

#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class WindowMetricsNotice;

// A row of index tabs that fills its host and draws itself. The tabs always share the
// whole width, in number order. A left press on an enabled tab selects it; with
// AllowDrag a tab can be dragged onto another position. Changes of captions, flags or
// options show after the next PaintTabs, which lays the tabs out (writing Left and
// Width), redraws the strip's picture and fires OnPainted. Notifications are plain
// callbacks; an empty one is skipped.
class TQVReg : public QWidget
{
    Q_OBJECT

public:
    // Throws GmError when tabCount < 1 (the layout shares the width among the tabs).
    TQVReg(QWidget *host, int32_t tabCount, const QString &name = {});

    std::vector<TQVTab> Tabs; // TabCount() + 1 entries; element 0 holds no tab
    int32_t Selected = 0; // 0 until the first selection
    int32_t TabCount() const { return int32_t(Tabs.size()) - 1; }
    int32_t DragFrom = 0; // tab of the last press on an enabled tab
    int32_t DropAt = 0; // drop position of the running drag; 0 = none

    bool ShowMarks = false;
    bool UseTabColours = false;
    bool AllowDrag = false;
    bool BaselineToEnd = false;
    TabMarkDescriptions MarkDescriptions; // none until the owner hands them in

    // The strip's own colour, font colour and font; taken from the host at construction.
    TColor StripColour = Colours::Yellow;
    TColor StripFontColour = Colours::Red;

    std::function<void()> OnBeforeSelect;
    std::function<void()> OnSelect;
    std::function<void()> OnBeforeMove;
    std::function<void()> OnAfterMove;
    std::function<void(TQVReg *)> OnPainted;
    std::function<void(int32_t, int32_t)> OnBeforeSwap;
    std::function<void(int32_t, int32_t)> OnAfterSwap;

    // Selects an enabled tab (even the selected one again), else only repaints.
    void SelectTab(int32_t index);
    // What a left click on the tab does, without arming a drag: nothing while the strip is
    // disabled, else SelectTab. A screen reader's press action comes here.
    void ClickTab(int32_t index);
    void PaintTabs();

    // The settings handler: repaints on the window-metrics change only.
    void WindowMetricsChanged(int code, const QString &section);

    // Drag over the strip at column x (strip coordinates), and the drop there.
    void DragOver(int32_t x, bool leaving);
    void DragDrop();

    const QImage &Picture() const { return m_picture; }
    QWidget *DropMarker() const;
    QRect TabRect(int32_t index) const;

    // Pixels the pointer must move with a button held before a press becomes a drag.
    static constexpr int DragThreshold = 20;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void TakeHostLook(const QWidget *host);
    void PressAt(Qt::MouseButton button, QPoint pos);
    void DragTo(QPoint pos);
    void ReleaseAt(QPoint pos);
    void EndDrag();
    void SwapNeighbours(int32_t a, int32_t b);
    // Lays the tabs out and draws them into m_picture at the screen's pixel ratio.
    void RenderPicture();

    QWidget *m_host;
    QPointer<QLabel> m_dropMarker;
    WindowMetricsNotice *m_appEvents;
    QImage m_picture;

    bool m_dragArmed = false;
    bool m_dragging = false;
    bool m_pointerInside = false;
    QPoint m_pressPos;
    std::vector<AnnouncedTab> m_announced;
};
