/*
 * Sizes widgets so their text fits: each width asked for is raised to the size hint's width where
 * that is wider. Header sections are re-fitted to their captions when a section is resized, when
 * the section count changes and when the header's geometry changes.
 */
#include "TextWidth.h"

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QStyle>
#include <QWidget>

namespace TextWidth {

void fix(QWidget *widget, int width)
{
    widget->setFixedWidth(qMax(width, widget->sizeHint().width()));
}

void fix(QWidget *widget, const QSize &size)
{
    widget->setFixedSize(qMax(size.width(), widget->sizeHint().width()), size.height());
}

void atLeast(QWidget *widget, int width)
{
    widget->setMinimumWidth(qMax(width, widget->sizeHint().width()));
}

void keepCaptions(QHeaderView *header)
{
    // Hidden sections, sections sized to contents and a stretched last section are left alone,
    // since the header sets their width itself.
    const auto fit = [header](int section) {
        const QAbstractItemModel *model = header->model();
        if (!model || header->isSectionHidden(section)
            || header->sectionResizeMode(section) == QHeaderView::ResizeToContents
            || (header->stretchLastSection() && header->visualIndex(section) == header->count() - 1))
            return;
        const QString caption = model->headerData(section, header->orientation()).toString();
        if (caption.isEmpty())
            return;
        // The caption's advance plus the style's header margin on both sides: a 60-pixel caption
        // with a margin of 4 needs 68.
        const int needed = header->fontMetrics().horizontalAdvance(caption)
                           + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        if (header->sectionSize(section) < needed)
            header->resizeSection(section, needed);
    };
    const auto fitAll = [header, fit] {
        for (int section = 0; section < header->count(); ++section)
            fit(section);
    };
    // While the left button is down the user is dragging, so a section drawn narrower than its
    // caption stays as drawn.
    QObject::connect(header, &QHeaderView::sectionResized, header, [fit](int section) {
        if (!(QGuiApplication::mouseButtons() & Qt::LeftButton))
            fit(section);
    });
    QObject::connect(header, &QHeaderView::sectionCountChanged, header, fitAll);
    QObject::connect(header, &QHeaderView::geometriesChanged, header, fitAll);
}

} // namespace TextWidth
