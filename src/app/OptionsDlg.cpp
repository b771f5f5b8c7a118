/*
 * Shows the general program settings in four tabs and writes them back when accepted. Each tab has
 * its own builder, which reads every control's starting value from ProgramSettings and keeps the
 * control in a member. ok_pressed later reads those members and writes each value to the key it
 * was read from, then syncs once. The backup setup and the studbook number rule are edited in
 * their own dialogs, and only their summaries are refreshed here. Radio choices and the litter
 * form are clamped to valid indices on load, and a few signals enable or disable the controls that
 * depend on them.
 */
#include "OptionsDlg.h"

#include "IconButton.h"
#include "ThemeIcon.h"

#include "BackupDlg.h"
#include "BackupSummary.h"
#include "DialogButtons.h"
#include "MessageBoxes.h"
#include "ProgramSettings.h"
#include "StudbookRule.h"
#include "ZBGeneratorDlg.h"
#include "SunkenLine.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Appended to every day-count spin box, so the value reads as a number of days.
const QString DaysSuffix = QStringLiteral("   Tage");

// A tab's page: its groups from top to bottom, then a stretch.
QWidget *page(const QList<QWidget *> &items)
{
    auto *widget = new QWidget;
    auto *layout = new QVBoxLayout(widget);
    // Each item is reparented to the page, so the page owns the groups. The trailing stretch keeps
    // them packed at the top instead of spread over the tab's height.
    for (QWidget *item : items) {
        item->setParent(widget);
        layout->addWidget(item);
    }
    layout->addStretch();
    return widget;
}

// A group of one label and one control.
QGroupBox *labelledGroup(const QString &title, const QString &label, QWidget *control)
{
    auto *group = new QGroupBox(title);
    // The layout order is label, control, stretch. buildGeneralTab relies on the stretch sitting
    // at index 2 when it inserts a help button there.
    auto *layout = new QHBoxLayout(group);
    layout->addWidget(new QLabel(label, group));
    control->setParent(group);
    layout->addWidget(control);
    layout->addStretch();
    return group;
}

// Adds the button to the group under id and checks it only when id equals checkedId. The callers
// pass a clamped checkedId that matches one of their ids, so exactly one button of each group
// starts checked.
QRadioButton *radio(QButtonGroup *buttons, const QString &text, int id, int checkedId, QWidget *parent)
{
    auto *button = new QRadioButton(text, parent);
    buttons->addButton(button, id);
    button->setChecked(id == checkedId);
    return button;
}

// Clamps the stored number into 0..last, so an out-of-range value still selects a real choice.
// With last 1, a stored 5 gives 1 and a stored -3 gives 0.
int storedChoice(SettingId key, int last)
{
    return qBound(0, ProgramSettings::instance().readInt(key), last);
}

QString switchText(const QCheckBox *box)
{
    // Switches are stored as the text 1 or 0. checkBox treats any nonzero stored number as
    // checked.
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

OptionsDlg::OptionsDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Einstellungen"));
    auto *tabs = new QTabWidget(this);
    tabs->setIconSize(QSize(25, 25));
    tabs->addTab(buildGeneralTab(), themeIcon("preferences-system", QStyle::SP_ComputerIcon), tr("&Allgemein"));
    tabs->addTab(buildBreedingTab(), themeIcon("view-calendar", QStyle::SP_FileDialogDetailedView), tr("&Zucht"));
    tabs->addTab(buildStudbookTab(), themeIcon("document-edit", QStyle::SP_FileDialogContentsView), tr("Z&uchtbuch"));
    tabs->addTab(buildMiscTab(), themeIcon("preferences-other", QStyle::SP_FileDialogListView), tr("D&iverses"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    auto *buttons = DialogButtons::okCancel(this);
    // Cancel is the default button, so pressing Enter leaves without writing anything. Only the OK
    // button runs ok_pressed.
    buttons->cancel()->setDefault(true);
    buttons->onOk(this, &OptionsDlg::ok_pressed);
    layout->addWidget(buttons);
}

QCheckBox *OptionsDlg::checkBox(const QString &text, SettingId key, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setChecked(ProgramSettings::instance().readInt(key) != 0);
    return box;
}

QSpinBox *OptionsDlg::spinBox(int minimum, int maximum, SettingId key, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    // The range is set before the value because QSpinBox clamps setValue to its current range. Set
    // first, a stored 150 would be cut to the default maximum of 99. Set after, a stored 5 in a
    // 10..150 box shows 10.
    box->setRange(minimum, maximum);
    box->setSingleStep(1);
    box->setValue(ProgramSettings::instance().readInt(key));
    return box;
}

QWidget *OptionsDlg::buildGeneralTab()
{
    const ProgramSettings &settings = ProgramSettings::instance();
    auto *start = new QGroupBox(tr("Beim Programmstart..."));
    auto *startLayout = new QVBoxLayout(start);
    m_splash = new QCheckBox(tr("Startinfo (SplashScreen) einblenden"), start);
    // Unlike the other start options, the splash switch lives in the system settings. ok_pressed
    // writes it back there with writeSystemString.
    m_splash->setChecked(settings.readSystemInt(SettingId::Splash) != 0);
    m_cleaningReminder = checkBox(tr("Reinigungsmelder zeigen"), SettingId::Melder, start);
    m_calendarAlarm = checkBox(tr("Kalendereintrag dieses Tages"), SettingId::Clockalarm, start);
    startLayout->addWidget(m_splash);
    startLayout->addWidget(m_cleaningReminder);
    startLayout->addWidget(m_calendarAlarm);

    m_currency = new QLineEdit(settings.readString(SettingId::Curry));
    m_currency->setObjectName(QStringLiteral("currency"));
    QGroupBox *currency = labelledGroup(tr("Welche Währung ist korrekt?"), tr("Währung:"), m_currency);

    // Created without a parent; labelledGroup reparents it into the group.
    m_jpegQuality = spinBox(1, 100, SettingId::Kompressor, nullptr);
    QGroupBox *graphics = labelledGroup(tr("Grafikausgabe..."), tr("JPEG - Qualität:"), m_jpegQuality);
    auto *help =
        IconButton::push(graphics, themeIcon("help-contextual", QStyle::SP_MessageBoxQuestion), 22, QString(), 25);
    // labelledGroup left the label, spin box and stretch at indices 0, 1 and 2. Inserting at 2
    // puts the help button right after the spin box and moves the stretch to 3.
    static_cast<QHBoxLayout *>(graphics->layout())->insertWidget(2, help);
    connect(help, &QPushButton::clicked, this, &OptionsDlg::showCompressHelp);

    auto *backup = new QGroupBox(tr("Automatische Sicherung..."));
    auto *backupLayout = new QGridLayout(backup);
    auto *configure = new QPushButton(themeIcon("configure", QStyle::SP_FileDialogDetailedView),
                                      tr("...konfigurieren"), backup);
    m_backupSummary = new QTextEdit(backup);
    m_backupSummary->setReadOnly(true);
    m_backupSummary->setFixedHeight(80);
    backupLayout->addWidget(configure, 0, 0);
    // Column 1 stretches, so the button keeps its size while the summary spans both columns below
    // it.
    backupLayout->setColumnStretch(1, 1);
    backupLayout->addWidget(m_backupSummary, 1, 0, 1, 2);
    connect(configure, &QPushButton::clicked, this, &OptionsDlg::doBackConf);
    // Fills the summary now; doBackConf refreshes it after the backup dialog is accepted.
    setBackup();

    return page({start, currency, graphics, backup});
}

QWidget *OptionsDlg::buildBreedingTab()
{
    return page({buildFormulaGroup(), buildPeriodGroup(), buildLitterGroup()});
}

QGroupBox *OptionsDlg::buildFormulaGroup()
{
    auto *group = new QGroupBox(tr("Farberbformelausgabe..."));
    auto *grid = new QGridLayout(group);
    m_formulaOutput = new QButtonGroup(group);
    // Id 0 is the full output and id 1 the reduced one. The extreme-reduction box starts enabled
    // only when the reduced output is stored.
    const int output = storedChoice(SettingId::Genreducer, 1);
    grid->addWidget(radio(m_formulaOutput, tr("vollständig"), 0, output, group), 0, 0);
    grid->addWidget(radio(m_formulaOutput, tr("reduzieren auf vom Wildtyp abweichende Loci"), 1, output, group), 0, 1);
    m_extremeReduction = checkBox(tr("Extreme Reduzierung (auch nicht reinerbig)"), SettingId::Krass, group);
    m_extremeReduction->setEnabled(output == 1);
    grid->addWidget(m_extremeReduction, 1, 1);
    grid->addWidget(SunkenLine::create(group), 2, 0, 1, 2);
    m_formulaOrder = new QButtonGroup(group);
    const int order = storedChoice(SettingId::Genblock, 1);
    grid->addWidget(radio(m_formulaOrder, tr("alphabetisch"), 0, order, group), 3, 0);
    grid->addWidget(radio(m_formulaOrder, tr("in Blocks: Rasse -/- Farbe"), 1, order, group), 3, 1);
    // In the exclusive group, every switch toggles id 1 on or off. Watching only id 1 therefore
    // keeps the check box enabled exactly while the reduced output is chosen.
    connect(m_formulaOutput, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (id == 1)
            m_extremeReduction->setEnabled(checked);
    });
    return group;
}

QGroupBox *OptionsDlg::buildPeriodGroup()
{
    auto *group = new QGroupBox(tr("Zeitraumfestlegung..."));
    auto *grid = new QGridLayout(group);
    // The pregnancy, separation and sale spans allow 10..150 days and the remating span 0..200.
    // spinBox clamps stored values that fall outside.
    m_matingToBirth = spinBox(10, 150, SettingId::ModGeb, group);
    m_birthToSeparation = spinBox(10, 150, SettingId::ModTr, group);
    m_birthToSale = spinBox(10, 150, SettingId::ModAb, group);
    m_birthToRemating = spinBox(0, 200, SettingId::ModNd, group);
    const QList<std::pair<QString, QSpinBox *>> rows{
        {tr("Deckakt bis Geburt:"), m_matingToBirth},
        {tr("Geburt bis Trennung Jungtier/Mutter:"), m_birthToSeparation},
        {tr("Geburt bis Jungtierabgabe:"), m_birthToSale},
        {tr("Geburt bis direktes Nachdecken:"), m_birthToRemating},
    };
    // Row i has its label in column 0 and its spin box in column 1. The stretch in column 2 keeps
    // both to the left.
    for (int i = 0; i < rows.size(); ++i) {
        rows[i].second->setSuffix(DaysSuffix);
        grid->addWidget(new QLabel(rows[i].first, group), i, 0);
        grid->addWidget(rows[i].second, i, 1);
    }
    grid->setColumnStretch(2, 1);
    return group;
}

QGroupBox *OptionsDlg::buildLitterGroup()
{
    auto *group = new QGroupBox(tr("Fensteransicht Würfe - Details..."));
    auto *grid = new QGridLayout(group);
    m_litterForm = new QComboBox(group);
    m_litterForm->addItems({QStringLiteral("5 (4,1,3)"), QStringLiteral("5 (4,1,3 / 3,0)"),
                            QStringLiteral("5 (1,1,3 / 3,0)"), QStringLiteral("5 (1,1,3)")});
    // The combo has one item per legend text, so the last valid index is the array size minus one,
    // here 3; a stored 9 selects form 3.
    const int form = storedChoice(SettingId::Wurfsermon, int(LitterLegendTexts.size()) - 1);
    m_litterForm->setCurrentIndex(form);
    // The legend starts from the same clamped index; after that, wurfChanged keeps it in step.
    m_litterLegend = new QLabel(LitterLegendTexts[form], group);
    m_litterLegend->setWordWrap(true);
    m_litterAge = checkBox(tr("...im Wurffenster Altersangabe für Jungtiere bei Verlust"), SettingId::Wurfsalter, group);
    grid->addWidget(new QLabel(tr("Wurfdetails in Kurzform:"), group), 0, 0);
    grid->addWidget(m_litterForm, 0, 1);
    grid->addWidget(m_litterLegend, 1, 0, 1, 2);
    grid->addWidget(m_litterAge, 2, 0, 1, 2);
    // This is connected only after the index is set and the legend label exists. Connected
    // earlier, setCurrentIndex would call wurfChanged before m_litterLegend is assigned.
    connect(m_litterForm, &QComboBox::currentIndexChanged, this, &OptionsDlg::wurfChanged);
    return group;
}

QWidget *OptionsDlg::buildStudbookTab()
{
    auto *group = new QGroupBox(tr("Automatischer Zuchtbuchnummernvorschlag..."));
    auto *grid = new QGridLayout(group);
    auto *generator = new QPushButton(themeIcon("document-edit", QStyle::SP_FileDialogContentsView), tr("Hier klicken"),
                                      group);
    connect(generator, &QPushButton::clicked, this, &OptionsDlg::zbGenerator);
    m_rulePreview = new QLineEdit(group);
    m_rulePreview->setObjectName(QStringLiteral("rulePreview"));
    m_rulePreview->setReadOnly(true);
    grid->addWidget(new QLabel(tr("Vorlage erstellen..."), group), 0, 0);
    grid->addWidget(generator, 0, 1);
    grid->addWidget(new QLabel(tr("Vorschau:"), group), 1, 0);
    grid->addWidget(m_rulePreview, 1, 1);
    grid->setColumnStretch(2, 1);
    // Must follow the creation of m_rulePreview, which it writes to.
    showRulePreview();
    return page({group});
}

// The rule is stored at once: the options' own "&Abbrechen" does not take it back.
void OptionsDlg::zbGenerator()
{
    // A canceled generator leaves the stored rule and the preview unchanged.
    ZBGeneratorDlg generator(this);
    if (generator.exec() != QDialog::Accepted)
        return;
    ProgramSettings::instance().writeString(SettingId::GeneaOver, generator.syntax());
    showRulePreview();
}

void OptionsDlg::showRulePreview()
{
    // The rule is expanded with fixed sample arguments, so the preview depends only on the stored
    // rule, not on today's date.
    m_rulePreview->setText(expandZBRule(ProgramSettings::instance().readString(SettingId::GeneaOver), 0,
                                        QDate(2000, 1, 1)));
}

QWidget *OptionsDlg::buildMiscTab()
{
    auto *basis = new QGroupBox(tr("BASISANSICHT: Verbergen..."));
    auto *basisGrid = new QGridLayout(basis);
    // The empty column 0 is at least 40 pixels wide and indents the check box in column 1.
    basisGrid->setColumnMinimumWidth(0, 40);
    m_hidePrice = checkBox(tr("...der Preisangabe hinter \"erhalten am\""), SettingId::Cooking, basis);
    basisGrid->addWidget(m_hidePrice, 0, 1);

    m_overdueDays = spinBox(0, 150, SettingId::TageF, nullptr);
    m_pendingLitterDays = spinBox(0, 150, SettingId::NachdeckMax, nullptr);
    // Both boxes get the day suffix and the same 80-pixel width, so the two groups below line up.
    for (QSpinBox *box : {m_overdueDays, m_pendingLitterDays}) {
        box->setSuffix(DaysSuffix);
        box->setFixedWidth(80);
    }
    QGroupBox *orders = labelledGroup(tr("AUFTRAGSBUCH: Zeitraumfestlegung..."),
                                      tr("Überfälligkeit in Tagen nach Abgabefähigkeit:"), m_overdueDays);
    QGroupBox *litters = labelledGroup(tr("DATENBLATT: \"Ausstehende Würfe\"..."),
                                       tr("Würfe anzeigen bis Überfälligkeit maximal:"), m_pendingLitterDays);

    // Puts 20 pixels above and below a sunken line, setting the print group apart from the
    // data-sheet groups.
    auto *separator = new QWidget;
    auto *separatorLayout = new QVBoxLayout(separator);
    separatorLayout->setContentsMargins(0, 0, 0, 0);
    separatorLayout->addSpacing(20);
    separatorLayout->addWidget(SunkenLine::create(separator));
    separatorLayout->addSpacing(20);

    return page({basis, orders, litters, buildMatingSheetGroup(), separator, buildPrintGroup()});
}

QGroupBox *OptionsDlg::buildMatingSheetGroup()
{
    auto *group = new QGroupBox(tr("DATENBLATT: \"Anstehende Decktermine\"..."));
    auto *grid = new QGridLayout(group);
    m_youngSows = checkBox(tr("Junge Zuchtsauen in Terminausgabe einbeziehen"), SettingId::Jushow, group);
    m_firstMating = spinBox(0, 200, SettingId::Hypocolor, group);
    m_daysOverDue = spinBox(0, 200, SettingId::Maxju, group);
    m_firstMating->setSuffix(DaysSuffix);
    m_daysOverDue->setSuffix(DaysSuffix);
    grid->addWidget(m_youngSows, 0, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Erstes Decken nach Geburtsdatum:"), group), 1, 0);
    grid->addWidget(m_firstMating, 1, 1);
    grid->addWidget(new QLabel(tr("Anzeigen bis maximal Tage über Termin:"), group), 2, 0);
    grid->addWidget(m_daysOverDue, 2, 1);
    grid->setColumnStretch(2, 1);
    // jushowChanged enables both day counts while the box is checked and disables them when it is
    // cleared.
    connect(m_youngSows, &QCheckBox::stateChanged, this, &OptionsDlg::jushowChanged);
    return group;
}

QGroupBox *OptionsDlg::buildPrintGroup()
{
    auto *group = new QGroupBox(tr("Druckausgabe paßt nicht auf DIN A4..."));
    auto *grid = new QGridLayout(group);
    grid->setColumnMinimumWidth(0, 40);
    m_printMargin = spinBox(10, 150, SettingId::MtatHide, group);
    // The label sits in column 1, after the 40-pixel indent of column 0. The hint below spans all
    // three columns, centered.
    grid->addWidget(new QLabel(tr("...variablen Randbereich vergrößern:"), group), 0, 1);
    grid->addWidget(m_printMargin, 0, 2);
    grid->addWidget(new QLabel(tr("(Standardwert, der passen sollte: 20)"), group), 1, 0, 1, 3, Qt::AlignCenter);
    return group;
}

void OptionsDlg::ok_pressed()
{
    ProgramSettings &settings = ProgramSettings::instance();
    // Numbers are written as decimal text, like switchText's 1 and 0; only the JPEG quality goes
    // through writeInt.
    const auto number = [](int value) { return QString::number(value); };
    settings.writeSystemString(SettingId::Splash, switchText(m_splash));
    settings.writeString(SettingId::Melder, switchText(m_cleaningReminder));
    settings.writeString(SettingId::Clockalarm, switchText(m_calendarAlarm));
    settings.writeString(SettingId::Curry, m_currency->text());
    settings.writeInt(SettingId::Kompressor, m_jpegQuality->value());
    // checkedId is 0 or 1, because one button of each exclusive group was checked on load and such
    // a group keeps one checked.
    settings.writeString(SettingId::Genblock, number(m_formulaOrder->checkedId()));
    settings.writeString(SettingId::Krass, switchText(m_extremeReduction));
    settings.writeString(SettingId::Genreducer, number(m_formulaOutput->checkedId()));
    settings.writeString(SettingId::Wurfsermon, number(m_litterForm->currentIndex()));
    settings.writeString(SettingId::Wurfsalter, switchText(m_litterAge));
    settings.writeString(SettingId::ModGeb, number(m_matingToBirth->value()));
    settings.writeString(SettingId::ModNd, number(m_birthToRemating->value()));
    settings.writeString(SettingId::ModTr, number(m_birthToSeparation->value()));
    settings.writeString(SettingId::ModAb, number(m_birthToSale->value()));
    settings.writeString(SettingId::Hypocolor, number(m_firstMating->value()));
    settings.writeString(SettingId::Jushow, switchText(m_youngSows));
    settings.writeString(SettingId::Maxju, number(m_daysOverDue->value()));
    settings.writeString(SettingId::TageF, number(m_overdueDays->value()));
    settings.writeString(SettingId::NachdeckMax, number(m_pendingLitterDays->value()));
    settings.writeString(SettingId::Cooking, switchText(m_hidePrice));
    settings.writeString(SettingId::MtatHide, number(m_printMargin->value()));
    // Syncs once after all writes; accept then closes the dialog with QDialog::Accepted.
    settings.sync();
    accept();
}

void OptionsDlg::setBackup()
{
    // BackupSummary::fill replaces the numbered placeholders of this HTML template. The result is
    // shown as rich text in the read-only box.
    m_backupSummary->setHtml(BackupSummary::fill(
        tr("<qt bgcolor=#E1E1E1><ul><li>Automatische Sicherung %1 %2</li><li>Ablage: %3</li><li>Speichern: %7</li>"
           "<li>Zielverzeichnis: %8</li><li>%4 Bilder, %5 Grafiken, %6 Designs</li></ul></qt>")));
}

void OptionsDlg::doBackConf()
{
    BackupDlg dialog(this);
    // Only an accepted backup dialog refreshes the summary; canceling leaves the box as it was.
    if (dialog.exec() == QDialog::Accepted)
        setBackup();
}

void OptionsDlg::wurfChanged(int index)
{
    // The combo reports -1 when it has no current item. That index, or any beyond the legend
    // texts, leaves the legend unchanged.
    if (index >= 0 && index < int(LitterLegendTexts.size()))
        m_litterLegend->setText(LitterLegendTexts[index]);
}

void OptionsDlg::showCompressHelp()
{
    // Explains the two ends of the 1..100 scale of the JPEG quality box.
    MessageBoxes::information(
        this, tr("Kurzinformation"),
        tr("<qt><table><tr><td align=\"center\">100</td><td>=</td><td>keine Komprimierung, maximale Qualität, große "
           "Datei</td></tr><tr><td align=\"center\">1</td><td>=</td><td>max. Komprimierung, minimale Qualität, kleine "
           "Datei</td></tr></table></qt>"));
}

void OptionsDlg::jushowChanged(int state)
{
    // state is a Qt::CheckState, where 0 is unchecked. So both day counts are disabled only when
    // the box is cleared; partially checked and checked enable them.
    m_firstMating->setEnabled(state != 0);
    m_daysOverDue->setEnabled(state != 0);
}

#include "moc_OptionsDlg.cpp"
