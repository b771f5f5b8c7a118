#pragma once

#include <QDialog>

class QMenu;
class QModelIndex;
class QPoint;
class SpecialClickTreeView;
class SpecialItemModel;

// Merges foreign-bred animals of one name: the marked animal stays, every
// reference to a ticked one is redirected to it, and the ticked ones are deleted.
class MultiOldieDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int StayRole = Qt::UserRole;
    enum Column { Name, Born, Colour, Breeder, Mother, Father, Key, ColumnCount };

    MultiOldieDlg(QWidget *parent, const QString &key);

    SpecialItemModel *model() const { return m_model; }
    SpecialClickTreeView *view() const { return m_view; }

public slots:
    void ok_pressed();
    void markAll();
    void reduce();
    void indexLeftClicked(const QModelIndex &index);
    void popTheContextMenu(const QPoint &point);

private:
    int markedRow() const;
    void setMark(int row, bool marked);

    SpecialItemModel *m_model = nullptr;
    SpecialClickTreeView *m_view = nullptr;
};
