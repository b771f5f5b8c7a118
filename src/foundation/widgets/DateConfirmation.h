#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// The date questions of one save: a window collects its findings (dates in the
// future, dates in the wrong order) and asks about all of them at once, in a
// DateControlDlg for one finding and a DateMultiControlDlg for several.
class DateConfirmation
{
public:
    enum Outcome { Proceed, ChangeEntry, Cancel };

    explicit DateConfirmation(QWidget *caller);

    // description names the field, e.g. "Das Geburtsdatum".
    void addFutureDate(const QString &description, QWidget *field);
    // question is shown when it is the only finding, listItem ("<li>...</li>")
    // when there are several.
    void addFinding(const QString &question, const QString &listItem, QWidget *field);

    bool isEmpty() const { return m_findings.isEmpty(); }
    // Shows even a single finding as a list item, as the status panels ask.
    void setAlwaysList(bool always) { m_alwaysList = always; }

    // Proceed without asking when nothing was found. ChangeEntry gives the
    // keyboard focus to the field of the first finding; the save stops then,
    // as with Cancel.
    Outcome ask();

private:
    struct Finding
    {
        QString description; // set for a date in the future
        QString question;
        QString listItem;
        QPointer<QWidget> field;
    };

    void placeNearCaller(QWidget *dialog) const;

    QPointer<QWidget> m_caller;
    QList<Finding> m_findings;
    bool m_alwaysList = false;
};
