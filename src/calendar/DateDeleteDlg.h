#pragma once

#include <QDate>
#include <QDialog>

class CalendarBrowser;
class QUrl;

// Lists the appointments of a day; a click on one deletes it after a question.
// Accepted when at least one appointment was deleted.
class DateDeleteDlg : public QDialog
{
    Q_OBJECT

public:
    DateDeleteDlg(QWidget *parent, const QDate &day);

    CalendarBrowser *list() const { return m_list; }

public slots:
    void openLink(const QUrl &url);
    void ok_pressed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void fill();

    QDate m_day;
    bool m_deleted = false;
    CalendarBrowser *m_list = nullptr;
};
