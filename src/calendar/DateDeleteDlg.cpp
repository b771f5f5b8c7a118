/*
 * Shows one day's appointments as a numbered HTML list in a browser, each one a link that carries
 * the appointment key in the URL's user part. A click asks for confirmation, deletes the
 * appointment through the calendar store and rebuilds the list from the store. A successful
 * deletion is remembered, so closing by the button or the close box then accepts the dialog
 * instead of rejecting it.
 */
#include "DateDeleteDlg.h"

#include "CalendarBrowser.h"
#include "CalendarEntries.h"
#include "DialogButtons.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "StoreCalendar.h"
#include "SystemInfo.h"
#include "TemplateText.h"
#include "WriteCheck.h"

#include <QCloseEvent>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

DateDeleteDlg::DateDeleteDlg(QWidget *parent, const QDate &day) : QDialog(parent), m_day(day)
{
    setWindowTitle(tr("Termin(e) löschen..."));
    auto *layout = new QVBoxLayout(this);
    auto *hint = new QLabel(tr("<html>Zum Löschen eines Termins klicken Sie bitte einfach mit der linken Maustaste auf "
                               "den Termin-\"Link\" (blauer unterstrichener Text).</html>"),
                            this);
    hint->setWordWrap(true);
    m_list = new CalendarBrowser(this);
    auto *buttons = new DialogButtons(this);
    buttons->addClose();
    // The close button goes through ok_pressed, so it also accepts once something was deleted.
    buttons->onCancel(this, &DateDeleteDlg::ok_pressed);
    layout->addWidget(hint);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    connect(m_list, &CalendarBrowser::anchorClicked, this, &DateDeleteDlg::openLink);
    fill();
}

void DateDeleteDlg::fill()
{
    m_list->clear();
    QString html = QStringLiteral("<html><ol>");
    for (const CalendarEvent &appointment :
         ObjectDataStore::instance().calendar().getCalendarEvents(CalendarCategory::Termine, m_day, m_day)) {
        html += fillTemplate(tr("<li><img src=\"%1\"><a href=\"DD://%2:%3@%5\">%4</a></li>"),
                             {priorityIconPath(appointment.number).toHtmlEscaped(), appointment.key.toHtmlEscaped(),
                              QString::number(m_day.day()), appointment.name.toHtmlEscaped(),
                              CalendarEntries::AppointmentHost});
    }
    m_list->setHtml(html + QStringLiteral("</ol></html>"));
}

void DateDeleteDlg::openLink(const QUrl &url)
{
    // A link without a user part does nothing.
    const QString id = url.userName().trimmed();
    if (id.isEmpty())
        return;
    const int answer = MessageBoxes::question(this, tr("Löschen..."), tr("Sie wollen diesen Termin wirklich löschen?"),
                                              {tr("&Ja"), tr("&Nein")}, 0);
    // Button 0 is "Ja"; any other answer leaves the appointment.
    if (answer != 0)
        return;
    // A failed deletion has been told by the store; the list shows the appointment still there.
    const WriteCheck check;
    ObjectDataStore::instance().calendar().delTermin(id);
    // The list is rebuilt whether or not the deletion worked, so it shows the store's current
    // state.
    fill();
    if (check.ok())
        m_deleted = true;
}

void DateDeleteDlg::ok_pressed()
{
    if (m_deleted)
        accept();
    else
        reject();
}

void DateDeleteDlg::closeEvent(QCloseEvent *event)
{
    // The close box gives the same result as the close button.
    ok_pressed();
    event->accept();
}

#include "moc_DateDeleteDlg.cpp"
