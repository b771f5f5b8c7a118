#pragma once

#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "StoreReporter.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// A data folder of the test's own home with an opened, filled store and a few
// pictures; message boxes and file dialogs answered by the test.
class BackupTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString data() const { return m_data; } // ends with "/"
    QString home() const;
    void addAnimals(int count, const QString &prefix = QStringLiteral("Tier"));
    void addPicture(const QString &relative, const QByteArray &bytes);

public:
    // Every table file of a folder with its bytes (after the store wrote its tables).
    static QMap<QString, QByteArray> tableBytes(const QString &folder);
    static QByteArray bytes(const QString &path);
    // The names whose bytes differ or that only one side has; empty when equal.
    static QStringList differing(const QMap<QString, QByteArray> &a, const QMap<QString, QByteArray> &b);

    // Runs a program (no shell); the exit code, with its output in *output.
    static int run(const QString &program, const QStringList &arguments, QString *output = nullptr);

protected:
    // Boxes are recorded; a box whose title is in m_answers gets that answer, others 0.
    QList<MessageRequest> m_shown;
    QMap<QString, int> m_answers;
    QStringList titles() const;
    // The answer to every file dialog.
    QString m_file;

private:
    QString m_data;
};

// What the store tells while a test looks, as "title | text"; message boxes
// stay with the fixture.
struct Reported : StoreReporter
{
    Reported() { ObjectDataStore::instance().setReporter(this); }
    ~Reported() override { ObjectDataStore::instance().setReporter(nullptr); }
    void warning(const QString &title, const QString &text) override { messages.append(title + " | " + text); }
    void information(const QString &title, const QString &text) override { messages.append(title + " | " + text); }
    void progressStart(const QString &, const QString &, const QString &, int, int) override {}
    void progressValue(int) override {}
    void progressEnd() override {}
    QStringList messages;
};
