#pragma once

#include <QLabel>

// The card that "Anzeigen" of a cash-book list lays over the list: one
// article, one booking or one article's stock as a picture, a heading and a
// table of labelled values. A press on the card closes it, and a closed card
// is gone.
class AnzeigeDataField : public QLabel
{
    Q_OBJECT

public:
    enum Kind { Article = 3, Consumption = 4, Expense = 5, Stock = 6 };

    // The key is the article's ID for an article or its stock, else the booking's ID.
    AnzeigeDataField(QWidget *parent, const QString &key, int kind);

    int kind() const { return m_kind; }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_kind;
};
