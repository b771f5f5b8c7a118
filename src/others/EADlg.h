#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QTextEdit;

// The editor of one address of the general address book; the address is
// stored by "&Übernehmen" only.
class EADlg : public QDialog
{
    Q_OBJECT

public:
    // An empty designation makes a new address.
    EADlg(QWidget *parent, const QString &designation);

    bool hasBezeichnung() const;
    QString bezeichnung() const;

public slots:
    void modPartner();
    void closeMe();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildAddress();
    QLineEdit *field(const char *name, const QString &column, QWidget *parent);
    void load(const QString &designation);

    QString m_id;
    QString m_designation;

    QLineEdit *m_bez = nullptr;
    QComboBox *m_anrede = nullptr;
    QLineEdit *m_vorname = nullptr;
    QLineEdit *m_nachname = nullptr;
    QLineEdit *m_strasse = nullptr;
    QLineEdit *m_plz = nullptr;
    QLineEdit *m_ort = nullptr;
    QLineEdit *m_teld = nullptr;
    QLineEdit *m_telp = nullptr;
    QLineEdit *m_fax = nullptr;
    QLineEdit *m_mail = nullptr;
    QLineEdit *m_http = nullptr;
    QTextEdit *m_bem = nullptr;
};
