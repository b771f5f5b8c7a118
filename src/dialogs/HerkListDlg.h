#pragma once

#include <QDialog>

class QComboBox;

// Picks an animal's keeper from the origin list or from the buyer list.
class HerkListDlg : public QDialog
{
    Q_OBJECT

public:
    explicit HerkListDlg(QWidget *parent);

    // "hk" and an origin ID, or "ab" and a buyer ID; the origin wins when both
    // are given, and a designation not found leaves the ID empty.
    QString selectedHalter() const;

    QComboBox *originBox() const { return m_origins; }
    QComboBox *buyerBox() const { return m_buyers; }

private:
    QComboBox *m_origins;
    QComboBox *m_buyers;
};
