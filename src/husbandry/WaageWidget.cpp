/*
 * Shows the weighings of one stock animal in a list, together with the weights it had as a young
 * animal of an own litter, and shows the average of its own weighings beneath. Young-animal rows
 * carry no ID. loadWeighings sets the animal and fills the list. After that, the list is refilled
 * only when the store reports a change to either weighing table group. So the new, edit and delete
 * commands only write to the store and leave the rows to that refill. The average, the view
 * toggle, the weight sheet and both chart texts all read the model's rows.
 */
#include "WaageWidget.h"

#include "Clock.h"
#include "FollowStore.h"
#include "HealthReports.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGE_.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "PixelDelegate.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "ShowChart.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StammField.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "TemplateText.h"
#include "ThemeIcon.h"
#include "TreeViewState.h"
#include "WAAGE_.h"
#include "WaageInputDlg.h"
#include "WaitCursor.h"
#include "WriteCheck.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The list icon shows while the bar view is on and the chart icon while numbers show, so the icon
// names the view a press switches to.
QIcon viewIcon(bool barView)
{
    return barView ? themeIcon("view-list-text", QStyle::SP_FileDialogDetailedView)
                   : themeIcon("office-chart-bar", QStyle::SP_FileDialogContentsView);
}

// A weight text as a whole number of grams; 0 when it is none.
uint grams(const QString &text)
{
    // For example, " 350 " gives 350, while "35.5", "-5" and "" fail toUInt and give 0.
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok);
    return ok ? value : 0;
}

// A list date "dd.MM.yyyy" as a date; invalid unless it has that form.
QDate listDate(const QString &text)
{
    // Only the length of ten and a leading digit are checked. For example, "05.03.2021" gives year
    // 2021, month 3, day 5, while non-numeric parts turn into 0 and so into an invalid QDate.
    const QString day = text.trimmed();
    if (day.size() != 10 || !day.at(0).isDigit())
        return QDate();
    return QDate(day.mid(6, 4).toInt(), day.mid(3, 2).toInt(), day.left(2).toInt());
}

} // namespace

WaageWidget::WaageWidget(QWidget *parent) : QWidget(parent)
{
    // Any nonzero stored value means the bar view; graphView writes back 1 or 0.
    m_barView = ProgramSettings::instance().readInt(SettingId::GraphWeight) != 0;
    setMinimumWidth(350);

    m_model = new SpecialItemModel(this);
    m_model->setHorizontalHeaderLabels({tr("Datum"), tr("Gewicht[g]"), tr("ID"), tr("Gew.-Grafik"), tr("Bemerkungen")});
    m_view = new SpecialTreeView(this);
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(false);
    m_view->setAllColumnsShowFocus(true);
    m_view->setIconSize(QSize(20, 12));
    // The bar column holds the same weight text as the weight column but is drawn by
    // PixelDelegate; applyView shows exactly one of the two.
    m_view->setItemDelegateForColumn(BarColumn, new PixelDelegate(m_view));
    m_view->header()->setSortIndicator(DateColumn, Qt::DescendingOrder);
    m_view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The ID column stays hidden but marks the own weighings: young-animal rows leave it empty,
    // and the average, edit and delete test exactly that.
    m_view->setColumnHidden(IdColumn, true);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, &WaageWidget::popTheContextMenu);

    m_average = new QLabel(tr("Im Durchschnitt: "), this);
    m_average->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_average->setLineWidth(1);
    m_average->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_average->setFixedHeight(22);
    m_average->setAutoFillBackground(true);
    QPalette palette = m_average->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_average->setPalette(palette);

    auto *left = new QVBoxLayout;
    left->addWidget(m_view);
    left->addWidget(m_average);

    auto pictureButton = [this](const QIcon &icon, const QString &tip, void (WaageWidget::*slot)()) {
        auto *button = new QPushButton(icon, QString(), this);
        button->setToolTip(tip);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    auto textButton = [this](const QString &text, void (WaageWidget::*slot)()) {
        auto *button = new QPushButton(text, this);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    auto *buttons = new QVBoxLayout;
    buttons->addStretch(10);
    buttons->addWidget(pictureButton(themeIcon("office-chart-line", QStyle::SP_FileDialogInfoView),
                                     tr("Erstellt ein Diagramm aus den Werten"), &WaageWidget::doStat),
                       0, Qt::AlignRight);
    buttons->addWidget(pictureButton(themeIcon("office-chart-area", QStyle::SP_MessageBoxWarning),
                                     tr("Erstellt ein Diagramm mit der Gewichtsdifferenz zwischen \nFolgemessungen. "
                                        "Finden sich hohe negative Werte oder\nmehrere negative Werte in Folge, so kann "
                                        "das ein Anzeichen\nfür eine Krankheit oder mangelndes Wohlbefinden sein!"),
                                     &WaageWidget::doIllStat),
                       0, Qt::AlignRight);
    m_sheetButton = pictureButton(themeIcon("document-print-preview", QStyle::SP_FileIcon),
                                  tr("Gibt die Gewichtsdaten für dieses Tier aus"), &WaageWidget::listOutClicked);
    m_sheetButton->setEnabled(HealthReports::weightSheet.isOpen());
    buttons->addWidget(m_sheetButton, 0, Qt::AlignRight);
    buttons->addWidget(textButton(tr("&Neu"), &WaageWidget::newEntry));
    buttons->addWidget(textButton(tr("&Bearbeiten"), &WaageWidget::modEntry));
    buttons->addWidget(textButton(tr("&Löschen"), &WaageWidget::delEntry));
    m_viewButton = textButton(tr("Graph./Num."), &WaageWidget::graphView);
    buttons->addWidget(m_viewButton);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left, 10);
    layout->addLayout(buttons);
    // This dereferences m_viewButton, so it has to run after the buttons exist; m_viewAction is
    // still null at this point.
    applyView();
    // The weighings, also those of the animal's own litter, as any window stored them.
    using G = store::TableGroup;
    // The refill is skipped while no animal has been loaded, so a store change before
    // loadWeighings leaves the list empty.
    followStore(this, ObjectDataStore::instance(), {G::Waage, G::JungWaage}, [this] {
        if (!m_animal.isEmpty())
            reload();
    });
}

QString WaageWidget::averageText() const { return m_average->text(); }

QList<QStandardItem *> WaageWidget::makeRow(const QString &dateText, const QDate &date, const QString &grams,
                                            const QString &id, const QString &remark) const
{
    auto *day = new SpecialItem(dateText);
    // Undated rows get sort key 0 and dated ones their Julian day, so the date column has a
    // numeric key independent of the shown text.
    day->setData(date.isValid() ? date.toJulianDay() : qint64(0), SpecialItem::SortKeyRole);
    // The grams text goes into both the weight and the bar column.
    return {day, new SpecialItem(grams), new SpecialItem(id), new SpecialItem(grams), new SpecialItem(remark)};
}

void WaageWidget::loadWeighings(const QString &animal)
{
    m_animal = animal;
    fillList();
}

void WaageWidget::reload()
{
    // Refills through TreeViewState with the ID column as the key, then lets m_nextCurrent make
    // current the row delEntry aimed at, if any.
    TreeViewState::refill(*m_view, {IdColumn}, [this] { fillList(); });
    m_nextCurrent.apply(*m_view);
}

void WaageWidget::fillList()
{
    m_model->removeRows(0, m_model->rowCount());
    if (!m_animal.isEmpty()) {
        // Young-animal rows are appended before the own weighings; the final sort sets the order
        // shown.
        loadYoungWeights();
        ObjectDataStore &store = ObjectDataStore::instance();
        for (const WAAGE_ &weighing : store.husbandry().getWaagenOfTier(m_animal)) {
            const QString weight = weighing.gramm.trimmed();
            // A weighing without a weight gives no row at all.
            if (weight.isEmpty())
                continue;
            // A date text that does not start with a digit shows blank, while the row still keeps
            // weighing.date as its sort key.
            const QString day = weighing.dateText.isEmpty() || !weighing.dateText.at(0).isDigit() ? QString()
                                                                                                   : weighing.dateText;
            m_model->appendRow(makeRow(day, weighing.date, weight, weighing.id.trimmed(), weighing.grund.trimmed()));
        }
        // Each fill closes the weighing tables it read from.
        store.closeWaageTables();
    }
    // Runs before the sort, since the average does not depend on row order.
    updateAverage();
    m_model->sort(DateColumn, Qt::AscendingOrder);
}

// The weights recorded for the animal as a young animal of an own litter.
void WaageWidget::loadYoungWeights()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Reads the wid of the store's current stock animal, not m_animal; an animal without one has
    // no young weights.
    const QString young = store.stock().getCurrentStammtier().wid.trimmed();
    if (young.isEmpty())
        return;
    const JUNGTIER_ record = store.litters().getJungtier(young);
    // The young record's ex1 serves as the birth day and its code as the weaning day, both
    // compared as plain text with each weight's date text.
    const QString birthDay = record.ex1.trimmed();
    const QString weaningDay = record.code.trimmed();
    bool birthSeen = false;
    for (const JUNGWAAGE_ &weight : store.husbandry().getJungWaagenOfTier(young)) {
        const QDate date = listDate(weight.dateText);
        // Dates not in dd.MM.yyyy form or outside 1901 to 2099 are dropped.
        if (!date.isValid() || date.year() < 1901 || date.year() > 2099)
            continue;
        QString remark;
        if (!birthDay.isEmpty() && weight.dateText == birthDay) {
            // Only the first weight on the birth day is labelled and kept; later ones of that day
            // are skipped. The flag is set before the weight check, so a first birth-day weight
            // under 10 still uses up the label.
            if (birthSeen)
                continue;
            birthSeen = true;
            remark = tr("Geburtsgewicht");
        } else if (!weaningDay.isEmpty() && weight.dateText == weaningDay) {
            remark = tr("Absetzgewicht");
        }
        const QString grams = weight.gramm.trimmed();
        if (grams.toDouble() < 10)
            continue;
        // The empty ID marks this as a young-animal row.
        m_model->appendRow(makeRow(weight.dateText, date, grams, QString(), remark));
    }
    store.closeJungWaageTables();
}

void WaageWidget::clearWeighings()
{
    m_model->removeRows(0, m_model->rowCount());
    // Closes the weighing tables, as fillList does after reading them.
    ObjectDataStore::instance().closeWaageTables();
}

// The average of the animal's own weighings, the same after loading and after
// every change; the young animal's weights are shown but not counted.
void WaageWidget::updateAverage()
{
    double sum = 0;
    int count = 0;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        // Young-animal rows, with their empty ID, are shown but not counted.
        if (m_model->item(row, IdColumn)->text().isEmpty())
            continue;
        sum += m_model->item(row, WeightColumn)->text().toDouble();
        ++count;
    }
    if (count == 0)
        m_average->setText(tr("Im Durchschnitt: --- g"));
    else
        m_average->setText(fillTemplate(tr("Im Durchschnitt: <b>%1</b> g"), {QString::number(sum / count, 'f', 2)}));
}

void WaageWidget::applyView()
{
    m_view->setColumnHidden(WeightColumn, m_barView);
    m_view->setColumnHidden(BarColumn, !m_barView);
    m_viewButton->setIcon(viewIcon(m_barView));
    // The menu action exists only once contextMenu has built the menu.
    if (m_viewAction)
        m_viewAction->setIcon(viewIcon(m_barView));
}

int WaageWidget::currentRow() const
{
    const QModelIndex current = m_view->currentIndex();
    // Returns -1 when nothing is current.
    return current.isValid() ? current.row() : -1;
}

bool WaageWidget::refuseYoungRow(int row, const QString &text)
{
    // Returns true when the command must stop: with no current row, or with a young-animal row,
    // after telling the user the given text.
    if (row < 0) {
        MessageBoxes::information(this, tr("Hmmm...."), tr("Kein Eintrag markiert?!"));
        return true;
    }
    if (m_model->item(row, IdColumn)->text().isEmpty()) {
        MessageBoxes::information(this, tr("Hmmm...."), text);
        return true;
    }
    return false;
}

void WaageWidget::newEntry()
{
    if (m_animal.isEmpty()) {
        MessageBoxes::information(this, tr("Auswahl?"), tr("Kein Stammtier ausgewählt?"));
        return;
    }
    auto *dialog = new WaageInputDlg(this, false, m_animal, QString());
    // The dialog is deleted right after exec returns; a weighing it stored reaches the list
    // through the store refill, not from here.
    dialog->exec(); // the new weighing shows once the list follows the store
    delete dialog;
    ObjectDataStore::instance().closeWaageTables();
}

void WaageWidget::modEntry()
{
    if (m_animal.isEmpty()) {
        MessageBoxes::information(this, tr("Auswahl?"), tr("Kein Stammtier ausgewählt?"));
        return;
    }
    const int row = currentRow();
    if (refuseYoungRow(row, tr("Gewichtsangaben, die für das Jungtier vorgenommen wurden, können\n"
                               "ausschließlich in der Jungtiergewichtskontrolle bearbeitet werden!")))
        return;
    // The hidden ID column keys the weighing the dialog changes.
    const QString id = m_model->item(row, IdColumn)->text();
    auto *dialog = new WaageInputDlg(this, true, m_animal, id);
    dialog->exec(); // the row shows the change once the list follows the store
    delete dialog;
    ObjectDataStore::instance().closeWaageTables();
}

void WaageWidget::delEntry()
{
    const int row = currentRow();
    if (refuseYoungRow(row, tr("Gewichtsangaben, die für das Jungtier vorgenommen wurden, können\n"
                               "ausschließlich in der Jungtiergewichtskontrolle gelöscht werden!")))
        return;
    // Only answer 0, the delete button, goes on; any other answer cancels.
    const int answer = MessageBoxes::information(
        this, tr("Sicher löschen?"),
        tr("Sind Sie sicher, daß der Eintrag gelöscht werden soll? Die Daten sind unwiederbringlich verloren!"),
        {tr("&Ja, löschen"), tr("&Abbrechen")}, 0);
    if (answer != 0)
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    // The neighbour is taken before deleting, while the row still exists, so that the refill that
    // drops the row can make the neighbour current.
    const QString neighbour = m_nextCurrent.neighbourOf(*m_view, m_model->index(row, IdColumn));
    // WriteCheck spans the delete, so check.ok reports whether the store wrote it.
    const WriteCheck check(store);
    store.husbandry().delWaage(m_model->item(row, IdColumn)->text());
    if (check.ok()) // else told by the store; the row stays
        m_nextCurrent.aimAt(neighbour); // the row goes once the list follows the store
    store.closeWaageTables();
}

void WaageWidget::graphView()
{
    m_barView = !m_barView;
    applyView();
    // Stored as 1 or 0 for the constructor to read back.
    ProgramSettings::instance().writeInt(SettingId::GraphWeight, m_barView ? 1 : 0);
}

void WaageWidget::listOutClicked()
{
    // The weight sheet needs at least one row, own or young.
    if (m_model->rowCount() == 0) {
        MessageBoxes::information(this, tr("Keine Datenausgabe..."), tr("Zu wenig Daten vorhanden!"));
        return;
    }
    HealthReports::weightSheet.open(this, m_animal);
}

QString WaageWidget::chartHeader(const QString &title) const
{
    const QDate today = Clock::today();
    // Fills %1 with the animal's name and %2, %3 and %4 with today's day, month and year, without
    // padding.
    return fillTemplate(title, {ObjectDataStore::instance().stock().getStammField(m_animal, StammField::Name), QString::number(today.day()),
                                QString::number(today.month()), QString::number(today.year())});
}

// Oldest first; weighings of one day keep their own weights, in list order.
QString WaageWidget::weightChartText() const
{
    struct Point
    {
        QDate date;
        QString day;
        uint grams;
    };
    QList<Point> points;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QString day = m_model->item(row, DateColumn)->text().trimmed();
        // Rows whose date text fails listDate, such as blank own-weighing dates, are left out of
        // the chart.
        const QDate date = listDate(day);
        if (date.isValid())
            points.append({date, day, grams(m_model->item(row, WeightColumn)->text())});
    }
    // stable_sort keeps weighings of the same day in their row order.
    std::stable_sort(points.begin(), points.end(), [](const Point &a, const Point &b) { return a.date < b.date; });
    QString text = chartHeader(QStringLiteral("Title: Weights\nSubTitle: of %1\nFooter: Weight vs. Date; created %2.%3.%4\n"
                                              "Date\tWeight(g)  \n"));
    for (const Point &point : points)
        text += point.day + QLatin1Char('\t') + QString::number(point.grams) + QLatin1Char('\n');
    return text;
}

// The differences between consecutive weighings in list order.
QString WaageWidget::differenceChartText() const
{
    QString text = chartHeader(QStringLiteral(
        "Title: Healthiness by difference of weights\nSubTitle: of %1\n"
        "Footer: The values are the differences between consecutive measures ; created %2.%3.%4\n"
        "Date/Difference\tDifference  \n"));
    // A value of 0 means there is no earlier weight yet, so the first dated row writes no line.
    uint previous = 0;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QString day = m_model->item(row, DateColumn)->text().trimmed();
        // The same form check as listDate uses, without parsing the date.
        if (day.size() != 10 || !day.at(0).isDigit())
            continue;
        const uint current = grams(m_model->item(row, WeightColumn)->text());
        if (previous != 0) {
            // The values are unsigned, so the sign is built by hand: 320 after 350 gives "-30",
            // and 350 after 320 gives "30".
            const QString difference = current < previous ? QLatin1Char('-') + QString::number(previous - current)
                                                          : QString::number(current - previous);
            text += day + QLatin1Char('\t') + difference + QLatin1Char('\n');
        }
        // A row whose weight reads as 0 also becomes previous, so the row after it writes no line.
        previous = current;
    }
    return text;
}

void WaageWidget::doStat()
{
    if (m_model->rowCount() == 0) {
        MessageBoxes::information(this, tr("Nichts?"), tr("Keine Daten vorhanden!"));
        return;
    }
    QString text;
    {
        // The wait cursor lasts only while the text is built and is gone before the chart opens.
        WaitCursor wait;
        text = weightChartText();
    }
    showChart(text);
}

void WaageWidget::doIllStat()
{
    // A difference needs at least two rows.
    if (m_model->rowCount() < 2) {
        MessageBoxes::information(this, tr("Nichts?"), tr("Keine oder zu wenig Daten vorhanden!"));
        return;
    }
    QString text;
    {
        WaitCursor wait;
        text = differenceChartText();
    }
    showChart(text);
}

QMenu *WaageWidget::contextMenu()
{
    // The menu is built once on first use; later calls only update the enabled states and the view
    // icon.
    if (!m_menu) {
        m_menu = new QMenu(this);
        m_menu->addAction(tr("Neuen Eintrag anlegen"), this, &WaageWidget::newEntry);
        m_modAction = m_menu->addAction(tr("Eintrag bearbeiten"), this, &WaageWidget::modEntry);
        m_delAction = m_menu->addAction(tr("Eintrag löschen"), this, &WaageWidget::delEntry);
        m_menu->addSeparator();
        m_menu->addAction(themeIcon("office-chart-line", QStyle::SP_FileDialogInfoView), tr("Darstellung als Diagramm"),
                          this, &WaageWidget::doStat);
        m_menu->addAction(themeIcon("office-chart-area", QStyle::SP_MessageBoxWarning), tr("Diagramm: Gewichtsdifferenz"),
                          this, &WaageWidget::doIllStat);
        m_sheetAction = m_menu->addAction(themeIcon("document-print-preview", QStyle::SP_FileIcon), tr("Daten ausgeben"),
                                          this, &WaageWidget::listOutClicked);
        m_menu->addSeparator();
        m_viewAction = m_menu->addAction(viewIcon(m_barView), tr("Darstellung: Grafisch/Numerisch"), this,
                                         &WaageWidget::graphView);
    }
    const bool hasRow = m_view->currentIndex().isValid();
    m_modAction->setEnabled(hasRow);
    m_delAction->setEnabled(hasRow);
    // Checked anew at each opening, while the sheet button is set only once in the constructor.
    m_sheetAction->setEnabled(HealthReports::weightSheet.isOpen());
    m_viewAction->setIcon(viewIcon(m_barView));
    return m_menu;
}

void WaageWidget::popTheContextMenu(const QPoint &pos)
{
    // pos arrives in viewport coordinates.
    contextMenu()->popup(m_view->viewport()->mapToGlobal(pos));
}

#include "moc_WaageWidget.cpp"
