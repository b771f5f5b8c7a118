/*
 * Edits one article in a dialog. The constructor builds the widgets and checks the origins dealer
 * kind, then either fills the dealer combo for a new article or loads the stored one. load()
 * records KeptValues so that edited() can give back the stored text of any field the user left as
 * shown. ok_pressed takes the article from edited() and accepts it at once if nothing changed.
 * Otherwise StorableText::check and inputAccepted run first, then PostenSave writes the article
 * and m_id takes the saved ID. m_dealerKind decides which address list fills the dealer combo and
 * which kind getPartnerId resolves a name in.
 */
#include "PostenDlg.h"

#include "BoldLabel.h"
#include "ColumnLimit.h"
#include "ComboText.h"
#include "DialogButtons.h"
#include "KassenAmount.h"
#include "KassenKategorien.h"
#include "MandatoryFields.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "PlainLabel.h"
#include "PostenSave.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StorableText.h"
#include "StoreAddresses.h"
#include "StoreCashBook.h"
#include "StoreColumns.h"
#include "TextWidth.h"
#include "ThemeIcon.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// The values serve as button IDs in m_kinds and as indexes into the icon table, so their order
// must stay 0, 1, 2.
enum PostenDealerKind { PostenOrigins = 0, PostenVets = 1, PostenExtraAddresses = 2 };

// These are the entries of the editable unit combo; the first one, "kg", is preselected for a new
// article.
QStringList postenUnits()
{
    return {QStringLiteral("kg"),           QStringLiteral("g"),           QStringLiteral("l"),
            QStringLiteral("ml"),           PostenDlg::tr("Sack"),         PostenDlg::tr("Stück"),
            PostenDlg::tr("Palette"),       PostenDlg::tr("Ballen"),       PostenDlg::tr("Kiste"),
            PostenDlg::tr("Tüte"),          PostenDlg::tr("Flasche"),      PostenDlg::tr("Dose"),
            PostenDlg::tr("Packung"),       PostenDlg::tr("Behandlung"),   PostenDlg::tr("Tube"),
            PostenDlg::tr("Kruke"),         PostenDlg::tr("Steige"),       PostenDlg::tr("Anzeige"),
            PostenDlg::tr("Bannerwerbung"), PostenDlg::tr("Inserat"),      PostenDlg::tr("Flyer/Plakat")};
}

// Any article of the category, not only the first of the designation, counts.
bool postenDesignationTaken(ObjectDataStore &store, const QString &designation, const QString &category)
{
    // Both designations are trimmed and the stored category is simplified before comparing, so a
    // stored " Heu " in category "Futter" blocks a typed "Heu".
    const QList<POSTEN_> articles = store.cashBook().getPostenRows();
    return std::any_of(articles.cbegin(), articles.cend(), [&](const POSTEN_ &article) {
        return article.bez.trimmed() == designation.trimmed() && article.kat.simplified() == category;
    });
}

// A key starting with 'a' is a vet and one with 'x' an extra address; every other key, the empty
// key too, counts as an origin. For example, "a12" gives PostenVets.
int postenDealerKindOf(const QString &partnerKey)
{
    if (partnerKey.startsWith(QLatin1Char('a')))
        return PostenVets;
    if (partnerKey.startsWith(QLatin1Char('x')))
        return PostenExtraAddresses;
    return PostenOrigins;
}

} // namespace

PostenDlg::PostenDlg(QWidget *parent, const QString &id)
    : QDialog(parent), m_store(ObjectDataStore::instance()), m_id(id.simplified())
{
    setWindowTitle(tr("Posten/Artikel eingeben bzw. ändern..."));
    buildWidgets();
    // A new article starts with the origins kind; load() may check another button afterwards.
    m_kinds->button(PostenOrigins)->setChecked(true);
    if (m_id.isEmpty())
        handlerSelectClicked(PostenOrigins);
    else
        load();
    // The checkbox starts unchecked and unchecking it again fires no toggled signal, so this call
    // hides the minimum row for articles without reorder.
    bestellenClicked();
}

void PostenDlg::buildWidgets()
{
    auto *grid = new QGridLayout;
    m_bez = new QLineEdit(this);
    ColumnLimit::text(m_bez, store::TableId::Artman, col::BEZ);
    grid->addWidget(BoldLabel::create(tr("Bezeichnung:"), this), 0, 0);
    grid->addWidget(m_bez, 0, 1, 1, 5);

    m_kat = new QComboBox(this);
    m_kat->addItems(KassenKategorien::all());
    grid->addWidget(new QLabel(tr("Kategorie:"), this), 1, 0);
    grid->addWidget(m_kat, 1, 1, 1, 3);

    grid->addWidget(BoldLabel::create(tr("Bei Standardeinkauf..."), this), 2, 0, 1, 4);
    m_menge = new QLineEdit(this);
    ColumnLimit::text(m_menge, store::TableId::Artman, col::MENGE);
    m_suffix = new QComboBox(this);
    m_suffix->setEditable(true);
    ColumnLimit::text(m_suffix, store::TableId::Artman, col::SUFFIX);
    m_suffix->addItems(postenUnits());
    m_suffix->setCurrentIndex(0);
    m_preis = new QLineEdit(this);
    ColumnLimit::text(m_preis, store::TableId::Artman, col::PREIS);
    grid->addWidget(new QLabel(tr("Menge/Preis:"), this), 3, 0);
    grid->addWidget(m_menge, 3, 1);
    grid->addWidget(m_suffix, 3, 2);
    grid->addWidget(new QLabel(QStringLiteral(" / "), this), 3, 3);
    grid->addWidget(m_preis, 3, 4);
    // The currency from the program settings is shown after the price field.
    grid->addWidget(PlainLabel::create(ProgramSettings::instance().readString(SettingId::Curry), this), 3, 5);

    m_handler = new QComboBox(this);
    grid->addWidget(new QLabel(tr("Händler:"), this), 4, 0);
    grid->addWidget(m_handler, 4, 1, 1, 3);
    grid->addWidget(dealerKindButtons(), 4, 4, 1, 2);

    m_nach = new QCheckBox(tr("automatisch Nachbestellen"), this);
    connect(m_nach, &QCheckBox::toggled, this, &PostenDlg::bestellenClicked);
    grid->addWidget(m_nach, 5, 1, 1, 5);
    m_mindestLabel = new QLabel(tr("bei Mindestbestand:"), this);
    m_mindest = new QLineEdit(this);
    ColumnLimit::text(m_mindest, store::TableId::Artman, col::MINDEST);
    grid->addWidget(m_mindestLabel, 6, 1);
    grid->addWidget(m_mindest, 6, 2);

    m_desc = new QTextEdit(this);
    m_desc->setAcceptRichText(false);
    grid->addWidget(new QLabel(tr("Beschreibung:"), this), 7, 0, Qt::AlignTop);
    grid->addWidget(m_desc, 7, 1, 1, 5);
    grid->setColumnStretch(4, 20);

    const std::pair<QWidget *, const char *> names[] = {
        {m_bez, "designation"}, {m_kat, "category"}, {m_menge, "quantity"},  {m_suffix, "unit"},
        {m_preis, "price"},     {m_handler, "dealer"}, {m_nach, "reorder"}, {m_mindest, "minimum"},
        {m_desc, "description"}};
    for (const auto &[widget, name] : names)
        widget->setObjectName(QLatin1String(name));

    // OK goes to ok_pressed, which alone decides whether the dialog is accepted.
    DialogButtons *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &PostenDlg::ok_pressed);
    TextWidth::fix(buttons->ok(), 100);
    TextWidth::fix(buttons->cancel(), 100);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

QWidget *PostenDlg::dealerKindButtons()
{
    struct KindButton
    {
        const char *icon;
        QStyle::StandardPixmap fallback;
        QString tip;
    };
    // The table is indexed by the dealer kind, so its rows follow the enum order.
    const KindButton kinds[] = {
        {"go-home", QStyle::SP_DirHomeIcon,
         tr("Listet alle Einträge der Quibu-Kategorie:<br><center><b>Herkunft</b></center>")},
        {"help-contents", QStyle::SP_DialogHelpButton,
         tr("Listet alle Einträge der Quibu-Kategorie:<br><center><b>Ärzte</b></center>")},
        {"x-office-address-book", QStyle::SP_FileDialogContentsView,
         tr("Listet alle Einträge der Quibu-Kategorie:<br><center><b>Extra Adressen</b></center>")},
    };
    auto *box = new QWidget(this);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    m_kinds = new QButtonGroup(this);
    m_kinds->setExclusive(true);
    // Each button's ID equals its kind, so idClicked hands that kind straight to
    // handlerSelectClicked.
    for (int kind = PostenOrigins; kind <= PostenExtraAddresses; ++kind) {
        auto *button = new QToolButton(box);
        button->setCheckable(true);
        button->setFixedSize(24, 24);
        button->setIconSize(QSize(20, 20));
        button->setIcon(themeIcon(kinds[kind].icon, kinds[kind].fallback));
        button->setToolTip(kinds[kind].tip);
        m_kinds->addButton(button, kind);
        row->addWidget(button);
    }
    row->addStretch(1);
    // idClicked fires only on user clicks; the setChecked calls in the constructor and in load()
    // do not fire it, which is why those places call handlerSelectClicked themselves.
    connect(m_kinds, &QButtonGroup::idClicked, this, &PostenDlg::handlerSelectClicked);
    return box;
}

// A category or unit none of the choices names shows as stored; quantity and
// price as stored, also in a form the dialog would not write itself.
void PostenDlg::load()
{
    // m_loaded keeps the whole stored row, so edited() can carry over fields the dialog does not
    // show.
    m_loaded = m_store.cashBook().getPosten(m_id);
    const POSTEN_ &article = m_loaded;
    m_bez->setText(article.bez);
    m_desc->setPlainText(article.desc);
    // Each KeptValue pairs the stored text with the form the widget shows for it, so edited() can
    // tell an untouched field from an edited one.
    m_storedDesc = KeptValue(article.desc, m_desc->toPlainText());
    const int kind = postenDealerKindOf(article.haendler);
    m_kinds->button(kind)->setChecked(true);
    // The dealer combo is refilled with the stored key's kind before that dealer's name is
    // searched.
    handlerSelectClicked(kind);
    // The name must match exactly and case-sensitively; if it is not found, findText gives -1 and
    // std::max picks 0, the empty entry.
    m_handler->setCurrentIndex(std::max(0, m_handler->findText(m_store.addresses().getPartnerName(article.haendler), Qt::MatchExactly | Qt::MatchCaseSensitive)));
    // The dealer is kept as kind and name, e.g. "1/name", so switching only the kind also counts
    // as a change.
    m_storedDealer = KeptValue(article.haendler, shownDealer());
    // With index -1 the combo shows no entry and currentText is empty, so an empty stored category
    // is written back empty.
    if (article.kat.isEmpty())
        m_kat->setCurrentIndex(-1);
    else
        selectOrAddText(m_kat, article.kat);
    // A unit from the list selects its entry; any other unit is put into the editable text as
    // stored.
    const int unit = m_suffix->findText(article.suffix, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (unit >= 0)
        m_suffix->setCurrentIndex(unit);
    else
        m_suffix->setCurrentText(article.suffix);
    m_menge->setText(article.menge);
    m_storedMenge = KeptValue(article.menge, m_menge->text());
    m_mindest->setText(article.mindest);
    m_preis->setText(article.preis);
    m_storedPreis = KeptValue(article.preis, m_preis->text());
    // Any stored value that parses to a non-zero number checks the box: "1" or "2.0" do, while "",
    // "0" and non-numeric text do not.
    m_nach->setChecked(article.nach.trimmed().toDouble() != 0);
    // The stored text is kept against the "1" or "0" the box stands for, so a stored "2.0" left
    // checked is written back as "2.0".
    m_storedNach = KeptValue(article.nach, m_nach->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

QString PostenDlg::shownDealer() const
{
    // For example, kind 2 with the name "name" shown gives "2/name".
    return QString::number(m_dealerKind) + QLatin1Char('/') + m_handler->currentText();
}

POSTEN_ PostenDlg::edited() const
{
    const bool added = m_id.isEmpty();
    // A typed amount is written with two decimals; one the rule refuses stays as typed, to be told.
    const auto amount = [added](const KeptValue &stored, const QString &shown) {
        // For an existing article, an amount the user did not touch keeps its stored text exactly,
        // even if it would not pass the format test.
        if (!added && !stored.changed(shown))
            return stored.stored();
        const std::optional<qint64> typed = KassenAmount::typed(shown);
        return typed ? KassenAmount::text(*typed) : shown;
    };
    // Starting from m_loaded carries over fields the dialog has no widget for; a new article
    // starts from a default-built POSTEN_.
    POSTEN_ article = m_loaded;
    article.bez = m_bez->text();
    article.kat = m_kat->currentText();
    article.desc = added ? m_desc->toPlainText() : m_storedDesc.written(m_desc->toPlainText());
    // The dealer key is looked up only for a new article or a changed dealer; otherwise the stored
    // key from m_loaded stays, even one whose name was not found.
    if (added || m_storedDealer.changed(shownDealer()))
        article.haendler = m_handler->currentText().isEmpty()
                               ? QStringLiteral("")
                               : m_store.addresses().getPartnerId(m_handler->currentText(), m_dealerKind).trimmed();
    article.menge = amount(m_storedMenge, m_menge->text());
    article.suffix = m_suffix->currentText();
    // The minimum is taken as typed, with no format test.
    article.mindest = m_mindest->text();
    const QString nach = m_nach->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    article.nach = added ? nach : m_storedNach.written(nach);
    article.preis = amount(m_storedPreis, m_preis->text());
    if (added)
        article.x2 = QStringLiteral("");
    return article;
}

void PostenDlg::handlerSelectClicked(int kind)
{
    // The leading empty entry lets an article have no dealer.
    m_handler->clear();
    m_handler->addItem(QString());
    if (kind == PostenVets)
        m_handler->addItems(m_store.addresses().getArztNames());
    else if (kind == PostenExtraAddresses)
        m_handler->addItems(m_store.addresses().getExtraAdresseNames());
    else
        m_handler->addItems(m_store.addresses().getHerkunftNames());
    // The empty entry is selected; load() then picks the stored dealer's name.
    m_handler->setCurrentIndex(0);
    // This remembered kind feeds shownDealer and the lookup in edited().
    m_dealerKind = kind;
}

void PostenDlg::bestellenClicked()
{
    // The minimum only matters with automatic reorder, so its label and field show only while the
    // box is checked.
    m_mindestLabel->setVisible(m_nach->isChecked());
    m_mindest->setVisible(m_nach->isChecked());
}

// The tests before anything is written, each of a value the user changed (a
// stored value stays as it is); each refusal leaves the input as it stands.
bool PostenDlg::inputAccepted(const POSTEN_ &article)
{
    const bool added = m_id.isEmpty();
    // For a new article every field counts as changed; for an existing one a field counts only if
    // it differs from the loaded row, so untouched stored values are never tested.
    const auto changed = [&](QString POSTEN_::*field) { return added || article.*field != m_loaded.*field; };
    MandatoryFields named(this);
    if (changed(&POSTEN_::bez))
        named.require(m_bez, {QMessageBox::Information, tr("Bezeichnung..."), tr("Eine Bezeichnung ist zwingend erforderlich!")});
    if (!named.confirm())
        return false;
    const QString designation = m_bez->text();
    // Only a new article is checked against the designations already in its category.
    if (added && postenDesignationTaken(m_store, designation, m_kat->currentText())) {
        MessageBoxes::information(this, tr("Vorhanden..."),
                                  tr("In der gewählten Kategorie existiert bereits ein Posten/Artikel mit dieser "
                                     "Bezeichnung!\nBitte benennen Sie den Posten/Artikel um."));
        return false;
    }
    const bool amountsChanged = changed(&POSTEN_::menge) || changed(&POSTEN_::preis);
    if (amountsChanged && (m_menge->text().isEmpty() || m_preis->text().isEmpty())) {
        const int answer = MessageBoxes::question(
            this, tr("Menge/Preis..."),
            tr("Ihre Eingaben zu Menge und Preis sind unvollständig!\n\nDiese Angaben sind nicht zwingend "
               "erforderlich, erleichtern aber Ihre\nBuchungen bei Ein- und Verkauf!\n\nWollen Sie die Eingabe "
               "vervollständigen?"),
            {tr("&Ja"), tr("&Nein")});
        // Answer 1 is "Nein", which goes on without the quantity or price; "Ja" or closing the box
        // returns to the dialog to complete them.
        if (answer != 1)
            return false;
    }
    MandatoryFields required(this);
    // The unit is required only when it changed, or for a new article.
    if (changed(&POSTEN_::suffix))
        required.require(m_suffix, {QMessageBox::Information, tr("Einheitenbezeichnung..."),
                                    tr("Es ist für die Bestandsführung zwingend notwendig eine Einheit\nfür den "
                                       "Posten/Artikel anzugeben!")});
    if (!required.confirm())
        return false;
    // The quantity must parse as an amount, e.g. "112.99" or "55"; otherwise nothing is written.
    if (changed(&POSTEN_::menge) && !KassenAmount::typed(m_menge->text())) {
        MessageBoxes::information(this, tr("Format..."),
                                  tr("<qt>Bitte verwenden Sie für die Mengenangabe folgendes Format:<br><br><p>z.B. "
                                     "<b>112.99</b> oder einfach <b>55</b><br><br><p>Bitte verwenden Sie einen Punkt "
                                     "zum Kenntlichmachen der Dezimalstellen!"));
        return false;
    }
    if (changed(&POSTEN_::preis) && !KassenAmount::typed(m_preis->text())) {
        MessageBoxes::information(this, tr("Format..."),
                                  tr("<qt>Bitte verwenden Sie folgendes Währungsformat:<br><br><p>z.B. "
                                     "<b>112.99</b><br><br><p>Bitte verwenden Sie einen Punkt zum Kenntlichmachen "
                                     "der Dezimalstellen (Centanteil)!"));
        return false;
    }
    return true;
}

// An article left as it was is accepted without a write.
void PostenDlg::ok_pressed()
{
    const POSTEN_ article = edited();
    // This comparison relies on edited() giving the stored text for untouched fields, so an
    // unchanged article compares equal and skips every test.
    if (!m_id.isEmpty() && article == m_loaded) {
        accept();
        return;
    }
    // Either check failing keeps the dialog open with the input as it is.
    if (!StorableText::check(this) || !inputAccepted(article))
        return;
    // An empty m_id makes PostenSave add the article, with its stock row.
    const Result<PostenSave::Saved> saved = PostenSave(m_store).save(m_id, article);
    if (!saved)
        return; // the store has told the user; the input stays for another try
    // After a new article is saved, id() gives the new ID, which the list uses to select the row.
    m_id = saved->id;
    // unitChanged is set only for an existing article whose stock row has a different unit.
    if (saved->unitChanged)
        MessageBoxes::information(this, tr("Mengenbezeichnung..."),
                                  tr("Die Mengenbezeichnung wurde geändert.\n\nBitte berechnen Sie den aktuellen "
                                     "Bestand anhand alter und neuer\nMengenbezeichnung um!"));
    accept();
}

#include "moc_PostenDlg.cpp"
