/*
 * Edits the properties of one breeding group (designation, coat, assigned colour varieties and
 * description) and writes them through the breeding store when OK is pressed. The constructor
 * builds the widgets, then loadData fills them from the stored group named by the caller and keeps
 * it in m_loaded with its ID in m_id. An empty name leaves the fields blank for a new group.
 * zlSave checks the mandatory name and storable text, builds the group with edited(), refuses a
 * designation another group already holds, then adds or modifies the group and accepts only after
 * a successful write. Colour varieties are added through a colour input dialog and removed by
 * clicking an entry and confirming.
 */
#include "ZLDlg.h"

#include "COLOR_.h"
#include "ColorBase.h"
#include "ColorInput.h"
#include "ColumnLimit.h"
#include "DialogButtons.h"
#include "GroupPanel.h"
#include "MandatoryFields.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "StorableText.h"
#include "StoreBreeding.h"
#include "StoreColumns.h"
#include "ThemeIcon.h"
#include "WriteCheck.h"
#include "ZUCHTGRUPPE_.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

ZLDlg::ZLDlg(QWidget *parent, const QString &group) : QDialog(parent)
{
    // An empty group name means a new group; the title and the final loadData call both depend on
    // it.
    setWindowTitle(group.isEmpty() ? tr("Neue Zuchtgruppe...") : tr("Eigenschaften bearbeiten"));
    setMinimumWidth(350);

    QFrame *panel = makeGroupPanel(this);
    m_name = new QLineEdit(panel);
    m_name->setObjectName(QStringLiteral("name"));
    // A longer name would be cut in the table and then no longer match the name the dialog reports.
    ColumnLimit::text(m_name, store::TableId::Zgf, col::BEZ);
    m_coat = new QComboBox(panel);
    m_coat->setObjectName(QStringLiteral("coat"));
    m_coat->setEditable(true);
    ColumnLimit::text(m_coat, store::TableId::Zgf, col::FELL);
    // The empty first entry lets the coat stay unset, and edited() then stores the empty edit
    // text.
    m_coat->addItem(QString());
    m_coat->addItems(ColorBase::instance().breedList());
    m_colours = new QListWidget(panel);
    m_colours->setObjectName(QStringLiteral("colours"));
    m_colours->setMinimumHeight(80);
    // Clicking any listed colour asks whether to remove it; there is no separate remove button.
    connect(m_colours, &QListWidget::itemClicked, this, &ZLDlg::colorBoxClicked);
    auto *colourButton = new QPushButton(panel);
    colourButton->setObjectName(QStringLiteral("colourButton"));
    colourButton->setFixedSize(24, 24);
    colourButton->setIcon(themeIcon("color-management", QStyle::SP_FileDialogContentsView));
    colourButton->setToolTip(tr("Zugeordnete Farbschläge bearbeiten"));
    connect(colourButton, &QPushButton::clicked, this, &ZLDlg::colorSelector);
    m_description = new QTextEdit(panel);
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setAcceptRichText(false);

    auto *grid = new QGridLayout(panel);
    grid->addWidget(new QLabel(tr("Bezeichnung:"), panel), 0, 0);
    grid->addWidget(m_name, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Haarstruktur:"), panel), 1, 0);
    grid->addWidget(m_coat, 1, 1, 1, 2);
    grid->addWidget(new QLabel(tr("zugeordnete\nFarbschläge:"), panel), 2, 0, Qt::AlignTop);
    grid->addWidget(m_colours, 2, 1);
    grid->addWidget(colourButton, 2, 2, Qt::AlignTop);
    grid->addWidget(new QLabel(tr("Beschreibung:"), panel), 3, 0, 1, 3);
    grid->addWidget(m_description, 4, 0, 1, 3);

    auto *buttons = DialogButtons::okCancel(this);
    // OK runs zlSave instead of accepting directly, so the dialog closes only when zlSave calls
    // accept().
    buttons->onOk(this, &ZLDlg::zlSave);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel, 1);
    layout->addWidget(buttons);

    m_required = new MandatoryFields(this);
    // zlSave calls confirm() before anything else, so a missing name shows this message and
    // nothing is written.
    m_required->require(m_name, {.title = tr("Huch..."),
                                 .text = tr("Keine Zuchtlinienbezeichnung?<br>Bitte geben Sie dieser Zuchtlinie eine "
                                            "charakteristische Bezeichnung!")});
    m_name->setFocus();
    // Loading comes last because it needs every widget; for a stored group it moves the focus to
    // the description.
    loadData(group);
}

QString ZLDlg::nameText() const { return m_name->text().trimmed(); }

void ZLDlg::loadData(const QString &name)
{
    // A new group has no stored record, so m_id stays empty, and edited() and zlSave read that as
    // "add".
    if (name.isEmpty())
        return;
    m_loaded = ObjectDataStore::instance().breeding().getZuchtgruppeByName(name);
    m_description->setPlainText(m_loaded.description);
    // Keeps the stored description beside the text the editor shows for it, so edited() can return
    // the stored text when the shown one was not changed and an untouched group still equals
    // m_loaded.
    m_storedDescription = KeptValue(m_loaded.description, m_description->toPlainText());
    m_colours->clear();
    m_colours->addItems(m_loaded.colours);
    m_coat->setEditText(m_loaded.fell);
    m_name->setText(m_loaded.bez);
    // Trimmed like the ID zlSave looks up by name, so the two compare equal for the same group.
    m_id = m_loaded.id.trimmed();
    m_description->setFocus();
}

// The loaded group with the input; a new group from the input alone.
ZUCHTGRUPPE_ ZLDlg::edited() const
{
    // Starting from m_loaded keeps fields the dialog does not show, so an untouched stored group
    // compares equal in zlSave.
    ZUCHTGRUPPE_ group = m_id.isEmpty() ? ZUCHTGRUPPE_() : m_loaded;
    group.bez = nameText();
    group.description = m_storedDescription.written(m_description->toPlainText());
    group.fell = m_coat->currentText();
    group.colours.clear();
    for (int row = 0; row < m_colours->count(); ++row) {
        // Empty rows are skipped, so only named colours are written.
        if (const QString colour = m_colours->item(row)->text(); !colour.isEmpty())
            group.colours.append(colour);
    }
    return group;
}

void ZLDlg::colorSelector()
{
    // The colour input starts from an empty colour record; a cancelled input adds nothing, and
    // nothing stops a colour already listed from being added again.
    ColorInput input(this, COLOR_());
    if (input.exec() == QDialog::Accepted)
        m_colours->addItem(input.colorResult().farbe);
}

void ZLDlg::colorBoxClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    MessageRequest question;
    question.icon = QMessageBox::Question;
    question.title = tr("Entfernen?");
    question.text = tr("Soll der markierte Farbschlag aus der Liste entfernt werden?");
    question.buttons = {tr("&Ja"), tr("&Nein")};
    // Button 1 is "&Nein"; any other result, index 0 included, deletes the item.
    question.escapeButton = 1; // Escape keeps the entry
    if (MessageBoxes::show(this, question) != 1)
        delete item;
}

void ZLDlg::zlSave()
{
    // The name check runs first, so a missing designation is reported before the text check.
    if (!m_required->confirm() || !StorableText::check(this))
        return;
    const QString name = nameText();
    ZUCHTGRUPPE_ group = edited();
    // Only a stored group can skip the write; a new group is written even if its input matches a
    // default record.
    if (!m_id.isEmpty() && group == m_loaded) {
        accept();
        return;
    }

    ObjectDataStore &store = ObjectDataStore::instance();
    // The lookup uses the trimmed name, the text that is stored, so "Linie A " and "Linie A"
    // collide.
    const QString found = store.breeding().getZuchtgruppeIdByName(name).trimmed();
    // Another group of that designation: a new group or a renamed one would share it.
    if (!found.isEmpty() && found != m_id) {
        MessageBoxes::information(this, tr("Dublette"),
                                  m_id.isEmpty() ? tr("Diese Zuchtgruppenbezeichnung ist bereits vergeben!<br>Versuchen "
                                                      "Sie bitte eine Alternativbezeichnung.")
                                                 : tr("Diese Zuchtgruppenbezeichnung ist bereits vergeben!Versuchen Sie "
                                                      "bitte eine Alternativbezeichnung."));
        return;
    }
    if (m_id.isEmpty()) {
        // The store has reported a failed write already; the input stays for another try.
        if (store.breeding().addZuchtgruppe(group).isNull())
            return;
    } else {
        // The WriteCheck is made before modZuchtgruppe so its ok() reports whether this write
        // failed; the call's own result is not read.
        const WriteCheck check(store);
        store.breeding().modZuchtgruppe(group);
        if (!check.ok())
            return;
    }
    // Accepting only after a successful write lets the opener read nameText() knowing the group is
    // stored.
    accept();
}

#include "moc_ZLDlg.cpp"
