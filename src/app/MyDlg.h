#pragma once

#include "KeptFields.h"

#include <QDialog>
#include <QString>

#include <array>

class QCloseEvent;
class QGridLayout;
class QLineEdit;

// The breeder's own data: the owner's name and address and the breeding name,
// which other windows read from the settings and the info table, and the contact
// fields of the origin that stands for the own breeding.
class MyDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MyDlg(QWidget *parent);
    ~MyDlg() override;

public slots:
    void ok_pressed();
    bool askForSave();
    // False when a write failed (told by the store).
    bool modPartner();
    void closeMe();
    // Escape asks like "&Abbrechen".
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    enum Owner { Name, Street, Town, Land, OwnerCount };
    enum Contact { BusinessPhone, PrivatePhone, Fax, Mail, Web, ContactCount };

    void buildPanel();
    void bindToColumns();
    void load();
    QLineEdit *addRow(QGridLayout *grid, int row, const QString &label, bool bold);
    // False, after telling the user, when the breeding name is longer than its column.
    bool breedingNameFits();

    std::array<QLineEdit *, OwnerCount> m_owner{};
    QLineEdit *m_breedingName = nullptr;
    std::array<QLineEdit *, ContactCount> m_contact{};
    KeptFields m_fields; // what each field showed as loaded
};
