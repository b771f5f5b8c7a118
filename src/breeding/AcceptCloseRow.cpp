/*
 * Builds the button row. A leading stretch pushes both buttons to the right, and accept is not
 * auto-default, so Enter reaches close. The layout is created without a parent, so the caller has
 * to add it to the dialog's layout.
 */
#include "AcceptCloseRow.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace breeding {

AcceptCloseRow acceptCloseRow(QDialog *dialog)
{
    AcceptCloseRow row;
    row.layout = new QHBoxLayout;
    row.layout->addStretch();
    row.accept = new QPushButton(QDialog::tr("&Übernehmen"), dialog);
    row.close = new QPushButton(QDialog::tr("&Schließen"), dialog);
    row.accept->setAutoDefault(false);
    row.close->setDefault(true);
    row.layout->addWidget(row.accept);
    row.layout->addWidget(row.close);
    QObject::connect(row.close, &QPushButton::clicked, dialog, &QDialog::reject);
    row.close->setFocus();
    return row;
}

} // namespace breeding
