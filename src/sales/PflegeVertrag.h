#pragma once

#include <QWidget>

class DateEdit;
class QLineEdit;
class QTableWidget;
class QTextEdit;

// The form of a care contract for a guest animal: owner and keeper, the
// animals with their care notes, period, fee, accessories and the general
// text, which the breeder may keep as the default for later contracts.
class PflegeVertrag : public QWidget
{
    Q_OBJECT

public:
    PflegeVertrag(QWidget *parent, const QString &guestId);

    // The stored general text, or the built-in one when none is stored.
    static QString loadCommonText();
    static QString defaultCommonText();
    static QString commonTextPath();

    QTextEdit *ownerText() const { return m_owner; }
    QTextEdit *keeperText() const { return m_keeper; }
    QTextEdit *accessoriesText() const { return m_accessories; }
    QTextEdit *generalText() const { return m_general; }
    QTableWidget *animalsTable() const { return m_animals; }
    QTableWidget *careTable() const { return m_care; }
    DateEdit *startDate() const { return m_start; }
    DateEdit *endDate() const { return m_end; }
    QLineEdit *fee() const { return m_fee; }

public slots:
    void addARow();
    void addHalter();
    // Returns whether the general text was written.
    bool saveCommon();

private:
    void prefill(const QString &guestId);

    QTextEdit *m_owner;
    QTextEdit *m_keeper;
    QTextEdit *m_accessories;
    QTextEdit *m_general;
    QTableWidget *m_animals;
    QTableWidget *m_care;
    DateEdit *m_start;
    DateEdit *m_end;
    QLineEdit *m_fee;
};
