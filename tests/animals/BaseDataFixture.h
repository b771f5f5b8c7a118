#pragma once

#include "AnimalsFixture.h"

#include "MausData.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <map>
#include <memory>

// Stock animals entered through the store and the base-data page showing one.
class BaseDataTest : public AnimalsTest
{
protected:
    void SetUp() override;

    QString addAnimal(const QString &name, const QString &sex, const QString &status = "1");
    // A litter of the parents on the day; its ID trimmed, null when it could not be stored.
    QString addLitter(const QString &mother, const QString &father, const QString &day);
    // A female standard animal taken over from the first young of a litter of
    // Lotte's; returns its key and the young's key in young.
    QString addTakenOverYoung(QString &young);
    // Makes the animal current and loads it into a new page.
    MausData &openPage(const QString &key);
    void reopenStore();

    template<typename T>
    T *field(const char *name) const
    {
        T *found = m_page->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit *line(const char *name) const { return field<QLineEdit>(name); }
    QComboBox *combo(const char *name) const { return field<QComboBox>(name); }
    void pickSex(const QString &text);
    void clickSave();
    // Every file of the data folder with its bytes.
    std::map<QString, QByteArray> folderBytes() const;
    // Saves the page with each write of the save failing in turn: each time the
    // page stays editing, the store has told once, the files are as before and
    // kept() checks the typed values. The last save gets through; returns the
    // number of failed ones.
    int saveWithEachWriteFailing(const std::function<void()> &kept);

    QString m_origin;
    std::unique_ptr<MausData> m_page;
};
