/*
 * Checks that the base, prices and condition pages of the main window show German captions once
 * the shipped translation file is installed, and saves a screenshot of each page. The fixture
 * loads the translation from the build's bin folder and installs it before any window is built, so
 * every caption is translated when it is created. It also stores one female stock animal with a
 * breed and colour, so the animal pages have data to show. TearDown removes the translator so
 * later tests see the untranslated texts.
 */
#include "AppFixture.h"
#include "COLOR_.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "QStringPrinter.h"
#include "StartUp.h"
#include "StoreStock.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QStackedWidget>
#include <QTranslator>

namespace {

// The pages as the program shows them: with the translation file it ships.
class GermanPagesTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
        const QString built = QStringLiteral(QUIEK_BINARY_DIR "/bin");
        // A failed load stops SetUp here, so the test body never runs against English captions and
        // reports them as faults of the pages.
        ASSERT_TRUE(StartUp::loadTranslation(m_translator, built)) << "the build makes the translation file";
        QApplication::installTranslator(&m_translator);
        STAMMTIER_ bella;
        bella.name = "Bella";
        bella.sex = "weiblich";
        bella.status = "1";
        bella.birthText = "01.01.2024";
        COLOR_ colour;
        colour.rasse = "Glatthaar";
        colour.farbe = "Rot";
        // The store's returned key is trimmed before it is used as the animal the window opens.
        m_bella = ObjectDataStore::instance().stock().addStammtier(bella, colour, false).trimmed();
    }
    void TearDown() override { QApplication::removeTranslator(&m_translator); }

    // Walks all QLabel descendants of the page, nested ones included, and skips empty labels so
    // only shown captions are compared.
    static QStringList labelTexts(const QWidget &page)
    {
        QStringList texts;
        for (const QLabel *label : page.findChildren<QLabel *>())
            if (!label->text().isEmpty())
                texts.append(label->text());
        return texts;
    }

    QTranslator m_translator;
    DataFolderBuilder m_herd;
    QString m_bella;
};

} // namespace

TEST_F(GermanPagesTest, BasePricesAndConditionPagesSpeakGerman)
{
    MausMain window(1024, 768);
    window.setViewsEnabled(true);
    window.show();
    window.openKunden(m_bella);
    const QString folder = QCoreApplication::applicationDirPath() + "/../screenshots/";
    QDir().mkpath(folder);
    // English captions that must not appear on any of the three pages once the translation is
    // active.
    const QStringList english{"Sex:", "Breed/Color:"};
    for (const auto &[page, file] : {std::pair(MausMain::BaseData, "base-page-german.png"),
                                     std::pair(MausMain::Trophies, "prices-page-german.png"),
                                     std::pair(MausMain::Condition, "condition-page-german.png")}) {
        SCOPED_TRACE(file);
        window.showView(page);
        // Lets the page switch and its layout take effect before the labels are read and the
        // window is grabbed.
        QCoreApplication::processEvents();
        QWidget *shown = window.pageStack()->currentWidget();
        // Guards the label check: if showView did not switch pages, the texts would come from the
        // wrong widget.
        ASSERT_EQ(shown, window.pageStack()->widget(page));
        const QStringList texts = labelTexts(*shown);
        for (const QString &word : english)
            EXPECT_FALSE(texts.contains(word)) << word.toStdString();
        // The header strip of the animal pages, which the base page has not.
        if (page != MausMain::BaseData) {
            EXPECT_TRUE(texts.contains("Geschlecht:"));
            EXPECT_TRUE(texts.contains("Rasse/Farbe:"));
        }
        const QImage shot = window.grab().toImage();
        EXPECT_TRUE(shot.save(folder + file));
        // Samples every fourth pixel in both directions; at 1024x768 that is 256 by 192, or 49152
        // samples. More than five distinct colours counts as a drawn page rather than a blank
        // grab.
        QSet<QRgb> colours;
        for (int y = 0; y < shot.height(); y += 4)
            for (int x = 0; x < shot.width(); x += 4)
                colours.insert(shot.pixel(x, y));
        EXPECT_GT(colours.size(), 5) << "not blank";
    }
}
