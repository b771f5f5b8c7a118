#pragma once

#include <QFont>
#include <QStyledItemDelegate>

// The label column of the animals-for-sale filter tree: groups on light grey
// in dark blue and bold, categories on white in black, both yellow and red when
// selected, each with its picture in front.
class MainAngebotDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The width its size hint adds to the cell's.
    static constexpr int MinimumWidth = 160;

    explicit MainAngebotDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The cell's background and pen by its level and selection, for both columns.
    struct Colours
    {
        QColor background;
        QColor pen;
        bool topLevel = false;
    };
    static Colours colours(const QStyleOptionViewItem &option, const QModelIndex &index);

private:
    QFont m_bold;
};
