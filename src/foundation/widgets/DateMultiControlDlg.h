#pragma once

#include "DateQuestionDlg.h"

// Collects all date findings of one save into one list and asks once.
class DateMultiControlDlg : public DateQuestionDlg
{
    Q_OBJECT

public:
    explicit DateMultiControlDlg(QWidget *parent = nullptr);

    // description names the date field that lies in the future.
    void addDate(const QString &description);
    // item is a complete HTML list item ("<li>...</li>"), taken unchanged.
    void addText(const QString &item);
    // Closes the list and shows it; call once after the last finding.
    void finish();

private:
    QString m_text;
};
