#include "ErhaltWidget.h"

#include "ABGABE_.h"
#include "AmountValidator.h"
#include "AnimalKey.h"
#include "DateComparison.h"
#include "DateConfirmation.h"
#include "DateEdit.h"
#include "HERKUNFTTIER_.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGE_.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "StoreAddresses.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StoreTransaction.h"
#include "StringTables.h"
#include "TOD_.h"
#include "WAAGE_.h"
#include "WaitCursor.h"
#include "WeighingDay.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QTextEdit>

namespace {
// The origin that stands for the user's own breeding.

QString written(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}
} // namespace

bool ErhaltWidget::saveData(const QString &key)
{
    if (m_young.isEmpty() && !checkPurchase(key))
        return false;
    // The purchase record and the birth weight are one change, within the page's
    // save when there is one: a failed write (told by the store) takes back both.
    StoreTransaction transaction;
    if (m_young.isEmpty())
        savePurchase();
    else
        saveOwn(key);
    return transaction.commit();
}

void ErhaltWidget::saveOwn(const QString &key)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    HERKUNFTTIER_ bought;
    bought.id = store.addresses().getHerkunftIdByName(MyBreeding).trimmed();
    bought.tid = key;
    bought.got = QStringLiteral("");
    bought.euro = QStringLiteral("");
    bought.bem = m_ownRemark->toPlainText();
    store.addresses().modHerkunftTier(bought);

    const JUNGTIER_ young = store.litters().getJungtier(m_young);
    QString youngKey = m_young;
    youngKey.remove(QLatin1Char(' '));
    JUNGWAAGE_ weight = store.husbandry().getJungWaage(JUNGWAAGE_::keyOf(youngKey, young.ex1.trimmed()));
    weight.gramm = written(m_ownWeight->text());
    if (weight.tid.trimmed().isEmpty()) {
        // An empty field is no weighing: nothing is appended for it.
        if (m_ownWeight->text().trimmed().isEmpty())
            return;
        const QString birth = store.stock().getCurrentStammtier().birthText;
        QString birthKey = birth;
        birthKey.remove(QLatin1Char(' '));
        weight.tid = m_young;
        weight.dateText = weighingDay(birth);
        weight.wid = AnimalKey::isYoung(m_young) ? AnimalKey::litterOf(m_young) : QString();
        weight.id = JUNGWAAGE_::keyOf(youngKey, birthKey);
        store.litters().setJungtierEx1(m_young, birthKey);
        store.husbandry().addJungWaage(weight);
    } else {
        store.husbandry().modJungWaage(weight);
    }
}

bool ErhaltWidget::checkDates(const QString &key)
{
    if (!m_got->acceptTyped())
        return false;
    const QString day = m_got->dateText();
    if (day.isEmpty() || ProgramSettings::instance().readInt(SettingId::Datecontrol) == 0)
        return true;
    ObjectDataStore &store = ObjectDataStore::instance();
    DateConfirmation dates(this);
    dates.setAlwaysList(true);
    if (!isDateNotBefore(day, store.stock().getCurrentStammtier().birthText))
        dates.addFinding({}, tr("<li>Das Datum, an dem Sie Ihr Tier erhalten haben, liegt vor dem Geburtsdatum des Tieres</li>"),
                         m_got);
    if (!isDateNotInFuture(day))
        dates.addFutureDate(tr("Das Datum, an dem Sie Ihr Tier erhalten haben, "), m_got);
    const QString handOver = store.sales().getAbgabe(key, true).dateText;
    if (!handOver.trimmed().isEmpty() && !isDateNotBefore(handOver, day))
        dates.addFinding({}, tr("<li>Das Datum, an dem Sie Ihr Tier erhalten haben, liegt nach dem Abgabedatum des Tieres</li>"),
                         m_got);
    const QString death = store.sales().getTod(key).dateText;
    if (!death.trimmed().isEmpty() && !isDateNotBefore(death, day))
        dates.addFinding({}, tr("<li>Das Datum, an dem Sie Ihr Tier erhalten haben, liegt nach dem Todesdatum des Tieres</li>"),
                         m_got);
    if (dates.isEmpty())
        return true;
    if (QGuiApplication::overrideCursor())
        WaitCursor::endLatest();
    return dates.ask() == DateConfirmation::Proceed;
}

bool ErhaltWidget::checkPurchase(const QString &key)
{
    if (!checkDates(key))
        return false;
    if (!AmountValidator::stored(*m_price)) {
        AmountValidator::refuse(m_price, tr("Betrag..."), tr("Der Betrag ist inkorrekt!"));
        return false;
    }
    const QString weight = m_weight->text().trimmed();
    const QString birth = ObjectDataStore::instance().stock().getCurrentStammtier().birthText;
    if (!weight.isEmpty() && m_weightChanged && (birth.isEmpty() || !birth.at(0).isDigit())) {
        MessageBoxes::information(this, tr("Geburtsdatum..."),
                                  tr("Ohne Geburtsdatum kann kein Geburtsgewicht festgelegt werden!"));
        m_filling = true;
        m_weight->clear();
        m_filling = false;
    }
    return true;
}

void ErhaltWidget::savePurchase()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const STAMMTIER_ &animal = store.stock().getCurrentStammtier();
    HERKUNFTTIER_ bought;
    bought.id = animal.herkunft.trimmed();
    bought.tid = animal.id.trimmed();
    bought.got = written(m_got->dateText());
    bought.bem = m_remark->toPlainText();
    bought.euro = written(*AmountValidator::stored(*m_price));
    store.addresses().modHerkunftTier(bought);

    const QString weight = m_weight->text().trimmed();
    if (!weight.isEmpty() && m_weightChanged) {
        WAAGE_ weighing;
        weighing.id = m_weighingId;
        weighing.tid = animal.id.trimmed();
        weighing.dateText = weighingDay(animal.birthText);
        weighing.gramm = m_weight->text();
        weighing.grund = tr("Geburtsgewicht");
        const QString found = store.husbandry().getWaageOfDate(weighing.tid, weighing.dateText).id.trimmed();
        if (m_weighingId.isEmpty() && !found.isEmpty())
            weighing.id = found; // stored by a save before: overwritten, not appended again
        store.husbandry().modWaage(weighing);
        store.whenCommitted([this, weighing] {
            m_weighingId = weighing.id.isEmpty()
                               ? ObjectDataStore::instance().husbandry().getWaageOfDate(weighing.tid, weighing.dateText).id.trimmed()
                               : weighing.id;
        });
    }
    // Written once kept: a later save writes the weighing only when the weight is typed again.
    store.whenCommitted([this] { m_weightChanged = false; });
}
