#pragma once

#include "AnimalListRow.h"
#include "DataFolderBuilder.h"
#include "MausList.h"
#include "MausMain.h"
#include "MessageBoxes.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialItemModel.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

// A page that counts what the main window asks of it.
class CountingPage : public QWidget
{
public:
    AnimalPage operations()
    {
        return {[this](const QString &key) { loads.append(key); }, [this] { ++clears; }};
    }
    QStringList loads;
    int clears = 0;
};

// Boxes are recorded and answered from a queue (an empty queue answers 0).
class AppTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageBoxes::setHook([this](const MessageRequest &r) {
            shown.append(r);
            return answers.isEmpty() ? 0 : answers.takeFirst();
        });
    }

    QStringList titles() const
    {
        QStringList t;
        for (const MessageRequest &r : shown)
            t.append(r.title);
        return t;
    }

    static ProgramSettings &settings() { return ProgramSettings::instance(); }

    // Settings as after a clean end, without the intro window.
    static void cleanlyEnded()
    {
        settings().writeSystemInt(SettingId::Pfclose, 1);
        settings().writeSystemInt(SettingId::Splash, 0);
    }

    // Every page replaced by a counting one.
    QList<CountingPage *> installCountingPages(MausMain &window)
    {
        QList<CountingPage *> pages;
        for (int view = 0; view < MausMain::PageCount; ++view) {
            auto *page = new CountingPage;
            window.installPage(view, page, page->operations());
            pages.append(page);
        }
        return pages;
    }

    // The trimmed IDs of the animal list's rows once the window is on screen and
    // the store's changes have reached the list.
    static QStringList listedIds(MausMain &window)
    {
        window.show();
        QCoreApplication::processEvents();
        QStringList ids;
        const auto *model = window.animalList()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            ids.append(model->index(row, AnimalListRow::Id).data().toString().trimmed());
        return ids;
    }

    QList<MessageRequest> shown;
    QList<int> answers;
};
