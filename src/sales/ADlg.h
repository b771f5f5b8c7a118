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
    // What a window says that wants a buyer's designation and has none.
    static QString noDesignationText();

public slots:
    void ok_pressed();
};
