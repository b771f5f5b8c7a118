/*
 * Shows the backup configuration as HTML in a read-only box before a menu backup. "Konf. ändern"
 * opens BackupDlg modally and redraws the summary only when that dialog is accepted.
 * "Sicherungskopie" accepts this dialog, and summary returns the shown text without its markup.
 */
#include "BackKonfHintDlg.h"

#include "BackupDlg.h"
#include "BackupSummary.h"
#include "DialogButtons.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

BackKonfHintDlg::BackKonfHintDlg(QWidget *parent) : QDialog(parent), m_summary(new QTextEdit(this))
{
    setWindowTitle(tr("Sicherungskopie erstellen..."));
    setMinimumWidth(450);
    m_summary->setReadOnly(true);
    m_summary->setFixedHeight(110);

    auto *buttons = new DialogButtons(this);
    auto *change = new QPushButton(QIcon::fromTheme(QStringLiteral("configure")), tr("&Konf. ändern"), buttons);
    buttons->addLeft(change);
    QPushButton *backup = buttons->addButton(QIcon::fromTheme(QStringLiteral("document-save")), tr("&Sicherungskopie"));
    QPushButton *cancel = buttons->addCancel();
    // The object names let the buttons be found by name, with findChild for example.
    change->setObjectName(QStringLiteral("change"));
    backup->setObjectName(QStringLiteral("backup"));
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(change, &QPushButton::clicked, this, &BackKonfHintDlg::konf);
    connect(backup, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(buttons);

    showConfiguration();
    // Being the default button with the focus, the backup button is what Enter presses.
    backup->setDefault(true);
    backup->setFocus();
}

void BackKonfHintDlg::showConfiguration()
{
    m_summary->setHtml(BackupSummary::hintText());
}

QString BackKonfHintDlg::summary() const
{
    return m_summary->toPlainText();
}

void BackKonfHintDlg::konf()
{
    BackupDlg settings(this);
    // A cancelled settings dialog leaves the summary as it was.
    if (settings.exec() == QDialog::Accepted)
        showConfiguration();
}

#include "moc_BackKonfHintDlg.cpp"
