#pragma once

#include "ABSTAMMUNG_.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// Every known ancestor of one animal, depth first, mother before father, with
// its relation label ("Mutter", "Grandmother", "Ur-Ur-GF", ...). A branch ends
// where no parent is recorded, at a key already on its own path (a pedigree
// loop would otherwise never end), after MaxGenerations generations, and the
// whole list after MaxRows rows; a cut list closes with a notice.
class LabelledAncestorWalk
{
    Q_DECLARE_TR_FUNCTIONS(LabelledAncestorWalk)
public:
    static constexpr int MaxGenerations = 16;
    static constexpr int MaxRows = 2000;

    struct Row
    {
        QString label;
        ABSTAMMUNG_ record;
    };
    using Lookup = std::function<ABSTAMMUNG_(const QString &key)>;

    explicit LabelledAncestorWalk(Lookup lookup);

    // The ancestors of the animal with the given key and parents.
    QList<Row> walk(const QString &key, const QString &mother, const QString &father);
    // Empty when the list is complete; otherwise why it was cut.
    QString notice() const;

private:
    void addParent(const QString &key, const QString &label, QStringList &path);
    void addAncestors(const QString &key, int side, int depth, QStringList &path);
    bool take(const QString &key, const QString &label, QStringList &path, ABSTAMMUNG_ &record);
    ABSTAMMUNG_ record(const QString &key);

    Lookup m_lookup;
    QHash<QString, ABSTAMMUNG_> m_records;
    QList<Row> m_rows;
    QStringList m_grandLabels;
    bool m_loop = false;
    bool m_deep = false;
    bool m_long = false;
};
