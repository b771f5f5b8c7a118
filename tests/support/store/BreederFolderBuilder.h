#pragma once

#include <QDate>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QDate;

// Fills the opened store with a folder shaped like a breeder's of many years,
// through the store's own operations: every table in a breeder's proportions.
// Per stock animal about 1.5 litters of 4 young, 10 weighings, a remark of a few
// hundred characters, a photo row, parents, hand-overs and deaths, show results
// and illnesses; beside them origins, buyers, vets, other addresses, cages with
// their occupants, breeding groups, matings, reservations, requests and the
// cash book; on request, entered after all of them so that the rows before
// stay as they were, the purchases of the bought animals, matings still
// waiting for their litter and treatments that run for months. The same
// count and seed always give the same folder.
class BreederFolderBuilder
{
public:
    explicit BreederFolderBuilder(int animals, quint32 seed = 1984);

    // Called now and then with the stock animals entered so far.
    void setProgress(std::function<void(int entered)> progress) { m_progress = std::move(progress); }
    // Also enters the rows the data sheets of what is bought and due list
    // (purchases, open matings, long treatments), so that every sheet has rows.
    void setRowsForEverySheet(bool rows) { m_everySheet = rows; }

    // Enters the whole folder; false when a write failed (the store has reported it).
    bool build();

    int animals() const { return m_animals; }
    // The folder's own day: its latest dates lie around it, so that the lists
    // of what is due (litters, matings, treatments) have rows on it.
    static QDate today();
    // Litters keep young keys of seven characters: at most 99,999 litters.
    int litters() const { return m_litters; }

private:
    void addAddresses();
    void addGroupsAndCages();
    void addForeignAnimals();
    void addArticles();
    QString addStockAnimal(int i);
    void addHusbandry(const QString &id, int i, const QDate &born, int status);
    // The day of the last litter entered; invalid for none.
    QDate addLitters(const QString &mother, int i, const QDate &born, int count);
    void addYoung(const QString &litter, int number, const QDate &born, const QStringList &weighingDays);
    void addBookings(const QDate &day);
    // The illness's key; time is the key's time of day.
    QString addIllness(const QString &id, const QDate &day, const QString &time, const QString &finding,
                       const QString &vet, const QString &medicine);
    void addTreatment(const QString &illness, const QString &id, const QString &dose, int days, const QString &drug,
                      const QDate &begun);
    void addOpenMatings();
    void addPurchases();
    void addLongTermTreatments();

    QString pick(const QStringList &from) { return from[int(m_random.bounded(quint32(from.size())))]; }
    int percent() { return int(m_random.bounded(100u)); }
    QString remark(int minimum);
    QString someName();
    QString recent(const std::vector<QString> &animals, int window);
    QDate bornOn(int i) const;
    static QString dayText(const QDate &day);

    const int m_animals;
    const int m_litters;
    QRandomGenerator m_random;
    QRandomGenerator m_later; // for the rows entered after the animals
    std::function<void(int)> m_progress;
    bool m_failed = false;
    bool m_everySheet = false;
    int m_littersMade = 0;
    quint64 m_failedBefore = 0;

    QStringList m_origins;
    QStringList m_buyers;
    QStringList m_shops;
    QStringList m_vets;
    QStringList m_groups;
    QStringList m_cages;
    QStringList m_articles;
    QStringList m_foreignBucks;
    std::vector<QString> m_females;
    std::vector<QString> m_males;
    struct BreedingFemale
    {
        QString id;
        QDate lastLitter; // invalid: none
    };
    std::vector<BreedingFemale> m_breedingFemales;
    std::vector<QString> m_kept; // the animals still in the stock
    struct Purchase
    {
        QString id;
        QString origin;
        QDate born;
    };
    std::vector<Purchase> m_bought;
};
