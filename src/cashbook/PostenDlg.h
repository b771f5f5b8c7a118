#pragma once

#include "KeptValue.h"
#include "POSTEN_.h"

#include <QDialog>

class ObjectDataStore;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTextEdit;

// Creates or changes one article of the cash book: its designation within a
// category, the standard purchase (quantity, unit, price), the preferred
// dealer, reordering and a description. A new article gets its empty stock row.
class PostenDlg : public QDialog
{
    Q_OBJECT

public:
    // An empty ID makes a new article.
    PostenDlg(QWidget *parent, const QString &id);

    // The article's ID; after a new article was saved, its new ID.
    QString id() const { return m_id; }

public slots:
    void ok_pressed();
    void bestellenClicked();
    void handlerSelectClicked(int kind);

private:
    void buildWidgets();
    QWidget *dealerKindButtons();
    void load();
    // The article as the fields give it; what the user left as it was, as stored.
    POSTEN_ edited() const;
    QString shownDealer() const;
    bool inputAccepted(const POSTEN_ &article);

    ObjectDataStore &m_store;
    QString m_id;
    POSTEN_ m_loaded; // as stored, X2 too
    KeptValue m_storedMenge;
    KeptValue m_storedPreis;
    KeptValue m_storedNach;
    KeptValue m_storedDealer;
    KeptValue m_storedDesc;
    int m_dealerKind = 0;
    QLineEdit *m_bez;
    QComboBox *m_kat;
    QLineEdit *m_menge;
    QComboBox *m_suffix;
    QLineEdit *m_preis;
    QComboBox *m_handler;
    QButtonGroup *m_kinds;
    QCheckBox *m_nach;
    QLabel *m_mindestLabel;
    QLineEdit *m_mindest;
    QTextEdit *m_desc;
};
