/*
 * Tests the vet directory widget, the vet edit dialog and the vet choice inside the illness
 * dialog, all against the fixture's store and its dbf files. The fixture queues button answers in
 * m_answers and records each message shown in m_shown. withDialog runs its first lambda on the
 * ArztDlg that its second lambda opens. These tests cover deleting a vet while records still point
 * to it, unique short names, HTML escaping on the vet card, and which card links are passed to
 * DesktopUrls.
 */
#include "HealthFixture.h"
#include "StoreAddresses.h"
#include "StoreHusbandry.h"

#include "ADRESSE_.h"
#include "ArztDlg.h"
#include "ArztWidget.h"
#include "Clock.h"
#include "DesktopUrls.h"
#include "IllnessWidget.h"
#include "KRANKHEIT_.h"
#include "KrankDlg.h"
#include "MEDIKATION_.h"
#include "SpecialItemModel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTextBrowser>

namespace {

using ArztWidgetTest = HealthTest;

// Builds an illness record for an animal that points to a vet through azid, with a fixed date and
// remark.
KRANKHEIT_ illness(const QString &id, const QString &animal, const QString &vet)
{
    KRANKHEIT_ record;
    record.id = id;
    record.tid = animal;
    record.dateText = "03.03.2008";
    record.bem = "Husten";
    record.azid = vet;
    return record;
}

// Pulls every href value out of the card's HTML in document order.
QStringList hrefsOf(const QTextBrowser *card)
{
    QStringList hrefs;
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
    for (const QRegularExpressionMatch &m : href.globalMatch(card->toHtml()))
        hrefs.append(m.captured(1));
    return hrefs;
}

} // namespace

TEST_F(ArztWidgetTest, DeletingAVetKeepsItsIllnessRecordsWithNoVet)
{
    const QString bell = addVet("Dr. Bell");
    const QString kern = addVet("Dr. Kern");
    store().husbandry().addKrankheit(illness("k1", m_bella, bell));
    store().husbandry().addKrankheit(illness("k2", m_bella, kern));
    MEDIKATION_ treatment;
    treatment.kid = "k1";
    treatment.tid = m_bella;
    treatment.dauer = 5;
    store().husbandry().addMedikation(treatment);

    ArztWidget directory;
    ASSERT_EQ(directory.vetList()->currentText(), "Dr. Bell");
    // Answer 1, "&Nein", declines the first deletion. The second delClicked has no queued answer
    // and goes ahead.
    m_answers = {1};
    directory.delClicked();
    EXPECT_EQ(directory.vetList()->count(), 2) << "\"&Nein\" keeps the vet";
    directory.delClicked();
    // The three messages are the declined question, the warning that the illness records stay
    // without a vet, and the confirmation.
    ASSERT_EQ(m_shown.size(), 3);
    EXPECT_TRUE(m_shown[1].text.contains("bleiben erhalten, jedoch ohne Arzt")) << m_shown[1].text.toStdString();
    EXPECT_EQ(m_shown[2].text, "Die Arztdaten wurden gelöscht!");
    EXPECT_EQ(directory.vetList()->count(), 1);
    EXPECT_EQ(dbfRows("azt.dbf", {"BEZ"}), QStringList{"Dr. Kern"});
    // Only the deleted vet's reference is blanked: k1 loses its vet and k2 keeps Dr. Kern. The
    // medication that belongs to k1 is kept as well.
    EXPECT_EQ(dbfRows("ill.dbf", {"ID", "AZID"}), (QStringList{"k1|", "k2|" + kern}));
    EXPECT_EQ(dbfRows("idau.dbf", {"KID"}), QStringList{"k1"});

    IllnessWidget list;
    list.loadIllnesses(m_bella);
    ASSERT_EQ(list.model()->rowCount(), 2) << "the illness list still shows both";
    EXPECT_EQ(list.model()->item(0, IllnessWidget::VetColumn)->text(), "");
    EXPECT_EQ(list.model()->item(1, IllnessWidget::VetColumn)->text(), "Dr. Kern");
}

TEST_F(ArztWidgetTest, ShortNamesMustBeUniqueWhenAddedOrRenamed)
{
    addVet("Dr. Bell");
    addVet("Dr. Kern");
    struct Case
    {
        QString opened;
        QString typed;
        // The expected message, or empty when the dialog must save and accept.
        QString refusal; // empty: saved
    };
    // A trailing space still counts as a duplicate, but a name that differs only in case is
    // accepted as a new vet. Renaming a vet to another vet's name gets its own message, and an
    // empty name is refused.
    const QList<Case> cases = {
        {"", "Dr. Bell", "<qt>Die Kurzbezeichnung für diesen Arzt <b>existiert</b> bereits!!</p><p>Bitte ändern Sie die "
                         "Bezeichnung!</qt>"},
        {"", "Dr. Bell ", "<qt>Die Kurzbezeichnung für diesen Arzt <b>existiert</b> bereits!!</p><p>Bitte ändern Sie "
                          "die Bezeichnung!</qt>"},
        {"Dr. Kern", "Dr. Bell", "<qt>Sie haben die Kurzbezeichnung für diesen Arzt geändert?!<p>Diese Bezeichnung "
                                 "<b>existiert</b> allerdings bereits!!</p><p>Bitte ändern Sie die Bezeichnung!</qt>"},
        {"", "", "Sie haben noch keine Kurzbezeichnung in die Arztliste\neingegeben?!\nTragen sie in die Listenzeile "
                 "bitte eine eigene Bezeichnung ein!\n"},
        {"Dr. Kern", "Dr. Kern", ""},
        {"", "dr. bell", ""},
    };
    // Each case opens the dialog, with c.opened empty for a new vet or set to the vet being
    // changed, types a short name and a town, and saves.
    for (const Case &c : cases) {
        m_shown.clear();
        ArztDlg dialog(nullptr, c.opened);
        dialog.shortNameField()->setText(c.typed);
        dialog.field("ORT")->setText("Bonn");
        dialog.modPartner();
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(m_shown.isEmpty()) << c.typed.toStdString();
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.typed.toStdString();
            EXPECT_EQ(store().addresses().getArztByName(c.typed).ort, "Bonn") << c.typed.toStdString();
        } else {
            EXPECT_EQ(shownTexts(), QStringList{c.refusal}) << c.typed.toStdString();
            EXPECT_NE(dialog.result(), QDialog::Accepted);
        }
    }
    // The refused cases add nothing, so the list holds the two vets from the start and the vet
    // added in the last case.
    EXPECT_EQ(store().addresses().getArztNames(), (QStringList{"Dr. Bell", "Dr. Kern", "dr. bell"}));
}

TEST_F(ArztWidgetTest, ANewVetIsListedAtTheEndAndItsCardEscapesStoredTexts)
{
    addVet("Dr. Bell");
    ArztWidget directory;
    withDialog<ArztDlg>(
        [&](ArztDlg &dialog) {
            dialog.shortNameField()->setText("Tierklinik <Nord>");
            dialog.field("VORNAME")->setText("Eva & Co");
            dialog.field("MAIL")->setText("eva@example.org");
            dialog.field("TELD")->setText("0228 1");
            dialog.modPartner();
        },
        [&] { directory.neuClicked(); });
    ASSERT_EQ(directory.vetList()->count(), 2);
    EXPECT_EQ(directory.vetList()->currentText(), "Tierklinik <Nord>");
    EXPECT_EQ(directory.practicePhone()->text(), "0228 1");
    const QString card = directory.card()->toHtml();
    // Stored text is escaped in the card, and the mail field becomes a mailto link.
    EXPECT_TRUE(card.contains("Eva &amp; Co")) << card.toStdString();
    EXPECT_TRUE(card.contains("mailto:eva@example.org"));

    // The illness entry dialog offers it, and one added there comes first and is selected.
    KrankDlg entry(nullptr, QString());
    // Row 0 is the no-vet entry and row 1 is Dr. Bell, so the new vet is at row 2.
    EXPECT_EQ(entry.vetList()->itemText(0), "kein Arzt");
    EXPECT_EQ(entry.vetList()->itemText(2), "Tierklinik <Nord>");
    withDialog<ArztDlg>(
        [&](ArztDlg &dialog) {
            dialog.shortNameField()->setText("Dr. Neu");
            dialog.modPartner();
        },
        [&] { entry.addArzt(); });
    // A vet added from the illness dialog is put first, ahead of the no-vet entry, and selected.
    EXPECT_EQ(entry.vetList()->itemText(0), "Dr. Neu");
    EXPECT_EQ(entry.vetList()->currentText(), "Dr. Neu");
}

TEST_F(ArztWidgetTest, EmptyDirectoryRefusesChangeAndDeletion)
{
    ArztWidget directory;
    directory.modClicked();
    directory.delClicked();
    // With no vets, both actions only show their messages.
    EXPECT_EQ(shownTexts(), (QStringList{"Keine Daten zum Bearbeiten vorhanden?!", "Keine Arztdaten zum Löschen vorhanden?!"}));
}

TEST_F(ArztWidgetTest, OnlyWebAndPlainMailLinksOfTheCardLeaveTheProgram)
{
    QList<QUrl> opened;
    // The hook records each URL instead of opening it and reports success.
    DesktopUrls::setHook([&opened](const QUrl &url) {
        opened.append(url);
        return true;
    });
    struct Case
    {
        QString mail;
        QString http;
        QList<QUrl> opened; // empty: both refused with a message
    };
    const QList<Case> cases = {
        {"x@y.z?attach=/etc/passwd", "file:///etc/passwd", {}},
        {"x@y.z#/etc/passwd", "FILE:///etc/passwd", {}},
        {"praxis@example.org", "www.example.org",
         {QUrl("mailto:praxis@example.org"), QUrl("http://www.example.org")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mail.toStdString());
        opened.clear();
        m_shown.clear();
        ADRESSE_ vet;
        vet.bez = "Dr. " + c.mail;
        vet.mail = c.mail;
        vet.http = c.http;
        store().addresses().addArzt(vet);
        ArztWidget directory;
        directory.vetList()->setCurrentText(vet.bez);
        directory.loadData(vet.bez);
        const QStringList hrefs = hrefsOf(directory.card());
        // The card must carry exactly one mail link and one web link.
        ASSERT_EQ(hrefs.size(), 2) << directory.card()->toHtml().toStdString();
        for (const QString &href : hrefs)
            emit directory.card()->anchorClicked(QUrl(href));
        EXPECT_EQ(opened, c.opened);
        // Each refused link shows its own message, so two refusals give two boxes.
        EXPECT_EQ(m_shown.size(), c.opened.isEmpty() ? 2 : 0);
        for (const MessageRequest &box : m_shown)
            EXPECT_TRUE(box.text.startsWith("Dieser Link wird nicht geöffnet")) << box.text.toStdString();
    }
    // Clears the hook so later tests do not record into this test's local list.
    DesktopUrls::setHook({});
}
