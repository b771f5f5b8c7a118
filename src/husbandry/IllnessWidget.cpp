/*
 * Lists one animal's illness records as a tree. Each top-level row is a record, with its date,
 * finding, vet, medication and a hidden ID. A record whose treatment lasts at least one day gets
 * one child line with the drug and dose, coloured while the treatment runs. New, edit, delete and
 * paste leave the model alone. The list changes only when followStore sees the Krankheit or Arzt
 * tables change and reload refills it. The print buttons and menu entries depend on their
 * HealthReports doors being open.
 */
#include "IllnessWidget.h"

#include "ArztWidget.h"
#include "Clock.h"
#include "DateArithmetic.h"
#include "FollowStore.h"
#include "HealthReports.h"
#include "IllnessId.h"
#include "KrankDlg.h"
#include "MEDIKATION_.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreAddresses.h"
#include "StoreHusbandry.h"
#include "TemplateText.h"
#include "ThemeIcon.h"
#include "TreeViewState.h"
#include "WriteCheck.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Splits a treatment's dose text into frequency and amount, as fillEntry reads it.
const QString DoseSeparator = QStringLiteral("§§");

QIcon runningIcon() { return themeIcon("media-playback-start", QStyle::SP_MediaPlay); }
QIcon finishedIcon() { return themeIcon("dialog-ok-apply", QStyle::SP_DialogApplyButton); }
} // namespace

// The background of a record and its treatment line while the treatment runs.
QColor IllnessWidget::runningColour() { return QColor(247, 227, 206); }

IllnessWidget::IllnessWidget(QWidget *parent) : QWidget(parent)
{
    m_model = new SpecialItemModel(this);
    m_model->setHorizontalHeaderLabels({tr("Datum"), tr("Befund"), tr("Arzt"), tr("Medikation"), tr("ID")});
    m_view = new SpecialTreeView(this);
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(true);
    m_view->setAllColumnsShowFocus(true);
    m_view->setIconSize(QSize(15, 10));
    m_view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The hidden column holds each record's key. Edit, delete and copy read it, and reload uses it
    // to find the current row again.
    m_view->setColumnHidden(IdColumn, true);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, &IllnessWidget::popTheContextMenu);

    auto textButton = [this](const QString &text, const QString &tip, void (IllnessWidget::*slot)()) {
        auto *button = new QPushButton(text, this);
        button->setToolTip(tip);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    m_planButton = textButton(QString(), tr("Gibt eine Liste aller Tiere aus,\ndie unter Dauermedikation stehen"),
                              &IllnessWidget::outClicked);
    m_planButton->setIcon(themeIcon("view-calendar-week", QStyle::SP_FileDialogListView));
    // The door is checked only here, when the page is built.
    m_planButton->setEnabled(HealthReports::medicationPlan.isOpen());
    m_recordButton = textButton(QString(), tr("Gibt die Krankenakte für dieses Tier aus"), &IllnessWidget::listOutClicked);
    m_recordButton->setIcon(themeIcon("document-print-preview", QStyle::SP_FileIcon));
    m_recordButton->setEnabled(HealthReports::sickRecord.isOpen());
    auto *sheets = new QHBoxLayout;
    sheets->addWidget(m_planButton);
    sheets->addWidget(m_recordButton);

    auto *buttons = new QVBoxLayout;
    buttons->addStretch(20);
    buttons->addLayout(sheets);
    buttons->addSpacing(10);
    buttons->addWidget(textButton(tr("&Neu"), tr("Neuer Eintrag einer Krankheit"), &IllnessWidget::neuClicked));
    buttons->addWidget(textButton(tr("&Bearbeiten"), tr("Bearbeiten der ausgewählten Daten"), &IllnessWidget::modClicked));
    buttons->addWidget(textButton(tr("&Löschen"), tr("Löschen des ausgewählten Datensatzes"), &IllnessWidget::delClicked));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view, 10);
    layout->addLayout(buttons);
    // The entries and their vets' names as any window stored them.
    using G = store::TableGroup;
    // A refill runs only while an animal is loaded. With none loaded the list stays empty.
    followStore(this, ObjectDataStore::instance(), {G::Krankheit, G::Arzt}, [this] {
        if (!m_animal.isEmpty())
            reload();
    });
}

QList<QStandardItem *> IllnessWidget::emptyRow() const
{
    QList<QStandardItem *> row;
    for (int column = 0; column < ColumnCount; ++column)
        row.append(new SpecialItem);
    return row;
}

// The cells of an entry row and its treatment line, built anew from the record.
void IllnessWidget::fillEntry(int row, const KRANKHEIT_ &illness)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The onset is the stored date, or else the parsed date text. An invalid onset shows no date
    // and sorts as 0, before every real date.
    const QDate onset = illness.date.isValid() ? illness.date : parseDate(illness.dateText);
    QStandardItem *date = m_model->item(row, DateColumn);
    // Child line, icon and background are cleared first, so filling a row that is already filled
    // leaves no trace of its old treatment.
    date->removeRows(0, date->rowCount());
    date->setIcon(QIcon());
    date->setBackground(QBrush());
    const QString start = onset.isValid() ? onset.toString(QStringLiteral("dd.MM.yy")) : QString();
    date->setText(start);
    date->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Sorting uses the day number, not the text. By text "31.12.23" would come after "01.01.24";
    // by day number it comes before.
    date->setData(onset.isValid() ? onset.toJulianDay() : qint64(0), SpecialItem::SortKeyRole);
    m_model->item(row, FindingColumn)->setText(illness.bem.simplified());
    m_model->item(row, VetColumn)->setText(
        illness.azid.trimmed().isEmpty() ? QString() : store.addresses().getArztName(illness.azid).simplified());
    m_model->item(row, MedicationColumn)->setText(illness.med.simplified());
    m_model->item(row, IdColumn)->setText(illness.id);

    const MEDIKATION_ treatment = store.husbandry().getMedikation(illness.id);
    // A duration below 1, including a missing treatment, gives no child line and no status icon.
    if (treatment.dauer < 1)
        return;
    // An onset of 10.03. with a duration of 14 days ends on 24.03. The treatment shows as running
    // up to 23.03. and as finished from 24.03. on.
    const QDate end = onset.isValid() ? onset.addDays(treatment.dauer) : QDate();
    const bool running = end.isValid() && end > Clock::today();
    // A dose such as "twice daily§§5 ml" gives the frequency "twice daily" and the amount "5 ml".
    // Without the separator, the whole text is the frequency and the amount is empty.
    const qsizetype separator = treatment.dos.indexOf(DoseSeparator);
    const QString frequency = separator < 0 ? treatment.dos : treatment.dos.left(separator);
    const QString amount = separator < 0 ? QString() : treatment.dos.mid(separator + DoseSeparator.size());
    QList<QStandardItem *> line = emptyRow();
    line[MedicationColumn]->setText(fillTemplate(QStringLiteral("%1, %2 %3"), {treatment.arzn, frequency, amount}));
    if (running) {
        // A running treatment shows its span, such as "10.03.-24.03.24", in place of the onset
        // alone.
        date->setText(onset.toString(QStringLiteral("dd.MM.")) + QLatin1Char('-') + end.toString(QStringLiteral("dd.MM.yy")));
        date->setIcon(runningIcon());
        date->setBackground(runningColour());
        for (QStandardItem *cell : line)
            cell->setBackground(runningColour());
    } else {
        date->setIcon(finishedIcon());
    }
    date->appendRow(line);
}

void IllnessWidget::loadIllnesses(const QString &animal)
{
    m_animal = animal;
    fillList();
}

void IllnessWidget::fillList()
{
    // The old rows are removed first, so an empty animal key leaves an empty list.
    clearIllnesses();
    if (m_animal.isEmpty())
        return;
    for (const KRANKHEIT_ &illness : ObjectDataStore::instance().husbandry().getKrankheitenOfTier(m_animal)) {
        m_model->appendRow(emptyRow());
        fillEntry(m_model->rowCount() - 1, illness);
    }
    // Expanded so that every treatment line is visible without a click.
    m_view->expandAll();
}

// Every entry shows its treatment line, as at a load; the current row stays.
void IllnessWidget::reload()
{
    // The refill restores the current row by its record ID. apply runs afterwards, on the new
    // model, so a row aimed at by a delete or paste takes over.
    TreeViewState::refill(*m_view, {IdColumn}, [this] { fillList(); });
    m_view->expandAll();
    m_nextCurrent.apply(*m_view);
}

void IllnessWidget::clearIllnesses()
{
    m_model->removeRows(0, m_model->rowCount());
}

int IllnessWidget::currentEntryRow() const
{
    QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return -1;
    // A selected treatment line stands for its record, so the walk goes up to the top-level row.
    while (current.parent().isValid())
        current = current.parent();
    return current.row();
}

int IllnessWidget::markedEntryRow(bool deleting)
{
    const int row = currentEntryRow();
    if (row >= 0)
        return row;
    MessageBoxes::information(this, tr("Welchen Eintrag?"),
                              deleting ? tr("Sie haben keinen Eintrag markiert!\nBitte markieren Sie mit der Maus "
                                            "zuerst den Eintrag,\nder gelöscht werden soll!")
                                       : tr("Sie haben keinen Eintrag markiert!\nBitte markieren Sie mit der Maus "
                                            "zuerst den Eintrag,\nder bearbeitet werden soll!"));
    // Callers stop on -1; the user has already been told.
    return -1;
}

void IllnessWidget::neuClicked()
{
    if (m_animal.isEmpty()) {
        MessageBoxes::information(this, tr("Auswahl?"), tr("Kein Stammtier ausgewählt?"));
        return;
    }
    // An empty ID makes the dialog create a new record for the current animal.
    KrankDlg dialog(this, QString());
    dialog.exec(); // the new entry shows once the list follows the store
}

void IllnessWidget::modClicked()
{
    const int row = markedEntryRow(false);
    if (row < 0)
        return;
    const QString id = m_model->item(row, IdColumn)->text();
    KrankDlg dialog(this, id);
    dialog.exec(); // the row shows the change once the list follows the store
}

void IllnessWidget::delClicked()
{
    const int row = markedEntryRow(true);
    if (row < 0)
        return;
    const int answer = MessageBoxes::warning(this, tr("Löschen"),
                                             tr("<qt>Sie beabsichtigen einen Eintrag zu löschen!<br>Die Daten sind "
                                                "unwiderruflich verloren!<br><br>Trotzdem löschen?</qt>"),
                                             {tr("&Ja"), tr("&Nein")}, 0);
    if (answer != 0)
        return;
    // The neighbour is taken before the delete, while the row still exists in the model.
    const QString neighbour = m_nextCurrent.neighbourOf(*m_view, m_model->index(row, IdColumn));
    const WriteCheck check;
    ObjectDataStore::instance().husbandry().delKrankheit(m_model->item(row, IdColumn)->text());
    if (check.ok())
        m_nextCurrent.aimAt(neighbour); // the row goes once the list follows the store
}

void IllnessWidget::copyMe()
{
    const int row = markedEntryRow(false);
    if (row < 0)
        return;
    const QString id = m_model->item(row, IdColumn)->text();
    // A non-empty ID in m_copy marks a copy as present. A record that is gone by now leaves paste
    // disabled.
    m_copy = ObjectDataStore::instance().husbandry().getKrankheit(id);
}

void IllnessWidget::pasteMe()
{
    if (m_copy.id.isEmpty() || m_animal.isEmpty())
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    KRANKHEIT_ pasted;
    // The copy goes to the current animal with the original's date, finding, vet and medication.
    // Its treatment is not copied.
    pasted.tid = m_animal;
    pasted.dateText = m_copy.dateText;
    pasted.bem = m_copy.bem;
    pasted.azid = m_copy.azid;
    pasted.med = m_copy.med;
    // A fresh ID from the current time. The lambda counts an ID as taken when the store already
    // holds a record under it.
    pasted.id = IllnessId::make(m_animal, Clock::now(),
                                [&store](const QString &id) { return !store.husbandry().getKrankheit(id).id.isEmpty(); });
    // When no free ID was found, nothing is pasted.
    if (pasted.id.isEmpty())
        return;
    const WriteCheck check(store);
    store.husbandry().addKrankheit(pasted); // shown once the list follows the store; a failure told by the store
    if (check.ok())
        m_nextCurrent.aimAt(pasted.id);
}

void IllnessWidget::doAerzte()
{
    ArztWidget directory(this);
    directory.exec();
}

// The plan covers every animal, so it does not depend on the entries shown.
void IllnessWidget::outClicked()
{
    HealthReports::medicationPlan.open(this);
}

void IllnessWidget::listOutClicked()
{
    // An animal without entries gets a message instead of an empty record.
    if (m_model->rowCount() == 0) {
        MessageBoxes::information(this, tr("Keine Datenausgabe..."), tr("Zu wenig Daten vorhanden!"));
        return;
    }
    HealthReports::sickRecord.open(this, m_animal);
}

QMenu *IllnessWidget::contextMenu()
{
    // The menu is built once, on first use. Each later call only updates which entries are
    // enabled.
    if (!m_menu) {
        m_menu = new QMenu(this);
        m_menu->addAction(tr("Neuen Eintrag anlegen"), this, &IllnessWidget::neuClicked);
        m_modAction = m_menu->addAction(tr("Eintrag bearbeiten"), this, &IllnessWidget::modClicked);
        m_delAction = m_menu->addAction(tr("Eintrag löschen"), this, &IllnessWidget::delClicked);
        m_menu->addSeparator();
        m_copyAction = m_menu->addAction(tr("Eintrag kopieren"), this, &IllnessWidget::copyMe);
        m_pasteAction = m_menu->addAction(tr("Kopierten Eintrag einfügen"), this, &IllnessWidget::pasteMe);
        m_menu->addSeparator();
        m_menu->addAction(themeIcon("help-contents", QStyle::SP_DirHomeIcon), tr("Ärzte verwalten"), this,
                          &IllnessWidget::doAerzte);
        m_recordAction = m_menu->addAction(themeIcon("document-print-preview", QStyle::SP_FileIcon), tr("Daten ausgeben"),
                                           this, &IllnessWidget::listOutClicked);
        m_planAction = m_menu->addAction(themeIcon("view-calendar-week", QStyle::SP_FileDialogListView),
                                         tr("Tiere mit Dauermedikationen"), this, &IllnessWidget::outClicked);
    }
    // Any current index counts, whether a record or a treatment line.
    const bool hasRow = m_view->currentIndex().isValid();
    m_modAction->setEnabled(hasRow);
    m_delAction->setEnabled(hasRow);
    m_copyAction->setEnabled(hasRow);
    // Paste needs both a copied record and a loaded animal, the same tests pasteMe makes.
    m_pasteAction->setEnabled(!m_copy.id.isEmpty() && !m_animal.isEmpty());
    m_recordAction->setEnabled(HealthReports::sickRecord.isOpen());
    m_planAction->setEnabled(HealthReports::medicationPlan.isOpen());
    return m_menu;
}

void IllnessWidget::popTheContextMenu(const QPoint &pos)
{
    // The view reports the click position in its viewport's coordinates, so the mapping starts
    // from the viewport.
    contextMenu()->popup(m_view->viewport()->mapToGlobal(pos));
}

#include "moc_IllnessWidget.cpp"
