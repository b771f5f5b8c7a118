/*
 * Tests litter import through the import dialog and through the WurfImportWidget page. Message
 * boxes are caught by a hook, modal dialogs are answered by ModalAnswers, and the stored tables
 * are read back as '|'-joined rows. The shared text twoLitters holds one litter with a new partner
 * "Berta" of breeder "Hof Otto" and three young, and one litter with only a partner "Fremde". The
 * fixture runs its test under each date format of the user setting, and the stored dates must come
 * out as ISO dates either way. Further tests check that every question comes before the step
 * writes anything, and that each failing write leaves the tables as before.
 */
#include "AppPaths.h"
#include "AnimalKey.h"
#include "BreederSelectDlg.h"
#include "CoParentSelectDlg.h"
#include "DataFolderBuilder.h"
#include "DbfRows.h"
#include "FailingWrite.h"
#include "ImportFiles.h"
#include "ImportNewDlg.h"
#include "KnownAnimalLists.h"
#include "MessageBoxes.h"
#include "ModalAnswers.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialItemModel.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StoreIds.h"
#include "StepByStepImportDlg.h"
#include "StepFailures.h"
#include "StoreLitters.h"
#include "StoreWrites.h"
#include "WurfImportWidget.h"
#include "JUNGTIER_.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// The co-parent's fields are split by "$$": name, breeding name, sex (here the English "female"),
// birth, breeder with "##" subfields, and colour. Each child's fields are split by "<#>": name,
// sex, colour, addition, buyer, handover date, death date and cause.
const QString twoLitters = QString::fromUtf8(
    "<litter>\n"
    "   <w>\n"
    "       <date>01.03.2026\n"
    "       <coparent>Berta$$Ohneort$$female$$05.05.2023$$Hof Otto##Herr##Otto Ohne##Weg 2, 54321 Bdorf"
    "$$rot$$AA$$Rosette$$Ch Ch$$$$rot\n"
    "         <child><#>Eins<#>weiblich<#>creme$$ee$$Sheltie$$Ch Ch$$$$rot<#>J-1<#>Käufer####,  <#>15.05.2026<#><#><#>\n"
    "         <child><#>Zwei<#>männlich<#>creme$$ee$$Sheltie$$Ch Ch$$$$rot<#>J-2<#>#### ##,  <#><#>01.03.2026<#>Totgeburt<#>\n"
    "         <child><#>Drei<#>männlich<#>$$$$$$$$$$<#><#>#### ##,  <#><#><#><#>\n"
    "   <w>\n"
    "       <date>10.10.2026\n"
    "       <coparent>Fremde$$$$weiblich$$$$#### ##$$$$$$$$$$$$\n"
    "</litter>\n");

class WurfImportTest : public testing::TestWithParam<const char *>
{
protected:
    WurfImportTest()
    {
        // Every box is recorded and answered with its first button.
        MessageBoxes::setHook([this](const MessageRequest &request) {
            boxes.append(request);
            return 0;
        });
        // The parameter is the user's date format for this run.
        ProgramSettings::instance().writeString(SettingId::Ddmmccyy, QString::fromLatin1(GetParam()));
    }
    ~WurfImportTest() override
    {
        MessageBoxes::setHook({});
        // Restores "dd.MM.CCYY" whatever format the run used.
        ProgramSettings::instance().writeString(SettingId::Ddmmccyy, "dd.MM.CCYY");
    }

    QStringList rowsOf(const QString &table, const QStringList &fields)
    {
        // Each row is the named fields joined by '|', in the order given.
        return importfiles::tableRows(folder, table, fields);
    }

    DataFolderBuilder folder;
    QList<MessageRequest> boxes;
};

TEST_P(WurfImportTest, TwoLittersAreStoredWithTheirPartnersAndYoung)
{
    const QString mother = folder.addStammtier("Mama", "weiblich");
    importfiles::Stamm stamm;
    stamm.sex = QString::fromUtf8("männlich");
    // The import file holds a male animal plus the litter text.
    ImportNewDlg dialog(nullptr, importfiles::write("w.qex", importfiles::fileText(stamm, {twoLitters})));
    // For this file only the first and third steps are active.
    ASSERT_EQ(dialog.steps(), (QList<bool>{true, false, true, false, false, false}));
    QStringList titles;
    ModalAnswers answers;
    // Answers are used in the order the dialogs open. Berta's breeder and partner are made new;
    // the second litter's breeder dialog is rejected, and its partner is taken from stock as Mama.
    answers.then<StepByStepImportDlg>([](StepByStepImportDlg *d) { d->ok_pressed(); })
        .then<BreederSelectDlg>([](BreederSelectDlg *d) { d->newClicked(); })
        .then<StepByStepImportDlg>([](StepByStepImportDlg *d) { d->ok_pressed(); })
        .then<BreederSelectDlg>([](BreederSelectDlg *d) { d->newClicked(); })
        .then<CoParentSelectDlg>([&](CoParentSelectDlg *d) {
            titles.append(d->windowTitle());
            d->accept(); // "&Neu anlegen"
        })
        .then<BreederSelectDlg>([](BreederSelectDlg *d) { d->reject(); })
        .then<CoParentSelectDlg>([&](CoParentSelectDlg *d) {
            titles.append(d->windowTitle());
            d->lists()->stock()->setCurrentText("Mama");
            d->stamm_pressed();
        });
    dialog.importManuell();
    // Every queued answer was consumed, so no expected dialog was skipped.
    EXPECT_TRUE(answers.allUsed());
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_GE(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, QString::fromUtf8("Wurf/Würfe - Übernehmen"));
    EXPECT_EQ(boxes[0].text, QString::fromUtf8("Wollen Sie die Würfe übernehmen oder ohne Wurfimport fortfahren?"));
    // The title is only right if "female" has been read as "weiblich".
    EXPECT_EQ(titles, (QStringList{"Weiblicher Zuchtpartner...", "Weiblicher Zuchtpartner..."}))
        << "the sender's \"female\" is the folder's \"weiblich\"";

    const QString id = dialog.newAnimalId();
    const QStringList litters = rowsOf("litter.dbf", {"ID", "MID", "PID", "DATE"});
    ASSERT_EQ(litters.size(), 2);
    const QString first = litters[0].section('|', 0, 0);
    const QString partner = litters[0].section('|', 1, 1);
    // The first litter's MID is the new partner and its PID the imported male; the date is ISO
    // whatever the user's format.
    EXPECT_EQ(litters[0], first + "|" + partner + "|" + id + "|2026-03-01");
    EXPECT_TRUE(partner.startsWith('u')) << "a new partner is a foreign-bred animal";
    EXPECT_EQ(litters[1].section('|', 1), mother + "|" + id + "|2026-10-10");
    // Only Berta is created as a foreign-bred animal; Mama is taken from stock.
    EXPECT_EQ(rowsOf("genealani.dbf", {"ID", "NAME", "SEX", "GEB"}),
              QStringList{partner + "|Berta|weiblich|2023-05-05"});
    const QString origin = ObjectDataStore::instance().addresses().getHerkunftIdByName("Hof Otto").trimmed();
    EXPECT_EQ(ObjectDataStore::instance().foreign().getFremdtier(partner).clan.trimmed(), origin);
    // Empty fields stay empty: Eins has only a handover date, Zwei a death date and cause, Drei
    // neither.
    EXPECT_EQ(rowsOf("litanim.dbf", {"TID", "WID", "NAME", "SEX", "COLOR_ADD", "ABAM", "TODAM", "URSACHE", "ABNEHMER"}),
              (QStringList{first + "j1|" + first + "|Eins|weiblich|J-1|2026-05-15|||",
                           first + "j2|" + first + QString::fromUtf8("|Zwei|männlich|J-2||2026-03-01|Totgeburt|"),
                           first + "j3|" + first + QString::fromUtf8("|Drei|männlich|||||")}));
    EXPECT_EQ(rowsOf("litcolbas.dbf", {"ID", "FARBE", "RASSE"}).value(0), first + "j1|creme|Sheltie");
}

INSTANTIATE_TEST_SUITE_P(UserDateFormats, WurfImportTest, testing::Values("dd.MM.CCYY", "CCYY-MM-dd"));

TEST(WurfImportWidget, OneLitterIsAskedForAsTheLitterAndNoWritesNothing)
{
    DataFolderBuilder folder;
    QList<MessageRequest> boxes;
    MessageBoxes::setHook([&](const MessageRequest &request) {
        boxes.append(request);
        // Declining the take-over question must leave the tables untouched.
        return 1; // "&Nein, weiter"
    });
    int asked = 0;
    // Counts every call of the partner chooser.
    WurfImportWidget page(nullptr, [&](QWidget *, const IMPORTZEILE_ &, const QString &) {
        ++asked;
        return std::optional<QString>(QString());
    });
    // Keeps the text before the second "   <w>", which is the header plus the first litter, and
    // closes it again.
    ASSERT_TRUE(page.parseWurf(twoLitters.section("   <w>", 0, 1) + "</litter>\n"));
    const QString id = folder.addStammtier("Papa", QString::fromUtf8("männlich"));
    // Declining still counts as success for the page.
    EXPECT_TRUE(page.importWuerfe(id));
    MessageBoxes::setHook({});
    ASSERT_EQ(boxes.size(), 1);
    // With one litter the question uses the singular "den Wurf".
    EXPECT_EQ(boxes[0].text, QString::fromUtf8("Wollen Sie den Wurf übernehmen oder ohne Wurfimport fortfahren?"));
    EXPECT_EQ(boxes[0].buttons, (QStringList{QString::fromUtf8("&Übernehmen"), "&Nein, weiter"}));
    // After declining, no partner is asked for.
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(ObjectDataStore::instance().litters().getWurfIdsOfStamm(id).isEmpty());
}

TEST(WurfImportWidget, ThePreviewShowsPartnersWithTheirColourNamesAndTheYoungBelow)
{
    DataFolderBuilder folder;
    // A preview needs no partner chooser.
    WurfImportWidget page(nullptr, {});
    ASSERT_TRUE(page.parseWurf(twoLitters));
    SpecialItemModel *model = page.model();
    // One top row per litter.
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->item(0, 1)->text(), "Zuchtpartner:");
    EXPECT_EQ(model->item(0, 2)->text(), "Berta");
    EXPECT_EQ(model->item(0, 11)->text(), "1");
    QStandardItem *top = model->item(0, 0);
    QStringList details;
    QStringList young;
    // Child rows labelled "Jungtier:" are young; all other child rows are partner details, label
    // and value.
    for (int r = 0; r < top->rowCount(); ++r) {
        const QStandardItem *first = top->child(r, 0);
        if (first->text() == "Jungtier:")
            young.append(top->child(r, 1)->text() + "|" + top->child(r, 3)->text() + "|" + top->child(r, 5)->text());
        else
            details.append(top->child(r, 1)->text() + "|" + top->child(r, 2)->text());
    }
    EXPECT_EQ(details, (QStringList{"Breeding Name|Ohneort", "Sex|female", "Date of Birth|05.05.2023",
                                    "Breeder|Hof Otto", "Breed/Color|" + ObjectDataStore::getColorNamesText("Rosette", "rot", "")}));
    EXPECT_EQ(young.size(), 3);
    EXPECT_EQ(young[0], "Eins|" + ObjectDataStore::getColorNamesText("Sheltie", "creme", "") + QString::fromUtf8("|Käufer"));
}

// The take-over question, then for each litter the breeder and the partner:
// all of them come before the step writes anything; the new breeders are
// written with the litters.
TEST(WurfImportWidget, EveryQuestionComesBeforeTheStepWrites)
{
    DataFolderBuilder folder;
    const QString id = folder.addStammtier("Papa", QString::fromUtf8("männlich")).trimmed();
    // Counts store writes; now() gives the count so far as text.
    StoreWrites writes;
    QStringList whenAsked;
    MessageBoxes::setHook([&](const MessageRequest &request) {
        whenAsked.append(request.title + ": " + writes.now());
        return 0; // "&Übernehmen"
    });
    ModalAnswers answers;
    // Every breeder dialog logs the partner it names, with the write count at that moment, and
    // answers "new".
    answers.always<BreederSelectDlg>([&](BreederSelectDlg *d) {
        for (const QLabel *label : d->findChildren<QLabel *>()) {
            if (label->text().contains("Zuchtpartner"))
                whenAsked.append(label->text().section(": ", 1) + "'s breeder: " + writes.now());
        }
        d->newClicked();
    });
    // Logs the partner name (texts[1]); the empty id it returns leads to a new partner.
    WurfImportWidget page(nullptr, [&](QWidget *, const IMPORTZEILE_ &partner, const QString &) {
        whenAsked.append(partner.texts[1] + ": " + writes.now());
        return std::optional<QString>(QString());
    });
    ASSERT_TRUE(page.parseWurf(twoLitters));
    EXPECT_TRUE(page.importWuerfe(id));
    MessageBoxes::setHook({});
    // Every entry shows 0 writes, so all questions came before the first write.
    EXPECT_EQ(whenAsked, (QStringList{QString::fromUtf8("Wurf/Würfe - Übernehmen: 0 writes"),
                                      "Berta's breeder: 0 writes", "Berta: 0 writes", "Fremde's breeder: 0 writes",
                                      "Fremde: 0 writes"}));
    EXPECT_GT(writes.count, 0);
    ObjectDataStore &store = ObjectDataStore::instance();
    EXPECT_EQ(store.litters().getWurfIdsOfStamm(id).size(), 2);
    const QString hofOtto = store.addresses().getHerkunftIdByName("Hof Otto").trimmed();
    ASSERT_FALSE(hofOtto.isEmpty());
    EXPECT_EQ(store.foreign().getFremdtier(store.foreign().getFremdtierIdByName("Berta")).clan.trimmed(), hofOtto);
    // Fremde's breeder fields are empty, and an origin named "unbek." must exist after the step.
    EXPECT_FALSE(store.addresses().getHerkunftIdByName("unbek.").trimmed().isEmpty());
}

// Whichever write of the step fails, nothing of it stays (the breeder and
// partner made for it neither) and it says so; the next run, asking for the
// breeders and partners again, writes both litters once.
TEST(WurfImportWidget, AFailedWriteLeavesTheTablesAsBeforeAndTheNextRunWritesTheLittersOnce)
{
    DataFolderBuilder folder;
    const QString id = folder.addStammtier("Papa", QString::fromUtf8("männlich")).trimmed();
    const QString mama = folder.addStammtier("Mama", "weiblich").trimmed();
    const QStringList lines = twoLitters.split('\n');
    // Two litters: the first, of two young, with a new partner of a new
    // breeder; the second with a partner of the folder.
    const QString litters =
        QStringList{lines[0], lines[1], lines[2], lines[3], lines[4], lines[5], lines[7], lines[8], lines[9], lines[10]}
            .join('\n');
    ModalAnswers answers;
    // Only Berta's breeder is made new; any other breeder dialog is rejected.
    answers.always<BreederSelectDlg>([](BreederSelectDlg *d) {
        const QList<QLabel *> labels = d->findChildren<QLabel *>();
        const bool berta = std::any_of(labels.cbegin(), labels.cend(),
                                       [](const QLabel *label) { return label->text().endsWith("Berta"); });
        berta ? d->newClicked() : d->reject();
    });
    // Rebuilt by the opening function, so every run parses the text afresh.
    std::unique_ptr<WurfImportWidget> page;
    const int writes = stepfailures::checkEveryFailedWrite(
        {[&] {
             // An empty id makes Berta new; Fremde is mapped to Mama of the folder.
             page = std::make_unique<WurfImportWidget>(nullptr, [&](QWidget *, const IMPORTZEILE_ &partner, const QString &) {
                 return std::optional<QString>(partner.texts[1] == "Berta" ? QString() : mama);
             });
             // On failure this ASSERT leaves only the lambda, not the test.
             ASSERT_TRUE(page->parseWurf(litters));
         },
         [&] { return page->importWuerfe(id); }});
    EXPECT_GT(writes, 20);
    ObjectDataStore &store = ObjectDataStore::instance();
    const QStringList stored = store.litters().getWurfIdsOfStamm(id);
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(store.litters().getWurfIdsOfStamm(mama).size(), 1);
    const QList<QStringList> partners = store.readColumns(store::TableId::Genealani, {"NAME"});
    // Fremde went to Mama, so Berta is the only foreign-bred animal, and she is stored once.
    ASSERT_EQ(partners.size(), 1);
    EXPECT_EQ(partners[0].value(0).trimmed(), "Berta");
    // Picks the litter that is not Mama's, which is Berta's litter.
    const QString first = store.litters().getWurfIdsOfStamm(mama).contains(stored[0]) ? stored[1].trimmed() : stored[0].trimmed();
    // Drei was dropped from the text, so this litter has two young.
    EXPECT_EQ(store.litters().getJungtierIds(first).size(), 2);
    EXPECT_EQ(store.litters().getJungtier(AnimalKey::young(first, "2")).name, "Zwei");
}

} // namespace
