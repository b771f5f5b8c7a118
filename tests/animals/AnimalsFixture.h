#pragma once

#include "ObjectDataStore.h"
#include "StoreReporter.h"
#include "QStringPrinter.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

// Collects the store's warnings instead of showing them.
class QuietReporter : public StoreReporter
{
public:
    void warning(const QString &title, const QString &text) override { warnings.append(title + ": " + text); }
    void information(const QString &title, const QString &text) override { infos.append(title + ": " + text); }
    void progressStart(const QString &, const QString &, const QString &, int, int) override {}
    void progressValue(int) override {}
    void progressEnd() override {}
    QStringList warnings, infos;
};

// A data folder of the test's own home with an opened store and an empty picture folder.
class AnimalsTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static ObjectDataStore &store() { return ObjectDataStore::instance(); }
    QString folder() const { return m_folder; }
    QString pixDir() const;
    // Writes a picture of the size, filled with the colour, and returns its path.
    static QString writePicture(const QString &path, QSize size, Qt::GlobalColor colour = Qt::darkGreen);
    // Answers every message box with the button index and records its title and text.
    void answerBoxes(int button);
    // Rows of a table read by an independent reader: the fields joined by "|".
    QStringList dbfRows(const QString &table, const QStringList &fields) const;

    QStringList m_boxes;
    QuietReporter m_reporter;
    QString m_folder;
};
