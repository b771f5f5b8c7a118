#pragma once

#include <QTreeView>

// The sortable list view of SpecialTreeView that also reports left clicks,
// including clicks below the last row (with an invalid index).
class SpecialClickTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit SpecialClickTreeView(QWidget *parent = nullptr);

signals:
    void leftClick(const QModelIndex &index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // A right-button release is swallowed: it belongs to the context menu.
    void mouseReleaseEvent(QMouseEvent *event) override;
};
