#pragma once

#include "DataFolderBuilder.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "QStringPrinter.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// A data folder with the female Bella, the male Bruno and their litter of
// 01.03.2025, and the buyer "Meier". Message boxes are recorded and answered
// from a queue (an empty queue answers 0).
class SaleTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static ObjectDataStore &store() { return ObjectDataStore::instance(); }
    // A young of the litter with a breed and colour, born on the day given; its key.
    QString addYoung(int number, const QString &name, const QString &sex, const QString &birth = QString());
    QString addBuyer(const QString &designation);
    void reserve(const QString &young, double payment, const QString &buyerId);
    // Rows of a table of the data folder as python3-dbfread reads them.
    QStringList dbfRows(const QString &table, const QStringList &fields) const;
    // Every file of the data folder, after the store has written what it holds.
    QMap<QString, QByteArray> tables() const;
    QStringList shownTitles() const;
    // Whether the store lists the young among the animals on offer.
    static bool onOffer(const QString &young);

    std::unique_ptr<DataFolderBuilder> m_builder;
    QString m_bella, m_bruno, m_litter, m_meier;
    QList<MessageRequest> m_shown;
    QList<int> m_answers;
};
