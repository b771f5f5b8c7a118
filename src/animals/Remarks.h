#pragma once

#include "KeptValue.h"

#include <QWidget>

class QPushButton;
class QTextEdit;

// The free remarks on an animal's body build (bem.dbf under the animal's key).
// Typing enables "Speichern"; nothing is stored before it is pressed.
class Remarks : public QWidget
{
    Q_OBJECT
public:
    explicit Remarks(QWidget *page);

    void loadData(const QString &key);
    void clearData();
    bool isChanged() const;
    QTextEdit *editor() const { return m_text; }

public slots:
    void saveChanges();
    void txtChanged();

private:
    QTextEdit *m_text = nullptr;
    QPushButton *m_save = nullptr;
    QString m_key;
    KeptValue m_loaded; // the remark as stored and as shown
    bool m_filling = false; // loading or clearing: no edit
};
