// The lists of the whole-database lookup: descendants over three generations,
// litters and mating entries.
#include "ContactDialog.h"

#include "AnimalKey.h"
#include "DateArithmetic.h"
#include "FREMDTIER_.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SpecialTreeView.h"
#include "StammField.h"
#include "StammListRow.h"
#include "StoreBreeding.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "StorePedigree.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "WURF_.h"
#include "WaitCursor.h"
#include "ZUCHTPAAR_.h"

#include <QHash>
#include <QSortFilterProxyModel>

// The rows are made first and shown at once: the view sees one reset, not a
// row at a time.
void ContactDialog::fillLists()
{
    const WaitCursor busy;
    m_litterRows.clear();
    std::vector<ContactRows::Row> rows;
    QList<StammListRow> stock;
    // Without a chosen animal there is nothing to look for.
    if (!m_key.isEmpty() && m_pedigree) {
        stock = ObjectDataStore::instance().stockNames().getStammListRows();
        listNachkommen(stock, rows);
    }
    if (!m_key.isEmpty() && m_litters)
        listWuerfe(rows);
    m_model->setRows(std::move(rows), std::move(stock), ProgramSettings::instance().readString(SettingId::Ddmmccyy));
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex litter = m_model->index(row, 0);
        if (m_model->rowCount(litter) == 0)
            continue;
        const QModelIndex shown = m_sorted->mapFromSource(litter);
        m_view->expand(shown);
        m_litterRows.append(QPersistentModelIndex(shown));
    }
}

// Children by the parent's own column of both pedigree tables; young animals
// and the chosen animal itself are left out, and so are keys naming no animal.
QList<ContactDialog::Descendant> ContactDialog::listChildren(const QString &parent, bool parentFemale,
                                                             const QString &label, const Walk &walk)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString female = tr("w");
    const QString link = tr("Stammbaum:");
    QList<Descendant> found;
    auto append = [&](ContactRows::Row &&row, const QString &sex) {
        row.link = link;
        row.info = label;
        found.append({row.key, sex.startsWith(female)});
        walk.rows.push_back(std::move(row));
    };
    auto skipped = [&](const QString &key) { return AnimalKey::isYoung(key) || key == m_key; };

    for (const QString &stored : store.pedigree().getKinderIds(parent, parentFemale)) {
        const QString key = stored.trimmed();
        if (skipped(key))
            continue;
        const StammListRow *animal = walk.stock.value(QStringView(key));
        if (!animal)
            continue;
        ContactRows::Row row;
        row.stock = animal;
        row.key = key;
        append(std::move(row), animal->sex);
    }
    for (const QString &stored : store.pedigree().getFremdtierVaterKinderIds(parent, parentFemale)) {
        const QString key = stored.trimmed();
        if (skipped(key))
            continue;
        const FREMDTIER_ animal = store.foreign().getFremdtier(key);
        if (animal.id == QLatin1String("nf"))
            continue;
        ContactRows::Row row;
        row.name = animal.name;
        row.sex = animal.sex;
        row.colour = store.foreign().getFremdtierColor(key).namesText;
        row.born = animal.birthText;
        row.key = key;
        append(std::move(row), animal.sex);
    }
    return found;
}

// The stock animals' shown fields come from one walk of the stock table: a
// sire with tens of thousands of descendants reads no record of his own for each.
void ContactDialog::listNachkommen(const QList<StammListRow> &animals, std::vector<ContactRows::Row> &rows)
{
    StockRows stock;
    stock.reserve(animals.size());
    for (const StammListRow &animal : animals)
        stock.insert(QStringView(animal.id).trimmed(), &animal);
    // Room for a row per stock animal: a large family is not moved as it grows,
    // and the pages a small one leaves untouched cost nothing.
    rows.reserve(rows.size() + size_t(animals.size()));
    const Walk walk{stock, rows};
    const QList<Descendant> children =
        listChildren(m_key, m_female, m_female ? tr("Mutter von  ") : tr("Vater von  "), walk);
    const QString grandLabel = m_female ? tr("GM von  ") : tr("GV von  ");
    const QString greatLabel = m_female ? tr("UGM von  ") : tr("UGV von  ");
    for (const Descendant &child : children) {
        for (const Descendant &grandchild : listChildren(child.key, child.female, grandLabel, walk))
            listChildren(grandchild.key, grandchild.female, greatLabel, walk);
    }
}

void ContactDialog::listWuerfe(std::vector<ContactRows::Row> &rows)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QHash<QString, size_t> litters;
    for (const QString &stored : store.litters().getWurfIds(m_key, !m_female)) {
        const QString id = stored.simplified();
        const WURF_ litter = store.litters().getWurf(id);
        const QDate day = litter.julianDay > 0 ? QDate::fromJulianDay(litter.julianDay) : QDate();
        ContactRows::Row row;
        row.kind = ContactRows::Kind::Litter;
        row.link = tr("Wurf:");
        row.info = userDateText(day) + QStringLiteral(", ") + store.litters().getWurfStaerkeText(id);
        row.key = QStringLiteral("w") + id;
        litters.insert(id, rows.size());
        rows.push_back(std::move(row));
    }

    for (const QString &entryId : store.breeding().getZuchtpaarIds(m_key, m_female)) {
        const ZUCHTPAAR_ entry = store.breeding().getZuchtpaar(entryId);
        const QString partner = (m_female ? entry.male : entry.female).trimmed();
        const QString partnerName = AnimalKey::isForeign(partner) ? store.foreign().getFremdtierName(partner)
                                                                  : store.stock().getStammField(partner, StammField::Name);
        const QString litterId = entry.wurf.simplified();
        const auto litter = litterId.isEmpty() ? litters.cend() : litters.constFind(litterId);
        const bool linked = litter != litters.cend();
        ContactRows::Row row;
        row.kind = ContactRows::Kind::Mating;
        row.link = tr("Verpaarung:");
        row.info = tr("mit ") + partnerName.simplified() + (linked ? tr(", erfolgreich") : tr(", ---"));
        row.outcome = linked ? ContactRows::Outcome::Success : ContactRows::Outcome::Failure;
        // An entry without a litter has nothing to jump to: its key column stays empty.
        row.key = litterId.isEmpty() ? QString() : QStringLiteral("v") + litterId;
        if (linked)
            rows[*litter].children.push_back(std::move(row));
        else
            rows.push_back(std::move(row));
    }
}
