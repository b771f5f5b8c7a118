#pragma once

#include "BookingPeriod.h"
#include "KassenColumns.h"
#include "KassenListView.h"

class PeriodChoice;
class QComboBox;
class QLabel;
class QStandardItem;

// What the two booking lists share: the period choice and the category filter
// above the bookings, the totals below them and the buttons and context menu
// that create, change, show and delete a booking.
class KassenBuchungListView : public KassenListView
{
    Q_OBJECT

public:
    enum Column { Datum, Kategorie, Posten, Menge, Preis, Partner, Id, ColumnCount };

    void loadData() override;
    QSize minimumSizeHint() const override;

    PeriodChoice *periodChoice() const { return m_period; }
    QComboBox *categoryBox() const { return m_kat; }
    QLabel *totals() const { return m_total; }

public slots:
    void newZeitraum(int choice);
    void setKategorie(const QString &category);
    void loadDataUser();
    void loadDataUser(const QString &category);
    void modInput();
    void delInput();
    void anzeigen();
    void doInput();

protected:
    KassenBuchungListView(QWidget *parent, const QString &partnerHeader, const QString &totalsCaption,
                          const QString &totalsStyle, bool leadingBlank);

    // The rows of the period (and of one category, unless empty), and the totals line.
    virtual void fill(const BookingPeriod &period, const QString &category, bool byRange) = 0;
    // Runs the booking dialog for the ID (empty: a new booking).
    virtual void runDialog(const QString &id) = 0;
    // What the user is asked before the booking is deleted.
    virtual QString deleteQuestion(const QString &id);
    // Deletes the booking after the user agreed.
    virtual void deleteBooking(const QString &id) = 0;
    virtual int cardKind() const = 0;
    virtual QString showMissingTitle() const = 0;
    virtual QString showMissingText() const = 0;

    // The store's date prefix that holds every day of the period; empty when it spans years.
    static QString datePrefix(const BookingPeriod &period);
    // The cells of one booking row.
    QList<QStandardItem *> rowCells(const QDate &date, const QString &dateText, const QString &category,
                                    const QString &designation, const QString &quantity, const QString &price,
                                    const QString &partner, const QString &id) const;
    // Puts the rows in place of the shown ones at once.
    void showRows(const QList<QList<QStandardItem *>> &rows);
    QString currentId() const override;
    void reload();

    PeriodChoice *m_period;
    QComboBox *m_kat;
    QLabel *m_total;

private:
    // A booking as its row shows it.
    struct BookingRow
    {
        QDate date;
        QString dateText, category, designation, quantity, price, partner, id;
    };
    static KassenColumns<BookingRow> columns(const QString &partnerHeader);

    bool allCategories(const QString &category) const;
    const KassenColumns<BookingRow> m_columns;
};
