#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QTextEdit;

// The address of one buyer, new or edited; stored by "&Übernehmen" only.
class ADlg : public QDialog
{
    Q_OBJECT

public:
    // An empty designation makes a new buyer.
    ADlg(QWidget *parent, const QString &designation);

    bool hasBezeichnung() const;
    QString bezeichnung() const;
    QString abnehmerId() const { return m_abnehmerId; }

public slots:
    void modPartner();
    void ok_pressed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildAddress();
    QLineEdit *field(const char *name, const QString &column, QWidget *parent);
    void fillFields(const QString &designation);
    bool checkBezeichnung();

    QString m_abnehmerId;
    QString m_oldName;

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
