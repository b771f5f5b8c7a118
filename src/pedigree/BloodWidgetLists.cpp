// The list builders of the relationship page: one degree of relatives each.
#include "BloodWidget.h"

#include "ABSTAMMUNG_.h"
#include "AncestorWalk.h"
#include "AnimalKey.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "SexWords.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StammField.h"
#include "StoreAnimals.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "StoreParentSource.h"
#include "StorePedigree.h"
#include "StoreStock.h"
#include "StringTables.h"
#include "WURF_.h"
#include "WaitCursor.h"

#include <QDate>
#include <QHash>

namespace {

// Indexed by the generation argument of loadJunge and of the level lambda in loadAlleHierarchie: 0
// for the animal's own young, 1 for grandchildren, 2 for great-grandchildren.
const char *const descendantTerms[] = {"Pup", "Grandchild", "Great-Grandchild"};
// The first index is the step's side (0 is a mother's slot, 1 a father's, as generation 1 shows in
// addAhnen). The second index picks the full word for plain grandparents or the short form that
// follows "Ur-" prefixes.
const char *const ancestorTerms[2][2] = {{"Grandmother", "GM"}, {"Grandfather", "GF"}};

// The second-level shades are the darker variants that colourRow uses for nested grandchildren.
// Only the Term cell of a row is ever tinted.
const QColor femaleColour(252, 239, 252);
const QColor otherColour(220, 252, 252);
const QColor femaleSecondColour(232, 219, 232);
const QColor otherSecondColour(200, 232, 232);
// Total and notice rows are dark grey with yellow text. Group headers of the half-sibling list are
// light grey.
const QColor totalBackground(100, 100, 100);
const QColor headerBackground(220, 220, 220);

// The mother and father of the parents text; an unknown parent is empty.
std::pair<QString, QString> parentsOf(const QString &id)
{
    // The parents text is split on "§§", with the mother first and the father second. value()
    // yields an empty string when a part is absent, so a text without the separator gives an empty
    // father. A parent written as "n" is cleared below.
    const QStringList parts = ObjectDataStore::instance().animals().getTierElternText(id).split(QStringLiteral("§§"));
    QString mother = parts.value(0).trimmed();
    QString father = parts.value(1).trimmed();
    if (mother == QLatin1String("n"))
        mother.clear();
    if (father == QLatin1String("n"))
        father.clear();
    return {mother, father};
}

ABSTAMMUNG_ descentOf(const QString &id)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Callers may pass either kind of key; the record comes from the foreign or the stock store
    // according to AnimalKey::isForeign.
    return AnimalKey::isForeign(id) ? store.foreign().getFremdtierAbstammungRecord(id) : store.stock().getStammAbstammungRecord(id);
}

} // namespace

// Visits every litter the litter store lists for the parent (asked with !female), handing over the
// trimmed litter key, the date and the trimmed mother and father keys.
void BloodWidget::walkLitters(const QString &parent, bool female, const LitterVisit &visit)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    for (const QString &id : store.litters().getWurfIds(parent, !female)) {
        const WURF_ litter = store.litters().getWurf(id.trimmed());
        // A Julian day of 0 means no date, so the Born column stays empty rather than showing a
        // date from day 0.
        const QString date = litter.julianDay ? QDate::fromJulianDay(litter.julianDay).toString(QStringLiteral("dd.MM.yyyy"))
                                              : QString();
        visit(id.trimmed(), date, litter.mother.trimmed(), litter.father.trimmed());
    }
}

// Keys are trimmed so that comparisons with m_listedYoung and with stock keys elsewhere match.
QStringList BloodWidget::youngOf(const QString &litter)
{
    QStringList ids;
    for (const QString &id : ObjectDataStore::instance().litters().getJungtierIds(litter))
        ids.append(id.trimmed());
    return ids;
}

BloodWidget::Row BloodWidget::youngRow(const QString &term, const QString &tid, const QString &date)
{
    const JUNGTIER_ young = ObjectDataStore::instance().litters().getJungtier(tid);
    Row row;
    // The texts follow the Column enum: buyer in Contact, the young's own key in Tid, its stock
    // key in Sid (empty if never taken into the stock), and an empty Rel.
    for (const QString &text : {term, young.name.trimmed(), young.sex.trimmed(), date, young.colorNames,
                                young.abnehmer, tid, young.sid.trimmed(), QString()})
        row.append(new SpecialItem(text));
    return row;
}

BloodWidget::Row BloodWidget::descentRow(const QString &term, const ABSTAMMUNG_ &record)
{
    Row row;
    // Same column order as youngRow, but origin goes to Contact and the record's key to Tid, while
    // Sid and Rel stay empty.
    for (const QString &text : {term, record.name, record.sex, record.birthText, record.colorNames, record.origin,
                                record.id, QString(), QString()})
        row.append(new SpecialItem(text));
    return row;
}

BloodWidget::Row BloodWidget::totalRow(const QString &text)
{
    // A one-cell row holding only the Term column.
    auto *item = new SpecialItem(text);
    item->setBackground(totalBackground);
    item->setForeground(QColor(Qt::yellow));
    return {item};
}

void BloodWidget::appendTotal(int count)
{
    m_model->appendRow(totalRow(tr("Gesamt: ") + QString::number(count)));
}

void BloodWidget::colourRow(const Row &row, const QString &sex, bool secondLevel)
{
    if (!m_colouring)
        return;
    // Does nothing while sex colouring is off. secondLevel selects the darker shades.
    const bool female = SexWords::isFemale(sex);
    if (secondLevel)
        row[Term]->setBackground(female ? femaleSecondColour : otherSecondColour);
    else
        row[Term]->setBackground(female ? femaleColour : otherColour);
}

void BloodWidget::loadJunge(const QString &id, int generation)
{
    // Every young already in m_listedYoung is skipped, and that list is not cleared here. When
    // loadEnkel runs this for two children that bred together, their joint litter appears only
    // once.
    const WaitCursor busy;
    // The sex comes from the stock record, so the id must be a stock key.
    const bool female = SexWords::isFemale(ObjectDataStore::instance().stock().getStammField(id, StammField::Sex));
    walkLitters(id, female, [&](const QString &litter, const QString &date, const QString &, const QString &) {
        for (const QString &tid : youngOf(litter)) {
            if (m_listedYoung.contains(tid))
                continue;
            m_listedYoung.append(tid);
            const Row row = youngRow(QString::fromLatin1(descendantTerms[generation]), tid, date);
            colourRow(row, row[Sex]->text());
            m_model->appendRow(row);
        }
    });
    // Only the top call adds the total. loadEnkel and loadUrenkel call this once per child and
    // append one total themselves. For example, litters of 4, 5 and 2 young give "Gesamt: 11".
    if (generation == 0)
        appendTotal(m_model->rowCount());
}

QStringList BloodWidget::stammKinderIds(const QString &id)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QStringList ids;
    const bool female = SexWords::isFemale(store.stock().getStammField(id, StammField::Sex));
    walkLitters(id, female, [&](const QString &litter, const QString &, const QString &, const QString &) {
        for (const QString &tid : youngOf(litter)) {
            const QString sid = store.litters().getJungtier(tid).sid.trimmed();
            // Young never taken into the stock have no stock key and are dropped. A key reached
            // twice is kept once, at its first position.
            if (!sid.isEmpty() && !ids.contains(sid))
                ids.append(sid);
        }
    });
    return ids;
}

void BloodWidget::loadEnkel()
{
    const WaitCursor busy;
    // Grandchildren are the young of each of the animal's young that reached the stock.
    for (const QString &child : stammKinderIds(ObjectDataStore::instance().stock().getCurrentStammtier().id))
        loadJunge(child, 1);
    appendTotal(m_model->rowCount());
}

void BloodWidget::loadUrenkel()
{
    const WaitCursor busy;
    for (const QString &child : stammKinderIds(ObjectDataStore::instance().stock().getCurrentStammtier().id)) {
        // Great-grandchildren come two stock generations down. The shared m_listedYoung keeps one
        // young reached through several lines to a single row.
        for (const QString &grandchild : stammKinderIds(child))
            loadJunge(grandchild, 2);
    }
    appendTotal(m_model->rowCount());
}

void BloodWidget::loadAlleHierarchie()
{
    const WaitCursor busy;
    const STAMMTIER_ &current = ObjectDataStore::instance().stock().getCurrentStammtier();
    int count = 0;
    int duplicates = 0;
    // Appends the young of one level under the parent row (the top level when
    // null) and returns the rows of those taken into the stock.
    const auto level = [&](QStandardItem *parent, const QString &animal, const QString &sex, int generation,
                           bool second) {
        QList<QStandardItem *> next;
        walkLitters(animal, SexWords::isFemale(sex),
                    [&](const QString &litter, const QString &date, const QString &, const QString &) {
                        for (const QString &tid : youngOf(litter)) {
                            // Generations 0 and 2 use the plain shades, while generation 1 passes
                            // second as true for the darker ones.
                            const Row row = youngRow(QString::fromLatin1(descendantTerms[generation]), tid, date);
                            colourRow(row, row[Sex]->text(), second);
                            if (parent)
                                parent->appendRow(row);
                            else
                                m_model->appendRow(row);
                            // A nested young already listed is still shown, but it is flagged and
                            // counted as a duplicate instead of in count. Top-level rows are never
                            // flagged.
                            if (parent && m_listedYoung.contains(tid)) {
                                row[Term]->setIcon(m_duplicateIcon);
                                ++duplicates;
                            } else {
                                ++count;
                            }
                            m_listedYoung.append(tid);
                            // Only young with a stock key can have litters of their own. Their
                            // Term items are returned to stand for the row at the next level.
                            if (!row[Sid]->text().isEmpty())
                                next.append(row[Term]);
                        }
                    });
        return next;
    };
    const QList<QStandardItem *> children = level(nullptr, current.id, current.sex, 0, false);
    for (QStandardItem *child : children) {
        // child is the Term cell of a top-level row, so the stock key and sex are read from
        // sibling cells of the same row.
        const QString childSid = m_model->itemFromIndex(child->index().siblingAtColumn(Sid))->text();
        const QString childSex = m_model->itemFromIndex(child->index().siblingAtColumn(Sex))->text();
        const QList<QStandardItem *> grandchildren = level(child, childSid, childSex, 1, true);
        // Only rows that received young are expanded; great-grandchild levels stay collapsed.
        if (child->hasChildren())
            m_tree->expand(child->index());
        for (QStandardItem *grandchild : grandchildren) {
            const QString sid = grandchild->parent()->child(grandchild->row(), Sid)->text();
            const QString sex = grandchild->parent()->child(grandchild->row(), Sex)->text();
            level(grandchild, sid, sex, 2, false);
        }
    }
    // The total leaves out duplicates, which get their own row only when there are any.
    appendTotal(count);
    if (duplicates > 0)
        m_model->appendRow(totalRow(tr("Dubletten: ") + QString::number(duplicates)));
}

void BloodWidget::loadGeschwister()
{
    const WaitCursor busy;
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString own = store.stock().getCurrentStammtier().id;
    const auto parents = parentsOf(own);
    const QString mother = parents.first;
    const QString father = parents.second;
    // Without both parents nobody is a full sibling: an unknown parent is no
    // common parent, and a blank key would match every animal without one.
    if (!AnimalKey::isKnown(mother) || !AnimalKey::isKnown(father)) {
        appendTotal(0);
        return;
    }
    const auto term = [](const QString &sex) { return SexWords::isFemale(sex) ? tr("Schwester") : tr("Bruder"); };
    QStringList fromLitters;
    // Siblings from litters are the mother's litters whose father matches the animal's father.
    walkLitters(mother, true, [&](const QString &litter, const QString &date, const QString &, const QString &pid) {
        if (pid != father)
            return;
        for (const QString &tid : youngOf(litter)) {
            const JUNGTIER_ young = store.litters().getJungtier(tid);
            const QString sid = young.sid.trimmed();
            if (!sid.isEmpty() && sid == own)
                continue;
            const Row row = youngRow(term(young.sex), tid, date);
            colourRow(row, young.sex);
            m_model->appendRow(row);
            // Stock keys of siblings already shown from a litter are kept, so that the pedigree
            // pass below does not list them twice.
            if (!sid.isEmpty())
                fromLitters.append(sid);
        }
    });
    // Stock animals whose descent records name both parents are listed from their descent record,
    // minus those already shown from a litter.
    for (const QString &id : store.pedigree().getMutterKinderIds(mother, father, own)) {
        if (fromLitters.contains(id.trimmed()))
            continue;
        const ABSTAMMUNG_ record = store.stock().getStammAbstammungRecord(id.trimmed());
        const Row row = descentRow(term(record.sex), record);
        colourRow(row, record.sex);
        m_model->appendRow(row);
    }
    for (const QString &id : store.pedigree().getFremdtierMutterKinderIds(mother, father)) {
        const ABSTAMMUNG_ record = store.foreign().getFremdtierAbstammungRecord(id.trimmed());
        const Row row = descentRow(term(record.sex), record);
        colourRow(row, record.sex);
        m_model->appendRow(row);
    }
    appendTotal(m_model->rowCount());
}

void BloodWidget::loadHalbgeschwister()
{
    const WaitCursor busy;
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString own = store.stock().getCurrentStammtier().id;
    const auto parents = parentsOf(own);
    const QString mother = parents.first;
    const QString father = parents.second;
    const auto header = [this](const QString &text) {
        auto *item = new SpecialItem(text);
        item->setIcon(m_headerIcon);
        item->setBackground(headerBackground);
        m_model->appendRow(item);
        return item;
    };
    // The paternal header is appended first and therefore sits above the maternal one.
    QStandardItem *paternal = header(tr("Väterlicherseits:"));
    QStandardItem *maternal = header(tr("Mütterlicherseits: "));
    const auto term = [](const QString &sex) {
        return SexWords::isFemale(sex) ? tr("Halbschwester") : tr("Halbbruder");
    };
    int count = 0;
    const auto addYoung = [&](QStandardItem *under, const QString &litter, const QString &date, bool ownBreeding) {
        for (const QString &tid : youngOf(litter)) {
            const Row row = youngRow(QString(), tid, date);
            row[Term]->setText(term(row[Sex]->text()));
            // Only on the father's side is an empty buyer cell filled with MyBreeding.
            if (ownBreeding && row[Contact]->text().isEmpty())
                row[Contact]->setText(MyBreeding);
            colourRow(row, row[Sex]->text());
            under->appendRow(row);
            ++count;
        }
    };
    // Unlike full siblings, one known parent is enough here. An empty key skips that side.
    if (!mother.isEmpty()) {
        walkLitters(mother, true, [&](const QString &litter, const QString &date, const QString &, const QString &pid) {
            // A litter with the same father holds the animal itself or its full siblings, so it is
            // skipped. If the father is unknown (empty), every maternal litter with a recorded
            // father counts, and those without one are skipped.
            if (pid != father)
                addYoung(maternal, litter, date, false);
        });
    }
    if (!father.isEmpty()) {
        walkLitters(father, false,
                    [&](const QString &litter, const QString &date, const QString &mid, const QString &) {
                        if (mid != mother)
                            addYoung(paternal, litter, date, true);
                    });
    }
    // Adds animals linked to a foreign parent through the pedigree store, skipping the animal
    // itself. The record may be stock or foreign, as descentOf decides.
    const auto addLinked = [&](QStandardItem *under, const QString &parent, bool isMother, const QString &partner) {
        for (const QString &id : store.pedigree().getVaterKinderIds(parent, isMother, partner)) {
            if (id.trimmed() == own)
                continue;
            const ABSTAMMUNG_ record = descentOf(id.trimmed());
            const Row row = descentRow(term(record.sex), record);
            colourRow(row, record.sex);
            under->appendRow(row);
            ++count;
        }
    };
    if (AnimalKey::isForeign(mother))
        addLinked(maternal, mother, true, father);
    if (AnimalKey::isForeign(father))
        addLinked(paternal, father, false, mother);
    // row() is read at the moment of removal, so removing one header cannot leave a stale row
    // number for the other.
    for (QStandardItem *group : {maternal, paternal}) {
        if (group->hasChildren())
            m_tree->expand(group->index());
        else
            m_model->removeRow(group->row());
    }
    // count holds only relatives, never the two header rows.
    appendTotal(count);
}

void BloodWidget::loadAhnenListe()
{
    addAhnen(false);
}

void BloodWidget::loadAhnenHierarchie()
{
    addAhnen(true);
}

QString BloodWidget::cutNotice(int generations, int rows)
{
    // For example, cutNotice(5, 200) fills in 5 and 200 for the deepest generation and the row
    // limit.
    return tr("Liste gekürzt: Ahnen bis zur %1. Generation (höchstens %2 Zeilen)")
        .arg(QString::number(generations), QString::number(rows));
}

QString BloodWidget::loopNotice()
{
    return tr("Ahnenkette abgebrochen: ein Tier ist als sein eigener Vorfahr eingetragen");
}

// Both ancestor lists: the same walk, as a tree or one row after the other.
void BloodWidget::addAhnen(bool hierarchy)
{
    const WaitCursor busy;
    StoreParentSource source;
    AncestorWalk walk(source);
    // Each step carries a key, a generation, a side and parentStep, the index of an earlier step.
    const QList<AncestorWalk::Step> steps = walk.walk(ObjectDataStore::instance().stock().getCurrentStammtier().id);
    // A closed line names the same animals again and again: each is read once.
    QHash<QString, ABSTAMMUNG_> records;
    // items holds each step's Term cell in step order, so parentStep can index it directly when
    // nesting.
    QList<QStandardItem *> items;
    items.reserve(steps.size());
    for (const AncestorWalk::Step &step : steps) {
        auto found = records.constFind(step.key);
        if (found == records.constEnd())
            found = records.insert(step.key, descentOf(step.key));
        const ABSTAMMUNG_ &record = *found;
        QString term;
        // Worked examples: generation 1 gives Mutter/Vater, generation 2 (depth 0) the full
        // "Grandmother"/"Grandfather", generation 3 "Ur-GM", and generation 5 on side 1
        // "Ur-Ur-Ur-GF".
        if (step.generation == 1) {
            term = step.side == 0 ? tr("Mutter") : tr("Vater");
        } else {
            const int depth = step.generation - 2;
            term = tr("Ur-").repeated(depth) + QString::fromLatin1(ancestorTerms[step.side][depth == 0 ? 0 : 1]);
        }
        const Row row = descentRow(term, record);
        row[Term]->setIcon(AnimalKey::isForeign(step.key) ? m_foreignIcon : m_ownIcon);
        if (m_colouring) {
            // In the tree, the parents of generation 1 are coloured by slot. Everywhere else the
            // record's sex decides. A generation-1 father never gets the female shade, whatever
            // his record says.
            const bool female = step.generation == 1 && hierarchy ? step.side == 0 : SexWords::isFemale(record.sex);
            const bool father = step.generation == 1 && step.side == 1;
            row[Term]->setBackground(female && !father ? femaleColour : otherColour);
        }
        // The list form ignores parentStep and puts every ancestor at the top level in walk order.
        if (hierarchy && step.parentStep >= 0)
            items[step.parentStep]->appendRow(row);
        else
            m_model->appendRow(row);
        items.append(row[Term]);
    }
    // The loop notice comes before the cut notice, and both follow all ancestor rows.
    if (walk.loops() > 0)
        m_model->appendRow(totalRow(loopNotice()));
    if (walk.cut())
        m_model->appendRow(totalRow(cutNotice(walk.generations(), walk.maxRows())));
}
