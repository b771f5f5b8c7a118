#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QTextEdit;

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
    QWidget *buildAddress();
    QLineEdit *field(const char *name, const QString &column, QWidget *parent);
    bool refuseDesignation();

    bool m_isNew;
    QString m_designation;
    QString m_id;

    QLineEdit *m_bez = nullptr;
    QComboBox *m_anrede = nullptr;
    QLineEdit *m_vorname = nullptr;
    QLineEdit *m_nachname = nullptr;
    QLineEdit *m_strasse = nullptr;
    QLineEdit *m_plz = nullptr;
    QLineEdit *m_ort = nullptr;
    QLineEdit *m_clan = nullptr;
    QLineEdit *m_teld = nullptr;
    QLineEdit *m_telp = nullptr;
    QLineEdit *m_fax = nullptr;
    QLineEdit *m_mail = nullptr;
    QLineEdit *m_http = nullptr;
    QTextEdit *m_bem = nullptr;
};
