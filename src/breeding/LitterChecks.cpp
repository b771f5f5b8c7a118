/*
 * Asks the confirmations the litter dialog needs before it stores or applies data: dates against
 * the birth dates of the young, the current animal and the partner, a price through
 * AmountValidator, and a young's gene codes through YoungGenetics. The date findings of one check
 * are gathered into one DateConfirmation, so the user answers once per check. Each public check
 * returns true only when the user may go on. The date checks are skipped entirely when the
 * Datecontrol setting reads "0". The partner's birth date is looked up from the dialog's partner
 * text by stock name.
 */
#include "LitterChecks.h"

#include "AmountValidator.h"
#include "AnimalKey.h"
#include "COLORDATA_.h"
#include "DateArithmetic.h"
#include "DateComparison.h"
#include "DateConfirmation.h"
#include "DateEdit.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "StammField.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "YoungGenetics.h"

LitterChecks::LitterChecks(QWidget *dialog, DateEdit *litterDate, const QString &partnerText)
    : m_dialog(dialog)
    , m_date(litterDate)
    , m_partnerText(partnerText)
{
}

bool LitterChecks::dateControl()
{
    // Only the exact text "0" turns the date checks off; any other value keeps them on.
    return ProgramSettings::instance().readString(SettingId::Datecontrol) != QLatin1String("0");
}

QString LitterChecks::partnerBirth() const
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString stock = store.stockNames().getStammIdByName(m_partnerText);
    // A partner name not found among the stock names yields an empty text, which the callers test
    // with isValidDateText before comparing.
    return stock.isEmpty() ? QString() : store.stock().getStammField(stock, StammField::Birth).simplified();
}

bool LitterChecks::litterDate() const
{
    if (!dateControl())
        return true;
    const QString day = m_date->dateText();
    DateConfirmation confirmation(m_dialog);
    // The current animal is compared under the mother's words, the partner under the father's.
    auto compare = [&](const QString &birth, const QString &older, const QString &early) {
        switch (checkDateSpan(day, birth, 35)) {
        case 0: confirmation.addFinding(older, QString(), m_date); return true;
        case 1: confirmation.addFinding(early, QString(), m_date); return true;
        default: return false;
        }
    };
    const QString ownBirth = ObjectDataStore::instance().stock().getCurrentStammtier().birthText.simplified();
    const QString partner = partnerBirth();
    // A future date is the only finding then. Otherwise the current animal's birth is compared
    // first, and the partner's only when the current animal's birth is no valid date or gave no
    // finding, so at most one parent finding is added.
    if (!isDateNotInFuture(day)) {
        confirmation.addFutureDate(tr("Das Geburtsdatum"), m_date);
    } else if (isValidDateText(ownBirth) &&
               compare(ownBirth, tr("<qt>Das Tier ist älter als seine Mutter. Wollen Sie den Eintrag ändern?</qt>"),
                       tr("<qt>War zu diesem Zeitpunkt das Muttertier schon fortpflanzungsfähig?<br> Wollen Sie den "
                          "Eintrag ändern?</qt>"))) {
    } else if (isValidDateText(partner)) {
        compare(partner, tr("<qt>Das Tier ist älter als sein Vater. Wollen Sie den Eintrag ändern?</qt>"),
                tr("<qt>War zu diesem Zeitpunkt der Vater schon zeugungsfähig?<br> Wollen Sie den Eintrag "
                   "ändern?</qt>"));
    }
    // The user's answer to the gathered findings decides; only Proceed lets the dialog go on.
    return confirmation.ask() == DateConfirmation::Proceed;
}

bool LitterChecks::youngDate(DateEdit *field, const QString &description, const QStringList &questions) const
{
    // A null field or an empty date passes without any question, as does a disabled date control.
    const QString day = field ? field->dateText() : QString();
    if (day.isEmpty() || !dateControl())
        return true;
    DateConfirmation confirmation(m_dialog);
    if (!isDateNotInFuture(day)) {
        confirmation.addFutureDate(description, field);
    } else {
        // The order must match the questions: the young's birth (the litter date), the current
        // animal's, then the partner's; questions needs at least three entries.
        const QStringList births{m_date->dateText(),
                                 ObjectDataStore::instance().stock().getCurrentStammtier().birthText.simplified(),
                                 partnerBirth()};
        for (int at = 0; at < births.size(); ++at) {
            // Only the first birth date that the day falls before gives a finding; birth texts
            // that are no valid dates are skipped.
            if (isValidDateText(births[at]) && !isDateNotBefore(day, births[at])) {
                confirmation.addFinding(questions[at], QString(), field);
                break;
            }
        }
    }
    return confirmation.ask() == DateConfirmation::Proceed;
}

bool LitterChecks::youngInput(QLineEdit *price, DateEdit *handOver, DateEdit *death) const
{
    // The price is checked first; a refused amount stops before any date question is asked.
    if (price && !AmountValidator::stored(*price)) {
        AmountValidator::refuse(price, tr("Betrag..."), tr("Der Betrag des Abgabepreises ist inkorrekt!"));
        return false;
    }
    // The handover date is checked before the day of death, so stopping at the handover asks
    // nothing about the death date.
    if (!youngDate(handOver, tr("Das Abgabedatum"),
                   {tr("<qt>Der Abgabetermin liegt vor dem Geburtstermin des Jungtiers. Wollen Sie den Eintrag "
                       "ändern?</qt>"),
                    tr("<qt>Der Abgabetermin liegt vor dem Geburtstag der Mutter. Wollen Sie den Eintrag "
                       "ändern?</qt>"),
                    tr("<qt>Der Abgabetermin liegt vor dem Geburtstag des Vaters. Wollen Sie den Eintrag "
                       "ändern?</qt>")}))
        return false;
    return youngDate(
        death, tr("Der Todestag"),
        {tr("<qt>Der Todestag liegt vor dem Geburtstermin des Jungtiers. Wollen Sie den Eintrag ändern?</qt>"),
         tr("<qt>Der Todestag liegt vor dem Geburtstermin der Mutter. Wollen Sie den Eintrag ändern?</qt>"),
         tr("<qt>Der Todestag liegt vor dem Geburtstermin ds Vaters. Wollen Sie den Eintrag ändern?</qt>")});
}

bool LitterChecks::noPartner() const
{
    // Only the first button, going on anyway, returns true; every other answer stops.
    return MessageBoxes::question(m_dialog, tr("Kein Zuchtpartner!"),
                                  tr("Sie haben keinen Zuchtpartner festgelegt, daher erfolgt keine Überprüfung "
                                     "der Gencodes!\n\nStellen Sie bitte sicher, daß die Gencodes beider "
                                     "Elterntiere und des Jungen vollständig sind."),
                                  {tr("&Trotzdem übernehmen"), tr("&Abbrechen")})
           == 0;
}

bool LitterChecks::youngGenes(const QString &partner, COLORDATA_ &colour, bool checkWanted,
                              bool &currentAnimalChanged) const
{
    if (partner.isEmpty())
        return noPartner();
    const QStringList buttons{tr("&Trotzdem übernehmen"), tr("&Abbrechen")};
    // Stays -2 when no question was asked. A foreign partner or a young with an empty race code
    // skips the gene check: the user's answer alone decides, and checkWanted is not consulted.
    int answer = -2; // no question asked
    if (AnimalKey::isForeign(partner)) {
        answer = MessageBoxes::question(m_dialog, tr("Zuchtpartner!"),
                                        tr("Sie haben ein Fremdzuchttier als Zuchtpartner festgelegt, daher erfolgt "
                                           "keine Überprüfung der Gencodes!"),
                                        buttons);
    } else if (colour.rcode.simplified().isEmpty()) {
        answer = MessageBoxes::question(m_dialog, tr("Unvollständig..."),
                                        tr("Die Rasse/Farbdaten des Jungtiers sind unvollständig, daher erfolgt keine "
                                           "Überprüfung der Gencodes!\n\nStellen Sie bitte sicher, daß die Gencodes "
                                           "beider Elterntiere und des Jungen vollständig sind."),
                                        buttons);
    }
    if (answer != -2)
        return answer == 0;
    // Without a wanted check, a stock partner with complete race data passes unasked.
    if (!checkWanted)
        return true;
    // The check works on a copy, so colour is overwritten only when the check passes and reports
    // the young changed.
    COLORDATA_ young = colour;
    const YoungGenetics::Check result = YoungGenetics::checkGenes(
        m_dialog, ObjectDataStore::instance().stock().getCurrentStammtier().id.simplified(), partner, young);
    // Set to true even when the check then fails, and never cleared here, so the caller must start
    // it false.
    if (result.currentColourWritten)
        currentAnimalChanged = true;
    if (!result.passed)
        return false;
    if (result.youngChanged)
        colour = young;
    return true;
}
