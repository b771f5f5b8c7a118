#pragma once

#include "AnimalEntryDlg.h"
#include "FREMDTIERDATEN_.h"
#include "FREMDTIER_.h"
#include "ForeignAnimalSave.h"
#include "KeptValue.h"

#include <optional>

// The entry of one foreign-bred animal ("u" key): new, or changed after
// loadAnimal. OK writes the animal, its dates, colour and extra rows, or,
// run through askAnimal, hands them back unwritten.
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
    // As enterAnimal, but nothing is written: the caller's operation writes what
    // was entered with its own rows, as one change. None when cancelled.
    static std::optional<ForeignAnimalSave::Entry> askAnimal(QWidget *parent, int mode, const QString &name);
    const QString &tierId() const { return m_key; }
    const FREMDTIER_ &fremdtier() const { return m_animal; }

public slots:
    void setStammOldie();
    void setStammOldie2();
    void ok_pressed();
    void photoPathWay();

private:
    ForeignAnimalSave::Entry entered() const;
    // Whether the entry is a loaded animal as it was stored.
    bool unchanged(const ForeignAnimalSave::Entry &entry) const;

    FREMDTIER_ m_animal; // as stored, once loaded
    FREMDTIERDATEN_ m_dates;
    COLOR_ m_loadedColour;
    // What the fields showed of the loaded animal: a field the user leaves is written back as stored.
    struct Shown
    {
        KeptValue name, birth, breeder, owner, sex, studbook, mother, father, death, givenAway, awards, photo, eyes;
    } m_shown;
    bool m_handBack = false; // OK hands the entry back instead of writing it
    std::optional<ForeignAnimalSave::Entry> m_entered;
    QString m_key;
    class DateEdit *m_death = nullptr;
    class DateEdit *m_givenAway = nullptr;
    class QLineEdit *m_awards = nullptr;
    class QLineEdit *m_studbook = nullptr;
};
