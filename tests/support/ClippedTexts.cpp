/*
 * Reports texts that do not fit where they are shown, in three ways. clippedTexts walks every
 * visible child of a window, compares the width that a label, button, combo box, line edit or
 * header caption needs with the width it has, and uses seenPart to check whether its parents cut
 * it. clippedCells walks the rows of each item view and compares the delegate's size hint with
 * each cell's rectangle. paintedTextsCovered renders one widget onto a RecordingDevice and checks
 * each painted text against the images and outlined rectangles painted with it.
 */
#include "ClippedTexts.h"

#include "RecordingDevice.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>

namespace {

// Headers are never counted as owned, so their captions are checked even inside a view. Any other
// widget is owned when an item view, spin box or combo box lies between it and the window; the
// window itself is not tested.
bool insideOwner(const QWidget *widget, const QWidget &window)
{
    if (qobject_cast<const QHeaderView *>(widget))
        return false;
    for (const QWidget *up = widget->parentWidget(); up && up != &window; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(up) || qobject_cast<const QAbstractSpinBox *>(up)
            || qobject_cast<const QComboBox *>(up))
            return true;
    }
    return false;
}

// Gives entries such as: QLabel "Name": needs 80, has 60.
QString entry(const QWidget *widget, const QString &text, int needed, int given)
{
    return QStringLiteral("%1 \"%2\": needs %3, has %4")
        .arg(QString::fromLatin1(widget->metaObject()->className()), text)
        .arg(needed)
        .arg(given);
}

// The room a line edit gives its text, as QLineEdit lays it out.
int lineRoom(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->contentsRect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    const QRect text = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    // QLineEdit keeps 2 pixels on each side of its text, and its actions take their own room.
    int actions = 0;
    for (const QAction *action : edit->actions())
        actions += action->isVisible() ? edit->height() - 4 : 0;
    return text.width() - margins.left() - margins.right() - 4 - actions;
}

// The text a label, button, choice or field shows; empty for other widgets
// and for buttons that show only their icon.
QString shownText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        const auto *tool = qobject_cast<const QToolButton *>(button);
        return tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly ? QString() : button->text();
    }
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentText();
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->displayText();
    return QString();
}

// The part of the widget its parents leave in sight, in its own coordinates:
// a parent smaller than its layout needs cuts what reaches past its edge. What
// a scroll area holds is seen by scrolling.
QRect seenPart(const QWidget *widget, const QWidget &window)
{
    QRect seen = widget->rect();
    // Each ancestor's rectangle is mapped into the widget's coordinates and intersected with it. A
    // widget at x 90 and 40 wide, in a parent 100 wide, keeps 0 to 10, so 10 pixels. The walk
    // stops at the window, or before an ancestor whose parent is a scroll area, so a viewport
    // never cuts what it holds.
    for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(up->parentWidget()))
            break;
        seen &= QRect(widget->mapFrom(up, QPoint(0, 0)), up->size());
        if (up == &window)
            break;
    }
    return seen;
}

QString rectText(const QRectF &rect)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The cells of the rows in sight (a tree's open rows too) whose text the
// view's delegate needs more room for than the column gives.
void addClippedCells(const QAbstractItemView &view, const QModelIndex &parent, QStringList &clipped)
{
    const QAbstractItemModel *model = view.model();
    const auto *tree = qobject_cast<const QTreeView *>(&view);
    const auto *table = qobject_cast<const QTableView *>(&view);
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            // Hidden columns are skipped only for trees and tables; any other view has every
            // column checked.
            if ((tree && tree->isColumnHidden(column)) || (table && table->isColumnHidden(column)))
                continue;
            const QModelIndex index = model->index(row, column, parent);
            const QString text = index.data(Qt::DisplayRole).toString();
            const QRect rect = view.visualRect(index);
            // Empty cells and cells outside the viewport are not checked, so only what is in sight
            // counts.
            if (text.isEmpty() || !rect.intersects(view.viewport()->rect()))
                continue;
            // The delegate's size hint is used, so the margins and decorations it adds count
            // toward the width needed.
            const int needed = view.sizeHintForIndex(index).width();
            if (needed > rect.width())
                clipped.append(entry(&view, text, needed, rect.width()));
        }
        const QModelIndex first = model->index(row, 0, parent);
        // Only expanded rows of a tree are descended into; children of closed rows are not
        // checked.
        if (tree && tree->isExpanded(first))
            addClippedCells(view, first, clipped);
    }
}

} // namespace

QStringList clippedTexts(const QWidget &window)
{
    QStringList clipped;
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        // Skips widgets that are hidden relative to the window, have no width, or are owned by an
        // item view, spin box or combo box.
        if (!widget->isVisibleTo(&window) || widget->width() <= 0 || insideOwner(widget, window))
            continue;
        if (const QString text = shownText(widget); !text.isEmpty()) {
            const QRect seen = seenPart(widget, window);
            // Any difference from the widget's own size, in width or height, is reported as a cut,
            // apart from the width checks below.
            if (seen.size() != widget->size())
                clipped.append(QStringLiteral("%1 \"%2\": %3x%4 cut to %5x%6 by its parents")
                                   .arg(QString::fromLatin1(widget->metaObject()->className()), text)
                                   .arg(widget->width())
                                   .arg(widget->height())
                                   .arg(seen.width())
                                   .arg(seen.height()));
        }
        if (const auto *header = qobject_cast<const QHeaderView *>(widget)) {
            // Only horizontal headers with a model are checked; row headers are skipped.
            if (header->orientation() != Qt::Horizontal || !header->model())
                continue;
            for (int section = 0; section < header->count(); ++section) {
                const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
                if (header->isSectionHidden(section) || text.isEmpty())
                    continue;
                // The style's margins on both sides of a section's text.
                const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
                const int needed = header->fontMetrics().horizontalAdvance(text) + margin;
                // The last visual section of a header that stretches it is exempt, since it takes
                // whatever width remains.
                const bool last = header->stretchLastSection() && header->visualIndex(section) == header->count() - 1;
                if (!last && needed > header->sectionSize(section))
                    clipped.append(entry(header, text, needed, header->sectionSize(section)));
            }
        } else if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            if (label->text().isEmpty())
                continue;
            if (label->wordWrap()) {
                // A wrapping label is checked by height: the height it needs at its current width
                // against the height it has, marked (height) in the entry.
                const int height = label->heightForWidth(label->width());
                if (height > label->height())
                    clipped.append(entry(label, label->text(), height, label->height()) + QStringLiteral(" (height)"));
            } else if (label->sizeHint().width() > label->width()) {
                clipped.append(entry(label, label->text(), label->sizeHint().width(), label->width()));
            }
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            const auto *tool = qobject_cast<const QToolButton *>(button);
            if (button->text().isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly))
                continue;
            if (button->sizeHint().width() > button->width())
                clipped.append(entry(button, button->text(), button->sizeHint().width(), button->width()));
        } else if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.currentText = combo->currentText();
            // The room is the edit field the style gives the combo box, without the arrow; the
            // need is the bare advance of the current text.
            const int room = combo->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                                 .width();
            const int needed = combo->fontMetrics().horizontalAdvance(combo->currentText());
            if (needed > room)
                clipped.append(entry(combo, combo->currentText(), needed, room));
        } else if (const auto *edit = qobject_cast<const QLineEdit *>(widget)) {
            const int needed = edit->fontMetrics().horizontalAdvance(edit->displayText());
            const int room = lineRoom(edit);
            // An empty line edit is never reported, whatever its room.
            if (!edit->displayText().isEmpty() && needed > room)
                clipped.append(entry(edit, edit->displayText(), needed, room));
        }
    }
    return clipped;
}

QStringList paintedTextsCovered(QWidget &widget)
{
    using Shape = RecordingDevice::Shape;
    RecordingDevice device(widget.size());
    // Empty render flags draw neither the background nor the children, so only the widget's own
    // painting is recorded.
    widget.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
    QStringList covered;
    for (const Shape &text : device.ofKind(Shape::Text)) {
        const QFontMetricsF metrics(text.font, &device);
        // The recorded rectangle's top is taken as the text's baseline: the box reaches ascent
        // above it and descent below, and is as wide as the text's advance.
        const QRectF bounds(text.rect.left(), text.rect.top() - metrics.ascent(), metrics.horizontalAdvance(text.text),
                            metrics.ascent() + metrics.descent());
        for (const Shape &shape : device.shapes()) {
            const bool picture = shape.kind == Shape::Image && shape.rect.intersects(bounds);
            // Any image touching the text counts. An outlined rectangle counts only when it meets
            // the text without holding it whole, so text fully inside a frame is not reported.
            const bool crossed = shape.kind == Shape::Rect && shape.pen.style() != Qt::NoPen
                                 && shape.rect.intersects(bounds) && !shape.rect.contains(bounds);
            if (picture || crossed)
                covered.append(QStringLiteral("\"%1\" %2 %3 %4")
                                   .arg(text.text, rectText(bounds), picture ? QStringLiteral("under the picture")
                                                                              : QStringLiteral("across the frame"),
                                        rectText(shape.rect)));
        }
    }
    return covered;
}

QStringList clippedCells(const QWidget &window)
{
    QStringList clipped;
    for (const QAbstractItemView *view : window.findChildren<QAbstractItemView *>()) {
        // Header views are item views too and are skipped here, as are views inside a combo box,
        // spin box or other view.
        if (view->isVisibleTo(&window) && view->model() && !qobject_cast<const QHeaderView *>(view)
            && !insideOwner(view, window))
            addClippedCells(*view, view->rootIndex(), clipped);
    }
    return clipped;
}
