#pragma once

#include "COLOR_.h"

#include <QWidget>

class AGenLineEdit;
class QComboBox;
class QLineEdit;

// The favourites page of the breed and colour choice: a stored favourite breed
// (with carrier traits and satin) and colour are combined, and every choice is
// handed to the dialog at once through setFavSum.
class FavoritesWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FavoritesWidget(QWidget *parent);

    void addRasseItem(const QString &name);
    void addFarbeItem(const QString &name);

signals:
    void setFavSum(COLOR_ colour);

public slots:
    void rasseSelected(const QString &name);
    void colorSelected(const QString &name);
    void setNewGenSum(const QString &text);
    void deleteRasse();
    void deleteFarbe();
    void setTraeger();
    void helpMe();
    void setTrEigenschaften(QString marks);
    void setSatin(int state);

private:
    void updateSummary();
    COLOR_ current() const;
    QWidget *breedPanel();
    QWidget *colourPanel();
    QWidget *summaryPanel();
    void selectBreed(const QString &name);
    // Applies a single-locus carrier; false when the user cancelled.
    bool applySingleCarrier(QString &code, const QString &dominant, const QString &recessive,
                            const QString &carrier);
    QString longHairCarrierCode(const QString &breed, const QString &received) const;

    int m_satin = 0;
    QComboBox *m_breeds = nullptr;
    QComboBox *m_colours = nullptr;
    AGenLineEdit *m_breedCode = nullptr;
    AGenLineEdit *m_colourCode = nullptr;
    AGenLineEdit *m_hairlessCode = nullptr;
    QLineEdit *m_marks = nullptr;
    QLineEdit *m_sumNames = nullptr;
    QLineEdit *m_sumCodes = nullptr;
};
