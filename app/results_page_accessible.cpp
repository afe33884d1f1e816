#include "app/results_page_accessible.h"

#include "app/main_window.h"
#include "app/page_builder.h"
#include "content/content_tables.h"
#include "engine/category_count.h"
#include "platform/accessible_lines.h"
#include "util/checked.h"
#include "widgets/image_view.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QTextLayout>

#include <algorithm>

namespace {

// The texts side by side in one row of the page.
constexpr int32_t TextsPerRow = 3;

// The window of each results page, by the page's widget.
QHash<const QObject *, QPointer<QWidget>> &Windows()
{
    static QHash<const QObject *, QPointer<QWidget>> windows;
    return windows;
}

// Null also while the window is being destroyed, when it is no Taa any more.
Taa *WindowOfPage(const QObject *page)
{
    return qobject_cast<Taa *>(Windows().value(page).data());
}

// The number (1-based) of a text label on its window's page, 0 if it is none.
int32_t TextNumber(const Taa &aa, const QObject *label)
{
    for (int32_t k = 1; k <= CategoryCount; ++k) {
        if (At(aa.CategoryTextLabels, k) == label)
            return k;
    }
    return 0;
}

// The same for the pictures the captions are drawn on.
int32_t PictureNumber(const Taa &aa, const QObject *picture)
{
    const std::array<ImageView *, CategoryCount> pictures = CategoryPictures(aa);
    const auto found = std::find(pictures.begin(), pictures.end(), picture);
    return found == pictures.end() ? 0 : int32_t(found - pictures.begin()) + 1;
}

QStringList WrappedLines(const QLabel *label)
{
    QStringList lines;
    const int width = label->contentsRect().width();
    for (const QString &paragraph : label->text().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            const QString text = paragraph.mid(line.textStart(), line.textLength()).simplified();
            if (!text.isEmpty())
                lines << text;
        }
        layout.endLayout();
    }
    return lines;
}

// The rectangle, in the page's coordinates, of text k's cell: its picture and its frame.
QRect CellOf(const Taa &aa, int32_t k)
{
    const std::array<ImageView *, CategoryCount> pictures = CategoryPictures(aa);
    return At(pictures, k - 1)->geometry().united(At(aa.CategoryPanels, k)->geometry());
}

// The band of the review in which text k's lines lie: the text's own column, and the k-th
// part of its row's height.
QRect ReadingBand(const Taa &aa, int32_t k)
{
    const int32_t first = (k - 1) / TextsPerRow * TextsPerRow + 1;
    QRect row;
    for (int32_t j = first; j < first + TextsPerRow; ++j)
        row = row.united(CellOf(aa, j));
    const int32_t height = row.height() / TextsPerRow;
    const QRect cell = CellOf(aa, k);
    return {cell.x(), row.y() + (k - first) * height, cell.width(), height};
}

// Cell k's lines for the review, in screen coordinates: the caption, then the text's lines,
// one under the other in the cell's band.
std::vector<AccessibleLine> CellLinesOf(const Taa &aa, int32_t k)
{
    const QLabel *label = At(aa.CategoryTextLabels, k);
    QStringList texts = WrappedLines(label);
    texts.prepend(At(CategoryCaptions(), k - 1).simplified());
    const QRect band = ReadingBand(aa, k);
    const int32_t height = std::max<int32_t>(1, band.height() / int32_t(texts.size()));
    const QPoint origin = aa.PaTexte->mapToGlobal(band.topLeft());
    std::vector<AccessibleLine> lines;
    for (qsizetype i = 0; i < texts.size(); ++i)
        lines.push_back({texts[i], QRect(origin + QPoint(0, int32_t(i) * height), QSize(band.width(), height))});
    return lines;
}

// A part of result cell k, on the results page: its picture or its text.
class CellPartAccessible : public AccessibleLinesWidget
{
public:
    CellPartAccessible(QWidget *part, QAccessible::Role role, int32_t k)
        : AccessibleLinesWidget(part, role)
        , m_k(k)
    {
    }

protected:
    std::vector<AccessibleLine> CellLines() const
    {
        const Taa *aa = WindowOfPage(widget()->parentWidget());
        return aa ? CellLinesOf(*aa, m_k) : std::vector<AccessibleLine>{};
    }

    int32_t m_k;
};

// A picture of the results, which its caption is drawn on: the caption's line is its text.
class CaptionPictureAccessible : public CellPartAccessible
{
public:
    CaptionPictureAccessible(QWidget *picture, int32_t k)
        : CellPartAccessible(picture, QAccessible::Graphic, k)
    {
    }

    std::vector<AccessibleLine> Lines() const override
    {
        std::vector<AccessibleLine> lines = CellLines();
        lines.resize(std::min<std::size_t>(lines.size(), 1));
        return lines;
    }
};

// A text of the week: an item of the list, named by its caption and its text; its lines
// follow its caption's.
class WeekTextAccessible : public CellPartAccessible
{
public:
    WeekTextAccessible(QLabel *label, int32_t k)
        : CellPartAccessible(label, QAccessible::ListItem, k)
    {
    }

    // The lines' text stays callable beside the name below.
    using AccessibleLinesText::text;

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return Caption() + QStringLiteral(": ") + label()->text().simplified();
        return QAccessibleWidget::text(t);
    }

    // The caption the name holds is no object of the tree that could label the text.
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation) const override
    {
        return {};
    }

    QAccessibleInterface *parent() const override;

    std::vector<AccessibleLine> Lines() const override
    {
        std::vector<AccessibleLine> lines = CellLines();
        if (!lines.empty())
            lines.erase(lines.begin());
        return lines;
    }

private:
    QLabel *label() const { return static_cast<QLabel *>(widget()); }
    QString Caption() const { return At(CategoryCaptions(), m_k - 1).simplified(); }
};

// The list of the six texts: an object of the tree alone, with no widget of its own.
class WeekTextListAccessible : public QAccessibleInterface
{
public:
    explicit WeekTextListAccessible(QWidget *page)
        : m_page(page)
    {
    }

    bool isValid() const override { return m_page && WindowOfPage(m_page); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_page ? m_page->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_page); }
    int childCount() const override { return isValid() ? CategoryCount : 0; }

    QAccessibleInterface *child(int index) const override
    {
        if (!isValid() || index < 0 || index >= CategoryCount)
            return nullptr;
        return QAccessible::queryAccessibleInterface(At(WindowOfPage(m_page)->CategoryTextLabels, index + 1));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const Taa *aa = isValid() && child ? WindowOfPage(m_page) : nullptr;
        return aa ? TextNumber(*aa, child->object()) - 1 : -1;
    }

    QAccessibleInterface *focusChild() const override
    {
        for (int i = 0; i < childCount(); ++i) {
            if (QAccessibleInterface *text = child(i); text && text->state().focused)
                return text;
        }
        return nullptr;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            if (QAccessibleInterface *text = child(i); text && text->rect().contains(x, y))
                return text;
        }
        return nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QStringLiteral("Texte der Woche") : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        QRect all;
        for (int i = 0; i < childCount(); ++i)
            all = all.united(child(i)->rect());
        return all;
    }

    QAccessible::Role role() const override { return QAccessible::List; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !m_page || !m_page->isVisible();
        state.readOnly = true;
        return state;
    }

private:
    QPointer<QWidget> m_page;
};

// The page itself, which holds the list of the texts in place of the texts, and neither the
// captions (the pictures say them) nor the frames behind the texts.
class ResultsPageAccessible : public QAccessibleWidget
{
public:
    explicit ResultsPageAccessible(QWidget *page)
        : QAccessibleWidget(page)
        , m_list(QAccessible::registerAccessibleInterface(new WeekTextListAccessible(page)))
    {
    }

    ~ResultsPageAccessible() override { QAccessible::deleteAccessibleInterface(m_list); }

    QAccessibleInterface *List() const { return QAccessible::accessibleInterface(m_list); }

    int childCount() const override { return int(Own().size()) + 1; }

    QAccessibleInterface *child(int index) const override
    {
        const std::vector<QWidget *> own = Own();
        if (index >= 0 && index < int(own.size()))
            return QAccessible::queryAccessibleInterface(own[std::size_t(index)]);
        return index == int(own.size()) ? List() : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child == List())
            return int(Own().size());
        const std::vector<QWidget *> own = Own();
        const auto found = std::find(own.begin(), own.end(), child->object());
        return found == own.end() ? -1 : int(found - own.begin());
    }

private:
    // The controls of the page in the tree: the row above the texts from left to right, then
    // the pictures in the order of the texts.
    std::vector<QWidget *> Own() const
    {
        const Taa *aa = WindowOfPage(widget());
        if (!aa)
            return {};
        std::vector<QWidget *> own{aa->BuMinusL,      aa->BuPlusL,  aa->LaSeiteNr,
                                   aa->LaPfeiltasten, aa->BuMinusR, aa->BuPlusR};
        for (ImageView *picture : CategoryPictures(*aa))
            own.push_back(picture);
        return own;
    }

    QAccessible::Id m_list;
};

QAccessibleInterface *WeekTextAccessible::parent() const
{
    auto *page = static_cast<ResultsPageAccessible *>(QAccessible::queryAccessibleInterface(label()->parentWidget()));
    return page ? page->List() : nullptr;
}

QAccessibleInterface *ResultsPageFactory(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (WindowOfPage(object))
        return new ResultsPageAccessible(static_cast<QWidget *>(object));
    const Taa *aa = WindowOfPage(object->parent());
    if (!aa)
        return nullptr;
    if (const int32_t k = TextNumber(*aa, object); k > 0)
        return new WeekTextAccessible(static_cast<QLabel *>(object), k);
    if (const int32_t k = PictureNumber(*aa, object); k > 0)
        return new CaptionPictureAccessible(static_cast<QWidget *>(object), k);
    return nullptr;
}

void ForgetMadeInterface(QObject *object)
{
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace

void ExposeResultsPage(Taa &aa)
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(ResultsPageFactory);
    installed = true;
    Windows().insert(aa.PaTexte, &aa);
    QObject::connect( // clazy:exclude=connect-3arg-lambda the map it edits outlives every page
        aa.PaTexte, &QObject::destroyed, [page = aa.PaTexte] { Windows().remove(page); });
    // Qt keeps the interfaces made before; the next ones are made by the factory above.
    ForgetMadeInterface(aa.PaTexte);
    for (int32_t k = 1; k <= CategoryCount; ++k)
        ForgetMadeInterface(At(aa.CategoryTextLabels, k));
    for (ImageView *picture : CategoryPictures(aa))
        ForgetMadeInterface(picture);
}
