#pragma once

#include <QDialog>

#include <optional>

class DateEdit;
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
    // Category and article of a stored booking.
    void showArticle(const POSTEN_ &article);
    POSTEN_ chosenArticle() const;
    QString chosenArticleId() const;

    // Article, date and quantity; each refusal is told and leaves the input.
    bool commonChecks();
    // An empty price is offered as 0.00; then the price must be an amount.
    bool priceChecked();
    bool refuseFormat(bool quantity);
    // A quantity to price: none or one that is no amount is told.
    bool quantityToCalculate();
    // The price field from the article's standard purchase; false when there is none.
    bool calculateFromArticle(const QString &missing);

    qint64 quantity() const;
    qint64 price() const;

    QString m_id;
    DateEdit *m_date;
    QComboBox *m_kat;
    QComboBox *m_posten;
    QLineEdit *m_menge;
    QLabel *m_unit;
    QLineEdit *m_preis;
    QToolButton *m_calc;
    QTextEdit *m_remark;
};
