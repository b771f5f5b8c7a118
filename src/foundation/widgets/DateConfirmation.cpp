/*
 * Findings collect in the order they are added. ask picks the dialog: a DateControlDlg when there
 * is exactly one finding and list mode is off, else a DateMultiControlDlg with one item per
 * finding. A finding with a description is a future date worded by the dialog. One without a
 * description uses the caller's own question or list item. Whether the dialog was accepted,
 * together with its changeFlag, decides the outcome.
 */
#include "DateConfirmation.h"

#include "DateControlDlg.h"
#include "DateMultiControlDlg.h"

#include <memory>
#include <utility>

DateConfirmation::DateConfirmation(QWidget *caller)
    : m_caller(caller)
{
}

void DateConfirmation::addFutureDate(const QString &description, QWidget *field)
{
    // Only the description is set; ask uses its emptiness to tell the two kinds of finding apart.
    m_findings.append({description, {}, {}, field});
}

void DateConfirmation::addFinding(const QString &question, const QString &listItem, QWidget *field)
{
    // The empty description marks this as a finding worded by the caller.
    m_findings.append({{}, question, listItem, field});
}

DateConfirmation::Outcome DateConfirmation::ask()
{
    if (m_findings.isEmpty())
        return Proceed;

    // Held as the common base, so exec, changeFlag and placement work on either dialog; the
    // unique_ptr deletes it when ask returns.
    std::unique_ptr<DateQuestionDlg> dialog;
    if (m_findings.size() == 1 && !m_alwaysList) {
        auto single = std::make_unique<DateControlDlg>(m_caller);
        const Finding &finding = m_findings.first();
        if (finding.description.isEmpty())
            single->setText(finding.question);
        else
            single->setDate(finding.description);
        dialog = std::move(single);
    } else {
        auto multi = std::make_unique<DateMultiControlDlg>(m_caller);
        for (const Finding &finding : std::as_const(m_findings)) {
            if (finding.description.isEmpty())
                multi->addText(finding.listItem);
            else
                multi->addDate(finding.description);
        }
        // Closes the HTML list and puts it into the label; without this call the label stays
        // empty.
        multi->finish();
        dialog = std::move(multi);
    }
    placeNearCaller(dialog.get());

    // Anything but acceptance, whether the cancel button or closing the window, counts as Cancel.
    if (dialog->exec() != QDialog::Accepted)
        return Cancel;
    // A changeFlag of 0 comes from Weiter; any other value means the user chose to change the
    // entry.
    if (dialog->changeFlag() == 0)
        return Proceed;
    // The QPointer is null if the field has been deleted meanwhile; then no focus is set, but the
    // outcome is still ChangeEntry.
    if (QWidget *field = m_findings.first().field)
        field->setFocus();
    return ChangeEntry;
}

void DateConfirmation::placeNearCaller(QWidget *dialog) const
{
    if (!m_caller)
        return;
    // The caller's centre in screen coordinates; the dialog's top-left corner goes 120 pixels left
    // of it and 50 up. Without a caller the window system places the dialog.
    const QPoint middle = m_caller->mapToGlobal(QPoint(m_caller->width() / 2, m_caller->height() / 2));
    dialog->move(middle - QPoint(120, 50));
}
