/*
 * Checks and writes the arrival section of a stock animal's save. checkData runs before any write:
 * it checks storable text first, then, for a bought animal only, the arrival date against birth,
 * today, hand-over and death, then the price, and it may clear a birth weight that cannot be
 * stored. writeData skips an unchanged loaded animal; otherwise it hands an ArrivalSave record to
 * the store, with untouched fields taken from the loaded arrival record. State changes after a
 * save (snapshot, weighing id, typed-weight flag) wait for the store's commit through
 * whenCommitted.
 */
#include "ErhaltWidget.h"

#include "AmountValidator.h"
#include "ArrivalSave.h"
#include "DateComparison.h"
#include "DateConfirmation.h"
#include "DateEdit.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "StoreAddresses.h"
#include "STAMMTIER_.h"
#include "StorableText.h"
#include "StoreHusbandry.h"
#include "StoreStock.h"
#include "WAAGE_.h"
#include "WaitCursor.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QTextEdit>

bool ErhaltWidget::writeData(const QString &key)
{
    // Only the same trimmed key with no field changed skips the write; a different key is always
    // written.
    if (key.trimmed() == m_loadedKey && !edited())
        return true; // nothing changed: nothing to write
    // The purchase record and the birth weight are one change, within the page's
    // save when there is one: a failed write (told by the store) takes back both.
    ObjectDataStore &store = ObjectDataStore::instance();
    const bool saved = m_young.isEmpty() ? savePurchase(store) : saveOwn(store, key);
    if (saved)
        store.whenCommitted([this, &store, stored = key.trimmed()] { keepAsLoaded(store, stored); });
    return saved;
}

bool ErhaltWidget::saveOwn(ObjectDataStore &store, const QString &key)
{
    ArrivalSave::OwnBreeding own;
    own.animal = key;
    own.young = m_young;
    own.birthText = store.stock().getCurrentStammtier().birthText;
    // An untouched remark is written back as stored, not as the text edit's normalised plain text.
    own.remark = changedSinceLoad(m_ownRemark) ? m_ownRemark->toPlainText() : m_loadedArrival.bem;
    // The own-breeding weight is always the field's current text, typed or loaded.
    own.weight = m_ownWeight->text();
    return ArrivalSave(store).saveOwnBreeding(own).hasValue();
}

bool ErhaltWidget::checkDates(const Dates &dates)
{
    // A typed text that is not a date stops the save here.
    if (!m_got->acceptTyped())
        return false;
    const QString day = m_got->dateText();
    // An empty date or a Datecontrol setting of zero skips every date finding.
    if (day.isEmpty() || ProgramSettings::instance().readInt(SettingId::Datecontrol) == 0)
        return true;
    DateConfirmation confirmation(this);
    confirmation.setAlwaysList(true);
    if (!isDateNotBefore(day, dates.birth))
        confirmation.addFinding({}, tr("<li>Das Datum, an dem Sie Ihr Tier erhalten haben, liegt vor dem Geburtsdatum des Tieres</li>"),
                         m_got);
    if (!isDateNotInFuture(day))
        confirmation.addFutureDate(tr("Das Datum, an dem Sie Ihr Tier erhalten haben, "), m_got);
    // The hand-over and death comparisons run only when those dates are given.
    if (!dates.handOver.trimmed().isEmpty() && !isDateNotBefore(dates.handOver, day))
        confirmation.addFinding({}, tr("<li>Das Datum, an dem Sie Ihr Tier erhalten haben, liegt nach dem Abgabedatum des Tieres</li>"),
                         m_got);
    if (!dates.death.trimmed().isEmpty() && !isDateNotBefore(dates.death, day))
        confirmation.addFinding({}, tr("<li>Das Datum, an dem Sie Ihr Tier erhalten haben, liegt nach dem Todesdatum des Tieres</li>"),
                         m_got);
    if (confirmation.isEmpty())
        return true;
    // A running wait cursor is ended so that the question can be answered.
    if (QGuiApplication::overrideCursor())
        WaitCursor::endLatest();
    // Only Proceed lets the save go on; any other answer stops it.
    return confirmation.ask() == DateConfirmation::Proceed;
}

bool ErhaltWidget::checkData(const Dates &dates)
{
    if (!StorableText::check(this))
        return false;
    // An own-bred animal has no date, price or purchase weight to check.
    if (!m_young.isEmpty())
        return true;
    if (!checkDates(dates))
        return false;
    if (!AmountValidator::stored(*m_price)) {
        AmountValidator::refuse(m_price, tr("Betrag..."), tr("Der Betrag ist inkorrekt!"));
        return false;
    }
    const QString weight = m_weight->text().trimmed();
    const QString &birth = dates.birth;
    // A weight typed by the user without a birth date starting with a digit is cleared after the
    // message with m_filling set, so it no longer counts as typed; the save still goes on, just
    // without it.
    if (!weight.isEmpty() && m_weightChanged && (birth.isEmpty() || !birth.at(0).isDigit())) {
        MessageBoxes::information(this, tr("Geburtsdatum..."),
                                  tr("Ohne Geburtsdatum kann kein Geburtsgewicht festgelegt werden!"));
        m_filling = true;
        m_weight->clear();
        m_filling = false;
    }
    return true;
}

bool ErhaltWidget::savePurchase(ObjectDataStore &store)
{
    const STAMMTIER_ &animal = store.stock().getCurrentStammtier();
    ArrivalSave::Purchase purchase;
    purchase.animal = animal.id;
    purchase.origin = animal.herkunft;
    purchase.birthText = animal.birthText;
    purchase.gotText = changedSinceLoad(m_got) ? m_got->dateText() : m_loadedArrival.got;
    // After checkData the stored amount of a changed price holds a value, so it is dereferenced
    // directly.
    purchase.price = changedSinceLoad(m_price) ? *AmountValidator::stored(*m_price) : m_loadedArrival.euro;
    purchase.remark = changedSinceLoad(m_remark) ? m_remark->toPlainText() : m_loadedArrival.bem;
    // The weight is written only when it was typed since the load; otherwise purchase.weight stays
    // empty.
    if (!m_weight->text().trimmed().isEmpty() && m_weightChanged)
        purchase.weight = m_weight->text();
    purchase.weighingId = m_weighingId;
    const Result<WAAGE_> saved = ArrivalSave(store).savePurchase(purchase);
    if (!saved)
        return false;
    const WAAGE_ &weighing = *saved;
    if (!purchase.weight.isEmpty()) {
        // After the commit the id of the weighing just written is kept, looked up by animal and
        // date when the returned record has none, so a later save finds that weighing.
        store.whenCommitted([this, &store, weighing] {
            m_weighingId = weighing.id.isEmpty()
                               ? store.husbandry().getWaageOfDate(weighing.tid, weighing.dateText).id.trimmed()
                               : weighing.id;
        });
    }
    // Written once kept: a later save writes the weighing only when the weight is typed again.
    store.whenCommitted([this] { m_weightChanged = false; });
    return true;
}
