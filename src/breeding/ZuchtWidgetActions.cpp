/*
 * Holds the action slots of the mating list. Each slot reads the current row's hidden ids through
 * currentText, shows an information box when no suitable row is marked, and otherwise opens a
 * dialog or card or emits a signal. New, edited and deleted entries change only the store; the
 * model is refilled later by reloadZuchtpaare, so no slot here touches the rows. statisticsText
 * turns the rows that have litters into tab-separated chart text, and popTheStatistics checks
 * there is enough data before drawing it.
 */
#include "ZuchtWidget.h"

#include "AnimalKey.h"
#include "Clock.h"
#include "DeckDateDlg.h"
#include "MatingDeletion.h"
#include "MessageBoxes.h"
#include "OldieDataField.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "ShowChart.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreStock.h"
#include "TemplateText.h"
#include "WurfDataField.h"
#include "ZuchtInDlg.h"

#include <algorithm>

namespace {

// The number a size text begins with: "12 (6,6,0)" is 12; "0" when it begins with none.
QString leadingNumber(const QString &text)
{
    // Example: "  12 (6,6,0)" is trimmed, then two digits are counted, giving "12"; "abc" and ""
    // both give "0".
    const QString trimmed = text.trimmed();
    qsizetype digits = 0;
    while (digits < trimmed.size() && trimmed[digits].isDigit())
        ++digits;
    return digits == 0 ? QStringLiteral("0") : trimmed.left(digits);
}
} // namespace

void ZuchtWidget::newZuchtpaar()
{
    // Two empty ids open the dialog for a new entry.
    ZuchtInDlg dialog(this, QString(), QString());
    dialog.exec(); // the list shows the entry once the page follows the store
}

void ZuchtWidget::modZuchtpaar()
{
    const QString entryId = currentText(IdColumn);
    if (entryId.isEmpty()) {
        MessageBoxes::information(this, tr("Keine Auswahl"),
                                  tr("Sie müssen den Zuchtpaareintrag, dessen Daten bearbeitet werden sollen, zuerst "
                                     "markieren!"));
        return;
    }
    // The litter id goes with the entry id so the dialog can open the linked litter.
    ZuchtInDlg dialog(this, entryId, currentText(LitterIdColumn));
    dialog.exec(); // the row shows the change once the page follows the store
}

void ZuchtWidget::delZuchtpaar()
{
    const QString entryId = currentText(IdColumn);
    if (entryId.isEmpty()) {
        MessageBoxes::information(this, tr("Keine Auswahl"),
                                  tr("Sie müssen den Zuchtpaareintrag, der gelöscht werden soll, zuerst markieren!"));
        return;
    }
    // Only the first button, with index 0, deletes; any other answer leaves the entry alone.
    const int answer = MessageBoxes::question(
        this, tr("Löschen..."),
        tr("Sie beabsichtigen den markierten Zuchtpaareintrag zu löschen!\nBeachten Sie bitte, daß Deckungstermin und "
           "Bemerkungen\nunwiderruflich verloren gehen.\nSofern es sich um einen lokalen Wurf handelt, so bleiben\n"
           "diese Wurfdaten unangetastet!"),
        {tr("&Löschen"), tr("&Abbrechen")});
    if (answer != 0)
        return;
    // A failed write has been told by the store: nothing is deleted and the row stays.
    const QString neighbour = m_nextCurrent.neighbourOfCurrent(*m_view);
    // The neighbour is taken before removal, while the row still exists, and is aimed at only when
    // the store reports success.
    if (MatingDeletion(ObjectDataStore::instance()).remove(entryId, currentText(LitterIdColumn)))
        m_nextCurrent.aimAt(neighbour); // its row goes once the page follows the store
}

void ZuchtWidget::goToWurf()
{
    const QString litterId = currentText(LitterIdColumn);
    if (litterId.isEmpty()) {
        MessageBoxes::information(this, tr("Zu welchem Wurf?"),
                                  tr("Sie haben keinen Eintrag markiert, der mit einem Wurf verknüpft ist!"));
        return;
    }
    // A litter id beginning with 'F' opens a WurfDataField card at the menu point. Any other id is
    // emitted with show set to true.
    if (litterId.startsWith(QLatin1Char('F'))) {
        auto *field = new WurfDataField(this, litterId);
        field->move(m_menuPoint);
        field->show();
        return;
    }
    emit setCurrentWurfEintrag(litterId, true);
}

void ZuchtWidget::openPartner(bool withLitter)
{
    const QString key = currentText(PartnerIdColumn);
    if (key.isEmpty()) {
        MessageBoxes::information(this, tr("Zu welchem Zuchtpartner?"),
                                  tr("Sie haben keinen Eintrag markiert, der mit einem Zuchtpartner verknüpft ist!"));
        return;
    }
    // A foreign partner opens a card at the menu point that deletes itself when closed. A stock
    // partner is emitted, with the litter id only for the "inkl. Wurf" variant.
    if (AnimalKey::isForeign(key)) {
        auto *card = new OldieDataField(this, key, false);
        card->setAttribute(Qt::WA_DeleteOnClose);
        card->move(m_menuPoint);
        card->show();
        return;
    }
    emit enterExLover(key, withLitter ? currentText(LitterIdColumn) : QString());
}

void ZuchtWidget::goToPartner() { openPartner(false); }
void ZuchtWidget::goToPartnerPlus() { openPartner(true); }

void ZuchtWidget::calcTermine()
{
    if (currentText(IdColumn).isEmpty()) {
        MessageBoxes::information(this, tr("Termine?"),
                                  tr("Sie haben keinen Eintrag markiert, für den Termine berechnet werden könnten!"));
        return;
    }
    // The mated date is preferred; the together date is used only when mated is empty. With both
    // empty, the free calculation from today opens instead.
    const QString mated = currentText(MatedColumn);
    const QString together = currentText(TogetherColumn);
    if (mated.isEmpty() && together.isEmpty()) {
        MessageBoxes::information(this, tr("Daten?"),
                                  tr("Für diesen Eintrag sind weder für das Zusammensetzen noch für das Decken Daten "
                                     "festegelegt!\n\nEs wird die unabhängige Terminberechnung mit dem aktuellen "
                                     "Datum geöffnet."));
        calcFreeTermine();
        return;
    }
    DeckDateDlg dialog(this, false, mated.isEmpty() ? together : mated);
    dialog.exec();
}

void ZuchtWidget::calcFreeTermine()
{
    // The dialog takes the start date as text in day.month.year form.
    DeckDateDlg dialog(this, false, Clock::today().toString(QStringLiteral("dd.MM.yyyy")));
    dialog.exec();
}

QString ZuchtWidget::statisticsText() const
{
    const STAMMTIER_ &animal = ObjectDataStore::instance().stock().getCurrentStammtier();
    const QDate today = Clock::today();
    const QString expected = QString::number(ProgramSettings::instance().readInt(SettingId::ModGeb));
    QString lines;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        // Only entries with a litter say anything about gestation and litter size.
        if (m_model->item(row, LitterIdColumn)->text().simplified().isEmpty())
            continue;
        QString gestation = m_model->item(row, GestationColumn)->text();
        // A gestation text containing '-' is charted as 0.
        if (gestation.contains(QLatin1Char('-')))
            gestation = QStringLiteral("0");
        // The litter date is read from LitterDateRole on the litter item, not parsed from the
        // shown text.
        const QDate litterDate = m_model->item(row, WurfColumn)->data(LitterDateRole).toDate();
        int age = 0;
        // The age is the difference in whole calendar months and is 0 when either date is invalid.
        // Example: birth in month 11 of year Y and litter in month 2 of Y+1 give (Y+1)*12+2 −
        // (Y*12+11) = 3. A litter before the birth month is clamped to 0.
        if (animal.birth.isValid() && litterDate.isValid())
            age = std::max(0, (litterDate.year() * 12 + litterDate.month()) -
                                  (animal.birth.year() * 12 + animal.birth.month()));
        // One tab-separated line per litter: age in months, configured gestation, actual
        // gestation, and the leading number of the litter size.
        lines += fillTemplate(tr("%1\t%2\t%3\t%4\n"),
                              {QString::number(age), expected, gestation,
                               leadingNumber(m_model->item(row, SizeColumn)->text())});
    }
    // Empty when no row has a litter id, which popTheStatistics reports as too little data.
    if (lines.isEmpty())
        return QString();
    // The header lines (title, subtitle with the animal's name, footer with today's date, column
    // names) come before the data lines.
    return fillTemplate(tr("Title: Übersicht Tragzeit (Theorie/Praxis) - Wurfstärke\nSubTitle: von %1\nFooter: "
                           "Datum: %2.%3.%4\nAlter in Monaten/Einheit\tBerechnete Tragzeit\tTragzeit\tWurfstärke\n"),
                        {animal.name, QString::number(today.day()), QString::number(today.month()),
                         QString::number(today.year())}) +
           lines;
}

void ZuchtWidget::popTheStatistics()
{
    // With fewer than two rows nothing is drawn, even if one row has a litter.
    if (m_model->rowCount() < 2) {
        MessageBoxes::information(this, tr("Ohhh..."), tr("Nichts zum Ausgeben!"));
        return;
    }
    const QString text = statisticsText();
    if (text.isEmpty()) {
        MessageBoxes::information(this, tr("Zu wenig Daten..."),
                                  tr("Für die Ausgabe von \"Übersicht Tragzeit-Wurfstärke\" liegen\nkeine geeigneten "
                                     "oder zu wenig Daten vor!"));
        return;
    }
    showChart(text);
}
