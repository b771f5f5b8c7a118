#pragma once

#include "CellStyle.h"

#include <QFont>
#include <QItemDelegate>

class QFontMetrics;

// Paints one column of the animal list in its cell style; the Name column also
// draws the animal's status marker and icon. The style is copied at
// construction and on reloadStyle, never read while painting.
class ContentDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    // Item data of a Name cell.
    static constexpr int StatusRole = Qt::UserRole;
    static constexpr int ColouringRole = Qt::WhatsThisRole;
    static constexpr int FemaleRole = Qt::StatusTipRole;

    ContentDelegate(QObject *parent, int styleIndex);

    void reloadStyle();
    const CellStyle &style() const { return m_style; }
    void setStyle(const CellStyle &style);
    int styleIndex() const { return m_styleIndex; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The text as drawn into the width: when too wide, the longest fitting
    // start less two characters, followed by "...".
    static QString shortened(const QString &text, const QFontMetrics &metrics, int width);

private:
    bool isNameColumn() const { return m_styleIndex == 0; }

    int m_styleIndex;
    CellStyle m_style;
    QFont m_font;
};
