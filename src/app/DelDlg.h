#pragma once

#include <QDialog>

class QComboBox;

// Chooses the stock animal to delete by name.
class DelDlg : public QDialog
{
    Q_OBJECT

public:
    explicit DelDlg(QWidget *parent);

    // The ID of the chosen name as stored; null when no animal has that name.
    QString chosenId() const;
    QComboBox *names() const { return m_names; }

public slots:
    void delPressed();

private:
    QComboBox *m_names;
};
