#include "KassenBuchungDlg.h"

#include "DateArithmetic.h"
#include "DateEdit.h"
#include "KassenAmount.h"
#include "KassenKategorien.h"
#include "MandatoryFields.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "PlainLabel.h"
#include "POSTEN_.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreCashBook.h"
#include "ThemeIcon.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>

KassenBuchungDlg::KassenBuchungDlg(QWidget *parent, const QString &id) : QDialog(parent), m_id(id.simplified())
{
}

void KassenBuchungDlg::buildCommon(QGridLayout *grid, int quantityRow, int remarkRow)
{
    m_date = new DateEdit(this);
    m_date->setObjectName(QStringLiteral("date"));
    grid->addWidget(new QLabel(tr("Datum:"), this), 0, 0);
    grid->addWidget(m_date, 0, 1, 1, 2);
    m_kat = new QComboBox(this);
    m_kat->setObjectName(QStringLiteral("category"));
    m_kat->addItem(QString());
    m_kat->addItems(KassenKategorien::bookable());
    grid->addWidget(new QLabel(tr("Kategorie:"), this), 1, 0);
    grid->addWidget(m_kat, 1, 1, 1, 6);
    m_posten = new QComboBox(this);
    m_posten->setObjectName(QStringLiteral("article"));
    m_posten->addItem(QString());
    grid->addWidget(new QLabel(tr("Posten/Artikel:"), this), 2, 0);
    grid->addWidget(m_posten, 2, 1, 1, 6);

    m_menge = new QLineEdit(this);
    m_menge->setObjectName(QStringLiteral("quantity"));
    m_unit = PlainLabel::create(this);
    m_preis = new QLineEdit(this);
    m_preis->setObjectName(QStringLiteral("price"));
    m_calc = new QToolButton(this);
    m_calc->setFixedSize(22, 22);
    m_calc->setIcon(themeIcon("accessories-calculator", QStyle::SP_ComputerIcon));
    m_calc->setToolTip(tr("Sofern eine Mengenangabe vorhanden ist,\nwird der Preis gemäß den Angaben in der "
                          "Artikelbeschreibung berechnet"));
    grid->addWidget(new QLabel(tr("Menge:"), this), quantityRow, 0);
    grid->addWidget(m_menge, quantityRow, 1);
    grid->addWidget(m_unit, quantityRow, 2);
    grid->addWidget(new QLabel(tr("Preis:"), this), quantityRow, 3);
    grid->addWidget(m_preis, quantityRow, 4);
    grid->addWidget(PlainLabel::create(ProgramSettings::instance().readString(SettingId::Curry), this), quantityRow, 5);
    grid->addWidget(m_calc, quantityRow, 6);

    m_remark = new QTextEdit(this);
    m_remark->setObjectName(QStringLiteral("remark"));
    m_remark->setAcceptRichText(false);
    grid->addWidget(new QLabel(tr("Bemerkung:"), this), remarkRow, 0, Qt::AlignTop);
    grid->addWidget(m_remark, remarkRow, 1, 1, 6);
    grid->setColumnStretch(4, 20);
}

void KassenBuchungDlg::fillArticles(const QString &category)
{
    m_posten->clear();
    m_posten->addItem(QString());
    m_posten->addItems(ObjectDataStore::instance().cashBook().getPostenNamesOfKat(category));
    m_posten->setCurrentIndex(0);
}

void KassenBuchungDlg::showArticle(const POSTEN_ &article)
{
    m_kat->setCurrentIndex(std::max(0, m_kat->findText(article.kat, Qt::MatchExactly | Qt::MatchCaseSensitive)));
    fillArticles(m_kat->currentText());
    m_posten->setCurrentIndex(std::max(0, m_posten->findText(article.bez, Qt::MatchExactly | Qt::MatchCaseSensitive)));
}

POSTEN_ KassenBuchungDlg::chosenArticle() const
{
    if (m_posten->currentText().isEmpty())
        return POSTEN_{};
    return ObjectDataStore::instance().cashBook().getPostenByName(m_posten->currentText(), m_kat->currentText());
}

QString KassenBuchungDlg::chosenArticleId() const
{
    return chosenArticle().id.simplified();
}

qint64 KassenBuchungDlg::quantity() const
{
    return KassenAmount::typed(m_menge->text()).value_or(0);
}

qint64 KassenBuchungDlg::price() const
{
    return KassenAmount::typed(m_preis->text()).value_or(0);
}

bool KassenBuchungDlg::refuseFormat(bool quantity)
{
    if (quantity)
        MessageBoxes::information(this, tr("Format..."),
                                  tr("<qt>Bitte verwenden Sie für die Mengenangabe folgendes Format:<br><br><p>z.B. "
                                     "<b>112.99</b> oder einfach <b>55</b><br><br><p>Bitte verwenden Sie einen Punkt "
                                     "zum Kenntlichmachen der Dezimalstellen!"));
    else
        MessageBoxes::information(this, tr("Format..."),
                                  tr("<qt>Bitte verwenden Sie folgendes Währungsformat:<br><br><p>z.B. "
                                     "<b>112.99</b><br><br><p>Bitte verwenden Sie einen Punkt zum Kenntlichmachen "
                                     "der Dezimalstellen (Centanteil)!"));
    return false;
}

bool KassenBuchungDlg::commonChecks()
{
    if (chosenArticleId().isEmpty()) {
        MessageBoxes::information(this, tr("Posten/Artikel"),
                                  tr("Sie haben keinen Artikel/Posten ausgewählt oder eine ungültige Auswahl "
                                     "getroffen!\n"));
        return false;
    }
    if (m_date->dateText().isEmpty()) {
        MessageBoxes::information(this, tr("Kein Datum"),
                                  tr("Sie haben kein Datum eingegeben!\n\nDie Buchung verlangt allerdings zwingend "
                                     "nach einem Datum."));
        return false;
    }
    if (!typedUserDate(m_date->dateText()).isValid()) {
        MessageBoxes::information(this, tr("Ungültiges Datum"),
                                  tr("Sie haben ein ungültiges Datum eingegeben!\n\nDie Buchung verlangt allerdings "
                                     "zwingend ein gültiges Datum."));
        return false;
    }
    MandatoryFields required(this);
    required.require(m_menge, {QMessageBox::Information, tr("Keine Mengenangabe..."),
                               tr("Sie haben keine Menge angegeben!\n\nSetzen Sie die Menge in der Buchung auf "
                                  "einen Wert größer 0!")});
    if (!required.confirm())
        return false;
    if (!KassenAmount::typed(m_menge->text()))
        return refuseFormat(true);
    return true;
}

bool KassenBuchungDlg::priceChecked()
{
    if (m_preis->text().isEmpty()) {
        const int answer = MessageBoxes::question(
            this, tr("Keine Preisangabe..."),
            tr("Sie haben keinen Preis angegeben!\n\nSoll der Preis automatisch auf \"0.00\" gesetzt werden "
               "oder\nwollen Sie einen anderen Wert einsetzen?"),
            {tr("&Automatisch"), tr("&Nein, anderen Wert")});
        if (answer == 1)
            return false;
        m_preis->setText(KassenAmount::text(0));
    }
    if (!KassenAmount::typed(m_preis->text()))
        return refuseFormat(false);
    return true;
}

bool KassenBuchungDlg::quantityToCalculate()
{
    MandatoryFields required(this);
    required.require(m_menge, {QMessageBox::Information, tr("Fehlende Mengenangabe..."),
                               tr("Ohne eine Mengenangabe kann kein Preis errechnet werden!")});
    if (!required.confirm())
        return false;
    return KassenAmount::typed(m_menge->text()) ? true : refuseFormat(true);
}

bool KassenBuchungDlg::calculateFromArticle(const QString &missing)
{
    const POSTEN_ article = chosenArticle();
    const qint64 standard = KassenAmount::stored(article.menge);
    // A standard quantity of 0 gives no price per unit.
    if (article.id.isEmpty() || article.preis.simplified().isEmpty() || standard <= 0) {
        MessageBoxes::information(this, tr("Fehlende Angabe..."), missing);
        return false;
    }
    const qint64 priced = quantity() * KassenAmount::stored(article.preis);
    m_preis->setText(KassenAmount::text((priced + standard / 2) / standard));
    return true;
}
