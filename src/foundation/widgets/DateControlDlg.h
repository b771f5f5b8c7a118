#pragma once

#include "DateQuestionDlg.h"

// Asks about one date of a save that lies in the future (or another date
// question in the caller's own words).
class DateControlDlg : public DateQuestionDlg
{
    Q_OBJECT

public:
    explicit DateControlDlg(QWidget *parent = nullptr);

    // description names the date field, e.g. "Das Geburtsdatum".
    void setDate(const QString &description);
    void setText(const QString &question);

public slots:
    void cancelClicked();
};
