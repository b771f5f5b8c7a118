#pragma once

#include <QWidget>

class AnimalInfoFrame;
class Litter;
class QLabel;
class QPushButton;
class ZuchtWidget;

// The "Würfe" page of the stock view: the header strip of the current stock
// animal, its mating entries and the tree of its litters, one above the other.
// Either list can be hidden by the toggle in its header row; when both are,
// a filler keeps the header rows at the top. The page owns no data.
class PaarWurfWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PaarWurfWidget(QWidget *parent = nullptr);

    // The page protocol of the main window.
    void loadAnimal(const QString &animalKey);
    void clearAnimal();

    Litter *litter() const { return m_litter; }
    ZuchtWidget *matingList() const { return m_matingList; }
    QWidget *filler() const { return m_filler; }
    QPushButton *matingToggle() const { return m_matingToggle; }
    QPushButton *litterToggle() const { return m_litterToggle; }
    QLabel *matingLabel() const { return m_matingLabel; }
    QLabel *litterLabel() const { return m_litterLabel; }

public slots:
    void openThePartner(const QString &animalKey, const QString &litterId);
    void openCloseVerpaarungen();
    void openCloseWuerfe();

signals:
    void enterExLoverFromPaar(const QString &animalKey, const QString &litterId);

private:
    QPushButton *addHeaderRow(const QString &tip, QLabel *&label, const QString &text);
    void toggle(QWidget *list, QPushButton *button, QLabel *label, const QString &hiddenText,
                const QString &shownText);
    void reloadAnimal();

    QString m_key;

    AnimalInfoFrame *m_info = nullptr;
    ZuchtWidget *m_matingList = nullptr;
    Litter *m_litter = nullptr;
    QWidget *m_filler = nullptr;
    QPushButton *m_matingToggle = nullptr;
    QPushButton *m_litterToggle = nullptr;
    QLabel *m_matingLabel = nullptr;
    QLabel *m_litterLabel = nullptr;
};
