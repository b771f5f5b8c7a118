#pragma once

#include <QTreeView>

// A tree view set up for flat lists sorted by header click; the owning window
// brings its own context menu through customContextMenuRequested.
class SpecialTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit SpecialTreeView(QWidget *parent = nullptr);

protected:
    // A right-button release is swallowed: it belongs to the context menu.
    void mouseReleaseEvent(QMouseEvent *event) override;
};
