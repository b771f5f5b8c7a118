#pragma once

#include "AnimalEntryDlg.h"
#include "FREMDTIER_.h"

// The entry of one foreign-bred animal ("u" key): new, or changed after
// loadAnimal. OK writes the animal, its dates, colour and extra rows.
class OldieInDlg : public AnimalEntryDlg
{
    Q_OBJECT
public:
    OldieInDlg(QWidget *parent, int mode, const QString &name);

    void loadAnimal(const QString &key);
    // Runs the dialog for a stored animal, its mode taken from its sex; true when it was saved.
    static bool editAnimal(QWidget *parent, const QString &key);
    // Runs the dialog for a new animal of the sex (1 female, 0 male, -1 chosen); its key, empty when cancelled.
    static QString enterAnimal(QWidget *parent, int mode, const QString &name);
    const QString &tierId() const { return m_key; }
    const FREMDTIER_ &fremdtier() const { return m_animal; }

public slots:
    void setStammOldie();
    void setStammOldie2();
    void ok_pressed();
    void photoPathWay();

private:
    FREMDTIER_ m_animal;
    QString m_key;
    class DateEdit *m_death = nullptr;
    class DateEdit *m_givenAway = nullptr;
    class QLineEdit *m_awards = nullptr;
    class QLineEdit *m_studbook = nullptr;
};
