/*
 * Builds the dialog that records one mating of the current stock animal and fills it from a stored
 * entry or a known litter, or leaves it empty. The current animal's sex decides the partner's
 * side: a female's partner is a male, and the title, labels and lists follow. The partner box
 * shows either the stock list or the foreign list, flipped by setStammOldie, while setABVERList
 * switches between current and former stock animals; partnerKey maps the chosen text back to a
 * key. Saving, date checks and litter assignment read the state set up here: m_loaded, m_fields,
 * m_originalLitterId and m_litterDate.
 */
#include "ZuchtInDlg.h"

#include "AnimalKey.h"
#include "AnimalKindIcon.h"
#include "DateEdit.h"
#include "DialogButtons.h"
#include "MandatoryFields.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "SexWords.h"
#include "StammField.h"
#include "StoreBreeding.h"
#include "StoreForeign.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "ThemeIcon.h"
#include "WURF_.h"
#include "ZUCHTPAAR_.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

ZuchtInDlg::ZuchtInDlg(QWidget *parent, const QString &entryId, const QString &litterId)
    : QDialog(parent), m_entryId(entryId.simplified()), m_assignedLitterId(litterId.simplified())
{
    // The sex is read once here, and every later choice of partner side follows this value.
    m_isFemale = SexWords::isFemale(ObjectDataStore::instance().stock().getCurrentStammtier().sex);
    buildWidgets();

    if (!m_entryId.isEmpty()) {
        m_loaded = ObjectDataStore::instance().breeding().getZuchtpaar(m_entryId);
        // The remark is replaced by a separate raw read, so m_loaded holds the remark as stored
        // for the equality check on save.
        m_loaded.remark = ObjectDataStore::instance().husbandry().getBemerkung2Raw(m_entryId);
        const ZUCHTPAAR_ &entry = m_loaded;
        if (m_assignedLitterId.isEmpty())
            m_assignedLitterId = entry.wurf.simplified();
        // The baseline checkDates compares against to tell whether the litter link changed.
        m_originalLitterId = m_assignedLitterId;
        const QString partner = (m_isFemale ? entry.male : entry.female).simplified();
        // preparePartner switches to the list the partner's key belongs to; the partner's display
        // text is then appended so it can be selected even if that list lacks it.
        preparePartner(partner);
        const QString shown = displayText(partner);
        m_partner->addItem(shown);
        if (entry.together.isValid())
            m_together->setDate(entry.together);
        if (entry.mated.isValid())
            m_mated->setDate(entry.mated);
        if (entry.separated.isValid())
            m_separated->setDate(entry.separated);
        m_remark->setPlainText(entry.remark);
        if (!m_assignedLitterId.isEmpty()) {
            // A litter ID starting with 'F' selects the foreign-breeding kind; any other selects
            // the local kind.
            m_kinds->button(m_assignedLitterId.startsWith(QLatin1Char('F')) ? ForeignLitter : LocalLitter)
                ->setChecked(true);
            m_assign->setEnabled(true);
        }
        // findText returns the first exact match, so if the list already holds the same text, that
        // earlier entry is selected.
        m_partner->setCurrentIndex(m_partner->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive));
        // The baseline for changed() is taken after every field is filled, so only edits made
        // afterwards count; the dates and remark also keep their stored text.
        m_fields.keep();
        m_fields.keep(m_together, entry.togetherText);
        m_fields.keep(m_mated, entry.matedText);
        m_fields.keep(m_separated, entry.separatedText);
        m_fields.keep(m_remark, entry.remark);
    } else if (!m_assignedLitterId.isEmpty()) {
        // A new entry for a known litter: the pair and the litter are given.
        const WURF_ litter = ObjectDataStore::instance().litters().getWurf(m_assignedLitterId);
        // The partner is the litter's other parent: a female's partner is the father.
        const QString partner = (m_isFemale ? litter.father : litter.mother).simplified();
        preparePartner(partner);
        m_partner->addItem(displayText(partner));
        m_partner->setCurrentIndex(m_partner->count() - 1);
        // Partner and litter kind are fixed by the litter, so their controls are disabled; the
        // constructor returns before connecting wurfClicked, which leaves m_assignmentActive at
        // its initial true.
        m_partner->setEnabled(false);
        m_listButton->setEnabled(false);
        m_kinds->button(LocalLitter)->setChecked(true);
        m_kinds->button(NoLitter)->setEnabled(false);
        m_kinds->button(ForeignLitter)->setEnabled(false);
        m_assign->setEnabled(false);
    } else {
        // A fresh entry starts with m_stockListShown false, so this flip shows the stock list.
        setStammOldie();
    }
    // The linked litter's date is checked against the dates the user changes.
    m_litterDate = litterDateOf(m_assignedLitterId);
    // Only a new entry for a known litter keeps its litter kind; an edited entry
    // is unlinked by "kein Wurf" and linked anew by an assignment.
    if (m_entryId.isEmpty() && !m_assignedLitterId.isEmpty())
        return;
    // Only user clicks on a litter kind reach wurfClicked; a stored entry with a litter starts
    // with the assignment active by default.
    connect(m_kinds, &QButtonGroup::idClicked, this, &ZuchtInDlg::wurfClicked);
}

void ZuchtInDlg::buildWidgets()
{
    setWindowTitle(m_isFemale ? tr("männlicher Zuchtpartner...") : tr("weiblicher Zuchtpartner..."));
    setMaximumHeight(400);
    auto *outer = new QVBoxLayout(this);
    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    outer->addWidget(frame);
    auto *layout = new QVBoxLayout(frame);

    auto *partnerRow = new QHBoxLayout;
    m_partnerLabel = new QLabel(m_isFemale ? tr("Zuchtbock:") : tr("Partnerin"), frame);
    m_partnerLabel->setMaximumHeight(30);
    partnerRow->addWidget(m_partnerLabel);
    m_partner = new QComboBox(frame);
    // Not editable: the partner is always one of the listed texts, which partnerKey maps back to a
    // key.
    m_partner->setEditable(false);
    m_partner->setMinimumWidth(150);
    partnerRow->addWidget(m_partner, 10);
    m_required = new MandatoryFields(this);
    m_required->require(m_partner, {.title = tr("Achtung"),
                                    .text = tr("Der Name des Zuchtpartners ist von Interesse!\nBitte geben Sie einen "
                                               "Namen ein oder wählen Sie einen Partner aus der Listenvorgabe.")});
    m_listButton = new QToolButton(frame);
    m_listButton->setFixedSize(20, 20);
    m_listButton->setToolTip(tr("Liste aller aktuellen Stammtiere (<b>S</b>) bzw. bekannter Tiere aus Fremdzucht "
                                "(<b>F</b>)"));
    m_listButton->setIcon(animalKindIcon(AnimalKind::Stock));
    partnerRow->addWidget(m_listButton);
    m_formerButton = new QToolButton(frame);
    m_formerButton->setFixedSize(20, 20);
    m_formerButton->setCheckable(true);
    m_formerButton->setToolTip(tr("Gedrückt: Liste aller Stammtiere (<b>S</b>), die bereits abgegeben oder verstorben "
                                  "sind.<br>Nicht gedrückt: Liste aller Stammtiere (<b>S</b>) mit Status: "
                                  "Standard/Zucht!"));
    m_formerButton->setIcon(themeIcon("user-offline", QStyle::SP_DialogNoButton));
    partnerRow->addWidget(m_formerButton);
    layout->addLayout(partnerRow);
    // The list button flips between stock and foreign animals; the former button refills from
    // current or former stock animals.
    connect(m_listButton, &QToolButton::clicked, this, &ZuchtInDlg::setStammOldie);
    connect(m_formerButton, &QToolButton::clicked, this, &ZuchtInDlg::setABVERList);

    auto *dates = new QGridLayout;
    m_together = new DateEdit(frame, 0, false);
    m_mated = new DateEdit(frame, 0, false);
    m_separated = new DateEdit(frame, 0, false);
    dates->addWidget(new QLabel(tr("zusammengesetzt am:"), frame), 0, 0);
    dates->addWidget(m_together, 0, 1);
    dates->addWidget(new QLabel(m_isFemale ? tr("von Bock gedeckt am:") : tr("Partnerin gedeckt am:"), frame), 1, 0);
    dates->addWidget(m_mated, 1, 1);
    dates->addWidget(new QLabel(tr("Trennung des Paars:  "), frame), 2, 0);
    dates->addWidget(m_separated, 2, 1);
    dates->setColumnStretch(3, 10);
    layout->addLayout(dates);

    auto *litterBox = new QFrame(frame);
    litterBox->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto *litterLayout = new QVBoxLayout(litterBox);
    auto *radios = new QHBoxLayout;
    m_kinds = new QButtonGroup(this);
    m_kinds->setExclusive(true);
    const QStringList kinds = {tr("kein Wurf"), tr("lokaler Wurf"), tr("Wurf in Fremdzucht")};
    // Button IDs follow the list order, so 0, 1 and 2 match NoLitter, LocalLitter and
    // ForeignLitter.
    for (int id = 0; id < kinds.size(); ++id) {
        auto *radio = new QRadioButton(kinds[id], litterBox);
        m_kinds->addButton(radio, id);
        radios->addWidget(radio);
    }
    m_kinds->button(NoLitter)->setChecked(true);
    litterLayout->addLayout(radios);
    m_assign = new QPushButton(tr("Datenzuordnung"), litterBox);
    // Stays disabled until a litter kind other than "kein Wurf" is chosen or a stored litter is
    // shown.
    m_assign->setEnabled(false);
    litterLayout->addWidget(m_assign);
    layout->addWidget(litterBox);
    connect(m_assign, &QPushButton::clicked, this, &ZuchtInDlg::setWurfData);

    layout->addWidget(new QLabel(tr("Bemerkungen:"), frame));
    m_remark = new QTextEdit(frame);
    m_remark->setAcceptRichText(false);
    layout->addWidget(m_remark);
    // Registers the fields whose shown state KeptFields tracks; keep() in the constructor then
    // records it.
    m_fields.add(m_partner);
    for (const DateEdit *date : {m_together, m_mated, m_separated})
        m_fields.add(date);
    m_fields.add(m_remark);

    auto *buttons = DialogButtons::okCancel(this);
    m_ok = buttons->ok();
    outer->addWidget(buttons);
    // OK runs newZuchtpaar, which accepts only after the entry is written or found unchanged.
    buttons->onOk(this, &ZuchtInDlg::newZuchtpaar);
}

// The toggle below then shows the list the partner belongs to.
void ZuchtInDlg::preparePartner(const QString &key)
{
    // setStammOldie negates the flag, so it is set to the opposite of the wanted list: a foreign
    // key sets true, and the flip then shows the foreign list.
    m_stockListShown = AnimalKey::isForeign(key);
    setStammOldie();
}

QString ZuchtInDlg::displayText(const QString &key) const
{
    if (AnimalKey::isForeign(key))
        return ObjectDataStore::instance().foreign().getFremdtierListText(key);
    return ObjectDataStore::instance().stock().getStammField(key, StammField::Name);
}

void ZuchtInDlg::setStammOldie()
{
    // Each call switches between the stock and the foreign list and refills the box from scratch.
    m_stockListShown = !m_stockListShown;
    m_listButton->setIcon(animalKindIcon(m_stockListShown ? AnimalKind::Stock : AnimalKind::Foreign));
    m_partner->clear();
    // The empty first entry is selected, so no partner is chosen until the user picks one.
    m_partner->addItem(QString());
    if (m_stockListShown)
        m_partner->addItems(m_isFemale ? ObjectDataStore::instance().zuchtMaennchenList() : ObjectDataStore::instance().zuchtWeibchenList());
    else
        m_partner->addItems(m_isFemale ? ObjectDataStore::instance().foreign().getFremdtierMaennchenTexts()
                                       : ObjectDataStore::instance().foreign().getFremdtierWeibchenTexts());
    m_partner->setCurrentIndex(0);
}

void ZuchtInDlg::setABVERList()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    m_partner->clear();
    // Unlike setStammOldie, no empty entry is added, so index 0 selects the first animal listed.
    if (m_formerButton->isChecked())
        m_partner->addItems(m_isFemale ? store.stockNames().getFormerMaennchenNames()
                                       : store.stockNames().getFormerWeibchenNames());
    else
        m_partner->addItems(m_isFemale ? store.zuchtMaennchenList() : store.zuchtWeibchenList());
    m_formerButton->setIcon(m_formerButton->isChecked() ? themeIcon("user-away", QStyle::SP_DialogYesButton)
                                                        : themeIcon("user-offline", QStyle::SP_DialogNoButton));
    // Current and former lists both hold stock animals, so the flag is forced to stock and
    // partnerKey looks the name up among stock animals.
    if (!m_stockListShown) {
        m_stockListShown = true;
        m_listButton->setIcon(animalKindIcon(AnimalKind::Stock));
    }
    m_partner->setCurrentIndex(0);
}

QString ZuchtInDlg::partnerKey() const
{
    const QString text = m_partner->currentText().simplified();
    if (text.isEmpty())
        return QString();
    if (m_stockListShown) {
        // An unknown name gives an empty key, which checkPartner treats as an unknown partner.
        const QString id = ObjectDataStore::instance().stockNames().getStammIdByName(text);
        return id.isNull() ? QString() : id.simplified();
    }
    // "Name, *Breeder* - u12": the key follows the last "-" and its blank.
    const QString key = text.mid(text.lastIndexOf(QLatin1Char('-')) + 2);
    // The key found after the dash is used only when the foreign store knows it; otherwise the
    // partner counts as unknown.
    return !key.isEmpty() && ObjectDataStore::instance().foreign().isFremdtierIdUsed(key) ? key : QString();
}

#include "moc_ZuchtInDlg.cpp"
