#pragma once

#include "AddressForm.h"
#include "HERKUNFT_.h"

#include <QDialog>

class MandatoryFields;

// The origin editor: one breeder, seller or other source of animals with its
// designation, address, kennel name and remarks. The origin is stored by
// "&Übernehmen" only; the caller then reads the designation and kennel name.
class HDlg : public QDialog
{
    Q_OBJECT
public:
    // A designation without the new flag loads that origin; with the flag it
    // only presets the designation of a new one.
    HDlg(QWidget *parent, const QString &designation, bool isNew);

    QString bezeichnung() const;
    QString zuchtname() const;
    QString originId() const { return m_id; }

public slots:
    void modPartner();
    void showEntry(const QString &designation);
    void closeMe();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    HERKUNFT_ m_loaded; // as stored; empty for a new origin
    bool m_isNew;
    QString m_designation;
    QString m_id;
    AddressForm m_form;
    MandatoryFields *m_required = nullptr;
};
