/*
 * Drives the options dialog through its visible controls and checks what it reads from and writes
 * to the settings. Controls are found by their shown text, their object name or their layout
 * position beside a label, so a relabelled control breaks the lookup before any assertion runs.
 * The fixture intercepts every message box and records it in m_boxes. Nested modal dialogs are
 * answered by code queued with whenModal before the call that opens them. After each action the
 * tests compare the whole contents of the user and system settings files, read through a fresh
 * QSettings.
 */
#include "BackupDlg.h"
#include "MessageBoxes.h"
#include "OptionsDlg.h"
#include "ProgramSettings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

namespace {

using Stored = std::map<QString, QString>;

// What the two settings files hold: the test's settings spy.
Stored storeContents(const char *organisation)
{
    // Syncs the program's settings first, because the separate QSettings below reads the file and
    // could otherwise miss writes the program still holds.
    ProgramSettings::instance().sync();
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QLatin1String(organisation), QStringLiteral("Sqbk2"));
    Stored stored;
    // allKeys() gives grouped keys with their group prefix, and every value is compared in its
    // string form.
    for (const QString &key : store.allKeys())
        stored[key] = store.value(key).toString();
    return stored;
}

Stored userStore() { return storeContents("Nagerwerk"); }
Stored systemStore() { return storeContents("Quiekverein"); }

template<typename T>
T *widgetWithText(QWidget &dialog, const QString &text)
{
    // The first child of type T whose text matches wins. A miss records a non-fatal failure naming
    // the text and returns nullptr.
    for (T *widget : dialog.findChildren<T *>()) {
        if (widget->text() == text)
            return widget;
    }
    ADD_FAILURE() << "no widget " << text.toStdString();
    return nullptr;
}

// The spin box in the same grid or row as a label.
QSpinBox *spinBesideLabel(QWidget &dialog, const QString &label)
{
    QWidget *parent = widgetWithText<QLabel>(dialog, label)->parentWidget();
    const QList<QSpinBox *> boxes = parent->findChildren<QSpinBox *>(Qt::FindDirectChildrenOnly);
    QLayout *layout = parent->layout();
    const int labelIndex = layout->indexOf(widgetWithText<QLabel>(dialog, label));
    for (QSpinBox *box : boxes) {
        // Beside means the layout item added right after the label: a label at layout index 4
        // pairs with the spin box at index 5.
        if (layout->indexOf(box) == labelIndex + 1)
            return box;
    }
    ADD_FAILURE() << "no spin box beside " << label.toStdString();
    return nullptr;
}

// Runs the next modal dialog's code once it is shown.
void whenModal(std::function<void(QWidget *)> act)
{
    // A zero timer fires only once an event loop runs, and here that is the modal dialog's own
    // loop. So whenModal must be called before the call that opens the dialog.
    QTimer::singleShot(0, [act] {
        QWidget *modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        act(modal);
    });
}

class OptionsDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every message box request is recorded instead of shown, and answered with 0.
        MessageBoxes::setHook([this](const MessageRequest &request) {
            m_boxes << request;
            return 0;
        });
    }

    QList<MessageRequest> m_boxes;
};

} // namespace

TEST_F(OptionsDlgTest, CancelWritesNothing)
{
    // Snapshots of both stores taken before the dialog exists; a cancel must leave them identical.
    const Stored user = userStore();
    const Stored system = systemStore();
    OptionsDlg dialog(nullptr);
    widgetWithText<QCheckBox>(dialog, QStringLiteral("Reinigungsmelder zeigen"))->setChecked(true);
    dialog.findChild<QLineEdit *>(QStringLiteral("currency"))->setText(QStringLiteral("CHF"));
    widgetWithText<QPushButton>(dialog, QStringLiteral("&Abbrechen"))->click();

    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(userStore(), user);
    EXPECT_EQ(systemStore(), system);
}

TEST_F(OptionsDlgTest, AcceptingUnchangedWritesExactlyItsKeysWithTheirValues)
{
    // Both stores must start empty, so the comparisons below see only what this accept writes.
    ASSERT_TRUE(userStore().empty());
    ASSERT_TRUE(systemStore().empty());
    OptionsDlg dialog(nullptr);
    widgetWithText<QPushButton>(dialog, QStringLiteral("&Übernehmen"))->click();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Exact map equality: all 20 user keys must be present with these values, and any extra key
    // fails the test.
    const Stored expectedUser{
        {"MELDER", "0"},     {"CLOCKALARM", "0"}, {"CURRY", "Euro"},     {"KOMPRESSOR", "100"}, {"GENBLOCK", "0"},
        {"KRASS", "1"},      {"GENREDUCER", "1"}, {"WURFSERMON", "0"},   {"WURFSALTER", "0"},   {"MOD_GEB", "68"},
        {"MOD_ND", "60"},    {"MOD_TR", "30"},    {"MOD_AB", "30"},      {"HYPOCOLOR", "90"},   {"JUSHOW", "0"},
        {"MAXJU", "14"},     {"TAGE_F", "14"},    {"NACHDECK_MAX", "21"}, {"COOKING", "0"},     {"MTAT_HIDE", "20"},
    };
    EXPECT_EQ(userStore(), expectedUser);
    EXPECT_EQ(systemStore(), (Stored{{"SPLASH", "1"}}));
}

TEST_F(OptionsDlgTest, AcceptingWritesWhatTheControlsShow)
{
    ProgramSettings &settings = ProgramSettings::instance();
    // Values stored before construction check that the dialog loads them: "0" unchecks splash, "2"
    // selects combo index 2 and "70" sets the spin box.
    settings.writeSystemString(SettingId::Splash, QStringLiteral("0"));
    settings.writeString(SettingId::Wurfsermon, QStringLiteral("2"));
    settings.writeString(SettingId::ModGeb, QStringLiteral("70"));
    OptionsDlg dialog(nullptr);
    auto *splash = widgetWithText<QCheckBox>(dialog, QStringLiteral("Startinfo (SplashScreen) einblenden"));
    EXPECT_FALSE(splash->isChecked());
    splash->setChecked(true);
    auto *litterForm = dialog.findChild<QComboBox *>();
    EXPECT_EQ(litterForm->currentIndex(), 2);
    // The combo box index is written as the number itself, so index 3 is stored as WURFSERMON "3".
    litterForm->setCurrentIndex(3);
    QSpinBox *matingToBirth = spinBesideLabel(dialog, QStringLiteral("Deckakt bis Geburt:"));
    EXPECT_EQ(matingToBirth->value(), 70);
    EXPECT_EQ(matingToBirth->suffix(), QStringLiteral("   Tage"));
    matingToBirth->setValue(65);
    spinBesideLabel(dialog, QStringLiteral("Würfe anzeigen bis Überfälligkeit maximal:"))->setValue(30);
    dialog.findChild<QLineEdit *>(QStringLiteral("currency"))->setText(QStringLiteral("CHF"));
    // The block radio button is written as GENBLOCK "1", and the price check box below as COOKING
    // "1".
    widgetWithText<QRadioButton>(dialog, QStringLiteral("in Blocks: Rasse -/- Farbe"))->setChecked(true);
    widgetWithText<QCheckBox>(dialog, QStringLiteral("...der Preisangabe hinter \"erhalten am\""))->setChecked(true);
    widgetWithText<QPushButton>(dialog, QStringLiteral("&Übernehmen"))->click();

    EXPECT_EQ(settings.readSystemInt(SettingId::Splash), 1);
    const Stored user = userStore();
    EXPECT_EQ(user.at("WURFSERMON"), "3");
    EXPECT_EQ(user.at("MOD_GEB"), "65");
    EXPECT_EQ(user.at("NACHDECK_MAX"), "30");
    EXPECT_EQ(user.at("CURRY"), "CHF");
    EXPECT_EQ(user.at("GENBLOCK"), "1");
    EXPECT_EQ(user.at("COOKING"), "1");
}

TEST_F(OptionsDlgTest, FullFormulaDisablesExtremeReductionButItsStateIsStillWritten)
{
    OptionsDlg dialog(nullptr);
    auto *extreme = widgetWithText<QCheckBox>(dialog, QStringLiteral("Extreme Reduzierung (auch nicht reinerbig)"));
    EXPECT_TRUE(extreme->isEnabled());
    EXPECT_TRUE(extreme->isChecked());
    widgetWithText<QRadioButton>(dialog, QStringLiteral("vollständig"))->setChecked(true);
    EXPECT_FALSE(extreme->isEnabled());
    widgetWithText<QPushButton>(dialog, QStringLiteral("&Übernehmen"))->click();

    // GENREDUCER records the chosen formula, while KRASS keeps the disabled box's checked state.
    EXPECT_EQ(userStore().at("GENREDUCER"), "0");
    EXPECT_EQ(userStore().at("KRASS"), "1");
    // A new dialog reads the stored formula back, so the box starts disabled until the reducing
    // radio button is chosen again.
    OptionsDlg reopened(nullptr);
    EXPECT_FALSE(widgetWithText<QCheckBox>(reopened, QStringLiteral("Extreme Reduzierung (auch nicht reinerbig)"))
                     ->isEnabled());
    widgetWithText<QRadioButton>(reopened, QStringLiteral("reduzieren auf vom Wildtyp abweichende Loci"))->setChecked(true);
    EXPECT_TRUE(widgetWithText<QCheckBox>(reopened, QStringLiteral("Extreme Reduzierung (auch nicht reinerbig)"))
                    ->isEnabled());
}

TEST_F(OptionsDlgTest, LitterFormShowsItsLegend)
{
    OptionsDlg dialog(nullptr);
    // The legend label is found by its first text. Changing the combo box rewrites that same label
    // rather than replacing it.
    auto *legend = widgetWithText<QLabel>(dialog, LitterLegendTexts[0]);
    ASSERT_NE(legend, nullptr);
    dialog.findChild<QComboBox *>()->setCurrentIndex(1);
    EXPECT_EQ(legend->text(), QStringLiteral("Meaning: <b>5</b> Pups (altogether), <b>4</b> males, <b>1</b> female, "
                                             "<b>3</b> stillbirths (last one three males)"));
}

TEST_F(OptionsDlgTest, YoungSowsSwitchEnablesItsSpinBoxesWhichStartEnabled)
{
    OptionsDlg dialog(nullptr);
    auto *youngSows = widgetWithText<QCheckBox>(dialog, QStringLiteral("Junge Zuchtsauen in Terminausgabe einbeziehen"));
    QSpinBox *first = spinBesideLabel(dialog, QStringLiteral("Erstes Decken nach Geburtsdatum:"));
    QSpinBox *overdue = spinBesideLabel(dialog, QStringLiteral("Anzeigen bis maximal Tage über Termin:"));
    EXPECT_FALSE(youngSows->isChecked());
    // Both spin boxes start enabled although the switch is off, because their enabled state
    // follows only changes of the switch.
    EXPECT_TRUE(first->isEnabled());
    EXPECT_TRUE(overdue->isEnabled());
    // The box starts unchecked, so setChecked(false) alone would emit no change. Checking it first
    // makes the uncheck reach the spin boxes.
    youngSows->setChecked(true);
    youngSows->setChecked(false);
    EXPECT_FALSE(first->isEnabled());
    EXPECT_FALSE(overdue->isEnabled());
    youngSows->setChecked(true);
    EXPECT_TRUE(first->isEnabled());
    EXPECT_TRUE(overdue->isEnabled());
}

TEST_F(OptionsDlgTest, RulePreviewExpandsTheStoredRuleForTheFirstOfJanuary2000)
{
    {
        // The rule is read when a dialog is built, so this first dialog lives in its own scope and
        // a second one is needed after the rule changes.
        OptionsDlg dialog(nullptr);
        EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("rulePreview"))->text(), QStringLiteral("2 XYZ"));
    }
    // The preview expands the birth date field as the first of January 2000: <geb:dd.MM.yyyy>
    // becomes 01.01.2000.
    ProgramSettings::instance().writeString(SettingId::GeneaOver, QStringLiteral("ZB-<geb:dd.MM.yyyy>"));
    OptionsDlg dialog(nullptr);
    EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("rulePreview"))->text(), QStringLiteral("ZB-01.01.2000"));
}

// The rule editor's rule is stored as soon as the editor is accepted, and the
// example follows it; a closed editor changes nothing.
TEST_F(OptionsDlgTest, RuleEditorStoresItsRuleAndRenewsThePreview)
{
    OptionsDlg dialog(nullptr);
    auto *preview = dialog.findChild<QLineEdit *>(QStringLiteral("rulePreview"));
    QString opened;
    whenModal([&opened](QWidget *editor) {
        auto *syntax = editor->findChild<QLineEdit *>(QStringLiteral("syntax"));
        opened = syntax->text();
        syntax->setText(QStringLiteral("Q<123:41#0>/<geb:yy>"));
        widgetWithText<QPushButton>(*editor, QStringLiteral("&Übernehmen"))->click();
    });
    widgetWithText<QPushButton>(dialog, QStringLiteral("Hier klicken"))->click();
    // The editor opens with the stored form of the rule that the preview showed as "2 XYZ".
    EXPECT_EQ(opened, QStringLiteral("<123:2#0> XYZ"));
    // The editor's accept alone stores the rule, without the options dialog being accepted.
    EXPECT_EQ(ProgramSettings::instance().readString(SettingId::GeneaOver), QStringLiteral("Q<123:41#0>/<geb:yy>"));
    // In the preview, <123:41#0> gives 41 and <geb:yy> gives 00 for the year 2000, which yields
    // Q41/00.
    EXPECT_EQ(preview->text(), QStringLiteral("Q41/00"));

    whenModal([](QWidget *editor) {
        editor->findChild<QLineEdit *>(QStringLiteral("syntax"))->setText(QStringLiteral("lost"));
        // Closing the editor discards "lost", so the stored rule and the preview stay as before.
        widgetWithText<QPushButton>(*editor, QStringLiteral("&Schließen"))->click();
    });
    widgetWithText<QPushButton>(dialog, QStringLiteral("Hier klicken"))->click();
    EXPECT_EQ(ProgramSettings::instance().readString(SettingId::GeneaOver), QStringLiteral("Q<123:41#0>/<geb:yy>"));
    EXPECT_EQ(preview->text(), QStringLiteral("Q41/00"));
}

TEST_F(OptionsDlgTest, CompressHelpExplainsTheQualityRange)
{
    OptionsDlg dialog(nullptr);
    dialog.showCompressHelp();
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes[0].title, QStringLiteral("Kurzinformation"));
    EXPECT_TRUE(m_boxes[0].text.contains(QStringLiteral("keine Komprimierung, maximale Qualität, große Datei")));
}

TEST_F(OptionsDlgTest, BackupSummaryFollowsAnAcceptedBackupDialogOnly)
{
    ProgramSettings::instance().writeSystemString(SettingId::Targetpath, QStringLiteral("/media/stick"));
    OptionsDlg dialog(nullptr);
    auto *summary = dialog.findChild<QTextEdit *>();
    const QString before = summary->toPlainText();
    EXPECT_TRUE(before.contains(QLatin1String("Automatische Sicherung deaktiviert")));
    EXPECT_TRUE(before.contains(QLatin1String("Ablage: weekly")));
    EXPECT_TRUE(before.contains(QLatin1String("Zielverzeichnis: /media/stick")));
    EXPECT_TRUE(before.contains(QLatin1String("inklusive Bilder, inklusive Grafiken, inklusive Designs")));

    auto toggleBackup = [](QWidget *modal) {
        ASSERT_NE(qobject_cast<BackupDlg *>(modal), nullptr);
        modal->findChild<QCheckBox *>(QStringLiteral("backup"))->setChecked(true);
    };
    whenModal([&](QWidget *modal) {
        toggleBackup(modal);
        modal->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
    });
    // doBackConf runs the backup dialog modally, so the queued code answers it before the call
    // returns.
    dialog.doBackConf();
    // After a cancel the summary is unchanged, even though the check box had been ticked.
    EXPECT_EQ(summary->toPlainText(), before);

    whenModal([&](QWidget *modal) {
        toggleBackup(modal);
        modal->findChild<QPushButton *>(QStringLiteral("ok"))->click();
    });
    dialog.doBackConf();
    EXPECT_TRUE(summary->toPlainText().contains(QLatin1String("Automatische Sicherung aktiviert")));
}
