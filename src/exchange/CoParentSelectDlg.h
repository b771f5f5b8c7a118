#pragma once

#include "IMPORTZEILE_.h"

#include <QDialog>
#include <QString>

class KnownAnimalLists;

// Points the other parent of an imported litter to a stock or foreign-bred
// animal of the folder, or asks for it to be created. It writes nothing:
// accepted, tierId() is the chosen key, empty for a new partner; rejected,
// the user cancelled.
class CoParentSelectDlg : public QDialog
{
    Q_OBJECT
public:
    // The partner row: 1 name, 2 birth date, 5/7/9 FARBE, RASSE, ZEICHNUNG, 13 sex word.
    CoParentSelectDlg(QWidget *parent, const IMPORTZEILE_ &partner, const QString &clan);

    const QString &tierId() const { return m_tierId; }
    KnownAnimalLists *lists() const { return m_lists; }
    // Whether the partner row names a female by the first letter of its sex word.
    static bool isFemale(const IMPORTZEILE_ &partner);

public slots:
    void stamm_pressed();
    void fz_pressed();

private:
    QWidget *buildPartner(const IMPORTZEILE_ &partner, const QString &clan);

    KnownAnimalLists *m_lists = nullptr;
    QString m_tierId;
};
