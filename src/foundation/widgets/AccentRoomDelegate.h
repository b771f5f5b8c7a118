#pragma once

#include <QAbstractItemDelegate>
#include <QFont>

// Rows of a list as high as the font's line cut off the dots of a capital
// umlaut ("Özdemir" read "Ozdemir" in a combo box's list): this delegate keeps
// the view's own one for painting and makes each row high enough that the
// text, centred in it, shows its accents whole.
class AccentRoomDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    // Wraps the view's delegate, once.
    static void install(QAbstractItemView &view);
    // How far the accents of capitals reach above the font's ascent.
    static int accentRise(const QFont &font);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    AccentRoomDelegate(QAbstractItemDelegate *inner, QObject *parent);

    QAbstractItemDelegate *m_inner;
    // The last font measured: a list asks for every row's size.
    mutable QFont m_font;
    mutable int m_rise = -1;
};
