#pragma once

#include <QDialog>

class Pixi;
class QMouseEvent;
class QPushButton;

// The modal, maximised viewer of one picture with zoom steps. A press on the
// window asks whether to close it.
class FullPix : public QDialog
{
    Q_OBJECT
public:
    FullPix(QWidget *parent, const QString &path);

    int setPixPath(const QString &path);
    Pixi *pixi() const { return m_pixi; }

    // Creates the viewer, shows the picture and runs it modally.
    static void view(QWidget *parent, const QString &path);

public slots:
    void plusClicked();
    void minusClicked();
    void maxClicked();
    void originClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:

    Pixi *m_pixi = nullptr;
    QWidget *m_panel = nullptr;
};
