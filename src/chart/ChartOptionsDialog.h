#pragma once

#include <QDialog>

// The frame of the chart viewer's option dialogs: a framed panel over the
// buttons "&Übernehmen" and "&Abbrechen", the latter the default so that Enter cancels.
class ChartOptionsDialog : public QDialog
{
    Q_OBJECT

public slots:
    virtual void ok_pressed();

protected:
    explicit ChartOptionsDialog(QWidget *parent = nullptr);

    // Puts the content into the panel; an invalid colour keeps the style's background.
    void setPanel(QWidget *content, const QColor &background = {});
};
