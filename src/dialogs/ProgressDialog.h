#pragma once

#include <QDialog>

class QProgressBar;

// Shows how far the deletion of animals has come.
class ProgressDialog : public QDialog
{
    Q_OBJECT

public:
    ProgressDialog(QWidget *parent, int maximum);

    void setValue(int count);
    int value() const;

private:
    QProgressBar *m_bar;
};
