/*
 * Puts a label above a required DateEdit, with Ok and Cancel buttons below. Ok accepts only after
 * the field has passed its own check of the typed text and the date is not among the existing day
 * strings. Callers read the result through dateText once exec returns.
 */
#include "DateDlg.h"

#include "DateEdit.h"
#include "DialogButtons.h"
#include "MessageBoxes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DateDlg::DateDlg(QWidget *parent, const QString &label, const QString &title, const QString &start,
                 const QStringList &existing)
    : QDialog(parent)
    , m_date(new DateEdit(this, 0, true))
    , m_existing(existing)
{
    setWindowTitle(title);
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(label), 0, 0, 1, 2);
    grid->addWidget(m_date, 1, 0);
    grid->setColumnStretch(0, 10);
    layout->addLayout(grid);

    auto *buttons = new DialogButtons(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("&Ok"));
    buttons->addCancel();
    layout->addWidget(buttons);
    connect(ok, &QPushButton::clicked, this, &DateDlg::ok_pressed);

    // An empty start, or one such as "-", is ignored. A digit-led text that is no date also leaves
    // today in the field, because setDateText then keeps the date it holds.
    if (!start.isEmpty() && start.at(0).isDigit())
        m_date->setDateText(start);
}

QString DateDlg::dateText() const
{
    return m_date->dateText();
}

void DateDlg::ok_pressed()
{
    // A malformed date is refused with the field's own message and focus, and the dialog stays
    // open.
    if (!m_date->acceptTyped())
        return;
    // The comparison is between exact strings, so an existing entry written differently from
    // dateText's form does not count as equal.
    if (m_existing.contains(m_date->dateText())) {
        MessageBoxes::warning(this, QStringLiteral("Ouuhh"),
                              tr("Dieses Datum existiert bereits!\nBitte geben Sie ein anderes Datum ein "
                                 "oder brechen Sie den Vorgang ab,\nändern das bereits bestehende identische "
                                 "Datum und versuchen Sie es erneut."));
        return;
    }
    accept();
}

#include "moc_DateDlg.cpp"
