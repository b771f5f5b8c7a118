/*
 * These slots carry out what the user does in the animal list. The search field swaps the list
 * parts for the embedded search and back. Status buttons and status menu actions mirror each
 * other, and each change writes the status flags to the settings and refills the list. The column
 * menu allows at most three optional columns and reads the colour texts only when a colour column
 * first needs them. The context menu stores the current row when it opens, and delMe acts on that
 * stored row.
 */
#include "MausList.h"

#include "AnimalListRow.h"
#include "ConOptionsDlg.h"
#include "ContentDelegate.h"
#include "MessageBoxes.h"
#include "ProgramSettings.h"
#include "SearchWidget.h"
#include "SettingIds.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "WaitCursor.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>

// The text stays in the field; the embedded search keeps its own criteria.
void MausList::searchForMe()
{
    // The text is taken first, and a hidden search is opened before it runs, so the results appear
    // in the visible search.
    const QString text = m_searchField->text();
    if (m_search->isHidden())
        downTheSearch();
    m_search->searchExtended(text, -1, -1, -1);
}

void MausList::downTheSearch()
{
    // The call toggles: a visible search is hidden with its results cleared and the four list
    // parts come back; otherwise the list parts go and the search takes the focus.
    const bool toList = !m_search->isHidden();
    m_search->setVisible(!toList);
    if (toList)
        m_search->clearResults();
    for (QWidget *part : std::initializer_list<QWidget *>{m_letterColumn, m_searchRow, m_view, m_statusBox})
        part->setVisible(toList);
    if (!toList)
        m_search->setFocus();
}

void MausList::openTierBySearch(const QString &id)
{
    if (!id.isEmpty())
        emit loadBySearch(id);
}

void MausList::writeStatusFlags()
{
    ProgramSettings::instance().writeIntList(SettingId::MlwListTyp, m_statusFlags);
}

void MausList::statusButtonClicked(int id)
{
    // m_statusFlags is indexed directly, so ids outside 0 to StatusCount-1 are dropped.
    if (id < 0 || id >= StatusCount)
        return;
    const bool on = m_statusButtons->button(id)->isChecked();
    m_statusFlags[id] = on ? 1 : 0;
    // The menu entry is matched by its data, not its position, and takes the button's state so
    // both stay in step.
    for (QAction *action : statusActions()) {
        if (action->data().toInt() == id)
            action->setChecked(on);
    }
    // The flags are stored before the refill, so the settings match what the list shows.
    writeStatusFlags();
    fillList();
}

void MausList::statusPopClicked(QAction *action)
{
    const int status = action->data().toInt();
    if (status < 0 || status >= StatusCount)
        return;
    m_statusFlags[status] = action->isChecked() ? 1 : 0;
    m_statusButtons->button(status)->setChecked(action->isChecked());
    writeStatusFlags();
    fillList();
}

void MausList::colsPopClicked(QAction *action)
{
    const QList<QAction *> actions = columnActions();
    // The count already includes the clicked action. Example: three optional columns are shown and
    // a fourth is checked, so the count is 4; the message appears, the action is unchecked and the
    // flags stay. With the name column that allows four columns.
    const auto checked = std::count_if(actions.begin(), actions.end(), [](QAction *a) { return a->isChecked(); });
    if (checked > 3) {
        MessageBoxes::information(this, tr("Maximale Spaltenzahl erreicht"),
                                  tr("<qt>Da es sich hier um ein Inhaltsverzeichnis handelt, ist die maximale "
                                     "Spaltenzahl auf vier begrenzt. Bitte entfernen Sie eine Spalte, bevor Sie "
                                     "eine Neue setzen!</qt>"));
        action->setChecked(false);
        return;
    }
    // Flag i belongs to action i, the list columns 2 to 8 in order.
    for (int i = 0; i < OptionalColumns; ++i)
        m_columnFlags[i] = actions[i]->isChecked() ? 1 : 0;
    // Rows read while no colour column was shown lack the colour texts, so they are read again
    // once such a column is turned on.
    if (coloursShown() && !m_rowsHaveColours)
        readColours();
    applyColumns();
    ProgramSettings::instance().writeIntList(SettingId::VerzSec, m_columnFlags);
}

// The rows read without colours are read again with them; the filters, the
// sort and the current animal stay.
void MausList::readColours()
{
    // The ID is taken before readRows replaces the rows, because the current row number may point
    // elsewhere afterwards.
    const QModelIndex current = m_view->currentIndex();
    const QString id = current.isValid() ? shownId(current.row()) : QString();
    readRows();
    if (!id.isEmpty())
        setThisCurrent(id);
}

void MausList::statusIconColoring(bool on)
{
    m_colouring = on;
    ProgramSettings::instance().writeInt(SettingId::ListSexColoring, on ? 1 : 0);
    setColoringRole();
}

void MausList::initABCListByClick(int id)
{
    const WaitCursor busy;
    // The old letter is unmarked before m_letterIndex moves, so only the new button looks chosen.
    chooseLetter(m_letterIndex, false);
    chooseLetter(id, true);
    m_letterIndex = id;
    fillList();
}

// A right click does not move the current row, so the menu acts on the current row.
void MausList::popTheContextMenu(const QPoint &pos)
{
    const QModelIndex current = m_view->currentIndex();
    m_contextRow = current.isValid() ? current.row() : -1;
    // IDs are padded with spaces, so simplified() catches an ID that is blank.
    m_deleteAction->setEnabled(m_contextRow >= 0
                               && !shownId(m_contextRow).simplified().isEmpty());
    m_menu->popup(m_view->viewport()->mapToGlobal(pos));
}

void MausList::delMe()
{
    // The row was stored when the menu opened; the list may have shrunk since, so the range is
    // checked again.
    if (m_contextRow >= 0 && m_contextRow < model()->rowCount())
        emit deleteSelected(shownId(m_contextRow));
}

void MausList::openThisAnimal(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QString id = shownId(index.row());
    if (!id.simplified().isEmpty())
        emit openSelected(id);
}

void MausList::setOptions()
{
    ConOptionsDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // An accepted dialog may change the look, so each delegate reloads its style and the viewport
    // repaints.
    for (ContentDelegate *delegate : m_delegates)
        delegate->reloadStyle();
    m_view->viewport()->update();
}

void MausList::headerClicked(int section)
{
    ProgramSettings::instance().writeString(SettingId::MlwMinimum, QString::number(section));
}
