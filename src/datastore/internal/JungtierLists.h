#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class JungtierRecords;
class StoreCore;
namespace xbase {
class Table;
} // namespace xbase
struct JUNGTIER_;
struct VerfuegbarJungtierRow;

// Keys, texts and counts gathered over the young animals (litanim.dbf). Keys
// "as stored" keep their blank padding.
class JungtierLists
{
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
public:
    JungtierLists(StoreCore &core, JungtierRecords &young);

    QStringList ids(const QString &wurf); // as stored
    QStringList nummern(const QString &wurf);
    int count(const QString &wurf);
    QStringList idsByAbnehmer(const QString &abnehmer);
    int countAbgabenOfAbnehmer(const QString &abnehmer);
    QStringList verfuegbareIds();
    // Visits the row of every young that is neither in the stock, handed over nor dead.
    void forEachVerfuegbar(const std::function<void(xbase::Table &)> &visit);
    QStringList verfuegbareTexts();
    QList<VerfuegbarJungtierRow> verfuegbareRows(); // in "WID TAG" order
    // Every young in "WID TAG" order, read as plainly as stored (see the reader).
    QList<JUNGTIER_> allRows();
    QStringList ex1List(); // "EX1$$$TID"
    QList<int> abgabeJahre();
    QList<int> todJahre();
    QList<int> wurfCounts(const QString &wurf);
    double countTotgeburten();
    QString wurfStaerkeText(const QString &wurf);

private:
    QList<int> jahre(const QString &dateField);

    StoreCore &m_core;
    JungtierRecords &m_young;
};
