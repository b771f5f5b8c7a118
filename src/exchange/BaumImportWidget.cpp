/*
 * Fills the pedigree tab from a file section and passes the ancestors on to the assignment dialog.
 * parseBaum first clears all state. It then runs PedigreeSectionParser with the user's date
 * picture and the store's column widths as limits. For each ancestor it adds a display row with
 * breeder child rows, stores an IMPORTZEILE_ and an IMPORTZUECHTER_ keyed by path, and appends the
 * path to the father or mother list. importBaum needs a prior parseBaum: it feeds those lists,
 * mothers first, into BaumPreviewDlg and returns whether the user accepted.
 */
#include "BaumImportWidget.h"

#include "AppFonts.h"
#include "BaumPreviewDlg.h"
#include "ExchangeLabels.h"
#include "ObjectDataStore.h"
#include "OriginColumns.h"
#include "PedigreeSectionParser.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace {

// Index of the path cell among the ten header labels; the path stays in the model for lookups but
// is hidden in the view.
constexpr int BaumPathColumn = 9;

// The text order is fixed, and BaumPreviewDlg reads it back by index: 0 path, 1 name, 2 to 4 the
// dates, 5 to 10 the six colour fields, 11 studbook, 12 awards, 13 the sex text.
IMPORTZEILE_ baumRow(const PedigreeAncestor &a, const QString &sex)
{
    IMPORTZEILE_ row;
    row.texts = {a.path,      a.name,      a.birth,     a.death,     a.givenAway,  a.colour[0], a.colour[1],
                 a.colour[2], a.colour[3], a.colour[4], a.colour[5], a.studbook,   a.awards,    sex};
    return row;
}

// Street before the first comma, postcode and place after it; both empty without a comma.
IMPORTZUECHTER_ baumBreeder(const PedigreeAncestor &a)
{
    IMPORTZUECHTER_ breeder{a.breeder[0], a.breeder[1], a.clan, a.breeder[2], QStringLiteral(""),
                            QStringLiteral(""), a.path};
    const QString &address = a.breeder[3];
    // Only the first comma splits: "A 1,B" gives street "A 1" and place "B", and "A,B,C" gives
    // street "A" and place "B,C".
    const qsizetype comma = address.indexOf(QLatin1Char(','));
    if (!address.isEmpty() && comma >= 0) {
        breeder.street = address.left(comma);
        breeder.place = address.mid(comma + 1);
    }
    return breeder;
}

} // namespace

BaumImportWidget::BaumImportWidget(QWidget *parent) : ImportStepPage(parent)
{
    m_model = new SpecialItemModel(this);
    m_model->setHorizontalHeaderLabels({tr("VB"), tr("Name"), tr("Zuchtname/Züchter"), tr("geboren"),
                                        tr("verstorben"), tr("abgegeben"), tr("Rasse/Farbe"), tr("ZB-Nr."),
                                        tr("Auszeichnungen"), tr("VGrad")});
    m_view = new SpecialTreeView(this);
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(true);
    m_view->setAlternatingRowColors(true);
    m_view->setAllColumnsShowFocus(true);
    m_view->sortByColumn(0, Qt::DescendingOrder);
    m_view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_view->setColumnHidden(BaumPathColumn, true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

QString BaumImportWidget::relationCode(const QString &path) { return PedigreeSectionParser::relationCode(path); }

bool BaumImportWidget::parseBaum(const QString &section)
{
    // Every parse starts from nothing, so a second section replaces the rows, path lists and
    // lookups of the first instead of adding to them.
    m_model->removeRows(0, m_model->rowCount());
    m_motherPaths.clear();
    m_fatherPaths.clear();
    m_ahnen.clear();
    m_breeders.clear();
    const QString picture = ProgramSettings::instance().readString(SettingId::Ddmmccyy);
    PedigreeLimits limits;
    limits.name = ObjectDataStore::columnWidth(store::TableId::Genealani, QStringLiteral("NAME"));
    limits.breeder = OriginColumns::limits();
    const PedigreeSectionParser::Result parsed = PedigreeSectionParser::parse(section, picture, limits);
    const QString female = tr("weiblich");
    const QString male = tr("männlich");
    const QStringList &labels = ExchangeLabels::breeder();
    for (const PedigreeAncestor &a : parsed.ancestors) {
        QList<QStandardItem *> cells;
        // The ten cells line up with the ten header labels; the last one is the path, hidden as
        // BaumPathColumn.
        for (const QString &text : {relationCode(a.path), a.name, a.clan, a.birth, a.death, a.givenAway,
                                    ObjectDataStore::getColorNamesText(a.colour[2], a.colour[0], a.colour[4]),
                                    a.studbook, a.awards, a.path})
            cells.append(new SpecialItem(text));
        // Only non-empty breeder fields get a child row, labelled with the entry of the same index
        // from ExchangeLabels::breeder().
        for (int j = 0; j < 4; ++j) {
            if (!a.breeder[size_t(j)].isEmpty())
                cells[0]->appendRow({new SpecialItem, new SpecialItem, new SpecialItem(labels[j]),
                                     new SpecialItem(a.breeder[size_t(j)])});
        }
        m_model->appendRow(cells);
        // The last path letter gives the sex and the first letter the side: "vm" goes to the
        // father list as female, "mv" to the mother list as male.
        m_ahnen.insert(a.path, baumRow(a, a.path.endsWith(QLatin1Char('m')) ? female : male));
        m_breeders.insert(a.path, baumBreeder(a));
        (a.path.startsWith(QLatin1Char('v')) ? m_fatherPaths : m_motherPaths).append(a.path);
    }
    // The parser's notes form one bold group after the ancestors and are shown expanded.
    if (!parsed.notes.isEmpty()) {
        auto *notes = new SpecialItem(tr("Hinweise"));
        notes->setFont(boldFont());
        for (const auto &[label, text] : parsed.notes)
            notes->appendRow({new SpecialItem(label), new SpecialItem(text)});
        m_model->appendRow(notes);
        m_view->expand(notes->index());
    }
    // Notes alone do not count, so a section holding only notes returns false.
    return !parsed.ancestors.isEmpty();
}

bool BaumImportWidget::importBaum(const QString &animalId)
{
    // The dialog gets copies of the stored rows and breeders, looked up by path, in the order of
    // the two path lists.
    BaumPreviewDlg dialog(this);
    dialog.setNewAnimal(animalId);
    for (const QString &path : std::as_const(m_motherPaths))
        dialog.addMutterAhne(m_ahnen.value(path), m_breeders.value(path));
    for (const QString &path : std::as_const(m_fatherPaths))
        dialog.addVaterAhne(m_ahnen.value(path), m_breeders.value(path));
    dialog.resize(600, 550);
    return dialog.exec() == QDialog::Accepted;
}

#include "moc_BaumImportWidget.cpp"
