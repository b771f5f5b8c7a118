/*
 * Enters or changes an emergency or guest animal, built on AnimalEntryDlg's shared fields. The
 * constructor adds a row of kind radio buttons and three tabs, base data, emergency and guest, and
 * enables only the page of the chosen kind. It then registers the shown fields in m_fields.
 * loadAnimal fills the fields from the store and snapshots the loaded records and field values.
 * ok_pressed validates the input and starts from those snapshots. It overwrites only the fields
 * the user changed, or every field of the page when the animal is new or its kind changed, and
 * writes through GuestAnimalSave unless nothing differs. calcPreis keeps the read-only total in
 * step with the price per day and the two guest dates.
 */
#include "NotInDlg.h"

#include "AmountValidator.h"
#include "COLORDATA_.h"
#include "ColumnLimit.h"
#include "DateArithmetic.h"
#include "DateEdit.h"
#include "DialogButtons.h"
#include "EntryPhoto.h"
#include "FREMDTIER_.h"
#include "GuestAnimalSave.h"
#include "MandatoryFields.h"
#include "NAMEIDLISTEN_.h"
#include "NOTTIERDATEN_.h"
#include "ObjectDataStore.h"
#include "ParentChoice.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StatusWindows.h"
#include "StayPrice.h"
#include "StorableText.h"
#include "StoreAddresses.h"
#include "StoreColumns.h"
#include "StoreForeign.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
QLabel *notBoldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// The sunken panel frame that holds the emergency and guest pages.
QFrame *page(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return frame;
}

// Top-aligned, so the label sits at the top of the multi-line text edit beside it.
QLabel *topLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}
} // namespace

NotInDlg::NotInDlg(QWidget *parent)
    : AnimalEntryDlg(parent, -1, QString(), {ParentChoice::Foreign, ParentChoice::Guest, ParentChoice::Stock})
{
    // The sex box gets an extra entry and cannot be typed into, so the sex is only ever picked
    // from its list.
    m_sex->addItem(tr("Kastrat"));
    m_sex->setEditable(false);
    auto *kindRow = new QHBoxLayout;
    kindRow->addWidget(notBoldLabel(tr("1. Zuordnung:    "), this));
    m_kinds = new QButtonGroup(this);
    const QStringList kindTexts{tr("Notfalltier          "), tr("Urlaubs-/Gasttier   "), tr("weder...noch...     ")};
    // The buttons get the ids 0, 1 and 2 in the order of kindTexts. ok_pressed, loadAnimal and
    // selectionChanged compare these ids with Emergency, Guest and Neither, so that order must
    // match those values.
    for (int id = 0; id < kindTexts.size(); ++id) {
        auto *button = new QRadioButton(kindTexts.at(id), this);
        m_kinds->addButton(button, id);
        kindRow->addWidget(button);
    }
    // A new entry starts as neither kind, with both kind pages disabled.
    m_kinds->button(Neither)->setChecked(true);
    kindRow->addStretch();
    // idClicked fires only on user clicks, so the setChecked in loadAnimal does not reach
    // selectionChanged. loadAnimal enables the page itself.
    connect(m_kinds, &QButtonGroup::idClicked, this, &NotInDlg::selectionChanged);

    m_tabs = new QTabWidget(this);
    m_tabs->addTab(buildBase(), tr("Basisdaten"));
    m_emergencyPage = buildEmergency();
    m_guestPage = buildGuest();
    m_tabs->addTab(m_emergencyPage, tr("Notfalltier"));
    m_tabs->addTab(m_guestPage, tr("Urlaubs-/Gasttier"));
    m_emergencyPage->setEnabled(false);
    m_guestPage->setEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(kindRow);
    layout->addWidget(notBoldLabel(tr("2. Datenerfassung:    "), this));
    layout->addWidget(m_tabs, 1);
    layout->addWidget(m_buttons);
    // OK goes to ok_pressed, which accepts only after a successful write or when nothing changed.
    m_buttons->onOk(this, &NotInDlg::ok_pressed);
    // The dialog's own minimum width keeps its layout from enforcing one: at least what the texts need.
    resize(QSize(700, 400).expandedTo(sizeHint()));
    // This must run after buildBase, buildEmergency and buildGuest, because it registers widgets
    // that those functions create.
    keepShownFields();
    m_name->setFocus();
}

// The fields whose change the entry takes: a loaded animal keeps what the user left as stored.
void NotInDlg::keepShownFields()
{
    // The read-only total is not registered: it is computed and never stored.
    for (const QLineEdit *field : {m_name, m_price, m_phone, m_pricePerDay})
        m_fields.add(field);
    for (const QComboBox *box : {m_breeder, m_owner, m_sex, m_eyes, m_buyer})
        m_fields.add(box);
    for (const DateEdit *date : {m_birth, m_death, m_received, m_handedOn, m_intake, m_until})
        m_fields.add(date);
    for (const QTextEdit *text : {m_emergencyRemarks, m_emergencyMedication, m_guestRemarks, m_guestMedication,
                                  m_accessories})
        m_fields.add(text);
    m_fields.add(m_protection);
    m_fields.add(m_care);
    // Mother, father and photo are compared by the key or file name they hold, not by their widget
    // text.
    m_fields.add(m_mother, [this] { return m_mother->key(); });
    m_fields.add(m_father, [this] { return m_father->key(); });
    m_fields.add(m_photo, [this] { return m_photo->fileName(); });
}

QWidget *NotInDlg::buildBase()
{
    m_panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_death = new DateEdit(m_panel);
    m_death->setObjectName(QStringLiteral("death"));
    // The death date is built here so that it is part of the first rows.
    addFirstRows(3, m_death);
    // The name and the eye colour are limited to the widths of their store columns.
    ColumnLimit::text(m_name, store::TableId::Notani, col::NAME);
    ColumnLimit::text(m_eyes, store::TableId::Notcolbas, col::ZCODE);
    addRow(7, tr("Farbe:"), m_colourText, 3);
    m_grid->addWidget(m_eyes, 7, 4);
    m_grid->addWidget(m_colourButton, 7, 5);
    addRow(8, tr("Gencode:"), m_genCode, 4);
    // Column 6 stays empty as a gap of at least 15 pixels before the photo, which spans rows 1 to
    // 10 of column 7.
    m_grid->setColumnMinimumWidth(6, 15);
    m_grid->addWidget(label(tr("Vorlage anklicken zum Photo einfügen/bearbeiten:")), 0, 7);
    m_grid->addWidget(m_photo, 1, 7, 10, 1);
    m_photo->setChoice(tr("Wählen Sie das zu ladende Bild..."),
                       tr("Bildformate (*.jpg;*.bmp;*.png;*.tiff;*.svg;*.gif;*.mng)"), true);
    m_grid->setColumnStretch(3, 1);
    const QString motherTip =
        tr("Liste aller weiblichen Stammtiere (<b>S</b>), Fremdzuchttiere (<b>F</b>),\n Notfalltiere (<b>N</b>)");
    // The parent choosers start at row 9, below the colour and gencode rows.
    addParentRows(
        9, motherTip,
        tr("Liste aller männlichen Stammtiere (<b>S</b>), Fremdzuchttiere (<b>F</b>),\n Notfalltiere (<b>N</b>)"));
    return m_panel;
}

QWidget *NotInDlg::buildEmergency()
{
    QFrame *frame = page(this);
    auto *grid = new QGridLayout(frame);
    m_received = new DateEdit(frame);
    m_received->setObjectName(QStringLiteral("received"));
    m_handedOn = new DateEdit(frame);
    m_handedOn->setObjectName(QStringLiteral("handedOn"));
    m_protection = new QCheckBox(tr("Schutzvertrag ausgegeben, vom Abnehmer unterschrieben"), frame);
    m_buyer = new QComboBox(frame);
    m_buyer->setObjectName(QStringLiteral("buyer"));
    // The empty first entry means "no buyer". loadAnimal falls back to it when the stored buyer is
    // not listed.
    m_buyer->addItem(QString());
    const NAMEIDLISTEN_ buyers = ObjectDataStore::instance().addresses().getAbnehmerNameIds();
    // Names and ids are read as parallel lists. Each entry carries its buyer ID as data, which
    // loadAnimal searches and ok_pressed stores.
    for (qsizetype i = 0; i < buyers.names.size(); ++i)
        m_buyer->addItem(buyers.names.at(i), buyers.ids.at(i));
    auto *newBuyer = new QToolButton(frame);
    newBuyer->setFixedSize(22, 22);
    newBuyer->setText(QStringLiteral("+"));
    newBuyer->setObjectName(QStringLiteral("newBuyer"));
    newBuyer->setEnabled(StatusWindows::newBuyer.isOpen()); // the buyer dialog lives above, in the sales windows
    connect(newBuyer, &QToolButton::clicked, this, &NotInDlg::newNotAbnehmer);
    m_price = new QLineEdit(frame);
    m_price->setObjectName(QStringLiteral("price"));
    // The price is limited to an amount that fits the KOHLE column.
    ColumnLimit::amount(m_price, store::TableId::Notdates, col::KOHLE);
    const QString currency = ProgramSettings::instance().readString(SettingId::Curry);
    m_emergencyMedication = new QTextEdit(frame);
    m_emergencyRemarks = new QTextEdit(frame);
    grid->addWidget(new QLabel(tr("erhalten am:"), frame), 0, 0);
    grid->addWidget(m_received, 0, 1);
    grid->addWidget(new QLabel(tr("abgegeben am:"), frame), 1, 0);
    grid->addWidget(m_handedOn, 1, 1);
    grid->addWidget(m_protection, 1, 2, 1, 2);
    grid->addWidget(new QLabel(tr("Abnehmer:"), frame), 2, 0);
    grid->addWidget(m_buyer, 2, 1, 1, 2);
    grid->addWidget(newBuyer, 2, 3);
    grid->addWidget(new QLabel(tr("Preis:"), frame), 3, 0);
    grid->addWidget(m_price, 3, 1);
    grid->addWidget(new QLabel(currency, frame), 3, 2);
    grid->addWidget(topLabel(tr("Medikation:"), frame), 4, 0);
    grid->addWidget(m_emergencyMedication, 4, 1, 1, 4);
    grid->addWidget(topLabel(tr("Bemerkungen:"), frame), 5, 0);
    grid->addWidget(m_emergencyRemarks, 5, 1, 1, 4);
    return frame;
}

QWidget *NotInDlg::buildGuest()
{
    QFrame *frame = page(this);
    auto *grid = new QGridLayout(frame);
    m_intake = new DateEdit(frame);
    m_intake->setObjectName(QStringLiteral("intake"));
    m_until = new DateEdit(frame);
    m_until->setObjectName(QStringLiteral("until"));
    m_care = new QCheckBox(tr("Pflegevertrag unterschrieben"), frame);
    m_pricePerDay = new QLineEdit(frame);
    m_pricePerDay->setObjectName(QStringLiteral("pricePerDay"));
    m_pricePerDay->setAlignment(Qt::AlignRight);
    ColumnLimit::amount(m_pricePerDay, store::TableId::Notdates, col::KOHLE);
    m_total = new QLineEdit(frame);
    m_total->setObjectName(QStringLiteral("total"));
    // The total is only ever set by calcPreis.
    m_total->setReadOnly(true);
    m_total->setAlignment(Qt::AlignRight);
    m_phone = new QLineEdit(frame);
    m_phone->setObjectName(QStringLiteral("phone"));
    ColumnLimit::text(m_phone, store::TableId::Notdates, col::NOTRUF);
    m_guestMedication = new QTextEdit(frame);
    m_guestMedication->setMaximumHeight(40);
    m_accessories = new QTextEdit(frame);
    m_accessories->setObjectName(QStringLiteral("accessories"));
    m_guestRemarks = new QTextEdit(frame);
    const QString currency = ProgramSettings::instance().readString(SettingId::Curry);
    grid->addWidget(new QLabel(tr("Aufnahme am:"), frame), 0, 0);
    grid->addWidget(m_intake, 0, 1);
    grid->addWidget(new QLabel(tr("Aufenthalt bis:"), frame), 1, 0);
    grid->addWidget(m_until, 1, 1);
    grid->addWidget(m_care, 1, 2, 1, 3);
    grid->addWidget(new QLabel(tr("Preis/Tag:"), frame), 2, 0);
    grid->addWidget(m_pricePerDay, 2, 1);
    grid->addWidget(new QLabel(currency, frame), 2, 2);
    grid->addWidget(new QLabel(tr("Gesamtbetrag:"), frame), 2, 3);
    grid->addWidget(m_total, 2, 4);
    grid->addWidget(new QLabel(currency, frame), 2, 5);
    grid->addWidget(new QLabel(tr("Notfall-Tel.Nr.:"), frame), 3, 0);
    grid->addWidget(m_phone, 3, 1, 1, 2);
    grid->addWidget(topLabel(tr("Medikation:"), frame), 4, 0);
    grid->addWidget(m_guestMedication, 4, 1, 1, 4);
    grid->addWidget(topLabel(tr("Mitgegebenes\nZubehör/Futter:"), frame), 5, 0);
    grid->addWidget(m_accessories, 5, 1, 1, 4);
    grid->addWidget(topLabel(tr("Bemerkungen:"), frame), 6, 0);
    grid->addWidget(m_guestRemarks, 6, 1, 1, 4);
    // The total follows the price text and both dates, whether a date changes by code
    // (textChanged) or by typing (textEdited).
    connect(m_pricePerDay, &QLineEdit::textChanged, this, &NotInDlg::calcPreis);
    for (DateEdit *date : {m_intake, m_until}) {
        connect(date, &DateEdit::textChanged, this, &NotInDlg::calcPreis);
        connect(date, &DateEdit::textEdited, this, &NotInDlg::calcPreis);
    }
    return frame;
}

// These slots forward to the parent choosers and the photo widget.
void NotInDlg::setStammOldie() { m_mother->nextKind(); }
void NotInDlg::setStammOldie2() { m_father->nextKind(); }
void NotInDlg::photoPathWay() { m_photo->choosePicture(); }
// The new buyer joins the end of the list with its key; the box goes back to
// its empty entry, and the user picks the buyer from the list.
void NotInDlg::newNotAbnehmer()
{
    const QString designation = StatusWindows::newBuyer.open(this);
    // An empty designation means no buyer was created, and the box stays as it is.
    if (designation.isEmpty())
        return;
    const NAMEIDLISTEN_ buyers = ObjectDataStore::instance().addresses().getAbnehmerNameIds();
    // If several buyers share the designation, indexOf takes the first one's ID. If none matches,
    // the entry is added without data, and choosing it stores an empty buyer.
    const qsizetype at = buyers.names.indexOf(designation);
    m_buyer->addItem(designation, at >= 0 ? QVariant(buyers.ids.at(at)) : QVariant());
    m_buyer->setCurrentIndex(0);
}

void NotInDlg::selectionChanged(int kind)
{
    // Neither enables no kind page and shows the base tab, index 0. Emergency shows tab 1 and
    // Guest shows tab 2.
    m_emergencyPage->setEnabled(kind == Emergency);
    m_guestPage->setEnabled(kind == Guest);
    m_tabs->setCurrentIndex(kind == Emergency ? 1 : kind == Guest ? 2 : 0);
}

// The dates as the fields show them: no date, or a text that reads as none, empties the total.
void NotInDlg::calcPreis(const QString &)
{
    // The dates are read from the fields' text, not from stored values, so the total follows what
    // is typed.
    const QDate from = typedUserDate(m_intake->dateText());
    const QDate until = typedUserDate(m_until->dateText());
    m_total->setText(StayPrice::total(m_pricePerDay->text(), from, until));
}

void NotInDlg::loadAnimal(const QString &key)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // A non-empty m_key puts ok_pressed in change mode.
    m_key = key.trimmed();
    const FREMDTIER_ animal = store.foreign().getNottier(m_key);
    const COLORDATA_ colour = store.foreign().getNottierColor(m_key);
    const NOTTIERDATEN_ stay = store.foreign().getNottierDaten(m_key);
    m_colour = colour.toColor();
    m_name->setText(animal.name);
    m_clan->setText(animal.clanName);
    m_birth->setDateText(animal.birthText);
    showColour(m_colour);
    m_eyes->setEditText(colour.zcode);
    showSex(animal.sex, 2);
    selectOrigin(m_breeder, animal.clan);
    selectOrigin(m_owner, animal.code);
    if (animal.art == Emergency) {
        m_received->setDateText(stay.fromText);
        m_handedOn->setDateText(stay.untilText);
        // findData gives -1 for a buyer ID that is not listed. The max turns that into the empty
        // first entry.
        m_buyer->setCurrentIndex(std::max(0, m_buyer->findData(stay.abnehmer.trimmed())));
        m_price->setText(stay.pricePerDay);
        m_emergencyRemarks->setPlainText(stay.remark);
        // vertrag holds 1 for a signed protection contract on an emergency animal and 2 for a
        // signed care contract on a guest.
        m_protection->setChecked(stay.vertrag == 1);
        // Both pages keep their medication in animal.color.
        m_emergencyMedication->setPlainText(animal.color);
    } else if (animal.art == Guest) {
        m_intake->setDateText(stay.fromText);
        m_until->setDateText(stay.untilText);
        m_phone->setText(stay.emergencyPhone);
        m_pricePerDay->setText(stay.pricePerDay);
        m_guestRemarks->setPlainText(stay.remark);
        m_care->setChecked(stay.vertrag == 2);
        m_guestMedication->setPlainText(animal.color);
        // The guest's accessories are stored in the colour row's zub.
        m_accessories->setPlainText(colour.zub);
    }
    if (animal.art == Emergency || animal.art == Guest) {
        // The page is enabled here because setChecked does not emit idClicked. The shown tab is
        // left unchanged.
        m_kinds->button(animal.art)->setChecked(true);
        (animal.art == Emergency ? m_emergencyPage : m_guestPage)->setEnabled(true);
    }
    m_mother->setKey(animal.mother);
    m_father->setKey(animal.father);
    m_death->setDateText(stay.deathText);
    m_photo->setFileName(stay.picture);
    // These snapshots are what ok_pressed starts from and compares with.
    m_animal = animal;
    m_stay = stay;
    m_colourRow = colour;
    m_loadedColour = m_colour;
    // A loaded animal of neither kind leaves the default Neither checked, so m_loadedKind is
    // Neither.
    m_loadedKind = m_kinds->checkedId();
    // keep must come last, so that every value set above counts as unchanged.
    m_fields.keep();
}

// The stay's dates count for the kind chosen only: the other page is stored as nothing.
bool NotInDlg::datesAccepted(int kind)
{
    // Birth and death are always checked. Neither kind checks only these two.
    if (!DateEdit::acceptTyped({m_birth, m_death}))
        return false;
    if (kind == Emergency)
        return DateEdit::acceptTyped({m_received, m_handedOn});
    return kind != Guest || DateEdit::acceptTyped({m_intake, m_until});
}

void NotInDlg::ok_pressed()
{
    const int kind = m_kinds->checkedId();
    // The checks run in this order, and a failure of any one leaves the dialog open with the
    // input.
    if (!m_required->confirm() || !datesAccepted(kind) || !StorableText::check(this))
        return;
    const QString name = m_name->text().simplified();
    ObjectDataStore &store = ObjectDataStore::instance();
    // Neither kind has no price field, and its price is an empty text that nothing below uses.
    QLineEdit *priceField = kind == Emergency ? m_price : kind == Guest ? m_pricePerDay : nullptr;
    const std::optional<QString> price = priceField ? AmountValidator::stored(*priceField) : std::optional<QString>(QString());
    // This fails only for a kind with a price field whose text is not a valid amount.
    if (!price) {
        AmountValidator::refuse(priceField, tr("Betrag..."), tr("Der Betrag ist inkorrekt!"));
        return;
    }
    // A new animal, and a page of another kind than stored, take every field; a
    // loaded animal keeps what the user did not change as stored.
    const bool isNew = m_key.isEmpty();
    const bool kindChanged = isNew || kind != m_loadedKind;
    // changed means the field differs from the value kept at loading. onPage is also true when the
    // kind changed, so a kind switch writes every field of the new page, empty ones included.
    const auto changed = [&](const QObject *field) { return isNew || m_fields.changed(field); };
    const auto onPage = [&](const QObject *field) { return kindChanged || changed(field); };
    // An emptied field empties the stored value: the store keeps a value only for a null text.
    const auto typed = [](const QString &text) { return KeptValue::orCleared(text); };
    // Starting from the loaded records keeps every field that is not overwritten below as stored.
    FREMDTIER_ animal = isNew ? FREMDTIER_() : m_animal;
    NOTTIERDATEN_ stay = isNew ? NOTTIERDATEN_() : m_stay;
    if (changed(m_name))
        animal.name = name;
    // The clan name is set only for a new animal. A change keeps the stored one.
    if (isNew)
        animal.clanName = m_clan->text();
    if (changed(m_breeder))
        animal.clan = originIdOf(m_breeder);
    if (changed(m_owner))
        animal.code = originIdOf(m_owner);
    if (changed(m_birth))
        animal.birthText = typed(m_birth->dateText());
    if (changed(m_sex))
        animal.sex = m_sex->currentText();
    if (changed(m_mother))
        animal.mother = m_mother->key();
    if (changed(m_father))
        animal.father = m_father->key();
    // The stored kind changes only when the checked kind differs from the loaded one.
    if (kindChanged)
        animal.art = kind;
    if (changed(m_death))
        stay.deathText = typed(m_death->dateText());
    if (changed(m_photo))
        stay.picture = m_photo->fileName();
    // Example: an emergency animal loaded with vertrag 1 and switched to neither gets 0. Switched
    // to guest, it gets 2 or 0 from the care box below.
    if (isNew || (kindChanged && kind == Neither))
        stay.vertrag = 0;

    // The colour row as chosen, or as loaded: the eye colour typed changes nothing else of it.
    const bool colourChosen = isNew || m_colour != m_loadedColour;
    // A colour chosen anew builds a fresh row from the colour and the eye text. Otherwise the
    // loaded row is kept whole.
    COLORDATA_ colourRow = colourChosen ? colourToStore(m_colour, m_eyes->currentText()).toColorData() : m_colourRow;
    if (changed(m_eyes))
        colourRow.zcode = m_eyes->currentText();
    // A fresh colour row would lose the stored accessories, so a loaded animal takes them back
    // here. The guest page may still overwrite them below.
    if (!isNew)
        colourRow.zub = m_colourRow.zub;
    if (kind == Emergency) {
        if (onPage(m_emergencyMedication))
            animal.color = typed(m_emergencyMedication->toPlainText());
        if (onPage(m_received))
            stay.fromText = typed(m_received->dateText());
        if (onPage(m_handedOn))
            stay.untilText = typed(m_handedOn->dateText());
        if (onPage(m_price))
            stay.pricePerDay = typed(*price);
        if (onPage(m_buyer))
            stay.abnehmer = m_buyer->currentData().toString();
        if (onPage(m_emergencyRemarks))
            stay.remark = typed(m_emergencyRemarks->toPlainText());
        if (onPage(m_protection))
            stay.vertrag = m_protection->isChecked() ? 1 : 0;
    } else if (kind == Guest) {
        if (onPage(m_guestMedication))
            animal.color = typed(m_guestMedication->toPlainText());
        if (onPage(m_intake))
            stay.fromText = typed(m_intake->dateText());
        if (onPage(m_until))
            stay.untilText = typed(m_until->dateText());
        if (onPage(m_pricePerDay))
            stay.pricePerDay = typed(*price);
        if (onPage(m_phone))
            stay.emergencyPhone = typed(m_phone->text());
        if (onPage(m_guestRemarks))
            stay.remark = typed(m_guestRemarks->toPlainText());
        if (onPage(m_care))
            stay.vertrag = m_care->isChecked() ? 2 : 0;
        if (onPage(m_accessories))
            colourRow.zub = typed(m_accessories->toPlainText());
    }
    // An existing animal whose three records equal their snapshots is accepted without a write.
    if (!isNew && animal == m_animal && stay == m_stay && colourRow == m_colourRow)
        return accept(); // nothing changed: nothing to write
    // A failed write (told by the store) leaves every table as it was, and the dialog stays with the input.
    const QString key = savedEntry([&] { return GuestAnimalSave(store).save(m_key, animal, stay, colourRow); });
    if (key.isEmpty())
        return;
    // m_key now holds the key the save returned, which a new animal did not have before.
    m_key = key;
    accept();
}

#include "moc_NotInDlg.cpp"
