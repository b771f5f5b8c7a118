/*
 * Manages breeding groups in a dialog: a combo of group names with a leading empty entry, a
 * read-only view of the chosen group with its member list, and toolbar commands. Choosing a name
 * loads that group from the store and shows it. New, edit and delete run their dialog or
 * confirmation and then update the combo and the view. A member link asks whether to leave; on yes
 * the dialog accepts with the link's key kept as the chosen ID.
 */
#include "ZLDialog.h"

#include "BreedingGroupSheets.h"
#include "GroupPanel.h"
#include "HtmlLink.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "StoreBreeding.h"
#include "StoreStockNames.h"
#include "ThemeIcon.h"
#include "WriteCheck.h"
#include "ZLDlg.h"
#include "ZUCHTGRUPPE_.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

ZLDialog::ZLDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Zuchtgruppen..."));
    resize(450, 400);

    m_toolBar = new QToolBar(this);
    m_toolBar->setIconSize(QSize(32, 32));
    connect(addCommand("list-add", QStyle::SP_FileDialogNewFolder, tr("Neue Zuchtgruppe eingeben")),
            &QAction::triggered, this, &ZLDialog::newZL);
    connect(addCommand("document-edit", QStyle::SP_FileDialogDetailedView,
                       tr("Zuchtgruppeneigenschaften bearbeiten")),
            &QAction::triggered, this, &ZLDialog::modZL);
    connect(addCommand("edit-delete", QStyle::SP_TrashIcon, tr("Zuchtgruppe löschen")), &QAction::triggered, this,
            &ZLDialog::delZL);
    m_toolBar->addSeparator();
    QAction *output =
        addCommand("document-print", QStyle::SP_FileIcon, tr("Datenblatt der ausgewählten Zuchtgruppe ausgeben"));
    connect(output, &QAction::triggered, this, &ZLDialog::output);
    QAction *outputAll = addCommand("document-print-preview", QStyle::SP_FileDialogListView,
                                    tr("Datenblatt für alle Zuchtgruppen ausgeben"));
    connect(outputAll, &QAction::triggered, this, &ZLDialog::outputAll);
    // The sheet commands are enabled only if the group sheet is open while the dialog is built;
    // their state is not updated later.
    output->setEnabled(BreedingGroupSheets::groupSheet.isOpen());
    outputAll->setEnabled(BreedingGroupSheets::groupSheet.isOpen());
    m_toolBar->addSeparator();
    connect(addCommand("window-close", QStyle::SP_DialogCloseButton, tr("Zuchtgruppenverwaltung schließen")),
            &QAction::triggered, this, &ZLDialog::closeMe);

    QFrame *panel = makeGroupPanel(this);
    m_groups = new QComboBox(panel);
    m_groups->setObjectName(QStringLiteral("groups"));
    m_groups->setEditable(false);
    fillGroups();
    // textActivated fires only when the user chooses an item, not on the setCurrentIndex calls in
    // fillGroups, newZL and modZL, which is why those callers run showGroup themselves.
    connect(m_groups, &QComboBox::textActivated, this, &ZLDialog::zlChanged);
    m_coat = new QLineEdit(panel);
    m_coat->setObjectName(QStringLiteral("coat"));
    m_coat->setReadOnly(true);
    m_colours = new QListWidget(panel);
    m_colours->setObjectName(QStringLiteral("colours"));
    m_colours->setMinimumHeight(80);
    m_description = new QTextEdit(panel);
    m_description->setObjectName(QStringLiteral("description"));
    m_description->setReadOnly(true);
    auto *line = new QFrame(panel);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    m_members = new QTextBrowser(panel);
    m_members->setObjectName(QStringLiteral("members"));
    // The browser follows no link itself; every click goes to openLink.
    m_members->setOpenLinks(false);
    m_members->setOpenExternalLinks(false);
    connect(m_members, &QTextBrowser::anchorClicked, this, &ZLDialog::openLink);

    auto *grid = new QGridLayout(panel);
    grid->addWidget(new QLabel(tr("Bezeichnung:"), panel), 0, 0);
    grid->addWidget(m_groups, 0, 1);
    grid->addWidget(new QLabel(tr("Haarstruktur:"), panel), 1, 0);
    grid->addWidget(m_coat, 1, 1);
    grid->addWidget(new QLabel(tr("Farbschläge:"), panel), 2, 0, Qt::AlignTop);
    grid->addWidget(m_colours, 2, 1);
    grid->addWidget(new QLabel(tr("Beschreibung:"), panel), 3, 0, 1, 2);
    grid->addWidget(m_description, 4, 0, 1, 2);
    grid->addWidget(line, 5, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Liste zugeordneter Zuchttiere:"), panel), 6, 0, 1, 2);
    grid->addWidget(m_members, 7, 0, 1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_toolBar);
    layout->addWidget(panel, 1);
}

QAction *ZLDialog::addCommand(const char *icon, QStyle::StandardPixmap fallback, const QString &text)
{
    QAction *action = m_toolBar->addAction(themeIcon(icon, fallback), text);
    action->setToolTip(text);
    return action;
}

void ZLDialog::fillGroups()
{
    m_groups->clear();
    // The empty first entry at index 0 stands for no group; hasSelection and delZL rely on it.
    m_groups->addItem(QString());
    m_groups->addItems(ObjectDataStore::instance().breeding().getZuchtgruppeNames());
    m_groups->setCurrentIndex(0);
}

// The empty entry leaves the shown group as it is.
void ZLDialog::zlChanged(const QString &name)
{
    if (name.isEmpty())
        return;
    showGroup(ObjectDataStore::instance().breeding().getZuchtgruppeByName(name));
}

void ZLDialog::showGroup(const ZUCHTGRUPPE_ &group)
{
    m_coat->setText(group.fell);
    m_colours->clear();
    m_colours->addItems(group.colours);
    m_description->setPlainText(group.description);
    // A group that is gone has no members: an empty ID would match every
    // breeding animal without a line.
    const QString id = group.id.trimmed();
    if (id.isEmpty())
        m_members->clear();
    else
        m_members->setHtml(ObjectDataStore::instance().stockNames().getZuchtStammHtml(id));
}

void ZLDialog::clearGroup()
{
    m_coat->clear();
    m_colours->clear();
    m_description->clear();
    m_members->clear();
}

void ZLDialog::openLink(const QUrl &url)
{
    const HtmlLink link = HtmlLink::from(url);
    // Only a link of kind "A" with a key leads to the question, and answer 0 is the first button,
    // the yes choice.
    if (link.is(QStringLiteral("A")) && !link.key.isEmpty()) {
        const int answer = MessageBoxes::question(
            this, tr("Wechseln?"),
            tr("Wollen Sie die Zuchtgruppen-Verwaltung verlassen und zum ausgewählten Stammtier\nin die Hauptansicht "
               "wechseln?"),
            {tr("&Ja"), tr("&Nein")});
        if (answer == 0) {
            m_chosenId = link.key;
            accept();
            return;
        }
    }
    // Clearing here means a declined or other link leaves no earlier choice behind.
    m_chosenId.clear();
}

// Index 0 is the empty entry, so only a real group counts as selected.
bool ZLDialog::hasSelection() { return m_groups->currentIndex() > 0; }

void ZLDialog::newZL()
{
    ZLDlg dialog(this, QString());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The new group is looked up by the typed name; if the store gives no designation, the typed
    // name is shown instead. The item is appended at the end, not sorted in.
    const ZUCHTGRUPPE_ group = ObjectDataStore::instance().breeding().getZuchtgruppeByName(dialog.nameText());
    const QString designation = group.bez.isEmpty() ? dialog.nameText() : group.bez;
    m_groups->addItem(designation);
    m_groups->setCurrentIndex(m_groups->count() - 1);
    showGroup(group);
}

void ZLDialog::modZL()
{
    if (!hasSelection()) {
        MessageBoxes::information(this, windowTitle(), tr("Keine Zuchtgruppe markiert?!"));
        return;
    }
    ZLDlg dialog(this, m_groups->currentText());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const ZUCHTGRUPPE_ group = ObjectDataStore::instance().breeding().getZuchtgruppeByName(dialog.nameText());
    // A changed designation means the list no longer matches, so the combo is refilled from the
    // store before the group is reselected by exact, case-sensitive text. If findText finds
    // nothing it answers -1, which leaves the combo with no current item.
    if (group.bez != m_groups->currentText())
        fillGroups();
    m_groups->setCurrentIndex(m_groups->findText(group.bez, Qt::MatchExactly | Qt::MatchCaseSensitive));
    showGroup(group);
}

void ZLDialog::delZL()
{
    if (!hasSelection()) {
        MessageBoxes::information(this, tr("Löschen?"), tr("Keine Zuchtgruppe markiert?!"));
        return;
    }
    const int answer = MessageBoxes::question(
        this, tr("Löschen"),
        tr("Sie wollen einen Zuchtgruppeneintrag löschen?<br>Alle Daten sind unwiederbringlich verloren!"),
        {tr("&Löschen"), tr("&Abbrechen")});
    if (answer != 0)
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    // The group is looked up by the shown name; a blank ID means the store did not find it.
    const ZUCHTGRUPPE_ group = store.breeding().getZuchtgruppeByName(m_groups->currentText());
    if (group.id.trimmed().isEmpty()) {
        MessageBoxes::information(this, tr("Fehler"),
                                  tr("Die Zuchtgruppe konnte in der Datenbank nicht gefunden werden!"));
        return;
    }
    // The check is set up before the delete and asked after it; on a false answer the combo and
    // the view stay as they were.
    const WriteCheck check(store);
    store.breeding().delZuchtgruppe(group.bez);
    if (!check.ok())
        return; // told by the store; the group stays listed
    // After removal the empty entry is selected and the view emptied, matching the no-group state.
    m_groups->removeItem(m_groups->currentIndex());
    m_groups->setCurrentIndex(0);
    clearGroup();
}

void ZLDialog::output()
{
    if (!hasSelection()) {
        MessageBoxes::information(this, windowTitle(), tr("Keine Zuchtgruppe markiert?!"));
        return;
    }
    // The selected name goes to the sheet; outputAll passes an empty name for the sheet of all
    // groups.
    BreedingGroupSheets::groupSheet.open(this, m_groups->currentText());
}

void ZLDialog::outputAll()
{
    BreedingGroupSheets::groupSheet.open(this, QString());
}

// Closing rejects, so only a confirmed member link ends the dialog accepted.
void ZLDialog::closeMe() { reject(); }

#include "moc_ZLDialog.cpp"
