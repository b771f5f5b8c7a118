#include "ObjectDataStore.h"

#include "StoreReporter.h"
#include "StoreSchema.h"
#include "TableRows.h"
#include "Engine.h"

#include <QtDebug>

using Id = ObjectDataStore::TableId;
using Group = ObjectDataStore::TableGroup;

namespace {

// The groups opened at start-up, in their order.
const QList<Group> &startUpGroups()
{
    static const QList<Group> groups{Group::Info,        Group::Stamm,      Group::Herkunft,    Group::StammStatus,
                                     Group::Wurf,        Group::Ahnen,      Group::Termin,      Group::Verpaarung,
                                     Group::Photo,       Group::Translation, Group::Ruecknahme, Group::Abnehmer};
    return groups;
}

struct CheckStep
{
    QList<Group> groups;
    QList<Id> reindexed;
};

// The check run: which groups each step opens and which tables it re-indexes.
const QList<CheckStep> &checkSteps()
{
    static const QList<CheckStep> steps{
        {{Group::Info, Group::Prop}, {Id::Inforp, Id::Props}},
        {{Group::Stamm}, {Id::Basis, Id::Colbas}},
        {{Group::Herkunft}, {Id::Originanim, Id::AddressAdd}},
        {{Group::StammStatus}, {Id::Staab, Id::Stato, Id::Stazu}},
        {{Group::Wurf}, {Id::Littername, Id::Litter, Id::Litanim, Id::Litcolbas}},
        {{Group::Ahnen}, {Id::Geneal1, Id::Genealani, Id::Frecolbas, Id::Oldiedates}},
        {{Group::Termin}, {Id::Dtw}},
        {{Group::Verpaarung}, {Id::Fwf}},
        {{Group::PhotoSet, Group::Translation}, {Id::Fmpho, Id::Trans}},
        {{Group::Trophy}, {Id::Shf}},
        {{Group::Notiz}, {Id::Notz}},
        {{Group::Arzt}, {Id::Azt}},
        {{Group::Krankheit}, {Id::Ill, Id::Idau}},
        {{Group::Bemerkung}, {Id::Bem}},
        {{Group::Bemerkung2}, {Id::Bem2}},
        {{Group::Nachfrage}, {Id::Will, Id::Have}},
        {{Group::Abnehmer}, {Id::Export}},
        {{Group::ExtraAdresse}, {Id::Addadd}},
        {{Group::Becken}, {Id::Container}},
        {{Group::Waage}, {Id::Waa}},
        {{Group::JungWaageDaten}, {Id::Juwa}},
        {{Group::JungWaage}, {Id::Juwati}},
    };
    return steps;
}

bool isFemale(const QString &storedSex, const QString &femaleLetter)
{
    return !storedSex.isEmpty() && !femaleLetter.isEmpty() && storedSex.at(0) == femaleLetter.at(0);
}

} // namespace

int ObjectDataStore::openDatabase()
{
    engine().setExclusive(false);
    for (const Group group : startUpGroups())
        openGroup(group);
    engine().optimizeAll();
    engine().optimizeStart();
    m_species = QStringLiteral("3");
    buildNameLists();
    engine().optimizeSuspend();
    return 0;
}

void ObjectDataStore::buildNameLists()
{
    m_zuchtWeibchen.clear();
    m_zuchtMaennchen.clear();
    m_weibchen.clear();
    m_maennchen.clear();
    xbase::Table *basis = handle(Id::Basis);
    if (!basis)
        return;
    const QString female = tr("w");
    const int selected = basis->selectedTag();
    basis->selectTag(-1);
    for (xbase::Status s = basis->top(); s == xbase::Status::Ok; s = basis->skip(1)) {
        const QString name = rows::text(*basis, QStringLiteral("NAME"));
        const unsigned long status = rows::number(rows::stored(*basis, QStringLiteral("STATUS")));
        const unsigned long subStatus = rows::number(rows::stored(*basis, QStringLiteral("COLOR")));
        const bool breeding = status == 1 || (status == 0 && subStatus != 1 && subStatus != 2 && subStatus != 4);
        if (isFemale(rows::stored(*basis, QStringLiteral("SEX")), female)) {
            if (breeding)
                m_zuchtWeibchen.append(name);
            m_weibchen.append(name);
        } else {
            if (breeding)
                m_zuchtMaennchen.append(name);
            m_maennchen.append(name);
        }
    }
    basis->selectTag(selected);
    for (QStringList *list : {&m_zuchtWeibchen, &m_zuchtMaennchen, &m_weibchen, &m_maennchen})
        list->sort(Qt::CaseSensitive);
}

bool ObjectDataStore::checkDatabase()
{
    engine().setExclusive(true);
    if (m_reporter) {
        m_reporter->progressStart(tr("Einen Augenblick..."), tr("Datenbank wird überprüft..."), tr("&Abbrechen"), 23,
                                  2000);
        m_reporter->progressValue(1);
    }
    const QList<CheckStep> &steps = checkSteps();
    for (int step = 0; step < steps.size(); ++step) {
        for (const Group group : steps[step].groups)
            openGroup(group);
        for (const Id id : steps[step].reindexed) {
            if (xbase::Table *t = handle(id); t && t->reindex() != xbase::Status::Ok)
                reportWriteFailure(id, t->lastError());
        }
        if (step == steps.size() - 1)
            reindexRemaining();
        if (m_reporter)
            m_reporter->progressValue(step + 2);
    }
    if (m_reporter)
        m_reporter->progressEnd();
    return true;
}

// Every table file the steps above leave out is repaired too, but only when it
// exists: the check run creates no table outside its steps.
void ObjectDataStore::reindexRemaining()
{
    QSet<Id> done;
    for (const CheckStep &step : checkSteps()) {
        for (const Id id : step.reindexed)
            done.insert(id);
    }
    for (int i = 0; i < TableCount; ++i) {
        const auto id = static_cast<Id>(i);
        if (done.contains(id))
            continue;
        if (!handle(id) && existingFile(storeschema::table(id).file).isEmpty())
            continue;
        openTable(id);
        if (xbase::Table *t = handle(id); t && t->reindex() != xbase::Status::Ok)
            reportWriteFailure(id, t->lastError());
    }
}

bool ObjectDataStore::closeDatabase()
{
    if (m_engine) {
        m_engine->unlockAll();
        if (const auto flushed = m_engine->flushAll(); !flushed) {
            qWarning().noquote() << flushed.error().text << flushed.error().detail;
            return false;
        }
        if (const auto closed = m_engine->closeAll(); !closed) {
            qWarning().noquote() << closed.error().text << closed.error().detail;
            return false;
        }
    }
    undoCodeBase();
    return true;
}

int ObjectDataStore::unlockAll()
{
    engine().unlockAll();
    return 0;
}

int ObjectDataStore::resetCodeBase()
{
    undoCodeBase();
    m_reported.clear(); // the files may have been replaced
    engine();
    return 0;
}

int ObjectDataStore::undoCodeBase()
{
    for (auto &table : m_tables)
        table.reset();
    m_engine.reset();
    return 0;
}

void ObjectDataStore::openInfoTables() { openGroup(Group::Info); }
void ObjectDataStore::openPropTables() { openGroup(Group::Prop); }
void ObjectDataStore::openStammTables() { openGroup(Group::Stamm); }
void ObjectDataStore::openFavoritTables() { openGroup(Group::Favorit); }
void ObjectDataStore::openExtraAdresseTables() { openGroup(Group::ExtraAdresse); }
void ObjectDataStore::openAbnehmerTables() { openGroup(Group::Abnehmer); }
void ObjectDataStore::openStammStatusTables() { openGroup(Group::StammStatus); }
void ObjectDataStore::openWurfTables() { openGroup(Group::Wurf); }
void ObjectDataStore::openAhnenTables() { openGroup(Group::Ahnen); }
void ObjectDataStore::openNottierTables() { openGroup(Group::Nottier); }
void ObjectDataStore::openBeckenTables() { openGroup(Group::Becken); }
void ObjectDataStore::openTrophyTables() { openGroup(Group::Trophy); }
void ObjectDataStore::openVerpaarungTables() { openGroup(Group::Verpaarung); }
void ObjectDataStore::openBemerkungTables() { openGroup(Group::Bemerkung); }
void ObjectDataStore::openBemerkung2Tables() { openGroup(Group::Bemerkung2); }
void ObjectDataStore::openTerminTables() { openGroup(Group::Termin); }
void ObjectDataStore::openNotizTables() { openGroup(Group::Notiz); }
void ObjectDataStore::openZuchtgruppeTables() { openGroup(Group::Zuchtgruppe); }
void ObjectDataStore::openWaageTables() { openGroup(Group::Waage); }
void ObjectDataStore::openJungWaageDatenTables() { openGroup(Group::JungWaageDaten); }
void ObjectDataStore::openJungWaageTables() { openGroup(Group::JungWaage); }
void ObjectDataStore::openKassenTables() { openGroup(Group::Kassen); }
void ObjectDataStore::openNachfrageTables() { openGroup(Group::Nachfrage); }
void ObjectDataStore::openArztTables() { openGroup(Group::Arzt); }
void ObjectDataStore::openKrankheitTables() { openGroup(Group::Krankheit); }
void ObjectDataStore::openPhotoSetTables() { openGroup(Group::PhotoSet); }
void ObjectDataStore::openPhotoTables() { openGroup(Group::Photo); }
void ObjectDataStore::openTranslationTables() { openGroup(Group::Translation); }
void ObjectDataStore::openDiaryTables() { openGroup(Group::Diary); }
void ObjectDataStore::openRuecknahmeTables() { openGroup(Group::Ruecknahme); }

void ObjectDataStore::openHerkunftTables() { openGroup(Group::Herkunft); }

// The user's own breeding is an origin like any other; every origin reader relies on its row.
void ObjectDataStore::ensureMyBreeding()
{
    if (!handle(Id::Origin))
        return;
    const QString myBreeding = QStringLiteral("my breeding");
    if (getHerkunftIdByName(myBreeding).isNull()) {
        HERKUNFT_ origin;
        origin.bez = myBreeding;
        addHerkunft(origin, true);
    }
}

void ObjectDataStore::closeNachfrageTables() { closeGroup(Group::Nachfrage); }
void ObjectDataStore::closeArztTables() { closeGroup(Group::Arzt); }
void ObjectDataStore::closeKrankheitTables() { closeGroup(Group::Krankheit); }
void ObjectDataStore::closeNottierTables() { closeGroup(Group::Nottier); }
void ObjectDataStore::closeWaageTables() { closeGroup(Group::Waage); }
void ObjectDataStore::closeJungWaageTables() { closeGroup(Group::JungWaage); }
