#pragma once

#include "KeptValue.h"

#include <QDialog>

#include <optional>

class DateEdit;
class ObjectDataStore;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QTextEdit;
class QToolButton;
struct POSTEN_;

// What the two booking dialogs share: date, category and article, quantity
// with unit and price, the price calculation and the remark, with the checks
// every booking passes before anything is written.
class KassenBuchungDlg : public QDialog
{
    Q_OBJECT

public:
    QString bookingId() const { return m_id; }

protected:
    KassenBuchungDlg(QWidget *parent, const QString &id);

    // Rows 0 to 2 (date, category, article) and the quantity row at that row;
    // the remark goes to remarkRow.
    void buildCommon(QGridLayout *grid, int quantityRow, int remarkRow);
    void fillArticles(const QString &category);
    // Category and article of a stored booking, shown also when the lists
    // do not offer them (an article gone, a category of another installation).
    void showArticle(const POSTEN_ &article);
    // Once a stored booking is shown: what each field shows of it, so that a
    // field left as it was writes back the stored value.
    void keepShown(const QString &posid, const QString &datum, const QString &menge, const QString &suffix,
                   const QString &preis, const QString &desc);
    POSTEN_ chosenArticle() const;
    QString chosenArticleId() const;

    // The booking's own columns as the fields give them; stored values where
    // the user left a field as it was.
    template<class Booking>
    void fillCommon(Booking &booking) const
    {
        booking.posid = chosenArticleId();
        booking.menge = writtenQuantity();
        booking.suffix = writtenUnit();
        booking.datum = writtenDate();
        booking.desc = writtenRemark();
    }
    QString writtenQuantity() const;
    QString writtenUnit() const;
    QString writtenDate() const;
    QString writtenRemark() const;
    QString writtenPrice() const;
    bool priceKept() const;

    // Article, date and quantity the user changed; each refusal is told and leaves the input.
    bool commonChecks();
    // An empty price is offered as 0.00; then the price must be an amount. A stored price left as it was passes.
    bool priceChecked();
    bool refuseFormat(bool quantity);
    // A quantity to price: none or one that is no amount is told.
    bool quantityToCalculate();
    // The price field from the article's standard purchase; false when there is none.
    bool calculateFromArticle(const QString &missing);

    qint64 quantity() const;
    qint64 price() const;

    // A field of a stored booking that shows what it showed when loaded.
    bool kept(const KeptValue &stored, const QString &shownNow) const
    {
        return !m_id.isEmpty() && !stored.changed(shownNow);
    }

    ObjectDataStore &m_store;
    QString m_id;
    DateEdit *m_date;
    QComboBox *m_kat;
    QComboBox *m_posten;
    QLineEdit *m_menge;
    QLabel *m_unit;
    QLineEdit *m_preis;
    QToolButton *m_calc;
    QTextEdit *m_remark;

private:
    QString shownArticle() const;
    bool articleKept() const { return kept(m_storedArticle, shownArticle()); }
    QString dateText() const;
    QString unitText() const;
    QString remarkText() const;

    KeptValue m_storedArticle;
    KeptValue m_storedDate;
    KeptValue m_storedMenge;
    KeptValue m_storedUnit;
    KeptValue m_storedPreis;
    KeptValue m_storedRemark;
};
