#include "GoneWidget.h"

#include "ABGABE_.h"
#include "AmountValidator.h"
#include "ADRESSE_.h"
#include "BackTierDlg.h"
#include "DateCheck.h"
#include "DateComparison.h"
#include "DateConfirmation.h"
#include "DateEdit.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "RUECKNAHME_.h"
#include "STAMMTIER_.h"
#include "SexWords.h"
#include "StammField.h"
#include "StatusWindows.h"
#include "StoreAddresses.h"
#include "StoreBreeding.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StoreTransaction.h"
#include "TOD_.h"
#include "WaitCursor.h"
#include "WriteCheck.h"
#include "ZUCHTGRUPPE_.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>

#include <tuple>

namespace {

bool dateControlOn()
{
    return ProgramSettings::instance().readInt(SettingId::Datecontrol) != 0;
}

// A text the store writes as an empty column rather than leaving the old value.
QString goneWritten(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// The questions of a save must not wait under a busy cursor.
DateConfirmation::Outcome askDates(DateConfirmation &dates)
{
    if (dates.isEmpty())
        return DateConfirmation::Proceed;
    if (QGuiApplication::overrideCursor())
        WaitCursor::endLatest();
    return dates.ask();
}
} // namespace

bool GoneWidget::checkHandOver()
{
    if (!m_handOverDate->acceptTyped())
        return false;
    const QString day = m_handOverDate->dateText();
    if (!day.isEmpty() && dateControlOn()) {
        const QString birth = ObjectDataStore::instance().stock().getCurrentStammtier().birthText;
        DateConfirmation dates(this);
        dates.setAlwaysList(true);
        if (!isDateNotBefore(day, birth))
            dates.addFinding({}, tr("<li>Das Abgabedatum liegt vor dem Geburtsdatum des Tieres</li>"), m_handOverDate);
        const QString death = m_deathDate->dateText();
        if (m_deceased->isChecked() && !death.isEmpty() && !isDateNotBefore(death, day))
            dates.addFinding({}, tr("<li>Das Abgabedatum liegt nach dem Todesdatum des Tieres</li>"), m_handOverDate);
        if (askDates(dates) != DateConfirmation::Proceed)
            return false;
    }
    // A price is checked also without a date: it is stored either way.
    if (!AmountValidator::stored(*m_price)) {
        AmountValidator::refuse(m_price, tr("Betrag..."), tr("Der Betrag ist inkorrekt!"));
        return false;
    }
    return true;
}

bool GoneWidget::checkDeath()
{
    const QString day = m_deathDate->dateText();
    if (day.isEmpty())
        return true;
    if (!DateCheck(day).valid) {
        if (QGuiApplication::overrideCursor())
            WaitCursor::endLatest();
        MessageBoxes::warning(this, QStringLiteral("Ouupss..."),
                              tr("Das Todesdatum ist inkorrekt?!\nDas kann für das Datum selbst oder dessen Format "
                                 "gelten.\nEs wird folgendes Format erwartet:\n\nTT.MM.JJJJ\n\nBitte verbessern Sie Ihre "
                                 "Eingabe!"));
        m_deathDate->setFocus();
        return false;
    }
    if (!dateControlOn())
        return true;
    const QString birth = ObjectDataStore::instance().stock().getCurrentStammtier().birthText;
    DateConfirmation dates(this);
    dates.setAlwaysList(true);
    if (!isDateNotBefore(day, birth))
        dates.addFinding({}, tr("<li>Das Todesdatum liegt vor dem Geburtsdatum des Tieres</li>"), m_deathDate);
    if (!isDateNotInFuture(day))
        dates.addFutureDate(tr("Das Todesdatum"), m_deathDate);
    const QString handOver = m_handOverDate->dateText();
    if (m_handedOver->isChecked() && !handOver.isEmpty() && !isDateNotBefore(day, handOver))
        dates.addFinding({}, tr("<li>Das Abgabedatum liegt nach dem Todesdatum des Tieres</li>"), m_deathDate);
    return askDates(dates) == DateConfirmation::Proceed;
}

// The buyer picked from the list by its ID, else the one of the typed
// designation, else a new one of that designation; none for an empty field.
QString GoneWidget::chosenBuyerId()
{
    const QString text = m_buyer->currentText();
    if (text.trimmed().isEmpty())
        return QString();
    int index = m_buyer->currentIndex();
    if (index < 0 || m_buyer->itemText(index) != text)
        index = m_buyer->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0 && !m_buyer->itemData(index).toString().isEmpty())
        return m_buyer->itemData(index).toString();
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString known = store.addresses().getAbnehmerIdByName(text);
    if (!known.isNull())
        return known.trimmed();
    ADRESSE_ buyer;
    buyer.bez = text;
    const QString id = store.addresses().addAbnehmer(buyer, true).trimmed();
    updateAbnehmerList();
    const int added = m_buyer->findData(id);
    if (added >= 0) {
        m_loading = true;
        m_buyer->setCurrentIndex(added);
        m_loading = false;
    }
    return id;
}

bool GoneWidget::writeHandOver(const QString &key, const QString &young)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const WriteCheck check(store);
    ABGABE_ handOver;
    handOver.id = key;
    handOver.buyer = chosenBuyerId();
    if (!check.ok())
        return false;
    handOver.dateText = goneWritten(m_handOverDate->dateText());
    handOver.price = goneWritten(AmountValidator::stored(*m_price).value_or(m_price->text()));
    if (m_hasHandOver) {
        const ABGABE_ stored = store.sales().getAbgabe(key, true);
        if (handOver.buyer.isEmpty() && !stored.buyer.trimmed().isEmpty()) {
            // The store keeps a buyer that is not replaced: the row is goneWritten anew, its remark kept.
            handOver.remark = stored.remark;
            store.sales().delAbgabe(key);
            if (!check.ok())
                return false;
            store.sales().addAbgabe(handOver);
        } else {
            store.sales().modAbgabe(key, handOver, false);
        }
    } else {
        store.sales().addAbgabe(handOver);
    }
    if (!check.ok())
        return false;
    if (!young.isEmpty())
        store.litters().setJungtierAbgabe(young, handOver);
    return check.ok();
}

bool GoneWidget::writeDeath(const QString &key, const QString &young, unsigned &status)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const WriteCheck check(store);
    TOD_ death;
    death.id = key;
    death.dateText = goneWritten(m_deathDate->dateText());
    death.cause = goneWritten(m_cause->text());
    // The row is looked for, not taken from the load: a save before may have added it.
    if (store.sales().getTod(key).id.trimmed().isEmpty())
        store.sales().addTod(death);
    else
        store.sales().modTod(key, death);
    if (!check.ok())
        return false;
    if (!young.isEmpty())
        store.litters().setJungtierTod(young, death);
    if (!check.ok())
        return false;
    status = status == 2 ? 4 : 3;
    return true;
}

bool GoneWidget::deleteRowsAndReloadLists()
{
    if (m_lastStatus <= 1)
        return true;
    ObjectDataStore &store = ObjectDataStore::instance();
    const WriteCheck check(store);
    const QString key = currentKey();
    store.sales().delAbgabe(key);
    if (!check.ok())
        return false;
    store.sales().delTod(key);
    if (!check.ok())
        return false;
    if (store.stock().getCurrentStammtier().sex.contains(tr("weiblich")))
        store.stock().reloadWeibchenLists();
    else
        store.stock().reloadMaennchenLists();
    return true;
}

bool GoneWidget::saveData(const QString &key)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const STAMMTIER_ &current = store.stock().getCurrentStammtier();
    const bool isCurrent = current.id.trimmed() == key.trimmed();
    const unsigned oldStatus = (isCurrent ? current.status : store.stock().getStammField(key, StammField::Status)).trimmed().toUInt();

    const bool breeding = m_breeding->isEnabled() && m_breeding->isChecked();
    const bool forSale = m_forSale->isEnabled() && m_forSale->isChecked();
    // Every check comes before the first write: a refused save has goneWritten nothing.
    if (!breeding && !forSale) {
        if (m_handedOver->isChecked() && !checkHandOver())
            return false;
        if (m_deceased->isChecked() && !checkDeath())
            return false;
    }

    // The whole change of state is one store transaction: a failed write (told
    // by the store) leaves every table as it was, and the panel keeps what it
    // knew of the stored state.
    const auto known = std::tuple(m_lastStatus, m_hasHandOver, m_hasDeath, m_loadedBuyer);
    bool standard = false;
    StoreTransaction transaction(store);
    if (writeState(key, oldStatus, breeding, forSale, standard) && transaction.commit()) {
        if (standard)
            clearHandOverAndDeath();
        return true;
    }
    std::tie(m_lastStatus, m_hasHandOver, m_hasDeath, m_loadedBuyer) = known;
    return false;
}

bool GoneWidget::writeState(const QString &key, unsigned oldStatus, bool breeding, bool forSale, bool &standard)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const bool isCurrent = store.stock().getCurrentStammtier().id.trimmed() == key.trimmed();
    const WriteCheck check(store);
    if (!m_breeding->isChecked() && !m_deceased->isChecked() && !m_handedOver->isChecked() && !m_forSale->isChecked()) {
        store.stock().setCurrentStammField(QStringLiteral("0"), StammField::Status);
        if (!check.ok())
            return false;
        store.stock().setCurrentStammField(QString::number(m_subStatus->currentIndex()), StammField::SubStatus);
        if (!check.ok())
            return false;
    }
    if (breeding) {
        if (!deleteRowsAndReloadLists())
            return false;
        const int index = m_group->currentIndex();
        const QString group = index >= 0 ? m_group->itemData(index).toString() : QString();
        if (!group.isEmpty())
            store.stock().setStammLinie(currentKey(), group);
        if (!check.ok())
            return false;
        store.stock().setCurrentStammField(QStringLiteral("1"), StammField::Status);
        if (!check.ok())
            return false;
        m_lastStatus = 1;
        m_hasHandOver = m_hasDeath = false;
        return true;
    }
    if (forSale) {
        if (!deleteRowsAndReloadLists())
            return false;
        store.stock().setCurrentStammField(QStringLiteral("5"), StammField::Status);
        if (!check.ok())
            return false;
        m_lastStatus = 5;
        m_hasHandOver = m_hasDeath = false;
        return true;
    }

    const QString young = store.stock().getStammField(key, StammField::Wid).trimmed();
    unsigned status = 0;
    if (m_handedOver->isChecked()) {
        status = 2;
        if (!writeHandOver(key, young))
            return false;
    }
    if (m_deceased->isChecked() && !writeDeath(key, young, status))
        return false;

    if (status != 0) {
        // A row the animal no longer has a state for would still count in the year lists.
        if (status == 2 && (oldStatus == 3 || oldStatus == 4 || m_hasDeath))
            store.sales().delTod(key);
        if (status == 3 && (oldStatus == 2 || oldStatus == 4 || m_hasHandOver))
            store.sales().delAbgabe(key);
        if (!check.ok())
            return false;
        if (isCurrent)
            store.stock().setCurrentStammField(QString(), StammField::Becken);
        else
            store.stock().setStammField(key, QString(), StammField::Becken);
        if (!check.ok())
            return false;
        if (status != oldStatus) {
            if (isCurrent)
                store.stock().setCurrentStammField(QString::number(status), StammField::Status);
            else
                store.stock().setStammField(key, QString::number(status), StammField::Status);
            if (!check.ok())
                return false;
        }
        m_lastStatus = status;
        m_hasHandOver = status == 2 || status == 4;
        m_hasDeath = status == 3 || status == 4;
        m_loadedBuyer = m_buyer->currentText();
        return true;
    }
    standard = true;
    return returnToStandard(oldStatus);
}

bool GoneWidget::returnToStandard(unsigned oldStatus)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const WriteCheck check(store);
    const QString key = currentKey();
    if (oldStatus == 2 || oldStatus == 4)
        store.sales().delAbgabe(key);
    if (!check.ok())
        return false;
    bool deathKept = false;
    if (oldStatus == 3 || oldStatus == 4)
        deathKept = !store.sales().delTod(key);
    if (!check.ok())
        return false; // told by the store
    if (deathKept)
        MessageBoxes::information(this, tr("Fehler"), tr("Datensatz konnte nicht gelöscht werden!"));
    if (store.stock().getCurrentStammtier().status.trimmed().toUInt() > 1)
        store.stock().setCurrentStammField(QStringLiteral("0"), StammField::Status);
    if (!check.ok())
        return false;
    m_lastStatus = 0;
    m_hasHandOver = m_hasDeath = false;
    m_loadedBuyer.clear();
    return true;
}

// Once the return to a standard animal is stored.
void GoneWidget::clearHandOverAndDeath()
{
    enableHandOver(false);
    enableDeath(false);
    m_handOverDate->clearDate();
    m_deathDate->clearDate();
    m_loading = true;
    m_buyer->setEditText(QString());
    m_loading = false;
    m_cause->clear();
}

void GoneWidget::backSelect()
{
    const unsigned status = ObjectDataStore::instance().stock().getCurrentStammtier().status.trimmed().toUInt();
    if (m_deceased->isChecked() || status == 3 || status == 4)
        return; // see offerTakeBack
    const QString key = currentKey();
    BackTierDlg dialog(this, key);
    if (dialog.exec() != QDialog::Accepted || !dialog.isTakenBack())
        return;
    {
        const WaitCursor wait;
        ObjectDataStore &store = ObjectDataStore::instance();
        // The take-back row, the hand-over it undoes and the animal's status
        // are one change: a failed write (told by the store) leaves them as they were.
        StoreTransaction transaction(store);
        store.sales().addRuecknahme(dialog.ruecknahme());
        store.sales().delAbgabe(key);
        store.stock().setCurrentStammField(QStringLiteral("0"), StammField::Status);
        if (!transaction.commit())
            return;
    }
    emit takenBack();
}

void GoneWidget::newAbnehmer()
{
    const QString designation = StatusWindows::newBuyer.open(this);
    if (designation.isEmpty())
        return;
    m_loading = true;
    fillBuyers();
    m_buyer->setEditText(designation);
    m_loading = false;
}

void GoneWidget::doZuchtgruppe()
{
    const QString typed = StatusWindows::newBreedingGroup.open(this);
    if (typed.isEmpty())
        return;
    const ZUCHTGRUPPE_ group = ObjectDataStore::instance().breeding().getZuchtgruppeByName(typed);
    m_group->insertItem(0, group.bez, group.id.trimmed());
    m_group->setCurrentIndex(0);
    changedTxt(QString());
}
