/*
 * Lower section of the status panel for the current stock animal: five state buttons in a
 * non-exclusive group, with fields for breeding group, sub-status, castration date, hand-over
 * date, price, buyer, death date and cause. applyState and fallBackToStandard keep the buttons
 * consistent and enable only the fields of the chosen state, and user changes emit exChanged(5).
 * loadData fills everything from the stored status code and rows, then records the shown values
 * with m_fields.keep() so edited() can detect later changes. m_loading silences the buyer box
 * while it is refilled, and m_filling stops a shown castration date from being written back.
 */
#include "GoneWidget.h"

#include "ABGABE_.h"
#include "AppFonts.h"
#include "AppPaths.h"
#include "ColumnLimit.h"
#include "DateEdit.h"
#include "FollowStore.h"
#include "NAMEIDLISTEN_.h"
#include "NameListBox.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SexWords.h"
#include "StatusWindows.h"
#include "StoreAddresses.h"
#include "StoreBreeding.h"
#include "StoreColumns.h"
#include "StoreInfo.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "TOD_.h"
#include "ThemeIcon.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {
// This is the background of the for-sale button while that state is chosen or loaded;
// setForSaleLook swaps it with the panel's own palette.
const QColor ForSaleColour(213, 230, 172);

// Each call yields a 16 by 16 standard style icon on a label, one for each of the five state rows
// of the grid.
QLabel *rowIcon(QWidget *parent, QStyle::StandardPixmap picture)
{
    auto *label = new QLabel(parent);
    label->setPixmap(parent->style()->standardIcon(picture).pixmap(16, 16));
    return label;
}
} // namespace

GoneWidget::GoneWidget(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    buildLayout();
    addKeptFields();

    // m_loading is raised so that filling the buyer box and clearing its edit text emit no
    // exChanged; the group box needs no guard, since textActivated comes only from a user's
    // choice.
    m_loading = true;
    fillBuyers();
    m_buyer->setEditText(QString());
    m_loading = false;
    fillGroups();

    // Fields of the leaving states start disabled; applyState and loadData enable those of the
    // chosen state.
    for (QWidget *field : std::initializer_list<QWidget *>{m_handOverDate, m_deathDate, m_buyer, m_newBuyer, m_cause,
                                                            m_price, m_back})
        field->setEnabled(false);

    // Each click passes the ID the button got in buildLayout, and changed hands it on to
    // applyState.
    connect(m_states, &QButtonGroup::idClicked, this, &GoneWidget::changed);
    connect(m_group, &QComboBox::textActivated, this, &GoneWidget::changedTxt);
    connect(m_buyer, &QComboBox::editTextChanged, this, &GoneWidget::changedTxt);
    connect(m_cause, &QLineEdit::textChanged, this, &GoneWidget::changedTxt);
    // activated fires only on a user's choice, so loadData setting the stored sub-status neither
    // shows the castration date nor marks an edit through here.
    connect(m_subStatus, &QComboBox::activated, this, &GoneWidget::changedStanBox);
    for (DateEdit *date : {m_handOverDate, m_deathDate}) {
        connect(date, &DateEdit::textChanged, this, &GoneWidget::setNewDate);
        // A typed text that is no date is a change too: the save then says what is wrong with it.
        connect(date, &DateEdit::textEdited, this, &GoneWidget::setNewDate);
    }
    // The castration date goes to the store as it changes, outside the panel's save and without
    // exChanged.
    connect(m_castration, &DateEdit::textChanged, this, &GoneWidget::setNewKastratDate);
    connect(m_price, &QLineEdit::textChanged, this, &GoneWidget::changedTxtPrice);
    connect(m_newGroup, &QPushButton::clicked, this, &GoneWidget::doZuchtgruppe);
    connect(m_back, &QPushButton::clicked, this, &GoneWidget::backSelect);
    connect(m_newBuyer, &QPushButton::clicked, this, &GoneWidget::newAbnehmer);
    // Buyers and breeding groups entered or renamed anywhere reach the boxes; the choice in them stays.
    using G = store::TableGroup;
    followStore(this, ObjectDataStore::instance(), {G::Abnehmer}, [this] { updateAbnehmerList(); });
    followStore(this, ObjectDataStore::instance(), {G::Zuchtgruppe}, [this] { reloadGroups(); });
}

void GoneWidget::buildLayout()
{
    const QFont bold = boldFont();
    auto makeCheck = [&](const QString &text, const char *name) {
        auto *box = new QCheckBox(text, this);
        box->setObjectName(QString::fromLatin1(name));
        box->setFont(bold);
        return box;
    };
    m_breeding = makeCheck(tr("Zucht"), "breeding");
    m_standard = makeCheck(tr("Standard"), "standard");
    m_handedOver = makeCheck(tr("abgegeben  "), "handedOver");
    m_deceased = makeCheck(tr("gestorben"), "deceased");
    m_forSale = new QPushButton(tr("zur Abgabe"), this);
    m_forSale->setObjectName(QStringLiteral("forSale"));
    m_forSale->setFont(bold);
    m_forSale->setCheckable(true);
    m_states = new QButtonGroup(this);
    // The group is not exclusive, so hand-over and death can be checked together; applyState
    // unchecks every other combination by hand, and fallBackToStandard covers a click that leaves
    // none checked.
    m_states->setExclusive(false);
    m_states->addButton(m_handedOver, HandedOver);
    m_states->addButton(m_deceased, Deceased);
    m_states->addButton(m_breeding, Breeding);
    m_states->addButton(m_standard, Standard);
    m_states->addButton(m_forSale, ForSale);

    m_group = new QComboBox(this);
    m_group->setObjectName(QStringLiteral("group"));
    m_group->setEditable(false);
    NameListBox::keepWidth(m_group);
    m_newGroup = new QPushButton(this);
    m_newGroup->setFixedSize(20, 20);
    m_newGroup->setIcon(themeIcon("list-add", QStyle::SP_FileDialogNewFolder));
    m_newGroup->setToolTip(tr("Erstellen Sie eine neue Zuchtgruppe"));
    m_subStatus = new QComboBox(this);
    m_subStatus->setObjectName(QStringLiteral("subStatus"));
    m_subStatus->addItems({tr("Nachwuchs"), tr("Rentner/in"), tr("Ungeeignet zur Zucht"),
                           tr("Gleichgeschlechtliche Haltung"), tr("Kastrat"), tr("Gemischte Haltung"),
                           tr("Notfalltier"), tr("Gast-/Urlaubstier"), tr("Ausstellungstier")});
    // This entry stands until loadData picks the stored one.
    m_subStatus->setCurrentIndex(3);
    m_castrationLabel = new QLabel(tr("kastriert am:"), this);
    m_castration = new DateEdit(this);
    m_castration->setObjectName(QStringLiteral("castration"));
    m_handOverDate = new DateEdit(this);
    m_handOverDate->setObjectName(QStringLiteral("handOverDate"));
    m_price = new QLineEdit(this);
    m_price->setObjectName(QStringLiteral("price"));
    // Limited by the rule for the price column, the field accepts only amounts.
    ColumnLimit::amount(m_price, store::TableId::Staab, col::PREIS);
    auto *currency = new QLabel(QStringLiteral(" ") + ProgramSettings::instance().readString(SettingId::Curry), this);
    m_back = new QPushButton(themeIcon("edit-undo", QStyle::SP_ArrowBack), tr("Zurück..."), this);
    m_back->setObjectName(QStringLiteral("takeBack"));
    m_back->setFixedHeight(24);
    m_back->setToolTip(tr("<qt>Abgegebenes Tier wurde<br><br><ul><li>zurückgekauft</li><li>zurückgenommen</li>...dann "
                          "klicken Sie hier!</ul></qt>"));
    m_buyer = new QComboBox(this);
    m_buyer->setObjectName(QStringLiteral("buyer"));
    m_buyer->setEditable(true);
    m_buyer->setMinimumWidth(150);
    m_buyer->setDuplicatesEnabled(false);
    NameListBox::keepWidth(m_buyer);
    // Typed text is never added as an entry: the list changes only through fillBuyers, and the ID
    // of a chosen entry stays its item data.
    m_buyer->setInsertPolicy(QComboBox::NoInsert);
    // A designation typed here that no buyer has makes a new buyer of it.
    ColumnLimit::text(m_buyer, store::TableId::Export, col::BEZ);
    m_newBuyer = new QPushButton(this);
    m_newBuyer->setFixedSize(25, 25);
    m_newBuyer->setIconSize(QSize(22, 22));
    m_newBuyer->setIcon(themeIcon("contact-new", QStyle::SP_FileDialogNewFolder));
    m_newBuyer->setToolTip(tr("Neuen Abnehmer eingeben"));
    m_deathDate = new DateEdit(this);
    m_deathDate->setObjectName(QStringLiteral("deathDate"));
    m_cause = new QLineEdit(this);
    m_cause->setObjectName(QStringLiteral("cause"));
    ColumnLimit::text(m_cause, store::TableId::Stato, col::WARUM);
    // Without their dialogs these buttons could only do nothing.
    m_newGroup->setVisible(StatusWindows::newBreedingGroup.isOpen());
    m_newBuyer->setVisible(StatusWindows::newBuyer.isOpen());

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(6, 5, 6, 5);
    auto *picture = new QLabel(this);
    picture->setPixmap(QPixmap(AppPaths::instance().iconsDir() + QStringLiteral("stat.png")));
    // The state picture spans the five state rows, and the cause line below them gets the row
    // stretch.
    grid->addWidget(picture, 0, 0, 5, 1);
    grid->addWidget(rowIcon(this, QStyle::SP_DialogYesButton), 0, 1);
    grid->addWidget(rowIcon(this, QStyle::SP_FileIcon), 1, 1);
    grid->addWidget(rowIcon(this, QStyle::SP_ArrowRight), 2, 1);
    grid->addWidget(rowIcon(this, QStyle::SP_DialogApplyButton), 3, 1);
    grid->addWidget(rowIcon(this, QStyle::SP_DialogCancelButton), 4, 1);

    grid->addWidget(m_breeding, 0, 2);
    grid->addWidget(new QLabel(tr("Zuchtgruppe:"), this), 0, 3, 1, 2, Qt::AlignRight);
    grid->addWidget(m_group, 0, 5, 1, 4);
    grid->addWidget(m_newGroup, 0, 9, Qt::AlignLeft);
    grid->addWidget(m_standard, 1, 2);
    grid->addWidget(new QLabel(tr("als..."), this), 1, 3);
    grid->addWidget(m_subStatus, 1, 4, 1, 3);
    grid->addWidget(m_castrationLabel, 1, 7, Qt::AlignRight);
    grid->addWidget(m_castration, 1, 8);
    grid->addWidget(m_handedOver, 2, 2);
    grid->addWidget(new QLabel(tr("am"), this), 2, 3);
    grid->addWidget(m_handOverDate, 2, 4);
    grid->addWidget(new QLabel(tr("    Preis:"), this), 2, 6);
    grid->addWidget(m_price, 2, 7);
    grid->addWidget(currency, 2, 8, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(m_back, 2, 9, Qt::AlignRight);
    grid->addWidget(m_forSale, 3, 2, 1, 2);
    grid->addWidget(new QLabel(tr("an"), this), 3, 5);
    grid->addWidget(m_buyer, 3, 6, 1, 3);
    grid->addWidget(m_newBuyer, 3, 9, Qt::AlignLeft);
    grid->addWidget(m_deceased, 4, 2);
    grid->addWidget(new QLabel(tr("am"), this), 4, 3);
    grid->addWidget(m_deathDate, 4, 4);
    grid->addWidget(new QLabel(tr("Todesursache:"), this), 5, 2, 1, 2, Qt::AlignRight);
    grid->addWidget(m_cause, 5, 4, 1, 5);
    grid->setRowStretch(5, 20);
    grid->setColumnStretch(9, 20);
    // These stay hidden until the Kastrat sub-status or a castrate's sex shows them.
    m_castrationLabel->hide();
    m_castration->hide();
}

// Buyers keep their ID beside the designation: two buyers may share one.
void GoneWidget::fillBuyers()
{
    // Each ID is stored trimmed, so loadData's findData matches a trimmed stored buyer; a name
    // with no ID at its position gets an empty ID from value().
    const NAMEIDLISTEN_ buyers = ObjectDataStore::instance().addresses().getAbnehmerNameIds();
    m_buyer->clear();
    for (int i = 0; i < buyers.names.size(); ++i)
        m_buyer->addItem(buyers.names.at(i), buyers.ids.value(i).trimmed());
}

void GoneWidget::fillGroups()
{
    const NAMEIDLISTEN_ groups = ObjectDataStore::instance().breeding().getZuchtgruppeNameIds();
    m_group->clear();
    // Entry 0 is empty and stands for no group, and a refill always selects it.
    m_group->addItem(QString());
    for (int i = 0; i < groups.names.size(); ++i)
        m_group->addItem(groups.names.at(i), groups.ids.value(i).trimmed());
    m_group->setCurrentIndex(0);
}

void GoneWidget::reloadGroups()
{
    const QString chosen = m_group->currentData().toString();
    fillGroups();
    // The choice is found again by ID; a group no longer listed makes findData answer -1, and the
    // box then shows no entry.
    if (!chosen.isEmpty())
        m_group->setCurrentIndex(m_group->findData(chosen));
}

void GoneWidget::updateAbnehmerList()
{
    // The shown text is kept as text, not as an ID, so a new designation being typed survives the
    // refill; m_loading keeps both steps from marking an edit.
    m_loading = true;
    const QString kept = m_buyer->currentText();
    fillBuyers();
    m_buyer->setEditText(kept);
    m_loading = false;
}

QString GoneWidget::currentKey() const
{
    // The key is trimmed, since the castration info key is built from it.
    return ObjectDataStore::instance().stock().getCurrentStammtier().id.trimmed();
}

void GoneWidget::enableHandOver(bool on)
{
    for (QWidget *field : std::initializer_list<QWidget *>{m_handOverDate, m_buyer, m_newBuyer, m_price})
        field->setEnabled(on);
    // The take-back button follows the hand-over date field, so it is checked again whenever that
    // field's state changes.
    offerTakeBack();
}

void GoneWidget::enableDeath(bool on)
{
    m_deathDate->setEnabled(on);
    m_cause->setEnabled(on);
    offerTakeBack();
}

// A dead animal does not come back: its death, hand-over and young rows would
// no longer agree. The take-back is offered only for a living handed-over animal.
void GoneWidget::offerTakeBack()
{
    // isEnabledTo(this) asks about the date field itself, so the answer does not change with the
    // panel's own enabled state.
    m_back->setEnabled(m_handOverDate->isEnabledTo(this) && !m_deceased->isChecked());
}

void GoneWidget::enableGroup(bool on)
{
    m_newGroup->setEnabled(on);
    m_group->setEnabled(on);
}

void GoneWidget::setForSaleLook(bool highlighted)
{
    // palette() is this panel's palette, which gives the button the panel's look back.
    m_forSale->setPalette(highlighted ? QPalette(ForSaleColour) : palette());
}

void GoneWidget::showCastration(bool show)
{
    m_castrationLabel->setVisible(show);
    m_castration->setVisible(show);
}

void GoneWidget::applyState(int id)
{
    switch (id) {
    case HandedOver:
    case Deceased:
        // Hand-over and death are toggled separately: checking one enables its fields, unchecking
        // it disables them, and the other stays as it was.
        if (id == HandedOver)
            enableHandOver(m_handedOver->isChecked());
        else
            enableDeath(m_deceased->isChecked());
        // Either of them excludes every living state, for-sale included.
        m_standard->setChecked(false);
        m_breeding->setChecked(false);
        m_subStatus->setEnabled(false);
        m_forSale->setChecked(false);
        m_forSale->setEnabled(false);
        setForSaleLook(false);
        enableGroup(false);
        break;
    case Breeding:
    case Standard:
        m_deceased->setChecked(false);
        m_handedOver->setChecked(false);
        // Breeding and Standard exclude each other and both leaving states.
        if (id == Breeding)
            m_standard->setChecked(false);
        else
            m_breeding->setChecked(false);
        enableHandOver(false);
        enableDeath(false);
        // The sub-status belongs only to Standard, and the breeding group only to Breeding.
        m_subStatus->setEnabled(id == Standard);
        m_forSale->setChecked(false);
        m_forSale->setEnabled(true);
        setForSaleLook(false);
        enableGroup(id == Breeding);
        break;
    case ForSale:
        m_deceased->setChecked(false);
        m_handedOver->setChecked(false);
        m_standard->setChecked(false);
        m_breeding->setChecked(false);
        m_subStatus->setEnabled(false);
        enableHandOver(false);
        enableDeath(false);
        enableGroup(false);
        // The for-sale button is left as clicked: unchecking it here leaves no button checked, and
        // fallBackToStandard then restores Standard and the plain look.
        setForSaleLook(true);
        break;
    }
}

void GoneWidget::fallBackToStandard()
{
    // Any checked state leaves things as applyState set them; this only acts when a click
    // unchecked the last checked box, for example a lone handed-over box.
    for (QAbstractButton *button : m_states->buttons())
        if (button->isChecked())
            return;
    m_handedOver->setChecked(false);
    m_deceased->setChecked(false);
    m_breeding->setChecked(false);
    m_standard->setChecked(true);
    m_subStatus->setEnabled(true);
    m_forSale->setEnabled(true);
    m_forSale->setChecked(false);
    setForSaleLook(false);
    enableGroup(false);
}

void GoneWidget::changed(int id)
{
    applyState(id);
    // applyState runs first and clears the conflicting buttons, so the fallback sees the final
    // state; every change signal of this panel carries 5.
    fallBackToStandard();
    emit exChanged(5);
}

void GoneWidget::changedStanBox(int index)
{
    const QString sex = ObjectDataStore::instance().stock().getCurrentStammtier().sex;
    // Index 4 is the Kastrat entry, and an animal whose sex is a castrate shows the date whatever
    // entry is chosen; only visibility changes here, and the date is not reloaded.
    showCastration(index == 4 || SexWords::kind(sex) == SexKind::Castrate);
    changedTxt(QString());
}

void GoneWidget::enableKastration(bool show)
{
    showCastration(show);
    if (!show)
        return;
    m_filling = true;
    // The date is kept in the info store under "K" followed by the animal's key; m_filling stops
    // setNewKastratDate from writing that same text straight back.
    m_castration->setDateText(ObjectDataStore::instance().info().getInfo(QStringLiteral("K") + currentKey()));
    m_filling = false;
}

void GoneWidget::setNewKastratDate(const QString &text)
{
    // The write is skipped while enableKastration or loadData fill the field.
    if (m_filling)
        return;
    ObjectDataStore::instance().info().setInfo(QStringLiteral("K") + currentKey(), text);
}

void GoneWidget::setNewDate(const QString &)
{
    // This slot does not look at m_loading, so a date set by loadData or clearData also emits.
    emit exChanged(5);
}

void GoneWidget::changedTxt(const QString &)
{
    // The signal stays quiet while the buyer box is refilled or filled by loadData.
    if (!m_loading)
        emit exChanged(5);
}

// The field's rule takes only amounts: nothing to refuse while the user types.
void GoneWidget::changedTxtPrice(const QString &)
{
    if (!m_loading)
        emit exChanged(5);
}

void GoneWidget::clearData()
{
    // The standard button is not in this list and keeps its state.
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(m_breeding), static_cast<QAbstractButton *>(m_handedOver),
                                    static_cast<QAbstractButton *>(m_deceased), static_cast<QAbstractButton *>(m_forSale)})
        button->setChecked(false);
    m_hasHandOver = false;
    m_hasDeath = false;
    m_handOverDate->clearDate();
    m_deathDate->clearDate();
    m_buyer->setEditText(QString());
    m_cause->clear();
    m_price->clear();
    m_group->setCurrentIndex(0);
    showCastration(false);
    // With no key loaded, edited() and changedSinceLoad() answer true for every field.
    m_loadedKey.clear();
}

void GoneWidget::loadData(const QString &key)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Status, group and sex come from the store's current animal, while the hand-over, death and
    // sub-status rows are read for key.
    const STAMMTIER_ &animal = store.stock().getCurrentStammtier();
    // Codes as read here are 0 standard, 1 breeding, 2 handed over, 3 deceased, 4 handed over and
    // deceased, and 5 for sale; each block below handles its own codes, and 4 passes both the
    // hand-over and the death block.
    const unsigned status = animal.status.trimmed().toUInt();
    m_lastStatus = status;
    // These are cleared so that a status without a hand-over or death keeps no row loaded for an
    // earlier animal.
    m_loadedHandOver = ABGABE_();
    m_loadedDeath = TOD_();
    // m_filling stays raised for the whole load, so a castration date shown below is not written
    // back to the store.
    m_filling = true;
    if (status == 5) {
        setForSaleLook(true);
        m_forSale->setChecked(true);
        m_forSale->setEnabled(true);
        m_breeding->setChecked(false);
        m_handedOver->setChecked(false);
        m_deceased->setChecked(false);
        m_standard->setChecked(false);
        enableHandOver(false);
        enableDeath(false);
        enableGroup(false);
        m_subStatus->setCurrentIndex(0);
        m_subStatus->setEnabled(false);
    }
    if (status == 2 || status == 4) {
        m_handedOver->setChecked(true);
        m_breeding->setChecked(false);
        m_standard->setChecked(false);
        m_forSale->setChecked(false);
        m_forSale->setEnabled(false);
        applyState(HandedOver);
        m_loadedHandOver = store.sales().getAbgabe(key, true);
        const ABGABE_ &handOver = m_loadedHandOver;
        m_handOverDate->setDateText(handOver.dateText);
        const QString buyer = handOver.buyer.trimmed();
        m_loading = true;
        // The buyer is matched by its trimmed ID, and the edit text then shows the name looked up
        // by that ID, also for a buyer not in the list; m_loading keeps both from marking an edit.
        const int index = buyer.isEmpty() ? -1 : m_buyer->findData(buyer);
        if (index >= 0)
            m_buyer->setCurrentIndex(index);
        m_buyer->setEditText(buyer.isEmpty() ? QString() : store.addresses().getAbnehmerName(buyer));
        m_loading = false;
        m_price->setText(handOver.price);
        m_hasHandOver = true;
    }
    if (status == 3 || status == 4) {
        m_deceased->setChecked(true);
        applyState(Deceased);
        m_loadedDeath = store.sales().getTod(key);
        m_deathDate->setDateText(m_loadedDeath.dateText);
        // One line of the stored cause; written back as stored unless it is edited.
        m_cause->setText(m_loadedDeath.cause.simplified());
        m_hasDeath = true;
        m_forSale->setChecked(false);
        m_forSale->setEnabled(false);
    }
    // For codes 2, 3 and 4 the living states and their fields are switched off.
    if (status > 1 && status != 5) {
        m_breeding->setChecked(false);
        m_standard->setChecked(false);
        m_subStatus->setCurrentIndex(0);
        m_subStatus->setEnabled(false);
        setForSaleLook(false);
        enableGroup(false);
    }
    if (status == 1) {
        m_breeding->setChecked(true);
        enableHandOver(false);
        enableDeath(false);
        enableGroup(true);
        const QString group = animal.linie.trimmed();
        // No stored group, or one not listed, gives index -1 and an empty box.
        m_group->setCurrentIndex(group.isEmpty() ? -1 : m_group->findData(group));
        m_standard->setChecked(false);
        m_subStatus->setCurrentIndex(0);
        m_subStatus->setEnabled(false);
        m_forSale->setChecked(false);
        m_forSale->setEnabled(true);
        setForSaleLook(false);
    }
    if (status == 0) {
        m_standard->setChecked(true);
        const int sub = store.stock().getStammSubStatus(key);
        // A sub-status outside the box's entries falls back to the first; for example a stored 12
        // shows index 0.
        m_subStatus->setCurrentIndex(sub >= 0 && sub < m_subStatus->count() ? sub : 0);
        m_subStatus->setEnabled(true);
        m_forSale->setChecked(false);
        m_forSale->setEnabled(true);
        setForSaleLook(false);
        enableHandOver(false);
        enableDeath(false);
        enableGroup(false);
        // 4 is the Kastrat entry, which shows the stored castration date.
        if (sub == 4)
            enableKastration(true);
    }
    // A castrate's sex shows the castration date whatever the status.
    if (SexWords::kind(animal.sex) == SexKind::Castrate)
        enableKastration(true);
    m_filling = false;
    m_loadedKey = key;
    // The values now shown become the baseline that edited() and changedSinceLoad() compare
    // against.
    m_fields.keep();
}

void GoneWidget::addKeptFields()
{
    for (const QAbstractButton *state : std::initializer_list<const QAbstractButton *>{
             m_handedOver, m_deceased, m_breeding, m_standard, m_forSale})
        m_fields.add(state);
    // By the entry chosen: the sub-status is stored as its position, a group by its entry's ID.
    m_fields.add(m_subStatus, [this] { return QString::number(m_subStatus->currentIndex()); });
    m_fields.add(m_group, [this] { return QString::number(m_group->currentIndex()); });
    m_fields.add(m_handOverDate);
    m_fields.add(m_price);
    m_fields.add(m_buyer);
    m_fields.add(m_deathDate);
    m_fields.add(m_cause);
}

// This answers true when no animal is loaded, or else when any kept field differs from what
// loadData showed.
bool GoneWidget::edited() const { return m_loadedKey.isEmpty() || m_fields.changed(); }

bool GoneWidget::changedSinceLoad(const QObject *field) const
{
    // It applies the same test to a single field.
    return m_loadedKey.isEmpty() || m_fields.changed(field);
}

#include "moc_GoneWidget.cpp"
