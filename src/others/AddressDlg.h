#pragma once

#include "ADRESSE_.h"
#include "AddressForm.h"
#include "StoreAddresses.h"

#include <QDialog>

class MandatoryFields;
class ObjectDataStore;

// The editor of one address of a book kept by designation (the general
// address book, the buyers); the address is stored by "&Übernehmen" only. The
// books differ in their table, their store operations and their texts.
class AddressDlg : public QDialog
{
    Q_OBJECT

public:
    bool hasBezeichnung() const;
    QString bezeichnung() const;

public slots:
    void modPartner();

protected:
    struct Book
    {
        store::TableId table;
        ADRESSE_ (StoreAddresses::*byName)(const QString &designation);
        QString (StoreAddresses::*idByName)(const QString &designation);
        QString (StoreAddresses::*add)(const ADRESSE_ &address, bool designationOnly);
        void (StoreAddresses::*modify)(const ADRESSE_ &address);
        bool webInMemos; // e-mail and web addresses too long for their columns go into the address memos
    };
    struct Texts
    {
        QString missing;    // no designation given
        QString takenTitle; // a new address under a designation already taken
        QString taken;
        bool focusTaken;    // that refusal puts the focus into the designation
        QString renamed;    // a renamed address under a designation already taken
    };
    // An empty designation makes a new address.
    AddressDlg(QWidget *parent, const QString &designation, const Book &book, Texts texts);

    const QString &storedId() const { return m_id; }

    void closeEvent(QCloseEvent *event) override;

private:
    AddressForm m_form;
    Book m_book;
    Texts m_texts;
    ADRESSE_ m_loaded; // as stored; empty for a new address
    QString m_id;
    QString m_designation;
    MandatoryFields *m_required = nullptr;
};
