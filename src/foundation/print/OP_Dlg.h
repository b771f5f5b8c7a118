#pragma once

#include <QDialog>

class OPWidget;

// The modal HTML output window of the list windows.
class OP_Dlg : public QDialog
{
    Q_OBJECT

public:
    OP_Dlg(QWidget *parent, bool portrait);

    void setText(const QString &html);
    OPWidget *outputWidget() const { return m_widget; }

public slots:
    void ok_pressed();

private:
    OPWidget *m_widget;
};
