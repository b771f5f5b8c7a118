#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <vector>

class AbstammDesign;

// What a certificate prints of one animal (a stock, young or foreign-bred
// animal): the eleven rows of its own data, its photo, and its ancestors up to
// the great-great-grandparents. Everything is read from the store when the
// animal is loaded, never while painting; a key met again on its own line of
// descent ends that line as unknown.
class CertificateData
{
public:
    enum Row { Name, BreedingName, Birth, Sex, BreedColour, SeparationWeight, SaleDate, BirthWeight, LitterSize,
               BreedingNumber, Remark, RowCount };
    // The data items an ancestor box can show; Hidden is never drawn.
    enum Item { ItemName, ItemBreedingName, ItemBirth, ItemBreed, ItemColour, ItemBreedColour, ItemBreeder,
                ItemGenotype, ItemTitles, ItemEmpty, ItemHidden, ItemCount = ItemHidden };
    static constexpr int Generations = 4;
    // Slot 0 is the animal; the sire of slot i is 2i + 1, its dam 2i + 2.
    static constexpr int Slots = (2 << Generations) - 1;

    struct Ancestor
    {
        QString key;
        bool known = false;
        bool female = false;
        QString name;
        QString sex;
        QDate birth;
        QString breed; // the breed alone, without the marking
        QString codes; // the gene codes as stored
        std::array<QString, ItemCount> items; // the birth line and the name without prefix or sex mark
    };

    // Reads everything of the animal and writes nothing.
    void load(const QString &key);
    // A young animal's parents row follows its litter: writes it when it is
    // missing or differs, before a certificate shows the young. False when
    // that write failed (the store has told the user).
    static bool storeYoungsParents(const QString &key);

    const QString &key() const { return m_key; }
    bool isYoung() const { return m_young; }
    bool isForeign() const { return m_foreign; }
    bool isLoaded() const { return !m_key.isEmpty(); }
    const QString &row(int r) const { return m_rows.at(r); }
    const QString &photoPath() const { return m_photo; }
    // 1 plus the generations above the parents that hold a known animal, at most 5.
    int generationCount() const { return m_generations; }

    const Ancestor &slot(int i) const { return m_slots.at(i); }
    static int sireOf(int slot) { return 2 * slot + 1; }
    static int damOf(int slot) { return 2 * slot + 2; }

    // The text of an item for a box, with the design's birth prefix, date
    // format and sex mark.
    static QString itemText(const Ancestor &ancestor, int item, const AbstammDesign &design);
    // The same without a sex mark: the birth line with the design's prefix and date format.
    static QString plainItemText(const Ancestor &ancestor, int item, const AbstammDesign &design);
    static bool isFemale(const QString &sex);

private:
    void loadStock();
    void loadYoung();
    void loadForeign();
    void loadAncestors(const QString &mother, const QString &father);
    void countGenerations(const QString &mother, const QString &father);

    QString m_key;
    bool m_young = false;
    bool m_foreign = false;
    std::array<QString, RowCount> m_rows;
    QString m_photo;
    int m_generations = 1;
    std::vector<Ancestor> m_slots = std::vector<Ancestor>(Slots);
};
