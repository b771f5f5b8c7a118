#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// Stores a pending pedigree text for a stock animal just created: every
// ancestor row ("<bp><#>path<#>name<#>...</bp>") becomes a foreign-bred animal,
// or is found among those stored, and the animals are linked as parents. A
// parent already known is never replaced: where the text names another one,
// the difference is kept for the caller to show. All work is done in the
// constructor, as one store transaction: a failed write leaves the tables as
// they were.
class BaumParser : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxRows = 100;

    BaumParser(const QString &text, const QString &animalId);

    // "Name: Vater ... statt ..." for every parent the text names against a known one.
    const QStringList &differences() const { return m_differences; }
    // False when a write failed (the store has told the user).
    bool ok() const { return m_ok; }

private:
    struct Row
    {
        QString name;
        QString colour;
        QString code;
        QString kennel;
        QString sex;
        QString birth;
        QString death;
        QString handOver;
    };

    void read(const QString &text);
    void store();
    QString storeAncestor(const Row &row);
    void link(const QString &child, const QString &path);
    void fillParent(const QString &child, const QString &known, const QString &fromText, bool mother,
                    QString &toWrite);

    QMap<QString, int> m_rowOfPath;
    QList<Row> m_rows;
    QStringList m_paths;
    QMap<QString, QString> m_keyOfPath;
    QStringList m_differences;
    QString m_animalId;
    bool m_ok = true;
};
