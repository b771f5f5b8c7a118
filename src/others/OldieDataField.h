#pragma once

#include <QLabel>

class QMouseEvent;

// A card on top of everything with the main data of one animal: a foreign-bred
// animal with its photo, a stock animal without. A click closes it (or hides
// it, when built so); a card for no animal ignores clicks.
class OldieDataField : public QLabel
{
    Q_OBJECT
public:
    OldieDataField(QWidget *parent, const QString &key, bool hideOnClick);

    // The card's rich text for the animal; every stored value escaped.
    static QString cardText(const QString &key);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString m_key;
    bool m_empty;
    bool m_hideOnClick;
};
