#pragma once

#include "StoreIds.h"

#include <QColor>
#include <QCoreApplication>
#include <QString>

class DialogButtons;
class QComboBox;
class QDialog;
class QLineEdit;
class QTextEdit;
struct ADRESSE_;
struct HERKUNFT_;

// The body of an editor of an address kept by designation (address book,
// buyers, origins): the short name on top, a framed panel with salutation,
// names, postal address, phone, fax, web and remarks, and the buttons
// "&Übernehmen" and "&Schließen". Each field takes no more than its column
// holds: a cut designation could equal another one after the uniqueness check.
class AddressForm
{
    Q_DECLARE_TR_FUNCTIONS(AddressForm)

public:
    struct Options
    {
        store::TableId table;
        QColor background;
        QString okTip;
        bool kennelName = false; // a bold "Zuchtname:" row above the remarks
        bool webInMemos = false; // e-mail and web address of any length: longer ones go into memos
    };

    // Lays the form out in the dialog; the dialog wires the buttons.
    AddressForm(QDialog *dialog, const Options &options);

    void fill(const ADRESSE_ &address);
    void fill(const HERKUNFT_ &origin);
    // Every field but the ID; the designation trimmed, as it is checked and stored.
    void collect(ADRESSE_ &address) const;
    void collect(HERKUNFT_ &origin) const;

    QLineEdit *bez = nullptr;
    QComboBox *anrede = nullptr;
    QLineEdit *vorname = nullptr;
    QLineEdit *nachname = nullptr;
    QLineEdit *strasse = nullptr;
    QLineEdit *plz = nullptr;
    QLineEdit *ort = nullptr;
    QLineEdit *clan = nullptr; // only with the kennel name
    QLineEdit *teld = nullptr;
    QLineEdit *telp = nullptr;
    QLineEdit *fax = nullptr;
    QLineEdit *mail = nullptr;
    QLineEdit *http = nullptr;
    QTextEdit *bem = nullptr;
    DialogButtons *buttons = nullptr;

private:
    QWidget *buildPanel(QDialog *dialog, const Options &options);
    QLineEdit *field(const char *name, const QString &column, QWidget *parent) const;
    template <typename Record> void fillFields(const Record &record);
    template <typename Record> void collectFields(Record &record) const;

    store::TableId m_table;
};
