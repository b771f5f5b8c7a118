/*
 * Opens, checks and closes the data store's tables through m_core and its xbase::Engine.
 * openDatabase first settles what an interrupted change left in the data folder, then opens the
 * start-up groups under one folder listing and runs the engine's optimize calls. finishStart later
 * writes held indexes and builds the group stock names. checkDatabase runs in exclusive mode,
 * walking checkSteps to open groups and reindex their tables while reporting progress, and
 * reindexRemaining covers every other table that has a handle or an existing file. closeDatabase
 * flushes and closes through the engine unless the store is stranded, and each path that ends the
 * session calls undoCodeBase to drop the tables.
 */
#include "ObjectDataStore.h"

#include "ButtonTexts.h"
#include "Engine.h"
#include "FileTransaction.h"
#include "FolderSnapshot.h"
#include "PendingSettings.h"
#include "RestoreSettling.h"
#include "StoreStockNames.h"
#include "StoreCore.h"
#include "StoreReporter.h"
#include "StoreSchema.h"
#include "StoreStock.h"
#include "TableRows.h"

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

// One check step: its groups are opened first, then each listed table that has a handle is
// reindexed.
struct CheckStep
{
    QList<Group> groups;
    QList<Id> reindexed;
};

// The check run: which groups each step opens and which tables it re-indexes.
const QList<CheckStep> &checkSteps()
{
    // 22 steps; no table id appears in more than one step's reindexed list.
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
} // namespace

int ObjectDataStore::openDatabase()
{
    xbase::Engine &engine = m_core->engine();
    // Shared access for normal use; checkDatabase switches to exclusive access and does not switch
    // back.
    engine.setExclusive(false);
    // What a killed change left (its journal, kept old files, temporaries) goes before any table is read;
    // so does a journal a failed take-back left, once no table is open over its files. Over what cannot be
    // put back nothing opens: the failure is told, and the journal waits for the next start.
    if (!m_core->anyTableOpen() && !settleDataFolder())
        return 0;
    // A failed finish is only logged and opening goes on, but the left-over settings are applied
    // only when the finish succeeded.
    if (const auto finished = xbase::Engine::finishInterrupted(m_core->dataFolder()); !finished)
        qWarning().noquote() << finished.error().text << finished.error().detail;
    else
        m_pendingSettings->applyLeftOver(); // settings a kept change still owes, once no change is half done
    {
        // The listing lives only for this block, so it covers openGroups and is gone before the
        // optimize calls.
        const xbase::FolderSnapshot listing(m_core->dataFolder()); // one listing finds every table's files
        m_core->openGroups(startUpGroups());
    }
    engine.optimizeAll();
    engine.optimizeStart();
    // setDefaultSpecies runs between optimizeStart and optimizeSuspend; its argument is passed as
    // it stands.
    m_core->setDefaultSpecies(QStringLiteral("3"));
    engine.optimizeSuspend();
    // 0 is returned on every path, including after a failed settle, so the result does not tell
    // whether tables were opened.
    return 0;
}

QString ObjectDataStore::dataFolder() const
{
    return m_core->dataFolder();
}

bool ObjectDataStore::settleDataFolder()
{
    // Stranded transaction files are released only while no table is open over them;
    // restoresettling::settle runs either way and its result is returned.
    if (!m_core->anyTableOpen())
        xbase::FileTransaction::releaseStranded(m_core->dataFolder());
    return restoresettling::settle(*m_core);
}

bool ObjectDataStore::isStranded() const
{
    return m_core->stranded();
}

void ObjectDataStore::finishStart()
{
    // Held index writes go out first; the stock names are built only when an engine exists.
    writeHeldIndexes();
    if (m_core->engineIfAny())
        m_groupStockNames->build();
}

void ObjectDataStore::holdIndexWrites()
{
    m_core->engine().holdIndexWrites();
}

void ObjectDataStore::writeHeldIndexes()
{
    if (xbase::Engine *engine = m_core->engineIfAny())
        engine->writeHeldIndexes();
}

bool ObjectDataStore::checkDatabase()
{
    m_core->engine().setExclusive(true);
    // The reporter may be null; every progress call below is guarded.
    StoreReporter *reporter = m_core->reporter();
    if (reporter) {
        // The range of 23 is one initial tick plus one per step: value 1 here, then step+2, so the
        // last of the 22 steps reports 23.
        reporter->progressStart(tr("Einen Augenblick..."), tr("Datenbank wird überprüft..."), ButtonTexts::cancel(),
                                23, 2000);
        reporter->progressValue(1);
    }
    const QList<CheckStep> &steps = checkSteps();
    for (int step = 0; step < steps.size(); ++step) {
        for (const Group group : steps[step].groups)
            m_core->openGroup(group);
        for (const Id id : steps[step].reindexed) {
            // Only tables with an open handle are reindexed. A failed reindex is reported for that
            // table and the run goes on.
            if (xbase::Table *t = m_core->handle(id) ? m_core->table(id) : nullptr;
                t && t->reindex() != xbase::Status::Ok)
                m_core->reportWriteFailure(id, t->lastError());
        }
        // The tables outside every step are reindexed after the last step's own tables and before
        // its final progress tick.
        if (step == steps.size() - 1)
            reindexRemaining();
        if (reporter)
            reporter->progressValue(step + 2);
    }
    if (reporter)
        reporter->progressEnd();
    // Always true: reindex failures reach the user only through reportWriteFailure.
    return true;
}

// Every table file the steps above leave out is repaired too, but only when it
// exists: the check run creates no table outside its steps.
void ObjectDataStore::reindexRemaining()
{
    // Collects every table id named by any step, so none of them is reindexed a second time.
    QSet<Id> done;
    for (const CheckStep &step : checkSteps()) {
        for (const Id id : step.reindexed)
            done.insert(id);
    }
    for (int i = 0; i < TableCount; ++i) {
        const auto id = static_cast<Id>(i);
        if (done.contains(id))
            continue;
        // A table is skipped only when it has no handle and no file on disk, so the check creates
        // no new table files; a table with a handle is reindexed even if its file is not found.
        if (!m_core->handle(id) && m_core->existingFile(storeschema::table(id).file).isEmpty())
            continue;
        m_core->openTable(id);
        if (xbase::Table *t = m_core->handle(id) ? m_core->table(id) : nullptr;
            t && t->reindex() != xbase::Status::Ok)
            m_core->reportWriteFailure(id, t->lastError());
    }
}

bool ObjectDataStore::closeDatabase()
{
    // Obsolete pending settings are dropped before either close path.
    m_pendingSettings->dropObsolete();
    // A stranded store skips unlocking, flushing and closing entirely and only drops its tables.
    if (m_core->engineIfAny() && m_core->stranded()) {
        // Nothing may reach the files now: the next open puts them back from the journal.
        undoCodeBase();
        return true;
    }
    if (xbase::Engine *engine = m_core->engineIfAny()) {
        engine->unlockAll();
        // A failed flush returns false before closing and before undoCodeBase, so the tables stay
        // held; a failed close does the same.
        if (const auto flushed = engine->flushAll(); !flushed) {
            qWarning().noquote() << flushed.error().text << flushed.error().detail;
            return false;
        }
        if (const auto closed = engine->closeAll(); !closed) {
            qWarning().noquote() << closed.error().text << closed.error().detail;
            return false;
        }
    }
    undoCodeBase();
    return true;
}

int ObjectDataStore::unlockAll()
{
    m_core->unlockAll();
    return 0;
}

int ObjectDataStore::resetCodeBase()
{
    undoCodeBase();
    // engine() is called right after the tables are dropped and reported entries are forgotten;
    // the returned reference is not kept.
    m_core->forgetReported(); // the files may have been replaced
    m_core->engine();
    return 0;
}

int ObjectDataStore::undoCodeBase()
{
    m_core->dropTables();
    return 0;
}

// Each wrapper passes one group to m_core; only six groups have a matching close wrapper below.
void ObjectDataStore::openInfoTables() { m_core->openGroup(Group::Info); }
void ObjectDataStore::openPropTables() { m_core->openGroup(Group::Prop); }
void ObjectDataStore::openStammTables() { m_core->openGroup(Group::Stamm); }
void ObjectDataStore::openFavoritTables() { m_core->openGroup(Group::Favorit); }
void ObjectDataStore::openExtraAdresseTables() { m_core->openGroup(Group::ExtraAdresse); }
void ObjectDataStore::openAbnehmerTables() { m_core->openGroup(Group::Abnehmer); }
void ObjectDataStore::openStammStatusTables() { m_core->openGroup(Group::StammStatus); }
void ObjectDataStore::openWurfTables() { m_core->openGroup(Group::Wurf); }
void ObjectDataStore::openAhnenTables() { m_core->openGroup(Group::Ahnen); }
void ObjectDataStore::openNottierTables() { m_core->openGroup(Group::Nottier); }
void ObjectDataStore::openBeckenTables() { m_core->openGroup(Group::Becken); }
void ObjectDataStore::openTrophyTables() { m_core->openGroup(Group::Trophy); }
void ObjectDataStore::openVerpaarungTables() { m_core->openGroup(Group::Verpaarung); }
void ObjectDataStore::openBemerkungTables() { m_core->openGroup(Group::Bemerkung); }
void ObjectDataStore::openBemerkung2Tables() { m_core->openGroup(Group::Bemerkung2); }
void ObjectDataStore::openTerminTables() { m_core->openGroup(Group::Termin); }
void ObjectDataStore::openNotizTables() { m_core->openGroup(Group::Notiz); }
void ObjectDataStore::openZuchtgruppeTables() { m_core->openGroup(Group::Zuchtgruppe); }
void ObjectDataStore::openWaageTables() { m_core->openGroup(Group::Waage); }
void ObjectDataStore::openJungWaageDatenTables() { m_core->openGroup(Group::JungWaageDaten); }
void ObjectDataStore::openJungWaageTables() { m_core->openGroup(Group::JungWaage); }
void ObjectDataStore::openKassenTables() { m_core->openGroup(Group::Kassen); }
void ObjectDataStore::openNachfrageTables() { m_core->openGroup(Group::Nachfrage); }
void ObjectDataStore::openArztTables() { m_core->openGroup(Group::Arzt); }
void ObjectDataStore::openKrankheitTables() { m_core->openGroup(Group::Krankheit); }
void ObjectDataStore::openPhotoSetTables() { m_core->openGroup(Group::PhotoSet); }
void ObjectDataStore::openPhotoTables() { m_core->openGroup(Group::Photo); }
void ObjectDataStore::openTranslationTables() { m_core->openGroup(Group::Translation); }
void ObjectDataStore::openDiaryTables() { m_core->openGroup(Group::Diary); }
void ObjectDataStore::openRuecknahmeTables() { m_core->openGroup(Group::Ruecknahme); }

void ObjectDataStore::openHerkunftTables() { m_core->openGroup(Group::Herkunft); }

void ObjectDataStore::closeNachfrageTables() { m_core->closeGroup(Group::Nachfrage); }
void ObjectDataStore::closeArztTables() { m_core->closeGroup(Group::Arzt); }
void ObjectDataStore::closeKrankheitTables() { m_core->closeGroup(Group::Krankheit); }
void ObjectDataStore::closeNottierTables() { m_core->closeGroup(Group::Nottier); }
void ObjectDataStore::closeWaageTables() { m_core->closeGroup(Group::Waage); }
void ObjectDataStore::closeJungWaageTables() { m_core->closeGroup(Group::JungWaage); }
