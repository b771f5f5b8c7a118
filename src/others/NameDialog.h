#pragma once

#include <QDialog>

class QLineEdit;

// Asks for a new animal name that no stock animal bears.
class NameDialog : public QDialog
{
    Q_OBJECT
public:
    NameDialog(QWidget *parent, const QString &proposal);

    QString name() const;

public slots:
    void ok_pressed();

private:
    QLineEdit *m_name = nullptr;
};
