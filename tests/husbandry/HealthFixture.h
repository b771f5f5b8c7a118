#pragma once

#include "DataFolderBuilder.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "QStringPrinter.h"

#include <QApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// A data folder with the female Bella as the current stock animal. Message
// boxes are recorded and answered from a queue (an empty queue answers 0).
class HealthTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static ObjectDataStore &store() { return ObjectDataStore::instance(); }
    QString addWeighing(const QString &animal, const QString &day, const QString &grams);
    QString addVet(const QString &shortName);
    // Rows of a table of the data folder as python3-dbfread reads them.
    QStringList dbfRows(const QString &table, const QStringList &fields) const;
    QStringList shownTexts() const;

    // Runs the action; the modal dialog of type D that it opens gets `work`.
    template <typename D> void withDialog(const std::function<void(D &)> &work, const std::function<void()> &action)
    {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            work(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        action();
        EXPECT_TRUE(seen);
    }

    std::unique_ptr<DataFolderBuilder> m_builder;
    QString m_bella;
    QList<MessageRequest> m_shown;
    QList<int> m_answers;
};
