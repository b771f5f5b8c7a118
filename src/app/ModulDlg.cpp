/*
 * Shows a read-only dialog listing two companion modules, each with an icon, its name, and a check
 * mark when the caller passes it as available. Icons come from the desktop icon theme, with a
 * standard style icon used when the theme lacks that name. The single Ok button accepts the
 * dialog.
 */
#include "ModulDlg.h"

#include "AppFonts.h"
#include "DialogButtons.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QLabel *iconLabel(const char *name, QStyle::StandardPixmap fallback, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // QIcon::fromTheme gives the fallback icon when the theme has no icon of that name.
    const QIcon icon = QIcon::fromTheme(QLatin1String(name), QApplication::style()->standardIcon(fallback));
    label->setPixmap(icon.pixmap(size, size));
    // Fixing the label to the pixmap size keeps the icon cells from growing with the grid.
    label->setFixedSize(size, size);
    return label;
}

} // namespace

ModulDlg::ModulDlg(QWidget *parent, bool chartAvailable, bool cashBookAvailable)
    : QDialog(parent)
{
    setWindowTitle(tr("Module..."));
    setMinimumWidth(350);

    auto *group = new QGroupBox(tr("Verfügbare Module f. Quiekbuch II:"), this);
    group->setFont(boldFont());
    auto *grid = new QGridLayout(group);
    struct Module
    {
        const char *icon;
        QStyle::StandardPixmap fallback;
        QString name;
        bool available;
    };
    // A tick beside a module whose menu entry is disabled would promise what the program does not offer.
    const Module modules[] = {
        {"office-chart-bar", QStyle::SP_FileDialogDetailedView, tr("Quiekgraf"), chartAvailable},
        {"wallet-open", QStyle::SP_DriveHDIcon, tr("Quiekkasse"), cashBookAvailable},
    };
    int row = 0;
    for (const Module &module : modules) {
        grid->addWidget(iconLabel(module.icon, module.fallback, 32, group), row, 0);
        auto *name = new QLabel(module.name, group);
        name->setFont(boldFont());
        // An unavailable module's name is shown greyed out and gets no check mark in column 2.
        name->setEnabled(module.available);
        grid->addWidget(name, row, 1);
        if (module.available)
            grid->addWidget(iconLabel("dialog-ok-apply", QStyle::SP_DialogApplyButton, 22, group), row, 2);
        ++row;
    }
    // Only the name column stretches, so the icons keep their size at either side.
    grid->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    auto *buttons = new DialogButtons(this);
    QPushButton *ok = buttons->addButton(tr("Ok"));
    ok->setDefault(true);
    layout->addWidget(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

#include "moc_ModulDlg.cpp"
