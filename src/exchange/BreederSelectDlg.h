#pragma once

#include "IMPORTZUECHTER_.h"

#include <QDialog>
#include <QString>

class QComboBox;

// "Zuordnung Züchter/Datenbank": where the breeder of an imported animal goes
// in the database. It writes nothing: accepted, herkunftId() is "nnn" for a
// new origin, the ID of a known one, or empty for none; rejected, the user
// wants nothing done.
class BreederSelectDlg : public QDialog
{
    Q_OBJECT
public:
    // The result that asks for a new origin from the imported data.
    static inline const QString NewOrigin = QStringLiteral("nnn");

    BreederSelectDlg(QWidget *parent, const IMPORTZUECHTER_ &breeder, const QString &title);

    const QString &herkunftId() const { return m_herkunftId; }

public slots:
    void newClicked();
    void dbClicked();

private:
    QWidget *buildTitle(const QString &title);
    QWidget *buildBreederTable();
    QLayout *buildChoice();

    IMPORTZUECHTER_ m_breeder;
    QComboBox *m_known = nullptr;
    QString m_herkunftId;
};
