#pragma once

#include <QDialog>
#include <QList>

#include <array>

class QCheckBox;

// Chooses which of the eight event categories the month and the year view show.
// It only reports the choice; the caller stores it.
class DataSelectDlg : public QDialog
{
    Q_OBJECT

public:
    explicit DataSelectDlg(QWidget *parent);

    // The eight flags in category order: 1 ticked, 0 not.
    QList<int> selection() const;
    QCheckBox *box(int category) const { return m_boxes.at(category); }

public slots:
    void ok_pressed();

private:
    std::array<QCheckBox *, 8> m_boxes{};
};
