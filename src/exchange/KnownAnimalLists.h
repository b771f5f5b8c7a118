#pragma once

#include <QString>
#include <QWidget>

class QComboBox;

// The two lists an imported animal is pointed to an animal of the folder from:
// the stock animals and the foreign-bred animals of one sex, each a combo box
// that is not editable, the first entry chosen.
class KnownAnimalLists : public QWidget
{
    Q_OBJECT
public:
    KnownAnimalLists(QWidget *parent, bool female);

    // The ID of the stock animal named exactly as the chosen entry; empty when none.
    QString stockKey() const;
    // The key after the last "- " of the chosen foreign-bred animal's text;
    // unchanged when the text holds none.
    QString foreignKey(const QString &unchanged) const;

    QComboBox *stock() const { return m_stock; }
    QComboBox *foreign() const { return m_foreign; }

private:
    QComboBox *m_stock = nullptr;
    QComboBox *m_foreign = nullptr;
};
