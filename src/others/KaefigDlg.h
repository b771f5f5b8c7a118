#pragma once

#include <QDialog>

class Breeding;

// "Käfigwechsel...": the cage overview asks here where an animal moved to.
class KaefigDlg : public QDialog
{
    Q_OBJECT
public:
    KaefigDlg(QWidget *parent, const QString &cageId);

    // The chosen designation; empty for "no cage".
    QString selectedBecken() const;

public slots:
    void ok_pressed();

private:
    Breeding *m_cage = nullptr;
};
