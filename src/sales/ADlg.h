#pragma once

#include "AddressDlg.h"

// The address of one buyer, new or edited; stored by "&Übernehmen" only.
class ADlg : public AddressDlg
{
    Q_OBJECT

public:
    // An empty designation makes a new buyer.
    ADlg(QWidget *parent, const QString &designation);

    QString abnehmerId() const { return storedId(); }

    // Enters a new buyer; the designation it was stored under, empty when none was.
    static QString enterNew(QWidget *parent);

public slots:
    void ok_pressed();
};
