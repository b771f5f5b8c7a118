/*
 * Renders one partner's block for the pair windows by filling the ten markers of an HTML template
 * from the data store, and hands back the animal's colour through an out parameter. html reads a
 * stock or foreign-bred animal and its breeder; youngHtml reads one of the user's young, its
 * litter and the user's own breeding as breeder. Each text taken from the store is HTML-escaped
 * before insertion, while the age text and the placeholders stay as markup.
 */
#include "PartnerPanel.h"

#include "AnimalKey.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "DateArithmetic.h"
#include "FREMDTIER_.h"
#include "HERKUNFT_.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "StoreAddresses.h"
#include "StoreAnimals.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "StringTables.h"
#include "TemplateText.h"
#include "WURF_.h"

#include <QDate>

namespace {
// An invalid date gives an empty string rather than a formatted one.
QString dayString(const QDate &date) { return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

QString monthsText(const QDate &from)
{
    // The month count is taken from the formatted date; an invalid date, or a negative result from
    // monthsSince, shows "? Monate".
    const int months = from.isValid() ? monthsSince(dayString(from), true) : -1;
    return months < 0 ? PartnerPanel::tr("? Monate") : QString::number(months) + PartnerPanel::tr(" Monate");
}

QString escaped(const QString &text) { return text.toHtmlEscaped(); }
} // namespace

QString PartnerPanel::html(const QString &htmlTemplate, const QString &key, COLOR_ &colour)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const FREMDTIER_ animal = store.foreign().getTierAsFremdtier(key);
    // The caller's colour is overwritten even though this function only reads it to fill the
    // breed/colour and gene-code markers.
    colour = store.animals().getTierColor(key);
    const HERKUNFT_ origin = store.addresses().getHerkunft(animal.clan);
    // A dead animal shows a red "tot" in place of its age; the age otherwise counts from the
    // parsed birth date, while the birth marker shows the stored birth text.
    const QString age = store.foreign().isTierTot(key) ? tr("<font color=#BF0000>tot</font>") : monthsText(animal.birth);
    // An empty birth text shows "---".
    const QString birth = animal.birthText.isEmpty() ? QStringLiteral("---") : escaped(animal.birthText);
    return fillTemplate(htmlTemplate, {escaped(key), escaped(animal.name), escaped(origin.clan), age, birth,
                                       escaped(colour.namesText), escaped(colour.codesText), escaped(origin.id),
                                       escaped(origin.displayName), escaped(animal.sex)});
}

QString PartnerPanel::youngHtml(const QString &htmlTemplate, const QString &youngKey, COLOR_ &colour)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The young's litter is found from its own key, and its date serves as the young's birth date.
    const WURF_ litter = store.litters().getWurf(AnimalKey::litterOf(youngKey));
    const JUNGTIER_ young = store.litters().getJungtier(youngKey);
    // The young's breeder fields come from the user's own breeding, found by name, not from the
    // young's record.
    const HERKUNFT_ mine = store.addresses().getHerkunftByName(MyBreeding);
    colour = store.litters().getJungtierColor(youngKey).toColor();
    // An unparsable litter date leaves an invalid date, which gives "? Monate" as the age.
    const QDate born = parseDate(litter.dateText);
    return fillTemplate(htmlTemplate,
                        {escaped(youngKey), young.name.isEmpty() ? tr("Jungtier unbenannt") : escaped(young.name),
                         escaped(mine.clan), monthsText(born),
                         litter.dateText.isEmpty() ? QStringLiteral("---") : escaped(litter.dateText),
                         escaped(colour.namesText), escaped(colour.codesText), escaped(mine.id),
                         escaped(mine.displayName), escaped(young.sex)});
}
