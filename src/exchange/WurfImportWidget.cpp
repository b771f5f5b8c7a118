/*
 * Shows the litters of an import section in a tree and, in the import step, turns the user's
 * answers into one write through WurfImportSave. parseWurf parses the section, resets one
 * LitterState and one Progress per litter and rebuilds the tree. importWuerfe asks once whether to
 * take the litters over, runs choose for each litter still open, and hands all progress to a
 * single takeOver call. States and progress are copied before that call and restored when it
 * fails, so the next call asks again for exactly the litters that were open before.
 */
#include "WurfImportWidget.h"

#include "BreederSelectDlg.h"
#include "DateArithmetic.h"
#include "ExchangeLabels.h"
#include "LitterSectionParser.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "OriginColumns.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SexWords.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreIds.h"
#include "StoreStock.h"
#include "WaitCursor.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include <optional>

namespace {

// Every row built by wurfRow has this many cells, one for each of the twelve header labels set in
// the constructor.
constexpr int WurfColumns = 12;

// Column widths of the litter-young, partner and colour tables, handed to the parser so values can
// be cut to fit; the origin limits are copied into the base part first.
LitterImportLimits wurfImportLimits()
{
    using T = store::TableId;
    const auto width = [](T table, const char *field) {
        return ObjectDataStore::columnWidth(table, QString::fromLatin1(field));
    };
    LitterImportLimits limits;
    static_cast<OriginLimits &>(limits) = OriginColumns::limits();
    limits.youngName = width(T::Litanim, "NAME");
    limits.youngSex = width(T::Litanim, "SEX");
    limits.youngCode = width(T::Litanim, "COLOR_ADD");
    limits.cause = width(T::Litanim, "URSACHE");
    limits.partnerName = width(T::Genealani, "NAME");
    limits.partnerSex = width(T::Genealani, "SEX");
    limits.colourPart = width(T::Colbas, "FARBE");
    limits.shownOnly = 100;
    return limits;
}

// Colour, breed and marking names as every list shows them.
QString wurfColourNames(const std::array<QString, 6> &colour)
{
    // Passes three of the six colour parts, indices 2, 0 and 4 in that order; parts 1, 3 and 5 are
    // not shown.
    return ObjectDataStore::getColorNamesText(colour[2], colour[0], colour[4]);
}

// A date the parser could not read is shown as the file wrote it.
QString wurfDateShown(const QDate &date, const QString &raw) { return date.isValid() ? userDateText(date) : raw; }

// Missing cells come out empty because QStringList::value gives an empty string out of range, and
// cells beyond WurfColumns are dropped.
QList<QStandardItem *> wurfRow(const QStringList &cells)
{
    QList<QStandardItem *> items;
    for (int column = 0; column < WurfColumns; ++column)
        items.append(new SpecialItem(cells.value(column)));
    return items;
}

} // namespace

WurfImportWidget::WurfImportWidget(QWidget *parent, const WurfPartnerChoice &choosePartner)
    : ImportStepPage(parent), m_choosePartner(choosePartner)
{
    m_model = new SpecialItemModel(this);
    m_model->setHorizontalHeaderLabels({tr("Wurf"), tr("Name"), tr("w/m"), tr("Rasse/Farbe"), tr("ZB-Nr."),
                                        tr("Abnehmer"), tr("Abgabe am"), tr("verstorben"), tr("Ursache"), QString(),
                                        QString(), QString()});
    m_view = new SpecialTreeView(this);
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(true);
    m_view->setAlternatingRowColors(true);
    m_view->setAllColumnsShowFocus(true);
    m_view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Column 0 holds the litter date, so the newest litter is listed first.
    m_view->sortByColumn(0, Qt::DescendingOrder);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_notes = new QLabel(this);
    // Plain text, so note texts taken from the file are never read as markup.
    m_notes->setTextFormat(Qt::PlainText);
    m_notes->hide();
    layout->addWidget(m_notes);
}

bool WurfImportWidget::parseWurf(const QString &section)
{
    // The user's date picture is passed to the parser for reading the file's dates.
    const QString picture = ProgramSettings::instance().readString(SettingId::Ddmmccyy);
    m_litters = LitterSectionParser::parse(section, picture, wurfImportLimits());
    // Every parse restarts the step: all litters open, empty progress, and the take-over question
    // to be asked again.
    m_states = QList<LitterState>(m_litters.litters.size(), LitterState::Open);
    m_progress = QList<WurfImportSave::Progress>(m_litters.litters.size());
    m_takeOver = false;
    showLitters();
    // A section without any litter reports false.
    return !m_litters.litters.isEmpty();
}

void WurfImportWidget::showLitters()
{
    m_model->removeRows(0, m_model->rowCount());
    for (const LitterBlockImport &litter : std::as_const(m_litters.litters))
        appendPartnerRows(litter);
    m_view->expandAll();
    QStringList notes;
    for (const auto &[label, text] : m_litters.notes)
        notes.append(label + QLatin1String(": ") + text);
    m_notes->setText(notes.join(QLatin1Char('\n')));
    // The notes label stays hidden when the parser left no notes.
    m_notes->setVisible(!notes.isEmpty());
}

void WurfImportWidget::appendPartnerRows(const LitterBlockImport &litter)
{
    const LitterPartnerImport &partner = litter.partner;
    // The top row holds the litter date, the partner's name in column 2 and the litter's number in
    // column 11.
    QList<QStandardItem *> row = wurfRow({wurfDateShown(litter.date, litter.dateRaw), tr("Zuchtpartner:"),
                                          partner.name, QString(), QString(), QString(), QString(), QString(),
                                          QString(), QString(), QString(), QString::number(litter.number)});
    // A valid date is stored under SortKeyRole so a sort can use the date instead of the shown
    // text; an unreadable date sets no key.
    if (litter.date.isValid())
        row[0]->setData(litter.date, SpecialItem::SortKeyRole);
    QStandardItem *top = row[0];
    const QStringList &labels = ExchangeLabels::coParent();
    // Index 0 is a placeholder so each detail lines up with its co-parent label. Clan, sex and
    // birth date get a row only when non-empty, while the breeder and colour rows are always
    // added.
    const QStringList details{QString(), partner.clan, partner.sex, wurfDateShown(partner.birth, partner.birthRaw)};
    for (int k = 1; k < 4; ++k) {
        if (!details[k].isEmpty())
            appendDetail(top, labels.value(k), details[k]);
    }
    QStandardItem *breeder = appendDetail(top, labels.value(4), partner.designation);
    const QStringList &breederLabels = ExchangeLabels::breeder();
    // Example: an empty street with place "X" gives ", X"; when both are empty the address is
    // empty.
    const QString address = partner.street.isEmpty() && partner.place.isEmpty()
                                ? QString()
                                : partner.street + QLatin1String(", ") + partner.place;
    const QStringList parts{partner.salutation, partner.breederName, address};
    for (int m = 0; m < parts.size(); ++m)
        breeder->appendRow(wurfRow({QString(), QString(), breederLabels.value(m + 1), parts[m]}));
    appendDetail(top, labels.value(5), wurfColourNames(partner.colour));
    for (int n = 0; n < litter.young.size(); ++n) {
        const LitterYoungImport &young = litter.young[n];
        // Column 11 holds the young's index within its litter.
        top->appendRow(wurfRow({tr("Jungtier:"), young.name, young.sex, wurfColourNames(young.colour), young.code,
                                young.buyer, wurfDateShown(young.handOver, young.handOverRaw),
                                wurfDateShown(young.death, young.deathRaw), young.cause, QString(), QString(),
                                QString::number(n)}));
    }
    m_model->appendRow(row);
}

QStandardItem *WurfImportWidget::appendDetail(QStandardItem *parent, const QString &label, const QString &value)
{
    QList<QStandardItem *> row = wurfRow({QString(), label, value});
    parent->appendRow(row);
    return row[0];
}

bool WurfImportWidget::askTakeOver()
{
    const QString which = m_litters.litters.size() == 1 ? tr("den Wurf") : tr("die Würfe");
    // True only when the first button is chosen.
    return MessageBoxes::information(this, tr("Wurf/Würfe - Übernehmen"),
                                     tr("Wollen Sie %1 übernehmen oder ohne Wurfimport fortfahren?").arg(which),
                                     {tr("&Übernehmen"), tr("&Nein, weiter")}) == 0;
}

// The partner's breeder, then the partner; a new origin is only noted, the
// run adds it. A cancelled partner choice drops the litter.
void WurfImportWidget::choose(int index, WurfImportSave::Progress &progress)
{
    const LitterPartnerImport &partner = m_litters.litters[index].partner;
    BreederSelectDlg select(this, WurfImportSave::breederOf(partner), tr("für Zuchtpartner: %1").arg(partner.name));
    if (select.exec() == QDialog::Accepted) {
        // An empty key or the dialog's NewOrigin value both mean the run adds the breeder as a new
        // origin; any other key is kept as the origin. When the dialog is not accepted, newOrigin
        // and origin stay as they were.
        const QString chosen = select.herkunftId();
        progress.newOrigin = chosen.isEmpty() || chosen == BreederSelectDlg::NewOrigin;
        if (!progress.newOrigin)
            progress.origin = chosen;
    }
    // The row is filled at the positions WurfPartnerChoice describes: name 1, birth date 2, the
    // six colour parts 5 to 10, the sex word 13.
    IMPORTZEILE_ row;
    row.texts[1] = partner.name;
    row.texts[2] = wurfDateShown(partner.birth, partner.birthRaw);
    for (size_t i = 0; i < partner.colour.size(); ++i)
        row.texts[5 + i] = partner.colour[i];
    row.texts[13] = WurfImportSave::sexWordOf(partner.sex);
    // With no chooser set, the litter is treated as cancelled and marked Done without a write.
    const std::optional<QString> key = m_choosePartner ? m_choosePartner(this, row, partner.clan) : std::nullopt;
    m_states[index] = key ? LitterState::Chosen : LitterState::Done;
    if (key)
        progress.partner = key->trimmed();
}

// Every litter's questions come first; then the litters, with the breeders and
// partners made for them, are one change: after a failure the step starts
// again from where it began.
bool WurfImportWidget::importWuerfe(const QString &animalId)
{
    // Declining counts as success: the step goes on without a litter import. Once agreed,
    // m_takeOver keeps the question from being asked again, also after a failed write.
    if (!m_takeOver && !askTakeOver())
        return true;
    m_takeOver = true;
    // Copies taken before any answer; they are restored below when the write fails, so the litters
    // that were open before this call are asked again next time.
    const auto states = m_states;
    const auto progress = m_progress;
    for (int i = 0; i < m_states.size(); ++i) {
        // Only open litters are asked. A litter already Done from an earlier call gets write false
        // here.
        if (m_states[i] == LitterState::Open)
            choose(i, m_progress[i]);
        m_progress[i].write = m_states[i] == LitterState::Chosen;
        if (m_progress[i].write)
            m_states[i] = LitterState::Done;
    }
    ObjectDataStore &store = ObjectDataStore::instance();
    // Field 4 of the animal's stock record decides the female flag passed to the run.
    const bool female = SexWords::isFemale(store.stock().getStammField(animalId, 4).trimmed());
    const WaitCursor busy;
    // The wait cursor stays up for the whole write.
    if (WurfImportSave(store).takeOver(m_litters.litters, animalId, female, m_progress))
        return true;
    m_states = states;
    m_progress = progress;
    return false;
}

#include "moc_WurfImportWidget.cpp"
