#pragma once

#include <QFrame>

// The diary button beside the cage frame of the status panel: it asks the main
// window for the list of all dates of the current stock animal.
class TGFrame : public QFrame
{
    Q_OBJECT
public:
    explicit TGFrame(QWidget *parent);

public slots:
    void btClicked();

signals:
    void showTG();
};
