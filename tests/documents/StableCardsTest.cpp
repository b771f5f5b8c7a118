/*
 * Tests for the stable card views. StaKaWidget groups the stock animals into sheets with tickable
 * cards; StallKartenWidget renders cards as HTML; InchKartenWidget paints them; StableCardMenu
 * chooses the data rows. Layout is picked through ProgramSettings values (SkView, StableCardLarge,
 * the colour keys). Some tests set these back at their end. Painted output is drawn onto a
 * RecordingDevice, whose recorded rectangles, brushes, pens and texts are then inspected. The
 * fixture turns message boxes into entries in messages, and PDF and print output go through
 * replaceable file and print hooks.
 */
#include "COLOR_.h"
#include "CoverWidget.h"
#include "DataFolderBuilder.h"
#include "FileDialogs.h"
#include "InchKartenWidget.h"
#include "MessageBoxes.h"
#include "NachweisWidget.h"
#include "ObjectDataStore.h"
#include "PdfTools.h"
#include "PrintDialogs.h"
#include "ProgramSettings.h"
#include "RecordingDevice.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "SpecialClickTreeView.h"
#include "StableCard.h"
#include "StableCardMenu.h"
#include "StaKaWidget.h"
#include "StallKartenWidget.h"
#include "StoreHusbandry.h"
#include "StoreStock.h"
#include "TestEnvironment.h"
#include "AppPaths.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QUrl>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrinterInfo>
#include <QStandardItemModel>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Fixture with a data folder of stock animals and a log of every message box that is shown.
class StableCardsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each message is stored as a {title, text} pair and answered with 0, so no box ever
        // blocks a test.
        MessageBoxes::setHook([this](const MessageRequest &request) {
            messages.append({request.title, request.text});
            return 0;
        });
    }
    // Tests install file and print hooks that capture locals by reference, such as pdf, chosen and
    // dialogs. Clearing every hook here keeps a later test from calling a lambda whose captures
    // are gone.
    void TearDown() override
    {
        MessageBoxes::setHook({});
        FileDialogs::setHook({});
        PrintDialogs::setHook({});
        herd.close();
    }

    // Animals "Tier01" ... in stock, their keys as stored in name order.
    QStringList addAnimals(int count)
    {
        QStringList keys;
        for (int i = 1; i <= count; ++i)
            keys.append(herd.addStammtier(QStringLiteral("Tier%1").arg(i, 2, 10, QLatin1Char('0')),
                                          i % 2 ? QStringLiteral("weiblich") : QStringLiteral("männlich")));
        return keys;
    }

    // Stored keys may carry padding, so selections are compared after trimming.
    static QStringList trimmed(const QStringList &keys)
    {
        QStringList result;
        for (const QString &key : keys)
            result.append(key.trimmed());
        return result;
    }

    // Reads the whole record and writes it back with its own colour record, so only the status
    // changes.
    static void setStatus(const QString &key, const QString &status)
    {
        ObjectDataStore &store = ObjectDataStore::instance();
        STAMMTIER_ animal = store.stock().getStammtier(key);
        animal.status = status;
        store.stock().modStammtier(animal, store.stock().getStammColor(key, false));
    }

    // Counts the non-overlapping occurrences of part, used to count cards in generated HTML or PDF
    // text.
    static int count(const QString &text, const QString &part) { return int(text.count(part)); }

    QString pdfPath(const QString &name) const { return QDir(testenv::home()).filePath(name); }

    DataFolderBuilder herd;
    QList<QStringList> messages;
};

// SkView 0 puts nine cards on a sheet. The animal with status "2" is not listed, so 11 animals
// fill sheets of 9 and 2 after the blank sheet. The first sheet starts ticked. Ticking a tenth
// animal drops the first, giving keys 1 to 9. Clicking a ticked animal removes it, leaving 8.
// Clicking a sheet selects just its animals, and the blank sheet selects none, producing nine
// empty headings.
TEST_F(StableCardsTest, ElevenAnimalsMakeTwoSheetsAndATenthTickDropsTheFirst)
{
    ProgramSettings::instance().writeInt(SettingId::SkView, 0);
    const QStringList keys = addAnimals(11);
    setStatus(herd.addStammtier("Verkauft", "weiblich"), "2");
    StaKaWidget dialog;
    auto *model = qobject_cast<QStandardItemModel *>(dialog.animalList()->model());
    ASSERT_TRUE(model);
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->item(0)->text(), "Blanko-Kartenblatt");
    EXPECT_EQ(model->item(1)->text(), "1. Kartenblatt");
    EXPECT_EQ(model->item(2)->text(), "2. Kartenblatt");
    EXPECT_EQ(model->item(1)->rowCount(), 9);
    EXPECT_EQ(model->item(2)->rowCount(), 2);
    EXPECT_EQ(model->item(1)->child(0)->checkState(), Qt::Checked);
    EXPECT_EQ(trimmed(dialog.selectedKeys()), keys.mid(0, 9));
    EXPECT_EQ(count(dialog.htmlView()->sheetHtml(), "<h2>"), 9);

    dialog.lv_clicked(model->item(2)->child(0)->index());
    EXPECT_EQ(trimmed(dialog.selectedKeys()), keys.mid(1, 9));
    EXPECT_EQ(model->item(1)->child(0)->checkState(), Qt::Unchecked);

    // A ticked animal clicked again leaves the selection.
    dialog.lv_clicked(model->item(1)->child(4)->index());
    EXPECT_EQ(dialog.selectedKeys().size(), 8);
    EXPECT_FALSE(trimmed(dialog.selectedKeys()).contains(keys.at(4)));

    dialog.lv_clicked(model->item(2)->index());
    EXPECT_EQ(trimmed(dialog.selectedKeys()), keys.mid(9, 2));

    dialog.lv_clicked(model->item(0)->index());
    EXPECT_TRUE(dialog.selectedKeys().isEmpty());
    const QString blank = dialog.htmlView()->sheetHtml();
    EXPECT_EQ(count(blank, "<h2></h2>"), 9);
    EXPECT_EQ(count(blank, "<b>Status:</b>"), 0); // row 7 is off by default
}

// SkView 1 with the large format holds six cards a sheet. That gives six two-column HTML cards,
// each with a picture cell. The painted tab keeps the same grouping, reports 6x11cm and lays out
// six titles.
TEST_F(StableCardsTest, TheSixCardLayoutAndTheLargeFormatTakeSixAPage)
{
    ProgramSettings::instance().writeInt(SettingId::SkView, 1);
    ProgramSettings::instance().writeInt(SettingId::StableCardLarge, 1);
    addAnimals(7);
    StaKaWidget dialog;
    auto *model = qobject_cast<QStandardItemModel *>(dialog.animalList()->model());
    EXPECT_EQ(model->item(1)->rowCount(), 6);
    EXPECT_EQ(count(dialog.htmlView()->sheetHtml(), "<td width=50%>"), 6);
    EXPECT_EQ(count(dialog.htmlView()->sheetHtml(), "<td rowspan=6 width=190></td>"), 6);
    dialog.tabs()->setCurrentIndex(StaKaWidget::PaintedTab);
    EXPECT_EQ(model->item(1)->rowCount(), 6);
    EXPECT_TRUE(dialog.formatLabel()->text().contains("6x11cm"));
    EXPECT_EQ(dialog.paintedView()->titleRects().size(), 6);
}

// The title bands are picked out by their fill colour and are always 30 high. Format 0 places nine
// bands 265 wide from (40, 40) to (578, 502). Format 1 places six bands 417 wide from (10, 10) to
// (431, 472).
TEST_F(StableCardsTest, PaintedFormatsPutTheirCardsWhereTheyBelong)
{
    struct Case
    {
        int format;
        int cards;
        QPoint first;
        QPoint last;
        int width;
    };
    for (const Case &c : {Case{0, 9, {40, 40}, {578, 502}, 265}, Case{1, 6, {10, 10}, {431, 472}, 417}}) {
        ProgramSettings::instance().writeInt(SettingId::StableCardLarge, c.format);
        InchKartenWidget view;
        view.setBlankCards(c.cards);
        RecordingDevice device(QSize(1123, 794));
        QPainter painter(&device);
        view.paintCards(painter, QSize(1123, 794));
        painter.end();
        QList<QRectF> bands;
        for (const RecordingDevice::Shape &shape : device.ofKind(RecordingDevice::Shape::Rect))
            if (shape.brush == QColor(214, 237, 223))
                bands.append(shape.rect);
        ASSERT_EQ(bands.size(), c.cards) << c.format;
        EXPECT_EQ(bands.first(), QRectF(c.first, QSizeF(c.width, 30))) << c.format;
        EXPECT_EQ(bands.last(), QRectF(c.last, QSizeF(c.width, 30))) << c.format;
    }
}

TEST_F(StableCardsTest, PaintedCardsGoToPdfWithTheirNames)
{
    const QStringList keys = addAnimals(9);
    struct Case
    {
        int format;
        QString action;
        int cards;
    };
    // Each action names the card size and switches StableCardLarge to its format. With nine
    // animals, one page carries nine cards in format 0 but only six in format 1.
    for (const Case &c : {Case{0, "Neun Stallkarten in der Größe 6x7cm", 9},
                          Case{1, "Sechs Stallkarten in der Größe 6x11cm", 6}}) {
        // The other format is stored first, so the check below shows that triggering the action
        // wrote the setting.
        ProgramSettings::instance().writeInt(SettingId::StableCardLarge, 1 - c.format);
        StaKaWidget dialog;
        dialog.tabs()->setCurrentIndex(StaKaWidget::PaintedTab);
        for (QAction *action : dialog.findChildren<QAction *>())
            if (action->text() == c.action)
                action->trigger();
        EXPECT_EQ(ProgramSettings::instance().readInt(SettingId::StableCardLarge), c.format);
        const QString pdf = pdfPath(QStringLiteral("inch%1").arg(c.format));
        FileDialogs::setHook([&pdf](const FileRequest &) { return pdf; });
        dialog.pdfMe();
        const QString text = pdftools::pageText(pdf + ".pdf", 1);
        EXPECT_EQ(pdftools::pageCount(pdf + ".pdf"), 1);
        EXPECT_EQ(count(text, "Tier0"), c.cards) << c.format;
        EXPECT_EQ(count(text, "Breeder:"), c.cards) << c.format;
    }
}

// The stored rows "1$1$1$1$1$1$0$0" have six of eight rows on. The HTML menu allows six, so rows 6
// and 7 are both refused with two messages. The painted menu allows seven, so row 6 is taken and
// row 7 refused with one message. Both the menu and the stored setting end with the allowed count.
TEST_F(StableCardsTest, TooManyDataRowsAreRefused)
{
    struct Case
    {
        int key;
        int allowed;
        QString word;
    };
    for (const Case &c : {Case{int(SettingId::StakaBasis), 6, "sechs"}, Case{int(SettingId::StakaBasis2), 7, "sieben"}}) {
        messages.clear();
        ProgramSettings::instance().writeString(c.key, QStringLiteral("1$1$1$1$1$1$0$0"));
        StallKartenWidget html;
        InchKartenWidget painted;
        StableCardMenu *menu = c.allowed == 6 ? html.settingsMenu() : painted.settingsMenu();
        for (int row = 6; row < 8; ++row)
            menu->rowAction(row)->trigger();
        ASSERT_EQ(messages.size(), 8 - c.allowed);
        EXPECT_EQ(messages.first().at(0), "Zuviele Daten...");
        EXPECT_TRUE(messages.first().at(1).contains(c.word));
        EXPECT_EQ(int(menu->rows().count(true)), c.allowed);
        EXPECT_EQ(int(StableCard::readRows(c.key).count(true)), c.allowed);
        EXPECT_FALSE(menu->rowAction(7)->isChecked());
    }
}

// The chosen name "x.PDF" gets ".pdf" appended, since the upper-case ending is not taken as the
// extension. No file with the bare chosen name appears. The sheet fits one landscape A4 page
// without a message.
TEST_F(StableCardsTest, HtmlSheetGoesToOneLandscapePageWithPdfAppended)
{
    addAnimals(9);
    StaKaWidget dialog;
    const QString chosen = pdfPath("x.PDF");
    FileDialogs::setHook([&chosen](const FileRequest &) { return chosen; });
    dialog.pdfMe();
    ASSERT_TRUE(QFileInfo::exists(chosen + ".pdf"));
    EXPECT_FALSE(QFileInfo::exists(chosen));
    EXPECT_EQ(pdftools::pageCount(chosen + ".pdf"), 1);
    const QSizeF size = pdftools::pageSizePoints(chosen + ".pdf");
    EXPECT_GT(size.width(), size.height());
    EXPECT_EQ(pdftools::pageSizeName(chosen + ".pdf"), "A4");
    EXPECT_TRUE(messages.isEmpty());

    // A folder that does not exist cannot take the file.
    EXPECT_FALSE(dialog.htmlView()->writePdf(pdfPath("gone/y.pdf")));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().at(0), "Fehler");
}

// Two animals share the name Bella but differ in breed and colour, and the sheet shows both breed
// texts, so each card is looked up by its key. The print hook answers false; the test checks only
// that printMe asks for the print dialog exactly once.
TEST_F(StableCardsTest, CardsComeFromTheKeysNotTheNames)
{
    const QString first = herd.addStammtier("Bella", "weiblich", "Glatthaar", "schwarz");
    const QString second = herd.addStammtier("Bella", "weiblich", "Rex", "rot");
    const QString firstBreed = ObjectDataStore::instance().stock().getStammColor(first, false).namesText;
    const QString secondBreed = ObjectDataStore::instance().stock().getStammColor(second, false).namesText;
    ASSERT_NE(firstBreed, secondBreed);
    StaKaWidget dialog;
    const QString html = dialog.htmlView()->sheetHtml();
    EXPECT_TRUE(html.contains(firstBreed.toHtmlEscaped()));
    EXPECT_TRUE(html.contains(secondBreed.toHtmlEscaped()));

    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a default printer would print for real";
    int dialogs = 0;
    PrintDialogs::setHook([&dialogs](QPrinter &) {
        ++dialogs;
        return false;
    });
    dialog.printMe();
    EXPECT_EQ(dialogs, 1);
}

// Record values are HTML-escaped, so a name containing markup appears as text. A card read with an
// empty key, in either form, has no name and no status, while a new stock animal reads status
// "Breeding".
TEST_F(StableCardsTest, RecordValuesAreEscapedAndBlankCardsHaveNoStatus)
{
    const QString key = herd.addStammtier("<b>Tom & Jerry</b>", "männlich");
    StallKartenWidget view;
    const QString card = view.cardHtml(key, 0);
    EXPECT_TRUE(card.contains("&lt;b&gt;Tom &amp; Jerry&lt;/b&gt;"));
    EXPECT_FALSE(card.contains("<b>Tom"));

    for (StableCard::Form form : {StableCard::Html, StableCard::Painted}) {
        const StableCard blank = StableCard::read(QString(), form);
        EXPECT_TRUE(blank.values[StableCard::Status].isEmpty());
        EXPECT_TRUE(blank.name.isEmpty());
    }
    EXPECT_EQ(StableCard::read(key, StableCard::Html).values[StableCard::Status], "Breeding");
}

// SkView 1 shows pictures. The picture's path contains spaces, so the card must use the quoted
// file URL that QUrl::fromLocalFile builds. A registered photo whose file is absent yields the
// not-found note followed by its file name. SkView is set back to 0 because settings outlive the
// test.
TEST_F(StableCardsTest, PicturesAreQuotedFileUrlsAndMissingOnesSaySo)
{
    ProgramSettings::instance().writeInt(SettingId::SkView, 1);
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString shown = herd.addStammtier("Bella", "weiblich");
    const QString gone = herd.addStammtier("Rosi", "weiblich");
    const QString picture = AppPaths::instance().pixDir() + QStringLiteral("Bella am Bach.png");
    QDir().mkpath(AppPaths::instance().pixDir());
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    store.husbandry().addPhoto(shown, picture, QString(), 1, 0);
    store.husbandry().addPhoto(gone, AppPaths::instance().pixDir() + QStringLiteral("weg.png"), QString(), 1, 0);
    store.stock().setStammField(shown, QStringLiteral("1,0"), 8);
    store.stock().setStammField(gone, QStringLiteral("1,0"), 8);
    ASSERT_FALSE(store.stock().getStammPicturePath(gone).isEmpty());

    StallKartenWidget view;
    const QString withPicture = view.cardHtml(shown, 0);
    EXPECT_TRUE(withPicture.contains(QStringLiteral("<img src=\"%1\" width=180 height=135>")
                                         .arg(QUrl::fromLocalFile(picture).toString())))
        << qPrintable(withPicture);
    const QString missing = view.cardHtml(gone, 1);
    EXPECT_TRUE(missing.contains("Bild konnte nicht gefunden werden:<br>")) << qPrintable(missing);
    EXPECT_TRUE(missing.contains("weg.png"));
    ProgramSettings::instance().writeInt(SettingId::SkView, 0);
}

// With SkColequ 0, each card takes the colour of its sex. With 1, a male card takes the female
// colour #222222 as well. The setting is set back to 0 at the end.
TEST_F(StableCardsTest, HtmlColoursFollowTheSexAndBeideGleich)
{
    ProgramSettings &settings = ProgramSettings::instance();
    settings.writeString(SettingId::SkColme, "#111111");
    settings.writeString(SettingId::SkColwom, "#222222");
    const QString male = herd.addStammtier("Bruno", "männlich");
    const QString female = herd.addStammtier("Bella", "weiblich");
    StallKartenWidget view;
    settings.writeInt(SettingId::SkColequ, 0);
    EXPECT_TRUE(view.cardHtml(male, 0).contains("bgcolor=#111111"));
    EXPECT_TRUE(view.cardHtml(female, 0).contains("bgcolor=#222222"));
    settings.writeInt(SettingId::SkColequ, 1);
    EXPECT_FALSE(view.cardHtml(male, 0).contains("bgcolor=#111111"));
    EXPECT_TRUE(view.cardHtml(male, 0).contains("bgcolor=#222222"));
    settings.writeInt(SettingId::SkColequ, 0);
}

// In the painted form with Sk2Colequ 1, a female card's rectangles use the male fill #111111, six
// times, and never the female fill. The sex text keeps the female text colour #aa0000.
TEST_F(StableCardsTest, PaintedBeideGleichKeepsTheFemaleTextColour)
{
    ProgramSettings &settings = ProgramSettings::instance();
    settings.writeString(SettingId::Sk2Colme, "#111111");
    settings.writeString(SettingId::Sk2Colwom, "#222222");
    settings.writeString(SettingId::Sk2Fonwom, "#aa0000");
    settings.writeInt(SettingId::Sk2Colequ, 1);
    settings.writeInt(SettingId::StableCardLarge, 0);
    const QString female = herd.addStammtier("Bella", "weiblich");
    InchKartenWidget view;
    view.setAnimals({female});
    RecordingDevice device(QSize(1123, 794));
    QPainter painter(&device);
    view.paintCards(painter, QSize(1123, 794));
    painter.end();
    int male = 0;
    for (const RecordingDevice::Shape &shape : device.ofKind(RecordingDevice::Shape::Rect)) {
        EXPECT_NE(shape.brush, QColor("#222222"));
        male += shape.brush == QColor("#111111") ? 1 : 0;
    }
    EXPECT_EQ(male, 6);
    const RecordingDevice::Shape *sex = device.findText("weiblich");
    ASSERT_TRUE(sex);
    EXPECT_EQ(sex->pen.color(), QColor("#aa0000"));
    settings.writeInt(SettingId::Sk2Colequ, 0);
}

// setScale(5) gives a zoom of 0.5 and a "50%" label, yet the widget keeps its size. A new dialog
// starts again at 1.0, so the zoom is not stored.
TEST_F(StableCardsTest, ZoomScalesTheScreenAndStartsAtFullSizeAgain)
{
    {
        StaKaWidget dialog;
        InchKartenWidget *view = dialog.paintedView();
        const QSize size = view->size();
        view->setScale(5);
        EXPECT_DOUBLE_EQ(view->zoom(), 0.5);
        EXPECT_EQ(view->size(), size);
        EXPECT_TRUE(dialog.scalingLabel()->text().contains("50%"));
    }
    StaKaWidget again;
    EXPECT_DOUBLE_EQ(again.paintedView()->zoom(), 1.0);
}

// The requested family name is kept as given. QFontInfo shows what the font actually resolves to,
// and the test requires only that this family is not empty.
TEST_F(StableCardsTest, TheTitleFontKeepsItsNameAndDrawsWithASansFace)
{
    const QFont font = InchKartenWidget::titleFont();
    EXPECT_EQ(font.family(), "Ms Sans Serif");
    EXPECT_EQ(font.pointSize(), 14);
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(QFontInfo(font).family().isEmpty());
}

// A 60-character breed does not fit a format-0 card, so some drawn text is cut and ends in "...".
TEST_F(StableCardsTest, LongBreedTextsAreShortenedOnPaintedCards)
{
    ProgramSettings::instance().writeInt(SettingId::StableCardLarge, 0);
    const QString key = herd.addStammtier("Lang", "weiblich", QString(60, QLatin1Char('R')), "schwarz");
    InchKartenWidget view;
    view.setAnimals({key});
    RecordingDevice device(QSize(1123, 794));
    QPainter painter(&device);
    view.paintCards(painter, QSize(1123, 794));
    painter.end();
    bool cut = false;
    for (const QString &text : device.texts())
        cut = cut || text.endsWith("...");
    EXPECT_TRUE(cut);
}

} // namespace

namespace {

// At 6, 9 and 13 points, the widest caption, "Date of Birth:", measured in the caption's own font,
// must end left of the value column. At 6 points the value column stays at the card's left edge 40
// plus 89.
TEST_F(StableCardsTest, CaptionsEndBeforeTheirValuesInAnyFont)
{
    ProgramSettings::instance().writeInt(SettingId::StableCardLarge, 0);
    const QString key = herd.addStammtier("Bella", "weiblich");
    for (const int points : {6, 9, 13}) {
        SCOPED_TRACE(points);
        InchKartenWidget view;
        QFont font = view.font();
        font.setPointSize(points);
        view.setFont(font);
        view.setAnimals({key});
        RecordingDevice device(QSize(1123, 794));
        QPainter painter(&device);
        view.paintCards(painter, QSize(1123, 794));
        painter.end();
        const RecordingDevice::Shape *caption = device.findText("Sex:");
        const RecordingDevice::Shape *value = device.findText("weiblich");
        ASSERT_TRUE(caption && value);
        const qreal captionEnd = caption->rect.x() + QFontMetricsF(caption->font).horizontalAdvance("Date of Birth:");
        EXPECT_LT(captionEnd, value->rect.x()) << "the widest caption ends before the values begin";
        if (points == 6) {
            EXPECT_EQ(value->rect.x(), 40 + 89) << "small type keeps the Part's column";
        }
    }
}

} // namespace

namespace {

// Each of the two tab tool bars has a print action with the theme icon "document-print". On the
// certificate and cover dialogs, buttons are keyed by tooltip; a missing tooltip reads as an empty
// name and fails the check.
TEST_F(StableCardsTest, ThePrintButtonsShowAPrinterAndThePictureButtonAPicture)
{
    StaKaWidget cards;
    QStringList printIcons;
    for (const QAction *action : cards.findChildren<QAction *>())
        if (action->text() == "Stallkarten drucken")
            printIcons.append(action->icon().name());
    EXPECT_EQ(printIcons, QStringList(2, "document-print")) << "one on each tab's tool bar";
    NachweisWidget certificate(nullptr, herd.addStammtier("Bella", "weiblich"), false);
    CoverWidget cover(nullptr, QStringLiteral("12"), false);
    for (const QWidget *dialog : {static_cast<const QWidget *>(&certificate), static_cast<const QWidget *>(&cover)}) {
        QMap<QString, QString> icons;
        for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
            icons.insert(button->toolTip(), button->icon().name());
        EXPECT_EQ(icons.value("&Drucken"), "document-print");
        EXPECT_EQ(icons.value("Als &Grafik speichern"), "image-x-generic");
    }
}

} // namespace
