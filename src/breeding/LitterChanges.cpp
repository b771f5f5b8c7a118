#include "Litter.h"

#include "LitterDeletion.h"
#include "MatingSave.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreBreeding.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "WURF_.h"
#include "WriteCheck.h"
#include "ZUCHTPAAR_.h"
#include "ZuchtInDlg.h"
#include "ZuchtWurfSelectDlg.h"

namespace {
} // namespace

void Litter::delLitter()
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid()) {
        MessageBoxes::information(this, tr("Welchen Wurf?"),
                                  tr("Sie haben keinen Wurf markiert!\nBitte markieren Sie mit der Maus zuerst den "
                                     "Wurf,\nder gelöscht werden soll!"));
        return;
    }
    const QModelIndex top = topLevelIndex(current);
    const QString litterId = top.siblingAtColumn(RealIdColumn).data().toString().simplified();
    const QString label = top.siblingAtColumn(WurfColumn).data().toString();
    const int answer = MessageBoxes::warning(
        this, tr("Löschen"),
        tr("<qt>Sie beabsichtigen einen ganzen Wurf zu löschen!<br>Die Daten des Wurfs <b>%1</b> sind "
           "unwiderruflich verloren!<br><br>Trotzdem löschen?</qt>")
            .arg(label.toHtmlEscaped()),
        {tr("&Ja"), tr("&Nein")});
    if (answer != 0)
        return;

    ObjectDataStore &store = ObjectDataStore::instance();
    LitterDeletion::Entries entries = LitterDeletion::Entries::None;
    if (store.breeding().hasZuchtpaarForWurf(litterId)) {
        const int answer = MessageBoxes::information(this, tr("Verpaarungseintrag?"),
                                                     tr("Soll der zugehörige Verpaarungseintrag gelöscht werden?"),
                                                     {tr("&Ja, löschen"), tr("&Nein, weiter")});
        // Kept entries of the animal may not point at a litter that is gone.
        entries = answer == 0 ? LitterDeletion::Entries::Delete : LitterDeletion::Entries::Unlink;
    }
    const QString neighbour = m_nextCurrent.neighbourOf(*m_view, top);
    // A failed write has been told by the store: nothing is deleted and the tree stays.
    if (!LitterDeletion(store).remove(litterId, entries, store.stock().getCurrentStammtier().id, !m_isFemale))
        return;
    // The litter's rows and the entries it leaves go once the page follows the store.
    m_nextCurrent.aimAt(neighbour);
}

Result<void> Litter::showNewLitter(const QString &litterId)
{
    const QString id = litterId.simplified();
    if (id.isEmpty()) // a litter that could not be stored leaves nothing to show or link
        return {};
    m_openAfterRefresh.insert(id, false); // shown open once the page follows the store
    return linkToMatingEntry(ObjectDataStore::instance().litters().getWurf(id), id);
}

Result<void> Litter::addMatingEntry(const WURF_ &litter, const QString &litterId)
{
    ZUCHTPAAR_ entry;
    entry.male = litter.father;
    entry.female = litter.mother;
    entry.wurf = litterId;
    entry.remark = QStringLiteral("");
    // The entry with its key and remark is one change; the mating list shows it once the page follows the store.
    const Result<QString> made = MatingSave(ObjectDataStore::instance()).save(QString(), entry, QString(), {});
    if (!made)
        return made.error();
    return {};
}

Result<void> Litter::linkToMatingEntry(const WURF_ &litter, const QString &litterId)
{
    const QList<ZUCHTPAAR_> candidates = ObjectDataStore::instance().breeding().getZuchtpaareForWurf(litter);
    if (candidates.isEmpty()) {
        const int answer = MessageBoxes::information(this, tr("Kein Zuchteintrag"),
                                                     tr("Es wurde kein passender Zuchteintrag gefunden,\nsoll ein "
                                                        "entsprechender Zuchteintrag angelegt werden?"),
                                                     {tr("&Automatisch anlegen"), tr("&Manuell anlegen")});
        if (answer != 1)
            return addMatingEntry(litter, litterId);
        ZuchtInDlg dialog(this, QString(), litterId);
        dialog.exec();
        return {};
    }
    if (candidates.size() == 1) {
        const ZUCHTPAAR_ &candidate = candidates.first();
        const int answer = MessageBoxes::information(
            this, tr("Zuchteintrag"),
            tr("Es wurde ein passender Zuchteintrag gefunden:\n\nDeckungsdatum: %1\nBemerkungen: %2\n\nSoll der "
               "Zuchteintrag mit diesem Wurf verknüpft werden?")
                .arg(candidate.matedText, candidate.remark),
            {tr("&Verknüpfen"), tr("&Nein, weiter")});
        if (answer != 0)
            return {};
        // The mating list shows the link once the page follows the store.
        const WriteCheck check;
        ObjectDataStore::instance().breeding().setZuchtpaarWurf(candidate.id, litterId);
        return check.result();
    }
    QStringList ids;
    for (const ZUCHTPAAR_ &candidate : candidates)
        ids.append(candidate.id);
    ZuchtWurfSelectDlg dialog(this, ids, litterId);
    if (dialog.exec() != QDialog::Accepted || dialog.isLinked())
        return {};
    MessageBoxes::information(this, tr("Zuchteintrag"), tr("Der Zuchteintrag wird automatisch angelegt!"));
    return addMatingEntry(litter, litterId);
}
