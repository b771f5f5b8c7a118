#pragma once

#include <QDate>
#include <QDialog>

class DDPaint;
class QComboBox;

// The breeding-date calculator. In entry mode it starts from the date of one
// mating entry; in free mode the user picks a breeding female and one of her
// mating dates, or any date from a calendar.
class DeckDateDlg : public QDialog
{
    Q_OBJECT

public:
    // dateText: "dd.MM.yyyy", the start date of entry mode; unused in free mode.
    DeckDateDlg(QWidget *parent, bool free, const QString &dateText);

    DDPaint *timeline() const { return m_paint; }
    QComboBox *females() const { return m_females; } // null in entry mode
    QDate startDate() const { return m_start; }

public slots:
    void setDate();
    void setNewWeibchen(const QString &name);
    void showHelp();

private:
    bool m_free;
    QDate m_start;
    QComboBox *m_females = nullptr;
    DDPaint *m_paint = nullptr;
};
