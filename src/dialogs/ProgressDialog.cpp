/*
 * Modal progress window for deleting animals. The bar runs from 0 to the maximum given at
 * construction; the caller advances it with setValue and reads it back with value().
 */
#include "ProgressDialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

ProgressDialog::ProgressDialog(QWidget *parent, int maximum)
    : QDialog(parent)
{
    setWindowTitle(tr("Löschen..."));
    // While animals are half deleted nothing else may be opened or deleted.
    setWindowModality(Qt::ApplicationModal);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Daten werden gelöscht..."), this));
    m_bar = new QProgressBar(this);
    m_bar->setRange(0, maximum);
    layout->addWidget(m_bar);
}

void ProgressDialog::setValue(int count)
{
    m_bar->setValue(count);
}

int ProgressDialog::value() const
{
    return m_bar->value();
}

#include "moc_ProgressDialog.cpp"
