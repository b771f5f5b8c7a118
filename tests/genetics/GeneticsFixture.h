#pragma once

#include "AppPaths.h"
#include "COLOR_.h"
#include "DataFolderBuilder.h"
#include "DbfRows.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "QStringPrinter.h"
#include "StoreStock.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

inline const QString WildBreed = QStringLiteral("ChCh FzFz LL lulu MM rhrh RxRx SnSn stst");

// A German data folder whose animals carry gene codes, with message boxes
// recorded ("title | text") and answered from a queue (an empty queue answers 0).
class GeneticsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = std::make_unique<DataFolderBuilder>();
        ProgramSettings::instance().writeInt(SettingId::Whichlist, 0);
        MessageBoxes::setHook([this](const MessageRequest &request) {
            boxes.append(request.title + QStringLiteral(" | ") + request.text);
            return answers.isEmpty() ? 0 : answers.takeFirst();
        });
    }
    void TearDown() override
    {
        MessageBoxes::setHook({});
        EXPECT_TRUE(m_folder->close());
    }

    static ObjectDataStore &store() { return ObjectDataStore::instance(); }

    // A stock animal whose colour row holds the codes; its ID.
    QString animal(const QString &name, const QString &sex, const QString &fcode, const QString &rcode = WildBreed,
                   const QString &farbe = QStringLiteral("Agouti"))
    {
        const QString id = m_folder->addStammtier(name, sex, QStringLiteral("Glatthaar"), farbe);
        COLOR_ colour = store().stock().getStammColorPlain(id);
        colour.fcode = fcode;
        colour.rcode = rcode;
        store().stock().modStammColorPlain(id, colour);
        return id;
    }

    static QStringList colbasRows(const QStringList &fields)
    {
        return dbfRowsOf(AppPaths::instance().basePath() + QStringLiteral("colbas.dbf"), fields);
    }

    // Runs act on the next modal window of type T once it is shown.
    template<typename T>
    static void whenShown(std::function<void(T *)> act, int tries = 200)
    {
        QTimer::singleShot(5, [act, tries] {
            if (T *window = qobject_cast<T *>(QApplication::activeModalWidget()))
                act(window);
            else if (tries > 0)
                whenShown<T>(act, tries - 1);
        });
    }

    std::unique_ptr<DataFolderBuilder> m_folder;
    QStringList boxes;
    QList<int> answers;
};
