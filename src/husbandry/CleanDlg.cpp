/*
 * Builds a form with the designation above a panel of size, bedding, last cleaning and cycle, and
 * fills it from the store when given a non-blank cage ID. KeptFields takes a snapshot after
 * loading and after each save, and the dialog uses it to tell unsaved edits. saveData checks the
 * required designation, the date, the storable text and that the designation is unique, then adds
 * or modifies the cage. OK and closing the window both go through ok_pressed, which asks about
 * unsaved changes and may call saveData. m_asking and m_closing keep those paths from re-entering
 * each other.
 */
#include "CleanDlg.h"

#include "ColumnLimit.h"
#include "DateArithmetic.h"
#include "DateEdit.h"
#include "DialogButtons.h"
#include "MandatoryFields.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "StorableText.h"
#include "StoreCages.h"
#include "StoreColumns.h"
#include "StoredSpinBox.h"
#include "WriteCheck.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {
// Used to write the computed next cleaning date in the program's configured date format.
QString cleanDateFormat() { return QString::fromLatin1(ProgramSettings::instance().qtDateFormatLatin1()); }
} // namespace

CleanDlg::CleanDlg(QWidget *parent, const QString &beckenId) : QDialog(parent)
{
    setWindowTitle(tr("Käfige"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Käfig"), this), 0, 0);
    m_designation = new QLineEdit(this);
    m_designation->setObjectName(QStringLiteral("designation"));
    ColumnLimit::text(m_designation, store::TableId::Container, col::BEZ);
    grid->addWidget(m_designation, 0, 1, 1, 2);

    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(214, 200, 159));
    panel->setPalette(palette);
    auto *inner = new QGridLayout(panel);
    const QStringList labels = {tr("Größe:"), tr("Streumenge:"), tr("letzte Reinigung:"), tr("Reinigungszyklus:")};
    for (int row = 0; row < labels.size(); ++row)
        inner->addWidget(new QLabel(labels[row], panel), row, 0);
    m_size = new QComboBox(panel);
    m_size->setObjectName(QStringLiteral("size"));
    m_size->setEditable(true);
    ColumnLimit::text(m_size, store::TableId::Container, col::BIG);
    m_size->setDuplicatesEnabled(false);
    // Preset sizes to pick from; the list is editable, so any other size can be typed.
    m_size->addItems({QStringLiteral("60x30x35"), QStringLiteral("80x35x40"), QStringLiteral("80x40x40"),
                      QStringLiteral("80x40x50"), QStringLiteral("100x40x40"), QStringLiteral("100x40x50"),
                      QStringLiteral("100x50x50"), QStringLiteral("120x40x50"), QStringLiteral("120x50x50"),
                      QStringLiteral("130x50x50"), QStringLiteral("140x50x50")});
    m_size->completer()->setCompletionMode(QCompleter::InlineCompletion);
    // addItems makes the first preset current, so this clears the shown text and a new cage starts
    // with no size.
    m_size->setEditText(QString());
    m_bedding = new StoredSpinBox(panel);
    m_bedding->setRange(1, 200);
    m_bedding->setSingleStep(1);
    m_bedding->setSuffix(tr(" Liter"));
    m_cleaned = new DateEdit(panel);
    m_cleaned->setObjectName(QStringLiteral("cleaned"));
    m_cleaned->setFixedWidth(140);
    m_cycle = new StoredSpinBox(panel);
    m_cycle->setRange(1, 20);
    m_cycle->setSingleStep(1);
    m_cycle->setSuffix(tr(" Tage"));
    inner->addWidget(m_size, 0, 1);
    inner->addWidget(m_bedding, 1, 1);
    inner->addWidget(m_cleaned, 2, 1);
    inner->addWidget(m_cycle, 3, 1);
    grid->addWidget(panel, 2, 0, 1, 3);

    auto *buttons = DialogButtons::okCancel(this);
    m_save = buttons->ok();
    m_save->setToolTip(tr("Änderungen übernehmen"));
    buttons->cancel()->setToolTip(tr("Vorgang abbrechen"));
    grid->addWidget(buttons, 3, 0, 1, 3);
    // OK runs saveData rather than accept; the dialog closes only through ok_pressed once a save
    // succeeded.
    buttons->onOk(this, &CleanDlg::saveData);

    m_required = new MandatoryFields(this);
    m_required->require(m_designation, {.title = tr("Bezeichnung?!"),
                                        .text = tr("Bitte geben Sie eine Bezeichnung für den Stall/Käfig ein!")});
    m_fields.add(m_designation);
    m_fields.add(m_size);
    // Spin boxes are compared as their number turned to text.
    m_fields.add(m_bedding, [this] { return QString::number(m_bedding->value()); });
    m_fields.add(m_cleaned);
    m_fields.add(m_cycle, [this] { return QString::number(m_cycle->value()); });
    // A blank ID leaves m_new true and the fields empty, giving a new cage.
    if (!beckenId.trimmed().isEmpty())
        loadData(beckenId);
    // The snapshot is taken after loading, so loaded values count as unchanged and the save button
    // starts disabled.
    m_fields.keep();
    m_save->setEnabled(false);

    // Connected only after loading, so the setText and setStored calls in loadData do not enable
    // the save button.
    connect(m_designation, &QLineEdit::textEdited, this, qOverload<const QString &>(&CleanDlg::changed));
    connect(m_size, &QComboBox::editTextChanged, this, qOverload<const QString &>(&CleanDlg::changed));
    connect(m_size, &QComboBox::currentTextChanged, this, qOverload<const QString &>(&CleanDlg::changed));
    connect(m_bedding, &QSpinBox::valueChanged, this, qOverload<int>(&CleanDlg::changed));
    connect(m_cycle, &QSpinBox::valueChanged, this, qOverload<int>(&CleanDlg::changed));
    connect(m_cleaned, &DateEdit::textChanged, this, qOverload<const QString &>(&CleanDlg::changed));
    // A typed text that is no date is a change too: OK then says what is wrong with it.
    connect(m_cleaned, &DateEdit::textEdited, this, qOverload<const QString &>(&CleanDlg::changed));
    m_designation->setFocus();
}

// Compares with the designation as loaded, not as last saved, so the answer stays true after
// saving a rename.
bool CleanDlg::isRenamed() const { return m_loaded && m_designation->text() != m_loadedBez; }

void CleanDlg::changed(const QString &)
{
    m_save->setEnabled(true);
}

void CleanDlg::changed(int) { changed(QString()); }

void CleanDlg::loadData(const QString &beckenId)
{
    m_new = false;
    m_loaded = true;
    m_id = beckenId.trimmed();
    // The whole stored record is kept so edited() can start from it and saveData can skip a write
    // when nothing differs.
    m_loadedCage = ObjectDataStore::instance().cages().getBecken(m_id);
    const BECKEN_ &cage = m_loadedCage;
    m_loadedBez = cage.bez;
    m_designation->setText(cage.bez);
    m_size->setEditText(cage.size);
    // Values beyond the spin boxes widen their range; an empty one shows their minimum and stays empty.
    m_bedding->setStored(cage.bedding);
    m_cleaned->setDateText(cage.cleanedText);
    // Records the loaded date both as stored and as the field shows it; changed() is asked later
    // with the field's current text.
    m_loadedCleaned = KeptValue(cage.cleanedText, m_cleaned->dateText());
    m_cycle->setStored(cage.cycle);
    m_fields.keep();
}

bool CleanDlg::checkInput()
{
    // "&Übernehmen" says nothing about a missing designation; closing the window does.
    if (!m_required->filled())
        return false;
    // A stored date the check would refuse stays when the user leaves it alone.
    const QString day = m_cleaned->dateText();
    // An existing cage whose date was left alone skips the date check entirely.
    if (!m_new && !m_loadedCleaned.changed(day))
        return true;
    // For a new cage or a touched date, an empty text is refused as well as a malformed one.
    if (day.isEmpty() || !isValidDateText(day)) {
        MessageBoxes::warning(this, tr("Ouupss..."),
                              tr("Das Datum ist inkorrekt?!\nDas kann für das Datum selbst oder dessen Format gelten.\n"
                                 "Es wird folgendes Format erwartet:\n\nTT.MM.JJJJ\n\nBitte verbessern Sie Ihre "
                                 "Eingabe!"));
        m_cleaned->setFocus();
        return false;
    }
    return true;
}

void CleanDlg::saveData()
{
    if (!checkInput() || !StorableText::check(this))
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString bez = m_designation->text();
    // A lookup by designation. When editing cage "7", keeping its own name returns "7" and passes;
    // a name held by cage "9" returns "9" and is refused.
    const QString existing = store.cages().getBeckenIdByName(bez).trimmed();
    // A designation names one cage: renaming onto another cage is refused like a new one.
    if (!existing.isEmpty() && (m_new || existing != m_id)) {
        MessageBoxes::information(
            this, tr("Achtung!"),
            tr("Ein Käfig mit dieser Bezeichnung existiert bereits!\nBitte wählen Sie eine andere Bezeichnung!"));
        return;
    }
    BECKEN_ cage = edited();
    if (m_new) {
        const QString id = store.cages().addBecken(cage);
        // An empty ID means the add failed; the dialog stays open with its input.
        if (id.isEmpty())
            return;
        m_id = id.trimmed();
        m_new = false;
    } else if (cage != m_loadedCage) {
        // Sets the ID to the trimmed one the dialog loaded.
        cage.id = m_id;
        const WriteCheck check(store);
        store.cages().modBecken(cage);
        if (!check.ok())
            return; // told by the store; the changes stay for another try
    }
    // A fresh snapshot, so the fields no longer count as changed; askMe relies on this to see
    // whether its save succeeded.
    m_fields.keep();
    m_saved = true;
    // While askMe runs, saveData must not call ok_pressed, which would ask the same question
    // again.
    if (!m_asking)
        ok_pressed();
}

BECKEN_ CleanDlg::edited() const
{
    // Starting from the stored record keeps every field this dialog does not show.
    BECKEN_ cage = m_loadedCage;
    // Designation and size are replaced only when their text differs, so an untouched field keeps
    // the stored text exactly.
    if (m_new || m_designation->text() != m_loadedCage.bez)
        cage.bez = m_designation->text();
    if (m_new || m_size->currentText() != m_loadedCage.size)
        cage.size = m_size->currentText();
    cage.bedding = m_bedding->written();
    cage.cycle = m_cycle->written();
    const bool cleanedTyped = m_new || m_loadedCleaned.changed(m_cleaned->dateText());
    if (cleanedTyped)
        cage.cleanedText = m_cleaned->dateText();
    // The next cleaning follows a changed last cleaning or cycle only.
    if (cleanedTyped || m_cycle->isChanged())
        cage.nextCleanText = parseDate(cage.cleanedText).addDays(m_cycle->number()).toString(cleanDateFormat());
    return cage;
}

void CleanDlg::ok_pressed()
{
    // The designation check comes first; a failed check returns with the dialog open.
    if (!m_required->confirm())
        return;
    // An edit typed or taken back to what was loaded leaves nothing to ask.
    if (m_fields.changed() && !askMe())
        return;
    // Accepts only if a save succeeded during this dialog's life, even when the last step changed
    // nothing.
    if (m_saved)
        accept();
    else
        reject();
}

bool CleanDlg::askMe()
{
    const int answer = MessageBoxes::information(
        this, tr("Änderungen"), tr("Sie haben Änderungen/Eingaben vorgenommen?!\nSollen diese übernommen werden?"),
        {tr("&Ja"), tr("&Nein"), tr("&Abbrechen")});
    // Answer 0 is "&Ja", 1 is "&Nein"; any other answer, including "&Abbrechen", returns false and
    // keeps the dialog open.
    if (answer == 0) {
        // A save that was refused keeps the dialog open, so the input is not lost.
        m_asking = true;
        saveData();
        m_asking = false;
        return !m_fields.changed();
    }
    return answer == 1;
}

// Closing the window takes the same path as OK, then decides whether the window may really close.
void CleanDlg::closeEvent(QCloseEvent *event)
{
    // The flag keeps a nested close during ok_pressed from running it a second time.
    if (!m_closing) {
        m_closing = true;
        ok_pressed();
        m_closing = false;
    }
    // Changes the question kept ("&Abbrechen") or a save refused stay in the open window.
    if (isVisible() && m_fields.changed()) {
        event->ignore();
        return;
    }
    // Otherwise the window closes, with OK only when a save succeeded.
    if (isVisible())
        done(m_saved ? QDialog::Accepted : QDialog::Rejected);
    event->accept();
}

#include "moc_CleanDlg.cpp"
