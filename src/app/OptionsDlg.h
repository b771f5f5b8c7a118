/*
 * Declares the options dialog and the legend texts its litter-form choice shows. The dialog keeps
 * one pointer per editable control. The tab and group builders set these pointers, and ok_pressed
 * reads the controls back into ProgramSettings. All controls sit in the dialog's widget tree,
 * which owns and deletes them.
 */
#pragma once

#include "SettingIds.h"

#include <QDialog>
#include <QString>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTextEdit;

// The meaning of each litter short form of key 161, shown as they stand.
inline const std::array<QString, 4> LitterLegendTexts{
    QStringLiteral("Meaning: <b>5</b> Pups (altogether), <b>4</b> males, <b>1</b> female, <b>3</b> stillbirths "
                   "(last one without detail of the sex)"),
    QStringLiteral("Meaning: <b>5</b> Pups (altogether), <b>4</b> males, <b>1</b> female, <b>3</b> stillbirths "
                   "(last one three males)"),
    QStringLiteral("Meaning: <b>5</b> Pups (altogether), <b>1</b> male, <b>1</b> female, <b>3</b> stillbirths "
                   "(last one three males)"),
    QStringLiteral("Meaning: <b>5</b> Pups (altogether), <b>1</b> male, <b>1</b> female, <b>3</b> stillbirths "
                   "(last one without detail of the sex)"),
};

// The general program settings in four tabs. Writes its keys only when
// accepted with "&Übernehmen"; "&Abbrechen" writes nothing.
class OptionsDlg : public QDialog
{
    Q_OBJECT

public:
    explicit OptionsDlg(QWidget *parent);

public slots:
    void ok_pressed();
    void setBackup();
    void doBackConf();
    void zbGenerator();
    void wurfChanged(int index);
    void showCompressHelp();
    void jushowChanged(int state);

private:
    QWidget *buildGeneralTab();
    QWidget *buildBreedingTab();
    QWidget *buildStudbookTab();
    QWidget *buildMiscTab();
    QGroupBox *buildFormulaGroup();
    QGroupBox *buildPeriodGroup();
    QGroupBox *buildLitterGroup();
    QGroupBox *buildMatingSheetGroup();
    QGroupBox *buildPrintGroup();
    // Both create a control preset from the stored value of key.
    QCheckBox *checkBox(const QString &text, SettingId key, QWidget *parent);
    QSpinBox *spinBox(int minimum, int maximum, SettingId key, QWidget *parent);
    void showRulePreview();

    QCheckBox *m_splash;
    QCheckBox *m_cleaningReminder;
    QCheckBox *m_calendarAlarm;
    QLineEdit *m_currency;
    QSpinBox *m_jpegQuality;
    QTextEdit *m_backupSummary;
    // Radio ids: 0 is the full output, 1 the reduced one.
    QButtonGroup *m_formulaOutput;
    QCheckBox *m_extremeReduction;
    // Radio ids: 0 is alphabetical, 1 is in blocks.
    QButtonGroup *m_formulaOrder;
    QSpinBox *m_matingToBirth;
    QSpinBox *m_birthToSeparation;
    QSpinBox *m_birthToSale;
    QSpinBox *m_birthToRemating;
    // Its index selects the text of LitterLegendTexts shown in m_litterLegend; both have four
    // entries.
    QComboBox *m_litterForm;
    QLabel *m_litterLegend;
    QCheckBox *m_litterAge;
    QLineEdit *m_rulePreview;
    QCheckBox *m_hidePrice;
    QSpinBox *m_overdueDays;
    QSpinBox *m_pendingLitterDays;
    // Toggling it enables or disables m_firstMating and m_daysOverDue.
    QCheckBox *m_youngSows;
    QSpinBox *m_firstMating;
    QSpinBox *m_daysOverDue;
    QSpinBox *m_printMargin;
};
