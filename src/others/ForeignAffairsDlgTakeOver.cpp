// Taking a foreign-bred animal over into the own stock.
#include "ForeignAffairsDlg.h"

#include "AppPaths.h"
#include "COLOR_.h"
#include "ELTERN_.h"
#include "FREMDTIERDATEN_.h"
#include "FREMDTIER_.h"
#include "HERKUNFTTIER_.h"
#include "MessageBoxes.h"
#include "NameDialog.h"
#include "ObjectDataStore.h"
#include "STAMMEXTRA_.h"
#include "STAMMTIER_.h"
#include "TROPHY_.h"
#include "SpecialItemModel.h"
#include "WaitCursor.h"

#include <QTextBrowser>

namespace {
constexpr int PixField = 8; // the stock table's main-picture choice
}

void ForeignAffairsDlg::addToStamm()
{
    if (m_key.isEmpty()) {
        MessageBoxes::information(this, tr("Welches Tier?"), tr("Bitte markieren Sie zuerst ein Tier!"));
        return;
    }
    const int answer = MessageBoxes::question(
        this, tr("Übernehmen..."),
        tr("Sie beabsichtigen das ausgewählte Tier als Stammtier zu übernehmen.\n\nBeachten Sie, daß alle Einträge des "
           "Tiers als Fremdzuchttier in Stammtiereinträge umgewandelt werden!\nDer Datenbankeintrag als FZ-Tier wird "
           "abschließend entfernt.\n\nAlle Beteiligungen als Zuchttier oder Ahne in Stammbäumen verweisen danach auf "
           "den Stammtiereintrag."),
        {tr("&Ok, übernehmen"), tr("&Nein, abbrechen")});
    if (answer != 0)
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString oldKey = m_key;
    const FREMDTIER_ animal = store.getFremdtier(oldKey);
    COLOR_ colour = store.getFremdtierColor(oldKey);
    const FREMDTIERDATEN_ dates = store.getFremdtierDaten(oldKey);

    QString name = animal.name.simplified();
    if (name.isEmpty() || store.hasStammName(name)) {
        WaitCursor::endLatest();
        NameDialog ask(this, name);
        if (ask.exec() == QDialog::Accepted)
            name = ask.name();
        if (name.isEmpty() || store.hasStammName(name)) {
            MessageBoxes::information(this, tr("Namenskonflikt!"),
                                      tr("Sie haben keinen oder einen bereits vorhandenen Namen vergeben!\nAbbruch."));
            return;
        }
    }

    STAMMTIER_ stock;
    stock.name = name;
    stock.birthText = animal.birthText;
    stock.herkunft = animal.clan;
    stock.sex = animal.sex;
    stock.clan = animal.clanName;
    stock.linie = stock.picture = stock.becken = QStringLiteral("");
    stock.status = QStringLiteral("0");
    stock.species = store.getDefaultSpecies();
    stock.code = animal.color;
    colour.id.clear();
    const QString newId = store.addStammtier(stock, colour, false).trimmed();
    if (newId.isEmpty()) {
        MessageBoxes::information(this, tr("Fehler"), tr("Fehler bei der Datenübernahme. Abbruch!"));
        return;
    }

    ELTERN_ parents;
    parents.id = newId;
    parents.mother = animal.mother;
    parents.father = animal.father;
    store.addEltern(parents);
    HERKUNFTTIER_ bought;
    bought.id = animal.clan;
    bought.tid = newId;
    bought.got = bought.euro = bought.bem = QStringLiteral("");
    store.addHerkunftTier(bought);
    STAMMEXTRA_ extra;
    extra.id = newId;
    extra.skin = colour.skin;
    store.modStammExtra(extra);
    // The awards become the stock animal's award text, which its certificates print.
    if (!dates.t3.isEmpty()) {
        TROPHY_ awards;
        awards.tid = ObjectDataStore::awardTextKey(newId);
        awards.komment = dates.t3;
        store.setTrophyKomment(awards);
    }
    // The photo goes with the animal: the first picture of its gallery, chosen as its main picture.
    if (!dates.file.trimmed().isEmpty()) {
        store.addPhoto(newId, AppPaths::instance().picturePath(dates.file.trimmed()), QStringLiteral(""), 0, 0);
        store.setStammField(newId, QStringLiteral("0,0"), PixField);
    }
    // Litters, matings and guest animals' parents follow too, so that no row
    // keeps pointing at the deleted animal.
    store.redirectTierKey(oldKey, newId);
    store.delFremdtier(oldKey);
    store.reloadWeibchenLists();
    store.reloadMaennchenLists();

    const int row = rowOf(oldKey);
    if (row >= 0)
        m_model->removeRow(row);
    m_key.clear();
    loadBasicData(QString());
    MessageBoxes::information(this, tr("Beendet..."), tr("Übernahme erfolgreich beendet."));
}
