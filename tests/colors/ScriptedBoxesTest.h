#pragma once

#include "DataFolderBuilder.h"
#include "MessageBoxes.h"
#include "ProgramSettings.h"

#include <gtest/gtest.h>

#include <memory>

// A fresh data folder with the German list, and message boxes that are recorded
// and answered from a script (the first button when the script is empty).
class ScriptedBoxesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = std::make_unique<DataFolderBuilder>();
        ProgramSettings::instance().writeInt(SettingId::Whichlist, 0);
        MessageBoxes::setHook([this](const MessageRequest &request) {
            m_boxes.append(request);
            return m_answers.isEmpty() ? 0 : m_answers.takeFirst();
        });
    }
    void TearDown() override
    {
        MessageBoxes::setHook({});
        EXPECT_TRUE(m_folder->close());
    }

    std::unique_ptr<DataFolderBuilder> m_folder;
    QList<MessageRequest> m_boxes;
    QList<int> m_answers;
};
