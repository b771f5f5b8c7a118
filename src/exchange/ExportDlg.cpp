/*
 * Runs the export dialog. The constructor builds the field list, the address-level box and the
 * section check boxes, then loads one animal's base data into the list. Loading a stock animal or
 * a young sets the animal ID and its kind, and shows only the section boxes that this kind writes.
 * On export, the ticked field rows, the ticked boxes of the written steps and the address choice
 * become flag lists for ExportParser or ExportJungesParser. The resulting text is written to a
 * file the user picks, and a successful write stores the path and closes the dialog with accept.
 */
#include "ExportDlg.h"

#include "AnimalKey.h"
#include "AppPaths.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "DialogButtons.h"
#include "ExchangeBlocks.h"
#include "ExportFileName.h"
#include "ExportJungesParser.h"
#include "ExportParser.h"
#include "FileDialogs.h"
#include "ExchangeAddressText.h"
#include "IconButton.h"
#include "JUNGTIER_.h"
#include "LegacyText.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "StringTables.h"
#include "SunkenLine.h"
#include "ThemeIcon.h"
#include "WURFTEXT_.h"
#include "WaitCursor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The field number of a row, kept on its label cell: sorting moves rows, not numbers.
constexpr int FieldRole = Qt::UserRole + 1;
// The row labels in field order; the list shows them from the last field to the first.
const char *const fieldLabels[ExchangeBlocks::FieldCount] = {
    QT_TRANSLATE_NOOP("ExportDlg", "Name"),         QT_TRANSLATE_NOOP("ExportDlg", "Zuchtname"),
    QT_TRANSLATE_NOOP("ExportDlg", "Geschlecht"),   QT_TRANSLATE_NOOP("ExportDlg", "geboren"),
    QT_TRANSLATE_NOOP("ExportDlg", "Herkunft"),     QT_TRANSLATE_NOOP("ExportDlg", "Farbschlag"),
    QT_TRANSLATE_NOOP("ExportDlg", "Zuchtbuchnummer"), QT_TRANSLATE_NOOP("ExportDlg", "Bemerkungen"),
    QT_TRANSLATE_NOOP("ExportDlg", "Wurfgewicht"),  QT_TRANSLATE_NOOP("ExportDlg", "aus Wurf der Stärke")};
} // namespace

ExportDlg::ExportDlg(QWidget *parent, const QString &animalId, bool young) : QDialog(parent), m_young(young)
{
    setWindowTitle(tr("Exportmanager"));
    setMinimumSize(600, 400);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    // A young gets only a fixed label, with no name label and no select-all button. m_nameLabel
    // therefore stays null, and the later name updates are skipped.
    if (young) {
        top->addWidget(new QLabel(tr("Jungtier"), this));
    } else {
        top->addWidget(new QLabel(tr("Ihre Auswahl:"), this));
        m_nameLabel = new QLabel(this);
        m_nameLabel->setTextFormat(Qt::PlainText); // an imported name is shown as it stands
        top->addWidget(m_nameLabel);
        top->addStretch(10);
        auto *all =
            IconButton::push(this, themeIcon("checkbox", QStyle::SP_DialogApplyButton), 0, tr("Alles auswählen"));
        connect(all, &QPushButton::clicked, this, &ExportDlg::selectAll);
        top->addWidget(all);
    }
    layout->addLayout(top);
    QFrame *line = SunkenLine::create(this);
    line->setLineWidth(2);
    layout->addWidget(line);
    auto *columns = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(buildFieldList());
    left->addWidget(buildAddressBox());
    columns->addLayout(left, 1);
    columns->addWidget(buildSectionBox());
    layout->addLayout(columns);

    // All widgets exist at this point, so loading can append rows to m_model. Only a stock
    // animal's load fills the name label.
    if (animalId.isEmpty()) {
        const STAMMTIER_ &current = ObjectDataStore::instance().stock().getCurrentStammtier();
        loadStammtier(current.id);
        if (m_nameLabel)
            m_nameLabel->setText(current.name);
    } else if (AnimalKey::isYoung(animalId)) {
        loadJungtier(animalId);
    } else {
        loadStammtier(animalId);
        if (m_nameLabel)
            m_nameLabel->setText(ObjectDataStore::instance().stock().getStammField(animalId, 1));
    }
}

QWidget *ExportDlg::buildFieldList()
{
    m_model = new SpecialItemModel(this);
    m_model->setHorizontalHeaderLabels({tr("Kategorie"), tr("Wert")});
    m_list = new SpecialTreeView(this);
    m_list->setModel(m_model);
    m_list->setAllColumnsShowFocus(true);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // clicker toggles only checkable cells, so a click on a value cell changes nothing.
    connect(m_list, &QAbstractItemView::clicked, this, &ExportDlg::clicker);
    return m_list;
}

QWidget *ExportDlg::buildAddressBox()
{
    auto *box = new QFrame(this);
    box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto *grid = new QGridLayout(box);
    grid->addWidget(new QLabel(tr("Welche Daten der Züchter/Abnehmer sollen übermittelt werden?"), box), 0, 0, 1, 4);
    m_designationOnly = new QRadioButton(tr("nur Bezeichnung"), box);
    m_name = new QRadioButton(tr("Name"), box);
    m_salutation = new QCheckBox(tr("Anrede"), box);
    m_address = new QCheckBox(tr("Anschrift"), box);
    // By default the export sends the name, the salutation and the address.
    m_name->setChecked(true);
    m_salutation->setChecked(true);
    m_address->setChecked(true);
    grid->addWidget(m_designationOnly, 1, 0);
    grid->addWidget(m_name, 1, 1);
    grid->addWidget(m_salutation, 1, 2);
    grid->addWidget(m_address, 1, 3);
    m_addressChoice = new QButtonGroup(this);
    // These IDs are the ones herkSelectClicked tests: 0 for designation only, 1 for name.
    m_addressChoice->addButton(m_designationOnly, 0);
    m_addressChoice->addButton(m_name, 1);
    connect(m_addressChoice, &QButtonGroup::idClicked, this, &ExportDlg::herkSelectClicked);
    return box;
}

QWidget *ExportDlg::buildSectionBox()
{
    auto *box = new QGroupBox(tr("zusätzliche Exportdaten:"), this);
    auto *column = new QVBoxLayout(box);
    for (int step = 0; step < ExchangeSectionTable::StepCount; ++step) {
        // A row without exportBox text, the base data, gets no box, and its m_sections slot stays
        // null. exchangeText relies on every step that writtenSteps returns having a box here.
        if (const char *text = ExchangeSectionTable::rows()[step].exportBox) {
            m_sections[step] = new QCheckBox(tr(text), box);
            column->addWidget(m_sections[step]);
        }
    }
    column->addStretch(10);
    m_exportButton = new QPushButton(themeIcon("document-export", QStyle::SP_DialogSaveButton), tr("E&xportieren"), box);
    // The button is checkable so it shows pressed while the export runs. The click handler
    // unchecks it after exportMe returns, including when the export stops early.
    m_exportButton->setCheckable(true);
    m_exportButton->setDefault(true);
    m_exportButton->setFocus();
    connect(m_exportButton, &QPushButton::clicked, this, [this] {
        exportMe();
        m_exportButton->setChecked(false);
    });
    column->addWidget(m_exportButton);
    DialogButtons *close = DialogButtons::closeOnly(this);
    close->cancel()->setFixedHeight(22);
    close->cancel()->setToolTip(tr("Fenster schließen"));
    column->addWidget(close);
    return box;
}

void ExportDlg::appendRows(QStringList values)
{
    // Only the shown remark is cut to its first 20 characters. The export builds its values again
    // through the parsers, uncut.
    values[ExchangeBlocks::Remark] = values[ExchangeBlocks::Remark].left(20).trimmed();
    // Rows go in from the last field to the first, so field 9 ends up on top. FieldRole keeps each
    // row's field number, so fieldChoice does not depend on row positions after sorting.
    for (int field = ExchangeBlocks::FieldCount - 1; field >= 0; --field) {
        const QString value = values.value(field);
        auto *label = new SpecialItem(tr(fieldLabels[field]));
        label->setData(field, FieldRole);
        label->setCheckable(true);
        // A field is ticked when it has a value, and the name is ticked even when it is empty.
        // values.value returns an empty text for an index past the list's end.
        label->setCheckState(field == ExchangeBlocks::Name || !value.isEmpty() ? Qt::Checked : Qt::Unchecked);
        m_model->appendRow({label, new SpecialItem(value)});
    }
}

void ExportDlg::loadStammtier(const QString &id)
{
    m_animalId = id;
    m_young = false;
    showSectionsOf(false);
    ObjectDataStore &store = ObjectDataStore::instance();
    const STAMMTIER_ animal = store.stock().getStammtier(id);
    // An address text without levels only lets fieldValues run. Its breeder value is overwritten
    // just below with the plain origin name.
    ExchangeAddressText noAddresses({});
    QStringList shown = ExportParser::fieldValues(animal, noAddresses);
    shown[ExchangeBlocks::Breeder] = store.addresses().getHerkunftName(animal.herkunft);
    shown[ExchangeBlocks::Colour] = store.stock().getStammColor(id, false).namesText;
    appendRows(shown);
}

void ExportDlg::loadJungtier(const QString &id)
{
    m_animalId = id;
    m_young = true;
    showSectionsOf(true);
    ObjectDataStore &store = ObjectDataStore::instance();
    ExchangeAddressText noAddresses({});
    QStringList shown = ExportJungesParser::fieldValues(id, noAddresses);
    // A young's origin is shown as the own breeding.
    shown[ExchangeBlocks::Breeder] = MyBreeding;
    shown[ExchangeBlocks::Colour] = store.litters().getJungtierColor(id).namesText;
    appendRows(shown);
}

void ExportDlg::showSectionsOf(bool young)
{
    const QList<int> written = ExchangeSectionTable::writtenSteps(young);
    for (int step = 0; step < ExchangeSectionTable::StepCount; ++step) {
        // Boxes of steps the kind does not write are hidden, not unchecked. exchangeText reads
        // only the written steps, so hidden ticks have no effect.
        if (m_sections[step])
            m_sections[step]->setVisible(written.contains(step));
    }
}

void ExportDlg::loadDataFromName(const QString &name)
{
    // The old rows have to be removed first, because loadStammtier only appends.
    m_model->removeRows(0, m_model->rowCount());
    loadStammtier(ObjectDataStore::instance().stockNames().getStammIdByName(name));
}

void ExportDlg::selectAll()
{
    for (QCheckBox *section : m_sections) {
        if (section)
            section->setChecked(true);
    }
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem *label = m_model->item(row, 0);
        if (label->isCheckable())
            label->setCheckState(Qt::Checked);
    }
}

void ExportDlg::clicker(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    QStandardItem *item = m_model->itemFromIndex(index);
    if (!item || !item->isCheckable())
        return;
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void ExportDlg::herkSelectClicked(int id)
{
    // Salutation and address apply only to the name level, so they are disabled for designation
    // only (ID 0). addressLevels ignores them in that case, whatever their ticks.
    m_salutation->setEnabled(id != 0);
    m_address->setEnabled(id != 0);
}

QList<int> ExportDlg::fieldChoice() const
{
    // All flags start at 0. A row whose stored field number is out of range is skipped, so it
    // cannot write past the list.
    QList<int> fields(ExchangeBlocks::FieldCount, 0);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem *label = m_model->item(row, 0);
        const int field = label->data(FieldRole).toInt();
        if (field >= 0 && field < fields.size())
            fields[field] = label->checkState() == Qt::Checked ? 1 : 0;
    }
    return fields;
}

QList<int> ExportDlg::addressLevels() const
{
    // Returns four flags, in order: designation only, salutation, name, address. For example, name
    // with salutation unticked gives {0, 0, 1, 1}, and designation only gives {1, 0, 0, 0}.
    const bool byName = m_name->isChecked();
    return {m_designationOnly->isChecked() ? 1 : 0, byName && m_salutation->isChecked() ? 1 : 0, byName ? 1 : 0,
            byName && m_address->isChecked() ? 1 : 0};
}

QString ExportDlg::animalName() const
{
    ObjectDataStore &store = ObjectDataStore::instance();
    return m_young ? store.litters().getJungtier(m_animalId).name : store.stock().getStammField(m_animalId, 1);
}

QString ExportDlg::exchangeText(const QList<int> &fields) const
{
    QList<int> sections;
    // One flag per written step, in writtenSteps order, which is the order
    // ExchangeSectionTable::blocks reads them in.
    for (int step : ExchangeSectionTable::writtenSteps(m_young))
        sections.append(m_sections[step]->isChecked() ? 1 : 0);
    if (m_young)
        return ExportJungesParser(m_animalId, fields, sections, addressLevels()).htmlText();
    return ExportParser(m_animalId, fields, sections, addressLevels()).htmlText();
}

void ExportDlg::exportMe()
{
    if (m_animalId.trimmed().isEmpty())
        return;
    const QString proposal = ExportFileName::proposal(AppPaths::instance().backupDir(), animalName());
    // The overwrite question is asked below, on the name with the extension added, because that
    // name may differ from the one chosen here.
    const QString chosen = FileDialogs::getSaveFileNameUnconfirmed(this, tr("Exportieren unter"), proposal,
                                                                   tr("Quiekbuch-Exportformat (*.qex)"));
    if (chosen.isEmpty())
        return;
    const QString path = ExportFileName::withExtension(chosen);
    if (QFileInfo::exists(path)) {
        const int answer = MessageBoxes::information(
            this, tr("Überschreiben?"),
            tr("Eine Datei dieses Namens existiert bereits.<br>Soll diese überschrieben werden?"),
            {tr("&Ja"), tr("&Nein")});
        // Button 0 is "Ja", and any other answer cancels.
        if (answer != 0)
            return;
    }
    QString text;
    {
        // The wait cursor lasts only while the text is built, not during the file write.
        WaitCursor wait;
        text = exchangeText(fieldChoice());
    }
    if (!LegacyText::writeFile(path, text)) {
        MessageBoxes::information(this, tr("Fehler"),
                                  tr("Das erstellen der Exportdatei war nicht möglich!<br>Fehlen die Zugriffsrechte "
                                     "auf den ausgewählten Ordner?"));
        return;
    }
    // writtenFile is set only after a successful write, and accept then closes the dialog.
    m_writtenFile = path;
    accept();
}

#include "moc_ExportDlg.cpp"
