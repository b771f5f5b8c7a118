/*
 * Builds the dialog that records one illness of a stock animal with its treatment, or edits a
 * stored one. The constructor lays out the fields and, when given an illness ID, ends by calling
 * fill. fill reads the illness and its treatment from the store and keeps, in KeptValue pairs,
 * each stored text beside what the field showed of it. On OK, closeMe checks the date and the
 * texts. addEntry then creates a record with a fresh ID for the store's current stock animal, or
 * modifyEntry writes, through editedIllness and editedTreatment, only what the user changed.
 */
#include "KrankDlg.h"

#include "AppFonts.h"
#include "ArztDlg.h"
#include "BoldLabel.h"
#include "ColumnLimit.h"
#include "Clock.h"
#include "ComboText.h"
#include "DateArithmetic.h"
#include "DateEdit.h"
#include "DialogButtons.h"
#include "HealthNotes.h"
#include "IconButton.h"
#include "IllnessId.h"
#include "IllnessSave.h"
#include "MandatoryFields.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StorableText.h"
#include "StoreColumns.h"
#include "StoreAddresses.h"
#include "StoreCalendar.h"
#include "StoreHusbandry.h"
#include "StoreStock.h"
#include "StoredSpinBox.h"
#include "ThemeIcon.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

#include <optional>

namespace {
// Joins frequency and amount in the one stored dose text. fill splits the dose at its first
// occurrence, and its length is passed to the shared column limit of both combo boxes.
const QString KrankDoseSeparator = QStringLiteral("§§");
// Marks the "kein Arzt" item. vetId recognises that choice by this role, not by the item's text or
// position.
constexpr int NoVetRole = Qt::UserRole + 1;

} // namespace

KrankDlg::KrankDlg(QWidget *parent, const QString &illness)
    : QDialog(parent), m_store(ObjectDataStore::instance()), m_id(illness)
{
    // A local alias, so the calls below read the same as in the other methods.
    ObjectDataStore &store = m_store;
    // Only a null ID means a new entry; an empty but non-null string opens the dialog for editing.
    setWindowTitle(illness.isNull() ? tr("Neuer Eintrag...") : tr("Daten bearbeiten..."));
    setMinimumWidth(450);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(5, 5, 5, 5);

    auto *help = new QLabel(
        tr("<qt>...tragen Sie bitte ein:<ul><li>das <b>Datum</b> des Auftretens der Krankheit/Auffälligkeit ein</li>"
           "<li>den <b>Befund</b> (persönliche Einschätzung oder die des Arztes)</li><li>den behandelnde <b>Arzt</b> "
           "(sofern aufgesucht)</li><li>die verabreichten <b>Medikamente</b>, <b>Dosierung</b> etc.</li><li>bei "
           "<b>Dauer > 0 Tage</b>...erfolgt automatisch Klassifikation als <b>Dauermedikation</b></li></ul><br></qt>"),
        this);
    help->setWordWrap(true);
    help->setFrameStyle(QFrame::Box | QFrame::Sunken);
    help->setAutoFillBackground(true);
    QPalette palette = help->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 221));
    help->setPalette(palette);
    grid->addWidget(help, 0, 0, 1, 5);

    grid->addWidget(BoldLabel::create(tr("Datum:"), this), 1, 0);
    m_date = new DateEdit(this, 0, false);
    // Only a new entry starts with today's date; an edit gets its date from fill.
    if (illness.isNull())
        m_date->setDate(Clock::today());
    grid->addWidget(m_date, 1, 1);
    // An illness without a date could be neither sorted nor given a treatment end.
    m_required = new MandatoryFields(this);
    m_required->require(m_date, {.title = tr("Datum?"), .text = tr("Es fehlt das Datum!")});

    grid->addWidget(BoldLabel::create(tr("Befund:"), this), 2, 0);
    m_finding = new QTextEdit(this);
    m_finding->setAcceptRichText(false);
    m_finding->setMaximumHeight(50);
    grid->addWidget(m_finding, 2, 1, 2, 4);

    grid->addWidget(BoldLabel::create(tr("Arzt:"), this), 4, 0);
    m_vets = new QComboBox(this);
    // This item stays first until addArzt inserts a new vet above it at index 0. The role set on
    // the next line, not the index, then still identifies it.
    m_vets->addItem(tr("kein Arzt"));
    m_vets->setItemData(0, true, NoVetRole);
    m_vets->addItems(store.addresses().getArztNames());
    m_vets->setCurrentIndex(0);
    grid->addWidget(m_vets, 4, 1, 1, 2);
    QPushButton *addVet = IconButton::push(this, themeIcon("list-add", QStyle::SP_FileDialogNewFolder), 20,
                                           tr("Neuen Arzt der Liste hinzufügen"), 24);
    connect(addVet, &QPushButton::clicked, this, &KrankDlg::addArzt);
    grid->addWidget(addVet, 4, 3);

    auto *line = new QFrame(this);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    grid->addWidget(line, 5, 0, 1, 5);
    auto *picture = new QLabel(this);
    picture->setPixmap(themeIcon("applications-science", QStyle::SP_MessageBoxInformation).pixmap(24, 24));
    grid->addWidget(picture, 6, 0);
    grid->addWidget(BoldLabel::create(tr("Medikation"), this), 6, 1, 1, 2);

    grid->addWidget(BoldLabel::create(tr("Arzneimittel:"), this), 7, 0);
    m_medicines = new QComboBox(this);
    // The empty first item lets index 0 stand for "no medicine", which fill selects when the
    // stored medicine is empty.
    m_medicines->addItem(QString());
    m_medicines->addItems(store.calendar().getBook0NotizTexts());
    // Choosing a medicine replaces the whole medication text with its name, so anything typed
    // there before is discarded.
    connect(m_medicines, &QComboBox::textActivated, this, &KrankDlg::addMedSelect);
    grid->addWidget(m_medicines, 7, 1, 1, 3);
    m_addMedicine = IconButton::push(this, themeIcon("list-add", QStyle::SP_FileDialogNewFolder), 20,
                                     tr("Neue Arzneimittel der Liste hinzufügen"), 24);
    connect(m_addMedicine, &QPushButton::clicked, this, &KrankDlg::addMed);
    // Read once here: the button stays as it was set even if that state changes while the dialog
    // is open.
    m_addMedicine->setEnabled(HealthNotes::newMedicine.isOpen());
    grid->addWidget(m_addMedicine, 7, 4);

    grid->addWidget(BoldLabel::create(tr("Dauer:"), this), 8, 0);
    m_days = new StoredSpinBox(this);
    // A duration of 0 gives a treatment end equal to the onset; the help text classes any duration
    // above 0 as permanent medication.
    m_days->setRange(0, 100);
    m_days->setSingleStep(1);
    m_days->setSuffix(tr(" Tage"));
    grid->addWidget(m_days, 8, 1);

    grid->addWidget(BoldLabel::create(tr("Dosierung:"), this), 9, 0);
    m_frequency = new QComboBox(this);
    m_frequency->setEditable(true);
    m_frequency->addItems({QString(), tr("1x täglich"), tr("2x täglich"), tr("3x täglich"), tr("4x täglich"),
                           tr("5x täglich"), tr("1x wöchentlich"), tr("1x monatlich")});
    grid->addWidget(m_frequency, 9, 1);
    m_amount = new QComboBox(this);
    m_amount->setEditable(true);
    m_amount->addItems({QString(), tr("1 Tropfen"), tr("2 Tropfen"), tr("5 Tropfen"), tr("10 Tropfen"),
                        tr("1/4 Tablette"), tr("1/2 Tablette"), tr("1 Tablette"), tr("1 Msp"), tr("0,1 ml / 500 g"),
                        tr("0,2 ml / 500 g"), tr("0,1 ml"), tr("0,2 ml")});
    grid->addWidget(m_amount, 9, 2, 1, 2);
    m_frequency->setObjectName(QStringLiteral("frequency"));
    m_amount->setObjectName(QStringLiteral("amount"));
    // Both are stored in one column, joined by the separator.
    ColumnLimit::shared(m_frequency, m_amount, store::TableId::Idau, col::DOS, int(KrankDoseSeparator.size()));

    m_medication = new QTextEdit(this);
    m_medication->setAcceptRichText(false);
    m_medication->setMaximumHeight(50);
    m_medication->setMinimumWidth(330);
    grid->addWidget(m_medication, 10, 0, 1, 5);

    auto *buttons = DialogButtons::okCancel(this);
    buttons->ok()->setToolTip(tr("Übernimmt vorgenommene Änderungen"));
    buttons->onOk(this, &KrankDlg::closeMe);
    grid->addWidget(buttons, 11, 0, 1, 5);
    grid->setColumnStretch(4, 20);
    buttons->ok()->setFocus();

    // Runs last because fill selects and sets text in widgets that all have to exist by now.
    if (!illness.isNull())
        fill();
}

// A vet or medicine the lists no longer hold is shown as stored, a vet unknown
// by its key; what the fields cannot show whole is written back as stored
// unless the user changes it.
void KrankDlg::fill()
{
    ObjectDataStore &store = m_store;
    m_loaded = store.husbandry().getKrankheit(m_id);
    m_date->setDateText(m_loaded.dateText);
    m_finding->setPlainText(m_loaded.bem);
    m_medication->setPlainText(m_loaded.med);
    // A blank or whitespace-only vet key selects "kein Arzt" rather than looking up a name.
    if (m_loaded.azid.trimmed().isEmpty()) {
        m_vets->setCurrentIndex(0);
    } else {
        const QString vet = store.addresses().getArztName(m_loaded.azid);
        selectOrAddText(m_vets, vet.isNull() ? m_loaded.azid : vet);
    }

    m_loadedTreatment = store.husbandry().getMedikation(m_id);
    const QString &dose = m_loadedTreatment.dos;
    // Example: a stored dose made of "2x täglich", the separator and "1 Tablette" gives frequency
    // "2x täglich" and amount "1 Tablette". A dose without the separator goes wholly to frequency,
    // and amount is left empty.
    const qsizetype separator = dose.indexOf(KrankDoseSeparator);
    m_frequency->setCurrentText(separator < 0 ? dose : dose.left(separator));
    m_amount->setCurrentText(separator < 0 ? QString() : dose.mid(separator + KrankDoseSeparator.size()));
    // The stored duration text goes to the spin box, so editedTreatment can write it back through
    // written() unless isChanged reports an edit.
    m_days->setStored(m_loadedTreatment.dauerText);
    if (m_loadedTreatment.arzn.isEmpty())
        m_medicines->setCurrentIndex(0);
    else
        selectOrAddText(m_medicines, m_loadedTreatment.arzn);

    // These pairs are taken only after every field is set, so later comparisons see the user's
    // edits alone. The dose pair compares against shownDose, which always includes the separator.
    // A stored dose without one therefore counts as unchanged until the user edits it, and is then
    // written as stored.
    m_loadedDay = KeptValue(m_loaded.dateText, m_date->dateText());
    m_loadedFinding = KeptValue(m_loaded.bem, m_finding->toPlainText());
    m_loadedMedication = KeptValue(m_loaded.med, m_medication->toPlainText());
    m_loadedVet = KeptValue(m_loaded.azid, m_vets->currentText());
    m_loadedMedicine = KeptValue(m_loadedTreatment.arzn, m_medicines->currentText());
    m_loadedDose = KeptValue(dose, shownDose());
}

void KrankDlg::addMedSelect(const QString &medicine)
{
    // Replaces the text rather than appending to it.
    m_medication->setPlainText(medicine);
}

void KrankDlg::addArzt()
{
    // A null ID opens the vet dialog for a new vet.
    ArztDlg dialog(this, QString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.shortName();
    if (name.isEmpty())
        return;
    // The new vet is put at the top and selected; vetId later finds its ID by this short name.
    m_vets->insertItem(0, name);
    m_vets->setCurrentIndex(0);
}

void KrankDlg::addMed()
{
    const QString medicine = HealthNotes::newMedicine.open(this);
    // An empty result means nothing was added, and the list stays as it is.
    if (medicine.isEmpty())
        return;
    m_medicines->insertItem(0, medicine);
    m_medicines->setCurrentIndex(0);
}

void KrankDlg::closeMe()
{
    // A stored date the checks would refuse stays when the user leaves it alone.
    const bool dateTyped = m_id.isNull() || m_loadedDay.changed(m_date->dateText());
    if (dateTyped && (!m_required->confirm() || !m_date->acceptTyped()))
        return;
    // The order is: required date, then its typed form, then whether the texts can be stored, then
    // the write. The dialog closes only when the write succeeds.
    if (!StorableText::check(this))
        return;
    if (m_id.isNull() ? addEntry() : modifyEntry())
        accept();
}

bool KrankDlg::addEntry()
{
    ObjectDataStore &store = m_store;
    // The animal is read from the store when OK is pressed, not when the dialog opened.
    const QString animal = store.stock().getCurrentStammtier().id.trimmed();
    KRANKHEIT_ record;
    record.tid = animal;
    record.dateText = m_date->dateText();
    record.bem = m_finding->toPlainText();
    record.med = m_medication->toPlainText();
    record.azid = vetId();
    // The ID is built from the animal and the current time. The lambda reports an ID as taken when
    // the store already returns an illness with it, and an empty result stops the save.
    record.id = IllnessId::make(animal, Clock::now(),
                                [&store](const QString &id) { return !store.husbandry().getKrankheit(id).id.isEmpty(); });
    if (record.id.isEmpty())
        return false;
    // A failed write (told by the store) leaves the illness and its treatment
    // as they were, and the dialog stays with the input.
    if (!IllnessSave(store).create(record, treatment()))
        return false;
    // illnessId() returns m_created, and m_id now names the stored entry.
    m_created = record.id;
    m_id = record.id;
    return true;
}

// Only what the user changed is written: the treatment only when it changed.
bool KrankDlg::modifyEntry()
{
    const KRANKHEIT_ illness = editedIllness();
    const MEDIKATION_ treatment = editedTreatment();
    const bool treatmentChanged = treatment != m_loadedTreatment;
    // When nothing changed at all, the method reports success without writing.
    if (illness == m_loaded && !treatmentChanged)
        return true;
    // std::nullopt asks update to leave the stored treatment as it is. Success is read from
    // whether the result holds a value.
    return IllnessSave(m_store).update(illness, treatmentChanged ? std::optional(treatment) : std::nullopt).hasValue();
}

KRANKHEIT_ KrankDlg::editedIllness() const
{
    // Starting from the loaded record keeps every column the dialog does not show.
    KRANKHEIT_ record = m_loaded;
    record.id = m_id;
    // written() returns the stored text while the field still shows what fill put there.
    record.dateText = m_loadedDay.written(m_date->dateText());
    record.bem = m_loadedFinding.written(m_finding->toPlainText());
    record.med = m_loadedMedication.written(m_medication->toPlainText());
    // The vet key is replaced only when the shown text changed. A key that has no known name, and
    // is shown as itself, is written back as stored.
    if (m_loadedVet.changed(m_vets->currentText()))
        record.azid = vetId();
    return record;
}

MEDIKATION_ KrankDlg::editedTreatment() const
{
    MEDIKATION_ treatment = m_loadedTreatment;
    treatment.dos = m_loadedDose.written(shownDose());
    treatment.arzn = m_loadedMedicine.written(m_medicines->currentText());
    if (m_days->isChanged()) {
        treatment.dauer = m_days->value();
        treatment.dauerText = m_days->written();
    }
    // The last day follows a changed onset or duration only.
    if (m_days->isChanged() || m_loadedDay.changed(m_date->dateText()))
        treatment.end = parseDate(m_date->dateText()).addDays(m_days->number());
    return treatment;
}

QString KrankDlg::shownDose() const
{
    // The separator is always included, even when both parts are empty.
    return m_frequency->currentText() + KrankDoseSeparator + m_amount->currentText();
}

QString KrankDlg::vetId() const
{
    // Index -1 (an empty list) and the no-vet item both give an empty key.
    if (m_vets->currentIndex() < 0 || m_vets->currentData(NoVetRole).toBool())
        return QString();
    // The key is looked up by the shown short name, and the result is trimmed.
    return m_store.addresses().getArztIdByName(m_vets->currentText()).trimmed();
}

MEDIKATION_ KrankDlg::treatment() const
{
    // A new treatment is built from the fields as shown, with no KeptValue comparison, since
    // nothing was loaded.
    MEDIKATION_ treatment;
    treatment.dos = shownDose();
    treatment.dauer = m_days->value();
    treatment.ok = QStringLiteral("");
    treatment.arzn = m_medicines->currentText();
    // The onset is read in the user's date format, whatever its order of day, month and year.
    treatment.end = parseDate(m_date->dateText()).addDays(treatment.dauer);
    return treatment;
}

#include "moc_KrankDlg.cpp"
