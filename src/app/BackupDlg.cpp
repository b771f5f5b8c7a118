/*
 * Builds the dialog for the automatic backup's settings. The constructor fills each group from
 * ProgramSettings through the build*Group helpers, which also keep the widgets in members, and
 * lays the groups out in one grid. While the dialog is open, only widgets change: the status label
 * follows the main check box, the confirm box follows the storage choice, and the browse button
 * fills the target field. Settings are written only by ok_pressed, which then accepts, so Cancel
 * writes nothing. The helpers must run before the connects, because buildStorageGroup creates
 * m_storage.
 */
#include "BackupDlg.h"

#include "AppPaths.h"
#include "DialogButtons.h"
#include "FileDialogs.h"
#include "IconButton.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SunkenLine.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Any nonzero stored integer counts as on.
bool isOn(SettingId key)
{
    return ProgramSettings::instance().readSystemInt(key) != 0;
}

// A switch is stored as the string "1" or "0", the form that isOn reads back as an integer through
// readSystemInt.
void writeSwitch(SettingId key, bool on)
{
    ProgramSettings::instance().writeSystemString(key, on ? QStringLiteral("1") : QStringLiteral("0"));
}

// Starts from the application font, so only the size and weight differ; the size is set in pixels,
// not in points.
QFont headingFont()
{
    QFont font = QApplication::font();
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

} // namespace

BackupDlg::BackupDlg(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Automatische Sicherung...Einstellungen"));
    m_backup = checkBox(tr("Automatische Datensicherung"), QStringLiteral("backup"), isOn(SettingId::Backup), this);
    m_backup->setFont(headingFont());
    // Auto-fill is needed so that the Window colour set in backClicked is painted behind the text.
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setFont(headingFont());
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setAutoFillBackground(true);
    auto *general = new QLabel(tr("Allgemeine Einstellungen für die Datensicherung:"), this);
    general->setFont(headingFont());

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_backup, 0, 0);
    grid->addWidget(m_status, 0, 1);
    grid->addWidget(SunkenLine::create(this), 1, 0, 1, 2);
    // An empty label that serves as a spacer row between the line and the heading.
    grid->addWidget(new QLabel(this), 2, 0);
    grid->addWidget(general, 3, 0, 1, 2);
    grid->addWidget(buildTargetGroup(), 4, 0, 1, 2);
    // The period and storage groups are kept in locals so that they can be enabled below.
    QGroupBox *period = buildPeriodGroup();
    grid->addWidget(period, 5, 0);
    grid->addWidget(buildFilesGroup(), 5, 1);
    QGroupBox *storage = buildStorageGroup();
    grid->addWidget(storage, 6, 0);
    grid->addWidget(buildMessageGroup(), 6, 1);
    grid->addWidget(SunkenLine::create(this), 7, 0, 1, 2);

    auto *buttons = DialogButtons::okCancel(this);
    buttons->ok()->setObjectName(QStringLiteral("ok"));
    buttons->cancel()->setObjectName(QStringLiteral("cancel"));
    // Cancel is the default, so pressing Enter does not store the settings.
    buttons->cancel()->setDefault(true);
    buttons->onOk(this, &BackupDlg::ok_pressed);
    grid->addWidget(buttons, 8, 0, 1, 2);

    // clicked fires only on user clicks, not on setChecked, so the constructor calls backClicked
    // itself.
    connect(m_backup, &QCheckBox::clicked, this, &BackupDlg::backClicked);
    // idClicked passes 0 for overwrite and 1 for a new file, the ids set in buildStorageGroup.
    connect(m_storage, &QButtonGroup::idClicked, this, &BackupDlg::overwriteClicked);

    // The groups follow the state the dialog opened with.
    period->setEnabled(m_backup->isChecked());
    storage->setEnabled(m_backup->isChecked());
    // Sets the status text and colour for the state the dialog opened with.
    backClicked();
}

// Sets the object name and the initial state in one place; the given parent owns the box.
QCheckBox *BackupDlg::checkBox(const QString &text, const QString &name, bool checked, QWidget *parent)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

QGroupBox *BackupDlg::buildTargetGroup()
{
    auto *group = new QGroupBox(tr("Zielverzeichnis:"), this);
    // An empty stored target falls back to the default backup folder; either way the path is shown
    // with native separators.
    QString target = ProgramSettings::instance().readSystemString(SettingId::Targetpath);
    if (target.isEmpty())
        target = AppPaths::instance().backupDir();
    m_target = new QLineEdit(QDir::toNativeSeparators(target), group);
    m_target->setObjectName(QStringLiteral("target"));
    auto *browse = IconButton::tool(group, QIcon::fromTheme(QStringLiteral("folder-open")), 0, QString(), 25);
    browse->setObjectName(QStringLiteral("browse"));
    connect(browse, &QToolButton::clicked, this, &BackupDlg::dirChanged);
    auto *row = new QHBoxLayout(group);
    row->addWidget(m_target);
    row->addWidget(browse);
    return group;
}

QGroupBox *BackupDlg::buildPeriodGroup()
{
    auto *group = new QGroupBox(tr("Zeitraum:"), this);
    group->setObjectName(QStringLiteral("period"));
    m_period = new QButtonGroup(this);
    auto *column = new QVBoxLayout(group);
    const QStringList texts{tr("beim Programmstart"), tr("wöchentlich"), tr("monatlich")};
    // Each button's id equals its position in texts, and that id is the value stored as Frequenz.
    for (int id = 0; id < texts.size(); ++id) {
        auto *button = new QRadioButton(texts[id], group);
        button->setObjectName(QStringLiteral("period%1").arg(id));
        m_period->addButton(button, id);
        column->addWidget(button);
    }
    // button() returns null for a stored value outside 0 to 2, so no button is checked; ok_pressed
    // then stores 0.
    if (QAbstractButton *current = m_period->button(ProgramSettings::instance().readSystemInt(SettingId::Frequenz)))
        current->setChecked(true);
    return group;
}

QGroupBox *BackupDlg::buildStorageGroup()
{
    auto *group = new QGroupBox(tr("Ablage:"), this);
    group->setObjectName(QStringLiteral("storage"));
    m_storage = new QButtonGroup(this);
    auto *overwrite = new QRadioButton(tr("Sicherung überschreiben"), group);
    auto *newFile = new QRadioButton(tr("Sicherung als neue Datei"), group);
    overwrite->setObjectName(QStringLiteral("overwrite"));
    newFile->setObjectName(QStringLiteral("newFile"));
    // Id 1 means a new file, which ok_pressed stores as Backover on.
    m_storage->addButton(overwrite, 0);
    m_storage->addButton(newFile, 1);
    m_confirm = checkBox(tr("Überschreiben bestätigen"), QStringLiteral("confirm"),
                         isOn(SettingId::Askover), group);
    // Confirming an overwrite only matters when overwriting, so the box starts disabled when new
    // files are chosen.
    const bool asNewFile = isOn(SettingId::Backover);
    (asNewFile ? newFile : overwrite)->setChecked(true);
    m_confirm->setEnabled(!asNewFile);
    auto *grid = new QGridLayout(group);
    grid->addWidget(overwrite, 0, 0);
    grid->addWidget(m_confirm, 0, 1);
    grid->addWidget(newFile, 1, 0, 1, 2);
    return group;
}

QGroupBox *BackupDlg::buildMessageGroup()
{
    auto *group = new QGroupBox(tr("Meldung/Abfrage:"), this);
    m_before = checkBox(tr("vor Beginn der Sicherung"), QStringLiteral("before"), isOn(SettingId::Startback),
                        group);
    m_after = checkBox(tr("nach erfolgreicher Beendigung"), QStringLiteral("after"),
                       isOn(SettingId::Stopback), group);
    auto *column = new QVBoxLayout(group);
    column->addWidget(m_before);
    column->addWidget(m_after);
    return group;
}

QGroupBox *BackupDlg::buildFilesGroup()
{
    auto *group = new QGroupBox(tr("Zusätzlich zu sichernde Dateien:"), this);
    m_pictures = checkBox(tr("Bilder"), QStringLiteral("pictures"), isOn(SettingId::Picsave), group);
    m_graphics = checkBox(tr("Grafiken"), QStringLiteral("graphics"), isOn(SettingId::GraSave), group);
    m_designs = checkBox(tr("Designs"), QStringLiteral("designs"), isOn(SettingId::DesignSave), group);
    auto *column = new QVBoxLayout(group);
    column->addWidget(m_pictures);
    column->addWidget(m_graphics);
    column->addWidget(m_designs);
    return group;
}

// Changes only the status label, with yellow for on and red for off; the groups keep the enabled
// state set in the constructor.
void BackupDlg::backClicked()
{
    const bool on = m_backup->isChecked();
    m_status->setText(on ? tr("AKTIVIERT") : tr("Deaktiviert"));
    QPalette palette = m_status->palette();
    palette.setColor(QPalette::Window, on ? Qt::yellow : Qt::red);
    m_status->setPalette(palette);
}

void BackupDlg::overwriteClicked(int id)
{
    // Id 0, overwrite, is the only choice where confirming makes sense.
    m_confirm->setEnabled(id == 0);
}

void BackupDlg::dirChanged()
{
    // The chooser starts at the field's current text.
    const QString chosen = FileDialogs::getExistingDirectory(
        nullptr, tr("Wählen Sie ein Verzeichnis/Laufwerk in dem/auf dem die Sicherungskopie erstellt werden soll..."),
        m_target->text());
    // A cancelled chooser returns an empty string and leaves the field as it was.
    if (!chosen.isEmpty())
        m_target->setText(chosen);
}

// The main switch and the three file switches are always written. Period, storage, confirmation,
// target and messages are written only while backup is on, so switching it off keeps their earlier
// stored values.
void BackupDlg::ok_pressed()
{
    writeSwitch(SettingId::Backup, m_backup->isChecked());
    if (m_backup->isChecked()) {
        // checkedId is -1 when no button is checked, and std::max turns that into 0.
        ProgramSettings::instance().writeSystemString(SettingId::Frequenz, QString::number(std::max(0, m_period->checkedId())));
        writeSwitch(SettingId::Backover, m_storage->checkedId() == 1);
        writeSwitch(SettingId::Askover, m_confirm->isChecked());
        // The text is stored exactly as typed or chosen.
        ProgramSettings::instance().writeSystemString(SettingId::Targetpath, m_target->text());
        writeSwitch(SettingId::Startback, m_before->isChecked());
        writeSwitch(SettingId::Stopback, m_after->isChecked());
    }
    writeSwitch(SettingId::Picsave, m_pictures->isChecked());
    writeSwitch(SettingId::GraSave, m_graphics->isChecked());
    writeSwitch(SettingId::DesignSave, m_designs->isChecked());
    accept();
}

#include "moc_BackupDlg.cpp"
