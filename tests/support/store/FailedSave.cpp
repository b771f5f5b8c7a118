#include "FailedSave.h"

#include "DataFolderBuilder.h"
#include "FailingWrite.h"
#include "ToldUser.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {
void clickOk(QDialog &dialog)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("&Übernehmen") && button->isVisible()) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button \"&Übernehmen\"";
}
} // namespace

void checkFailedSave(const FailedSave &save)
{
    DataFolderBuilder folder;
    const std::unique_ptr<QDialog> dialog = save.open(folder);
    ASSERT_TRUE(dialog);
    dialog->show();
    QCoreApplication::processEvents();
    const QString typed = save.input(*dialog);
    ASSERT_FALSE(typed.isEmpty()) << "the case types nothing to keep";
    ASSERT_FALSE(save.stored()) << "stored before OK";
    const auto press = [&] {
        if (save.ok)
            save.ok(*dialog);
        else
            clickOk(*dialog);
        QCoreApplication::processEvents();
    };

    ToldUser told;
    {
        const FailingWrite failing;
        press();
    }
    ASSERT_EQ(told.messages.size(), save.questions + 1) << told.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(told.messages.last().startsWith(QStringLiteral("Datenbankfehler | "))) << "the store's report";
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(save.input(*dialog), typed);
    EXPECT_FALSE(save.stored()) << told.messages.join(QLatin1Char('\n')).toStdString();

    told.messages.clear();
    press();
    EXPECT_EQ(told.messages.size(), save.questions) << told.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(save.stored());
    if (save.closes) {
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
}

std::string failedSaveName(const ::testing::TestParamInfo<FailedSave> &info)
{
    return info.param.name;
}
