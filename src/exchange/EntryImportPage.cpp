/*
 * A table page for one import section. parseSection turns the section text into rows and notes
 * using the user's date picture, and showRows puts them into the model and the notes label.
 * importFor later hands the same parsed rows to the subclass's saveRows, so the rows shown are
 * exactly the rows written, and a new parse replaces both.
 */
#include "EntryImportPage.h"

#include "EntryImportSave.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "WaitCursor.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

EntryImportPage::EntryImportPage(QWidget *parent, const EntryLayout &layout) : ImportStepPage(parent), m_layout(layout)
{
    m_model = new SpecialItemModel(this);
    m_model->setHorizontalHeaderLabels(m_layout.labels);
    m_view = new SpecialTreeView(this);
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(false);
    m_view->setAllColumnsShowFocus(true);
    m_view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Sorted on column 0 descending; with the date stored as sort key below, the newest entry
    // stands first.
    m_view->sortByColumn(0, Qt::DescendingOrder);
    auto *layoutBox = new QVBoxLayout(this);
    layoutBox->setContentsMargins(0, 0, 0, 0);
    layoutBox->addWidget(m_view);
    m_notes = new QLabel(this);
    m_notes->setTextFormat(Qt::PlainText);
    m_notes->hide();
    layoutBox->addWidget(m_notes);
}

bool EntryImportPage::parseSection(const QString &section)
{
    // The date picture from the settings is what the parser reads the section's dates with.
    const QString picture = ProgramSettings::instance().readString(SettingId::Ddmmccyy);
    m_entries = EntrySectionParser::parse(section, m_layout, picture);
    showRows();
    // A section with no readable block reports false, even though its notes are still shown.
    return !m_entries.rows.isEmpty();
}

// The notes of the parser stand under the table, so that nothing cut or left
// empty on the way to the table goes unseen.
void EntryImportPage::showRows()
{
    // Clearing first lets a second parse replace the table instead of adding to it.
    m_model->removeRows(0, m_model->rowCount());
    for (const EntryRow &row : m_entries.rows) {
        QList<QStandardItem *> items;
        for (const QString &cell : row.cells)
            items.append(new SpecialItem(cell));
        if (row.date.isValid())
            items[0]->setData(row.date, SpecialItem::SortKeyRole);
        m_model->appendRow(items);
    }
    QStringList notes;
    for (const auto &[label, text] : m_entries.notes)
        notes.append(label + QLatin1String(": ") + text);
    m_notes->setText(notes.join(QLatin1Char('\n')));
    // The label takes room only when the parser left notes.
    m_notes->setVisible(!notes.isEmpty());
}

bool EntryImportPage::importFor(const QString &animalId)
{
    // The wait cursor stays for the whole save because busy lives to the end of the function.
    const WaitCursor busy;
    EntryImportSave save(ObjectDataStore::instance());
    return saveRows(save, animalId, m_entries.rows);
}
