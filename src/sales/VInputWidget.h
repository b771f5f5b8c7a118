/*
 * Declares the contract's input panel. Its combos, mode and terms can be read from outside. Its
 * signals carry the chosen buyer designation, the animal key and the payment terms, plus a request
 * to redraw after a layout dialog was accepted.
 */
#pragma once

#include "ZAHLMODAL_.h"

#include <QWidget>

class QComboBox;
class QPushButton;

// The contract's choices: buyer, animal (stock or young), payment terms, and
// the buttons that open the layout dialog of each section.
class VInputWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VInputWidget(QWidget *parent = nullptr);

    QComboBox *buyerBox() const { return m_buyers; }
    QComboBox *animalBox() const { return m_animals; }
    bool stockMode() const { return m_stockMode; }
    const ZAHLMODAL_ &zahlModal() const { return m_terms; }

signals:
    void newAbnehmer(const QString &designation);
    void newTier(const QString &key);
    void updateView();
    void newZModal(const ZAHLMODAL_ &terms);

public slots:
    void setLogo();
    void setVertrag();
    void setZuchter();
    void setAbnehmer();
    void setTier();
    void setPreis();
    void setText();
    void stammJungChanged();
    void abnehmerSelected(const QString &designation);
    void tierSelected(const QString &text);

private:
    template <typename Dialog, typename... Args> void runSection(Args... args);
    void chooseBuyer(const QString &designation);
    void takeYoung(const QString &key);
    void takeStock(const QString &key);

    // Filled from the chosen animal and from the payment dialog; fields the animal does not supply
    // keep their earlier values.
    ZAHLMODAL_ m_terms;
    // True while the animal combo lists stock names, false while it lists young animals.
    bool m_stockMode = true;
    QComboBox *m_buyers;
    QComboBox *m_animals;
    QPushButton *m_toggle;
};
