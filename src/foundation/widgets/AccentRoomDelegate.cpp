/*
 * Wraps a view's item delegate: painting, editor and help events go to the wrapped one unchanged,
 * and only sizeHint adds height so accented capitals fit. The inner delegate's sizeHintChanged is
 * passed on, so the view still lays its rows out again.
 */
#include "AccentRoomDelegate.h"

#include <QAbstractItemView>
#include <QFontMetrics>

#include <algorithm>

AccentRoomDelegate::AccentRoomDelegate(QAbstractItemDelegate *inner, QObject *parent)
    : QAbstractItemDelegate(parent), m_inner(inner)
{
    connect(inner, &QAbstractItemDelegate::sizeHintChanged, this, &QAbstractItemDelegate::sizeHintChanged);
}

void AccentRoomDelegate::install(QAbstractItemView &view)
{
    QAbstractItemDelegate *inner = view.itemDelegate();
    // A view without a delegate, or one already wrapped, is left alone, so a second install stacks
    // no wrapper.
    if (!inner || qobject_cast<AccentRoomDelegate *>(inner))
        return;
    view.setItemDelegate(new AccentRoomDelegate(inner, &view));
}

int AccentRoomDelegate::accentRise(const QFont &font)
{
    const QFontMetrics metrics(font);
    // The bounding box's top is negative above the baseline: capitals reaching 14 pixels up over
    // an ascent of 12 give a rise of 2; capitals within the ascent give 0.
    return std::max(0, -metrics.boundingRect(QStringLiteral("ÄÅÉÖÜ")).top() - metrics.ascent());
}

void AccentRoomDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    m_inner->paint(painter, option, index);
}

// Room above and below, as the text is centred; a combo box's separator keeps its height.
QSize AccentRoomDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = m_inner->sizeHint(option, index);
    if (index.data(Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator"))
        return size;
    if (m_rise < 0 || option.font != m_font) {
        m_font = option.font;
        m_rise = accentRise(m_font);
    }
    // A 16-pixel line with rise 2 asks for at least 20 pixels; a taller hint from the inner
    // delegate is kept.
    size.setHeight(std::max(size.height(), QFontMetrics(m_font).height() + 2 * m_rise));
    return size;
}

bool AccentRoomDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                     const QModelIndex &index)
{
    return m_inner->editorEvent(event, model, option, index);
}

bool AccentRoomDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                   const QModelIndex &index)
{
    return m_inner->helpEvent(event, view, option, index);
}

#include "moc_AccentRoomDelegate.cpp"
