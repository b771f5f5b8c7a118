/*
 * Builds the fields every booking dialog shares and remembers what a loaded booking showed. For
 * each field it then decides whether to write back the stored text or the newly typed one.
 * buildCommon creates all widgets and must run before any other member touches them, and
 * fillArticles refills the article list whenever a category is chosen. For a stored booking,
 * showArticle and the fields are set first, then keepShown records what each field shows, and
 * kept() compares against that record later.
 */
#include "KassenBuchungDlg.h"

#include "ComboText.h"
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
#include "StorableText.h"
#include "StoreCashBook.h"
#include "ThemeIcon.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace {

// The categories of stored articles that are none of the seven, as another
// installation may have given them: their articles can be booked too.
QStringList otherCategories(ObjectDataStore &store)
{
    QStringList others;
    for (const POSTEN_ &article : store.cashBook().getPostenRows()) {
        // Skips empty names, the known categories and names already taken, so each other category
        // appears once, in the order its first article comes.
        if (!article.kat.isEmpty() && !KassenKategorien::all().contains(article.kat) && !others.contains(article.kat))
            others.append(article.kat);
    }
    return others;
}

} // namespace

// The ID is simplified. An empty one marks a new booking, for which kept() is always false and
// every field counts as typed. The widget pointers stay unset until buildCommon runs.
KassenBuchungDlg::KassenBuchungDlg(QWidget *parent, const QString &id)
    : QDialog(parent), m_store(ObjectDataStore::instance()), m_id(id.simplified())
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
    // Index 0 is a blank entry meaning no category; showArticle selects it for an article without
    // one.
    m_kat->addItem(QString());
    m_kat->addItems(KassenKategorien::bookable());
    // Other categories follow the bookable ones, so an article stored under one can still be
    // chosen.
    m_kat->addItems(otherCategories(m_store));
    grid->addWidget(new QLabel(tr("Kategorie:"), this), 1, 0);
    grid->addWidget(m_kat, 1, 1, 1, 6);
    m_posten = new QComboBox(this);
    m_posten->setObjectName(QStringLiteral("article"));
    m_posten->addItem(QString());
    grid->addWidget(new QLabel(tr("Posten/Artikel:"), this), 2, 0);
    grid->addWidget(m_posten, 2, 1, 1, 6);

    m_menge = new QLineEdit(this);
    m_menge->setObjectName(QStringLiteral("quantity"));
    // A label, not a field, so the unit cannot be typed; unitText reads it for writtenUnit.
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
    // Column 4 holds the price field, so it takes the extra width.
    grid->setColumnStretch(4, 20);
}

void KassenBuchungDlg::fillArticles(const QString &category)
{
    // Clearing and adding the blank head first leaves the blank entry selected, so after a
    // category change no article is chosen until the user picks one.
    m_posten->clear();
    m_posten->addItem(QString());
    m_posten->addItems(m_store.cashBook().getPostenNamesOfKat(category));
    m_posten->setCurrentIndex(0);
}

void KassenBuchungDlg::showArticle(const POSTEN_ &article)
{
    if (article.kat.isEmpty())
        m_kat->setCurrentIndex(0);
    else
        selectOrAddText(m_kat, article.kat);
    // The list is refilled from the category the box now shows before the article is put in,
    // because refilling resets the article box to its blank entry.
    fillArticles(m_kat->currentText());
    if (!article.bez.isEmpty())
        selectOrAddText(m_posten, article.bez);
}

void KassenBuchungDlg::keepShown(const QString &posid, const QString &datum, const QString &menge,
                                 const QString &suffix, const QString &preis, const QString &desc)
{
    // Call once the fields show the stored booking. Each pair holds the stored column and the text
    // its field shows now. The article is compared as the text category/article, so changing
    // either box counts as changing the article.
    m_storedArticle = KeptValue(posid, shownArticle());
    m_storedDate = KeptValue(datum, dateText());
    m_storedMenge = KeptValue(menge, m_menge->text());
    m_storedUnit = KeptValue(suffix, unitText());
    m_storedPreis = KeptValue(preis, m_preis->text());
    m_storedRemark = KeptValue(desc, remarkText());
}

QString KassenBuchungDlg::shownArticle() const
{
    return m_kat->currentText() + QLatin1Char('/') + m_posten->currentText();
}

QString KassenBuchungDlg::dateText() const
{
    return m_date->dateText();
}

QString KassenBuchungDlg::unitText() const
{
    return m_unit->text();
}

QString KassenBuchungDlg::remarkText() const
{
    return m_remark->toPlainText();
}

// Two decimals; a text the rule refuses stays as typed, for the checks to tell.
QString KassenBuchungDlg::writtenQuantity() const
{
    if (kept(m_storedMenge, m_menge->text()))
        return m_storedMenge.stored();
    const std::optional<qint64> typed = KassenAmount::typed(m_menge->text());
    return typed ? KassenAmount::text(*typed) : m_menge->text();
}

QString KassenBuchungDlg::writtenUnit() const
{
    return kept(m_storedUnit, unitText()) ? m_storedUnit.stored() : unitText();
}

QString KassenBuchungDlg::writtenDate() const
{
    return kept(m_storedDate, dateText()) ? m_storedDate.stored() : dateText();
}

QString KassenBuchungDlg::writtenRemark() const
{
    return kept(m_storedRemark, remarkText()) ? m_storedRemark.stored() : remarkText();
}

QString KassenBuchungDlg::writtenPrice() const
{
    // Unlike writtenQuantity, a changed price the rule refuses is written as the text of 0, since
    // price() falls back to 0. priceChecked is what refuses such a price.
    return priceKept() ? m_storedPreis.stored() : KassenAmount::text(price());
}

bool KassenBuchungDlg::priceKept() const
{
    return kept(m_storedPreis, m_preis->text());
}

// The stored booking's article while category and article show it, found by
// its ID: also one the lists do not offer, or one gone.
POSTEN_ KassenBuchungDlg::chosenArticle() const
{
    if (articleKept())
        return m_store.cashBook().getPosten(m_storedArticle.stored());
    // The blank article entry means no choice: an empty POSTEN_ with an empty ID.
    if (m_posten->currentText().isEmpty())
        return POSTEN_{};
    // The name is looked up only within the category the box shows.
    return m_store.cashBook().getPostenByName(m_posten->currentText(), m_kat->currentText());
}

QString KassenBuchungDlg::chosenArticleId() const
{
    // A kept article writes its stored ID as it is, without looking it up.
    return articleKept() ? m_storedArticle.stored() : chosenArticle().id.simplified();
}

qint64 KassenBuchungDlg::quantity() const
{
    // Empty or refused text gives 0; the checks tell the user about a refused quantity, this does
    // not.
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
    // Always false, so a check can end with return refuseFormat(...).
    return false;
}

bool KassenBuchungDlg::commonChecks()
{
    if (!StorableText::check(this))
        return false;
    // An empty ID covers both no article chosen and a name for which the store gives an article
    // without an ID.
    if (!articleKept() && chosenArticleId().isEmpty()) {
        MessageBoxes::information(this, tr("Posten/Artikel"),
                                  tr("Sie haben keinen Artikel/Posten ausgewählt oder eine ungültige Auswahl "
                                     "getroffen!\n"));
        return false;
    }
    // A date left as stored is not checked again, so it is saved unchanged even if the rule would
    // refuse it now.
    if (!kept(m_storedDate, dateText())) {
        if (dateText().isEmpty()) {
            MessageBoxes::information(this, tr("Kein Datum"),
                                      tr("Sie haben kein Datum eingegeben!\n\nDie Buchung verlangt allerdings "
                                         "zwingend nach einem Datum."));
            return false;
        }
        if (!typedUserDate(dateText()).isValid()) {
            MessageBoxes::information(this, tr("Ungültiges Datum"),
                                      tr("Sie haben ein ungültiges Datum eingegeben!\n\nDie Buchung verlangt "
                                         "allerdings zwingend ein gültiges Datum."));
            return false;
        }
    }
    // An unchanged stored quantity passes without the mandatory and format checks.
    if (kept(m_storedMenge, m_menge->text()))
        return true;
    MandatoryFields required(this);
    required.require(m_menge, {QMessageBox::Information, tr("Keine Mengenangabe..."),
                               tr("Sie haben keine Menge angegeben!\n\nSetzen Sie die Menge in der Buchung auf "
                                  "einen Wert größer 0!")});
    if (!required.confirm())
        return false;
    // Presence comes before format: an empty field gets the mandatory message, not the format one.
    if (!KassenAmount::typed(m_menge->text()))
        return refuseFormat(true);
    return true;
}

bool KassenBuchungDlg::priceChecked()
{
    if (priceKept())
        return true;
    if (m_preis->text().isEmpty()) {
        const int answer = MessageBoxes::question(
            this, tr("Keine Preisangabe..."),
            tr("Sie haben keinen Preis angegeben!\n\nSoll der Preis automatisch auf \"0.00\" gesetzt werden "
               "oder\nwollen Sie einen anderen Wert einsetzen?"),
            {tr("&Automatisch"), tr("&Nein, anderen Wert")});
        // Answer 1 is the second button, asking to type another value, so the check fails and the
        // user can edit. Any other answer fills in zero.
        if (answer == 1)
            return false;
        m_preis->setText(KassenAmount::text(0));
    }
    // The filled-in zero goes through the same format check as a typed price.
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
    // The same quantity rules as commonChecks, with their own message because here the quantity is
    // needed to compute a price.
    return KassenAmount::typed(m_menge->text()) ? true : refuseFormat(true);
}

bool KassenBuchungDlg::calculateFromArticle(const QString &missing)
{
    const POSTEN_ article = chosenArticle();
    // The article's standard quantity, the amount its stored price is for.
    const qint64 standard = KassenAmount::stored(article.menge);
    // A standard quantity of 0 gives no price per unit.
    if (article.id.isEmpty() || article.preis.simplified().isEmpty() || standard <= 0) {
        MessageBoxes::information(this, tr("Fehlende Angabe..."), missing);
        return false;
    }
    // The price scales with quantity over standard quantity. It is rounded half up by adding half
    // the divisor before the integer division. With raw amounts quantity 100, article price 1000
    // and standard 300: priced is 100000, and (100000 + 150) / 300 gives 333.
    const qint64 priced = quantity() * KassenAmount::stored(article.preis);
    m_preis->setText(KassenAmount::text((priced + standard / 2) / standard));
    return true;
}

#include "moc_KassenBuchungDlg.cpp"
