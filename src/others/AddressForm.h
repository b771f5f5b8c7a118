#pragma once

#include "KeptFields.h"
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

    // Shows the record as read; what it shows is the starting point of the edit.
    void fill(const ADRESSE_ &address);
    void fill(const HERKUNFT_ &origin);
    // Into the record as read (or a new one), every field the user changed since
    // the fill, and nothing else: an untouched field keeps the stored value as it
    // is, which the field may show less of than is stored (a memo's line ends).
    // The designation trimmed, as it is checked and stored.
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
    void addKeptFields();

    store::TableId m_table;
    KeptFields m_fields; // as the last fill left them
};
