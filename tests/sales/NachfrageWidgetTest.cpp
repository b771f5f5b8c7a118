/*
 * Tests the requests tab of the order book (NachfrageWidget), its request dialog AntragsDlg, the
 * bold marking of search fragments and the delegate that cuts such HTML to a width. The
 * NachfrageTest fixture adds young with colours and requests to the store, makes requests and
 * result rows current, pops the two context menus so their actions are set for the current row,
 * and reads will.dbf for a request's status. A modal dialog opened by an action is handled by a
 * callback queued on a zero timer, which runs once that dialog's event loop is running; settled
 * turns the event loop twice so the store's report of a write reaches the tab. Parameterised
 * suites cover search cases, marking cases and how the results follow changes in the store.
 */
#include "OrderBookFixture.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreSales.h"

#include "ABGABE_.h"
#include "ADRESSE_.h"
#include "AbtierAbDlg.h"
#include "AntragsDlg.h"
#include "BezahlDlg.h"
#include "AuftragsDlg.h"
#include "COLOR_.h"
#include "DateEdit.h"
#include "DateTyping.h"
#include "DialogButtons.h"
#include "FragmentHighlight.h"
#include "NACHFRAGE_.h"
#include "NachfrageRow.h"
#include "NachfrageWidget.h"
#include "OPWidget.h"
#include "OP_Dlg.h"
#include "ProgramSettings.h"
#include "RESERVIERUNG_.h"
#include "RUECKNAHME_.h"
#include "SaleHandOver.h"
#include "SalePayment.h"
#include "SaleReservation.h"
#include "SearchHTMLDelegate.h"
#include "SettingIds.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QXmlStreamReader>

namespace {

using W = NachfrageWidget;

// The two questions the tab asks before reserving an animal already tied to another request or
// reservation; the tests compare the texts in m_shown with them.
const QString RequestQuestion =
    "Dieses Tier ist bereits aus einer Anfrage heraus reserviert!<br>Soll das Tier dennoch reserviert werden?";
const QString ReservedQuestion = "Dieses Tier ist bereits reserviert!<br>Bei einer erneuten Registrierung gehen "
                                 "weitergehende Registrierdaten verloren.<br>Soll das Tier dennoch reserviert werden?";

// True when the cell's HTML, wrapped in one element, reads as balanced XML.
bool balanced(const QString &html)
{
    // Wrapping the cell in one root element lets a run of text and tags parse as one document; an
    // unclosed or crossed tag, or a bare & or <, makes the reader report an error.
    QXmlStreamReader reader(QStringLiteral("<cell>") + html + QStringLiteral("</cell>"));
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

class NachfrageTest : public OrderBookTest
{
protected:
    // A young with the breed/colour names and gene codes given.
    QString young(int number, const QString &name, const QString &sex, const QStringList &names,
                  const QString &fcode = QString(), const QString &rcode = QString())
    {
        // The young is born 01.03.2025; its colour record takes breed, colour and marking from
        // names in that order, absent ones as empty strings, and the two gene code strings as
        // given.
        const QString key = addYoung(number, name, sex, "01.03.2025");
        COLOR_ colour;
        colour.rasse = names.value(0);
        colour.farbe = names.value(1);
        colour.zeichnung = names.value(2);
        colour.fcode = fcode;
        colour.rcode = rcode;
        store().litters().modJungtierColor(key, colour);
        return key;
    }
    // The request is stored for m_meier unless another buyer key is given, with an empty status
    // and made on 02.03.2025; the id the store returns is simplified before use.
    QString request(const QString &sex, const QString &colour, const QString &code, const QString &buyer = {})
    {
        NACHFRAGE_ wish;
        wish.buyer = buyer.isEmpty() ? m_meier : buyer;
        wish.sex = sex;
        wish.colour = colour;
        wish.code = code;
        wish.status = QStringLiteral("");
        wish.madeText = QStringLiteral("02.03.2025");
        return store().sales().addNachfrage(wish).simplified();
    }
    static void selectRequest(W &tab, const QString &id)
    {
        // The request's RMade cell is made current, found through requestRowOf by id.
        tab.requestView()->setCurrentIndex(tab.requestModel()->index(tab.requestRowOf(id), W::RMade));
    }
    static void search(W &tab, const QString &id)
    {
        // The tab reads its requests only on load, which a new tab has not done; search loads once
        // if needed, makes the request current and runs childLooker to fill the results.
        if (!tab.isLoaded())
            tab.load();
        selectRequest(tab, id);
        tab.childLooker();
    }
    static QStringList resultNames(const W &tab)
    {
        QStringList names;
        for (int row = 0; row < tab.resultModel()->rowCount(); ++row)
            names.append(tab.resultModel()->index(row, W::SName).data().toString());
        return names;
    }
    static QString result(const W &tab, const QString &key, int column, int role = Qt::DisplayRole)
    {
        const int row = tab.resultRowOf(key);
        // An animal without a result row reads as <no row>, so a failed comparison shows why.
        return row < 0 ? QStringLiteral("<no row>") : tab.resultModel()->index(row, column).data(role).toString();
    }
    static void selectResult(W &tab, const QString &key)
    {
        tab.resultView()->setCurrentIndex(tab.resultModel()->index(tab.resultRowOf(key), W::SName));
    }
    static void openRequestMenu(W &tab, const QString &id)
    {
        selectRequest(tab, id);
        // Popping the menu at a fixed point sets its actions for the current request; the menu is
        // hidden at once and the test triggers actions itself.
        tab.popTheContextMenu(QPoint(1, 1));
        tab.requestMenu()->hide();
    }
    static void openResultMenu(W &tab, const QString &key)
    {
        selectResult(tab, key);
        tab.popTheSearchMenu(QPoint(1, 1));
        tab.resultMenu()->hide();
    }
    // The status and reservation rows as python3-dbfread reads them.
    QString statusOf(const QString &id) const
    {
        for (const QString &row : dbfRows("will.dbf", {"ID", "STATUS"}))
            if (row.section('|', 0, 0) == id)
                return row.section('|', 1);
        return "<none>";
    }
    // Runs the modal dialog that the action opens through the callback.
    template <typename Dialog>
    static void whenOpened(std::function<void(Dialog &)> handle)
    {
        // The timer fires only once the action's modal dialog runs its own event loop, so
        // activeModalWidget is that dialog when the callback runs.
        QTimer::singleShot(0, [handle] {
            auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            handle(*dialog);
        });
    }
    static QString outputOf(const std::function<void()> &action)
    {
        QString shown;
        whenOpened<OP_Dlg>([&shown](OP_Dlg &output) {
            // The output dialog's text pane is read as HTML and the dialog accepted, so the action
            // returns and outputOf hands back what would have been printed.
            shown = output.outputWidget()->textPane()->toHtml();
            output.accept();
        });
        action();
        return shown;
    }
    // The store's report of the action's writes has reached the shown tab,
    // also where a dialog of the action held it back.
    static void settled()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    static void handOverOnDay(AbtierAbDlg &dialog)
    {
        // Sets the hand-over date 31.03.2025 and confirms; used as the callback for the hand-over
        // dialog the tab opens.
        dialog.findChild<DateEdit *>("handOverDate")->setDateText("31.03.2025");
        dialog.ok_pressed();
    }
};

} // namespace

TEST_F(NachfrageTest, ANewRequestLeftUntouchedStoresNoMatterTheFirstBuyerAndNoDates)
{
    const QString anton = addBuyer("Anton");
    // An empty id makes the dialog create a request; left untouched it stores Anton, egal for sex,
    // colour and code, and empty DATE, VOM and STATUS, without any message.
    AntragsDlg dialog(nullptr, QString());
    EXPECT_EQ(dialog.windowTitle(), "Anfrage f. ein Tier...");
    EXPECT_EQ(dialog.buyerBox()->currentText(), "Anton") << "the first designation";
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_shown.isEmpty());
    EXPECT_EQ(dbfRows("will.dbf", {"ID", "ABN", "SEX", "COLOR", "CODE", "DATE", "VOM", "STATUS"}),
              QStringList{dialog.nachfrage().id + "|" + anton + "|egal|egal|egal|||"});
}

TEST_F(NachfrageTest, ABadDateIsRefusedWithTheExpectedFormatAndNothingIsStored)
{
    ProgramSettings &settings = ProgramSettings::instance();
    const QString format = settings.readString(SettingId::Ddmmccyy);
    // A format the date check cannot read: every date typed under it is refused.
    settings.writeString(SettingId::Ddmmccyy, "dd.MM.yyyy");
    {
        AntragsDlg dialog(nullptr, QString());
        // Under the unreadable format the deadline 01.06.2025 is refused, so the dialog does not
        // accept; the format is written back after the dialog is gone.
        dialog.deadlineEdit()->setDate(QDate(2025, 6, 1));
        dialog.ok_pressed();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
    }
    settings.writeString(SettingId::Ddmmccyy, format);
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Ouupss...");
    // The message quotes the format then in force, dd.MM.yyyy, and no request is stored.
    EXPECT_EQ(m_shown[0].text, "Das Datum der \"Frist\" ist inkorrekt?!<br>Das kann für das Datum selbst oder dessen "
                               "Format gelten.<br>Es wird folgendes Format erwartet:<br><p>dd.MM.yyyy</p><br><p>Bitte "
                               "verbessern Sie Ihre Eingabe!");
    EXPECT_TRUE(store().sales().getNachfrageRows().isEmpty());
}

TEST_F(NachfrageTest, AChangedRequestKeepsItsReservedAnimalAndReopensItsSex)
{
    const QString anna = addYoung(1, "Anna", "weiblich");
    const QString id = request("Kastrat", "Lilac", "bb");
    // setNachfrageStatus ties anna to the request; changing sex and colour in the dialog must keep
    // that STATUS.
    store().sales().setNachfrageStatus(id, anna);
    AntragsDlg dialog(nullptr, id);
    EXPECT_EQ(dialog.sexBox()->currentText(), "Kastrat");
    EXPECT_EQ(dialog.colourEdit()->text(), "Lilac");
    EXPECT_EQ(dialog.buyerBox()->currentText(), "Meier");
    dialog.sexBox()->setCurrentText("weiblich");
    dialog.colourEdit()->setText("Gold");
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dbfRows("will.dbf", {"ID", "SEX", "COLOR", "STATUS"}), QStringList{id + "|weiblich|Gold|" + anna});

    // The stored sex is replaced by a word the sex box does not list, through modNachfrage with a
    // copy from getNachfrage; the dialog must show it and store it back unchanged while only the
    // colour changes.
    store().sales().modNachfrage(id, [&] {
        NACHFRAGE_ other = store().sales().getNachfrage(id);
        other.sex = "female?";
        return other;
    }());
    AntragsDlg unlisted(nullptr, id);
    EXPECT_EQ(unlisted.sexBox()->currentText(), "female?") << "a word the box does not offer shows as stored";
    unlisted.colourEdit()->setText("Lilac");
    unlisted.ok_pressed();
    ASSERT_EQ(unlisted.result(), QDialog::Accepted);
    EXPECT_EQ(dbfRows("will.dbf", {"ID", "SEX", "COLOR", "STATUS"}), QStringList{id + "|female?|Lilac|" + anna});
}

TEST_F(NachfrageTest, TheListShowsEveryRequestWithItsBuyerAndStateInIdOrder)
{
    const QString anna = addYoung(1, "Anna", "weiblich");
    const QString first = request("weiblich", "Lilac", "egal");
    const QString second = request("egal", "egal", "bb", addBuyer("A&B <x>"));
    // Only the first request is tied to anna: its status cell holds her key in ValueRole, the
    // second's an empty string.
    store().sales().setNachfrageStatus(first, anna);
    W tab;
    EXPECT_FALSE(tab.isLoaded());
    tab.load();
    ASSERT_EQ(tab.requestModel()->rowCount(), 2);
    const auto text = [&](int row, int column) { return tab.requestModel()->index(row, column).data().toString(); };
    EXPECT_EQ(text(0, W::RId), first);
    EXPECT_EQ(text(0, W::RMade), "02.03.2025");
    EXPECT_EQ(text(0, W::RDeadline), "");
    EXPECT_EQ(text(0, W::RBuyer), "Meier");
    EXPECT_EQ(tab.requestModel()->index(0, W::RStatus).data(W::ValueRole).toString(), anna);
    EXPECT_EQ(text(1, W::RBuyer), "A&B <x>");
    EXPECT_EQ(tab.requestModel()->index(1, W::RStatus).data(W::ValueRole).toString(), "");

    // The printed list must escape the buyer's & and < in the HTML, and in its plain text the tied
    // request's Ok comes before the open request's ---.
    const QString html = outputOf([&] { tab.doOutput(); });
    EXPECT_TRUE(html.contains("Liste aller Nachfragen"));
    EXPECT_TRUE(html.contains("A&amp;B &lt;x&gt;")) << "the designation prints as written";
    QTextDocument printed;
    printed.setHtml(html);
    const QString plain = printed.toPlainText();
    EXPECT_LT(plain.indexOf("Ok"), plain.indexOf("---")) << "the linked request first, then the open one";
    EXPECT_TRUE(plain.contains("---"));
}

struct SearchCase
{
    // The name becomes the test's suffix through the name generator of the instantiation below.
    const char *name;
    const char *sex;
    const char *colour;
    const char *code;
    QStringList found;        // names, in the list's order
    const char *colourCell;   // the HTML of the first row's names cell; nullptr: not checked
    const char *codeCell;     // the same for its codes cell
};

class SearchTest : public NachfrageTest, public ::testing::WithParamInterface<SearchCase>
{
};

TEST_P(SearchTest, FindsWhatTheRequestDescribes)
{
    const SearchCase &c = GetParam();
    // Rexi and Glatti are female young with breed, colour, marking and gene codes; Kasi is a
    // castrate without codes, and Stammi is an own animal on offer.
    young(1, "Rexi", "weiblich", {"Rex", "Lilac,", "Gold"}, "AA bb CC EE PP rnrn SS",
          "chch fzfz LL lulu MM rhrh Rxrx snsn stst");
    young(2, "Glatti", "weiblich", {"Glatthaar", "Lilac-Gold", ""}, "AA BB Cc[a] EE PP rnrn SS",
          "chch fzfz LL lulu MM rhrh rxrx snsn stst");
    young(3, "Kasi", "Kastrat", {"Glatthaar", "Schwarz", ""});
    addStockOnOffer("Stammi", "weiblich");
    W tab;
    // The request is built from the case's sex, colour and code, and the found names must match in
    // the list's order.
    search(tab, request(c.sex, c.colour, c.code));
    EXPECT_EQ(resultNames(tab), c.found);
    EXPECT_EQ(tab.resultLabel()->text(), "Suchergebnisse:");
    // Without results there is no first row whose cells could be read.
    if (tab.resultModel()->rowCount() == 0)
        return;
    const QString colourCell = tab.resultModel()->index(0, W::SColour).data().toString();
    const QString codeCell = tab.resultModel()->index(0, W::SCode).data().toString();
    if (c.colourCell) {
        EXPECT_EQ(colourCell, c.colourCell);
    }
    if (c.codeCell) {
        // The codes cell is checked with contains, since it holds the whole code line and the case
        // names one marked fragment.
        EXPECT_TRUE(codeCell.contains(c.codeCell)) << codeCell.toStdString();
    }
    // Each first-row cell must be balanced markup, whether or not the case gives its expected
    // text.
    EXPECT_TRUE(balanced(colourCell)) << colourCell.toStdString();
    EXPECT_TRUE(balanced(codeCell)) << codeCell.toStdString();
}

// A comma separates fragments, and a blank after it stays in the fragment: for Lilac, Gold the
// second fragment is a blank and Gold, so the expected cell bolds the blank with Gold. Lower-case
// lilac still finds Rexi and Glatti but marks nothing, and each fragment of colour and code must
// match for an animal to be found.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchTest,
    ::testing::Values(
        SearchCase{"ABlankAfterTheCommaBelongsToTheFragment", "egal", "Lilac, Gold", "egal", {"Rexi"},
                   "Rex, <b>Lilac</b>,<b> Gold</b>", nullptr},
        SearchCase{"SmallLettersFindButAreNotBold", "egal", "lilac", "egal", {"Rexi", "Glatti"}, "Rex, Lilac, Gold",
                   nullptr},
        SearchCase{"Castrates", "Kastrat", "egal", "egal", {"Kasi"}, nullptr, nullptr},
        SearchCase{"Females", "weiblich", "egal", "egal", {"Stammi", "Rexi", "Glatti"}, nullptr, nullptr},
        SearchCase{"ACodeFragmentIsBoldAndItsCaseCounts", "egal", "egal", "bb", {"Rexi"}, nullptr, "<b>bb</b>"},
        SearchCase{"AShorterFragmentKeepsTheMarkupWhole", "egal", "egal", "bb,b", {"Rexi"}, nullptr, "<b>bb</b>"},
        SearchCase{"NoMatterListsOwnAnimalsBeforeYoung", "egal", "egal", "egal", {"Stammi", "Rexi", "Glatti", "Kasi"},
                   nullptr, nullptr},
        SearchCase{"ASynonymFindsTheStoredSymbol", "egal", "egal", "Cc[h]", {"Glatti"}, nullptr, "<b>Cc[a]</b>"},
        SearchCase{"EveryFragmentMustMatch", "egal", "Lilac,Rex", "bb, Rxrx", {"Rexi"}, nullptr, nullptr},
        SearchCase{"NothingSuits", "männlich", "egal", "egal", {}, nullptr, nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(NachfrageTest, ResultRowsShowTheSaleStateAndTheOutputPrintsIt)
{
    const QString free = addYoung(1, "Frei", "weiblich", "01.03.2025");
    const QString back = addYoung(2, "Zurueck", "weiblich", "02.03.2025");
    const QString held = addYoung(3, "Reserviert", "weiblich", "01.03.2025");
    const QString paid = addYoung(4, "Bezahlt", "weiblich", "01.03.2025");
    const QString other = addYoung(5, "A&B <x>", "weiblich", "01.03.2025");
    // back has a take-back record, held and paid are reserved for Meier, and other is reserved
    // after addRequestFor, so each sale state occurs once.
    RUECKNAHME_ takeBack;
    takeBack.animal = back;
    store().sales().addRuecknahme(takeBack);
    reserve(held, 0, m_meier);
    reserve(paid, 1111, m_meier);
    const QString otherRequest = addRequestFor(other);
    reserve(other, 0, m_meier);
    W tab;
    search(tab, request("egal", "egal", "egal"));
    // The state is read from ValueRole of the status cell: -1 for free, -2 for bought back, 2 for
    // reserved and 3 for paid, as the test expects.
    const auto state = [&](const QString &key) { return result(tab, key, W::SStatus, W::ValueRole).toInt(); };
    EXPECT_EQ(state(free), -1);
    EXPECT_EQ(state(back), -2);
    EXPECT_EQ(state(held), 2);
    EXPECT_EQ(state(paid), 3);
    EXPECT_EQ(result(tab, free, W::SDays), "+0");
    EXPECT_EQ(result(tab, back, W::SDays), "-1");
    EXPECT_EQ(result(tab, held, W::SReservedFor), "Meier");
    EXPECT_EQ(result(tab, free, W::SReservedFor), "");
    // other's reserved-for cell holds the id of the request it was reserved through in ValueRole,
    // not a buyer name.
    EXPECT_EQ(result(tab, other, W::SReservedFor, W::ValueRole), otherRequest) << "reserved for another request";

    QTextDocument printed;
    printed.setHtml(outputOf([&] { tab.doSearchOutput(); }));
    // The printed HTML is turned into plain lines with empty ones dropped; lineOf returns the
    // first line containing the name, or an empty string.
    QStringList lines = printed.toPlainText().split('\n', Qt::SkipEmptyParts);
    const auto lineOf = [&](const QString &name) {
        for (const QString &line : lines)
            if (line.contains(name))
                return line;
        return QString();
    };
    // Each cell prints on its own line: the status stands right before the name.
    const auto statusBefore = [&](const QString &name) { return lines.value(lines.indexOf(lineOf(name)) - 1); };
    EXPECT_EQ(statusBefore("Frei"), "---");
    // Bought back prints as --- like a free animal, although its state value is -2.
    EXPECT_EQ(statusBefore("Zurueck"), "---") << "a bought-back animal is available";
    EXPECT_EQ(statusBefore("Reserviert"), "res.");
    EXPECT_EQ(statusBefore("Bezahlt"), "fin.");
    EXPECT_FALSE(lineOf("A&B <x>").isEmpty()) << "the name prints as written";
}

TEST_F(NachfrageTest, AnEmptyResultAndNoCurrentRequestAreSaid)
{
    W tab;
    tab.load();
    // childLooker without a current request asks Welchen Eintrag?, and doSearchOutput on an empty
    // result shows a second message instead of an output dialog.
    tab.childLooker();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Welchen Eintrag?");
    tab.doSearchOutput();
    ASSERT_EQ(m_shown.size(), 2);
    EXPECT_EQ(m_shown[1].title, "Kein Suchergebnis...");
    EXPECT_EQ(m_shown[1].text, "Keine Tiere im Suchergebnis vorhanden!");
}

TEST_F(NachfrageTest, ReservingForTheRequesterLinksBothAndRemovingItUndoesBoth)
{
    const QString anna = addYoung(1, "Anna", "weiblich", "01.03.2025");
    const QString id = request("egal", "egal", "egal");
    W tab;
    tab.show();
    search(tab, id);
    openResultMenu(tab, anna);
    ASSERT_TRUE(tab.action(W::ReserveResultAction)->isEnabled());
    // Reserving an available animal for the request asks nothing: the request's STATUS becomes
    // anna, have.dbf holds her for Meier with RES 1 and ART 0, and her name turns bold.
    tab.action(W::ReserveResultAction)->trigger();
    settled();

    EXPECT_TRUE(m_shown.isEmpty()) << "an available animal asks nothing";
    EXPECT_EQ(statusOf(id), anna);
    EXPECT_EQ(dbfRows("have.dbf", {"TID", "ABN", "RES", "ART"}), QStringList{anna + "|" + m_meier + "|1|0"});
    EXPECT_EQ(result(tab, anna, W::SReservedFor), "Meier");
    EXPECT_TRUE(tab.resultModel()->index(tab.resultRowOf(anna), W::SName).data(Qt::FontRole).value<QFont>().bold());
    openResultMenu(tab, anna);
    // Once anna is the request's own animal the reserve action is disabled for her.
    EXPECT_FALSE(tab.action(W::ReserveResultAction)->isEnabled()) << "the request's own animal";

    openRequestMenu(tab, id);
    EXPECT_TRUE(tab.action(W::GoToAnimalAction)->isEnabled());
    // DelReserveAction from the request menu undoes both links: empty STATUS, no have.dbf row,
    // name no longer bold and GoToAnimalAction disabled.
    tab.action(W::DelReserveAction)->trigger();
    settled();
    EXPECT_EQ(statusOf(id), "");
    EXPECT_TRUE(dbfRows("have.dbf", {"TID"}).isEmpty());
    EXPECT_FALSE(tab.resultModel()->index(tab.resultRowOf(anna), W::SName).data(Qt::FontRole).value<QFont>().bold());
    openRequestMenu(tab, id);
    EXPECT_FALSE(tab.action(W::GoToAnimalAction)->isEnabled());
    // The result list keeps Anna, since the change was made by the tab itself.
    EXPECT_EQ(resultNames(tab), QStringList{"Anna"}) << "the tab's own changes keep the results";
}

// The animal of another request that holds a deposit: the request lets it go
// and its payment is set back only after both questions.
TEST_F(NachfrageTest, ReservingAnotherRequestsPaidAnimalAsksBothQuestionsFirst)
{
    const QString anna = addYoung(1, "Anna", "weiblich", "01.03.2025");
    const QString otherBuyer = addBuyer("Otto");
    const QString other = request("egal", "egal", "egal", otherBuyer);
    store().sales().setNachfrageStatus(other, anna);
    // anna is tied to Otto's request and reserved for Otto with 20 in ART and an appointment on
    // 2025-05-15.
    reserve(anna, 20, otherBuyer);
    const QString id = request("egal", "egal", "egal");
    W tab;
    tab.show();
    search(tab, id);

    // m_answers feeds the two questions in order; with the second answered no, both questions were
    // shown and nothing changes.
    m_answers = {0, 1};
    selectResult(tab, anna);
    tab.reserve();
    EXPECT_EQ(QStringList({m_shown.value(0).text, m_shown.value(1).text}), QStringList({RequestQuestion, ReservedQuestion}));
    EXPECT_EQ(statusOf(other), anna) << "no to the second question changes nothing";
    EXPECT_EQ(dbfRows("have.dbf", {"ABN", "ART", "TERMIN"}), QStringList{otherBuyer + "|20|2025-05-15"});

    m_shown.clear();
    // With both answered the other way, Otto's request lets anna go, the new request takes her,
    // and have.dbf is rewritten for Meier with ART 0, no appointment and the remark holt selbst
    // ab.
    m_answers = {0, 0};
    tab.reserve();
    settled();
    EXPECT_EQ(m_shown.size(), 2);
    EXPECT_EQ(statusOf(other), "");
    EXPECT_EQ(statusOf(id), anna);
    EXPECT_EQ(dbfRows("have.dbf", {"ABN", "ART", "TERMIN", "BEM"}),
              QStringList{m_meier + "|0||holt selbst ab"});
    EXPECT_EQ(tab.requestModel()->index(tab.requestRowOf(other), W::RStatus).data(W::ValueRole).toString(), "");
}

TEST_F(NachfrageTest, ReservingAnotherRequestsUnpaidAnimalKeepsItsAppointment)
{
    const QString anna = addYoung(1, "Anna", "weiblich", "01.03.2025");
    const QString other = request("egal", "egal", "egal");
    store().sales().setNachfrageStatus(other, anna);
    reserve(anna, 0, m_meier);
    const QString id = request("egal", "egal", "egal", addBuyer("Otto"));
    W tab;
    search(tab, id);
    selectResult(tab, anna);
    // With no amount in the other reservation only the request question is asked; the new request
    // takes anna and the reservation keeps ART 0, its appointment and its remark.
    tab.reserve();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].text, RequestQuestion);
    EXPECT_EQ(statusOf(id), anna);
    EXPECT_EQ(dbfRows("have.dbf", {"ART", "TERMIN", "BEM"}), QStringList{"0|2025-05-15|holt selbst ab"});
}

TEST_F(NachfrageTest, HandingOverToTheRequesterDeletesOrKeepsTheRequest)
{
    const QString anna = addYoung(1, "Anna", "weiblich", "01.03.2025");
    const QString bob = addYoung(2, "Bob", "weiblich", "01.03.2025");
    const QString keep = request("egal", "egal", "egal");
    const QString drop = request("egal", "egal", "egal");
    W tab;
    tab.show();
    // "&Nein": the request stays, open.
    search(tab, keep);
    selectResult(tab, anna);
    // Handing over from the results opens the hand-over dialog with the requester Meier as buyer.
    whenOpened<AbtierAbDlg>([](AbtierAbDlg &dialog) {
        EXPECT_EQ(dialog.findChild<QComboBox *>()->currentText(), "Meier");
        handOverOnDay(dialog);
    });
    // Answer 1 to the question whether the request can be deleted keeps it, open; anna leaves the
    // results and is no longer on offer.
    m_answers = {1};
    tab.giveAway();
    settled();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Anfrage?");
    EXPECT_EQ(m_shown[0].text, "Kann die dazugehörige Anfrage gelöscht werden?");
    EXPECT_EQ(statusOf(keep), "");
    EXPECT_EQ(tab.resultRowOf(anna), -1);
    EXPECT_FALSE(onOffer(anna));

    // "&Ja" from the request's own menu: the request and its row are gone.
    store().sales().setNachfrageStatus(drop, bob);
    settled();
    openRequestMenu(tab, drop);
    whenOpened<AbtierAbDlg>(handOverOnDay);
    // Answer 0 deletes drop from will.dbf and from the list, so keep moves up to row 0.
    m_answers = {0};
    tab.action(W::HandOverAction)->trigger();
    settled();
    EXPECT_EQ(statusOf(drop), "<none>");
    EXPECT_EQ(tab.requestRowOf(drop), -1);
    EXPECT_EQ(tab.requestRowOf(keep), 0);
    EXPECT_FALSE(onOffer(bob));
}

TEST_F(NachfrageTest, AClickShowsTheRequestsReservedAnimalAndTheOfferTabJumpsThere)
{
    const QString anna = addYoung(1, "Anna", "weiblich", "01.03.2025");
    const QString id = addRequestFor(anna);
    reserve(anna, 0, m_meier);
    // The offer tab's GoAnfAction switches the order book to tab 1, makes the request current and
    // shows its reserved animal alone under the reserved-animal label, bold and with its buyer.
    AuftragsDlg book(nullptr);
    AngebotWidget &offer = *book.angebotWidget();
    ASSERT_TRUE(openMenuOn(offer, anna));
    ASSERT_TRUE(offer.action(AngebotWidget::GoAnfAction)->isEnabled()) << "the requests tab is there";
    offer.action(AngebotWidget::GoAnfAction)->trigger();

    const W &tab = *book.nachfrageWidget();
    EXPECT_EQ(book.tabWidget()->currentIndex(), 1);
    EXPECT_EQ(tab.requestView()->currentIndex().row(), tab.requestRowOf(id));
    EXPECT_EQ(tab.resultLabel()->text(), "Auf obige Anfrage hin reserviertes Tier:");
    EXPECT_EQ(resultNames(tab), QStringList{"Anna"});
    EXPECT_EQ(result(tab, anna, W::SReservedFor), "Meier");
    EXPECT_TRUE(tab.resultModel()->index(0, W::SName).data(Qt::FontRole).value<QFont>().bold());
}

struct HighlightCase
{
    const char *name;
    const char *text;
    QStringList fragments;
    const char *html;
};

class HighlightTest : public ::testing::TestWithParam<HighlightCase>
{
};

TEST_P(HighlightTest, MarksTheMatchesOnThePlainTextAndEscapesIt)
{
    const HighlightCase &c = GetParam();
    // highlightFragments escapes the plain text and bolds the matches; for A<b>&c with fragment b
    // the expected HTML bolds only the b taken from the text, while the < > and & around it become
    // entities.
    const QString html = highlightFragments(QString::fromUtf8(c.text), c.fragments);
    EXPECT_EQ(html, QString::fromUtf8(c.html));
    // Each case must also give balanced markup, also where matches touch or lie inside one
    // another.
    EXPECT_TRUE(balanced(html));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HighlightTest,
    ::testing::Values(HighlightCase{"OneFragment", "AA bb CC", {"bb"}, "AA <b>bb</b> CC"},
                      HighlightCase{"AShorterFragmentInsideALonger", "AA bb CC", {"bb", "b"}, "AA <b>bb</b> CC"},
                      HighlightCase{"TouchingMatchesMerge", "Lilac-Gold", {"Lilac", "-Gold"}, "<b>Lilac-Gold</b>"},
                      HighlightCase{"CaseMatters", "Rex, Lilac", {"lilac"}, "Rex, Lilac"},
                      HighlightCase{"MarkupInTheTextIsEscaped", "A<b>&c", {"b"}, "A&lt;<b>b</b>&gt;&amp;c"},
                      HighlightCase{"AFragmentLikeATagFindsNothingInTheMarkup", "bb", {"bb", "<b>"}, "<b>bb</b>"}),
    [](const auto &info) { return std::string(info.param.name); });

// A cut falling inside a bold fragment keeps the fragment bold up to the cut and the markup whole.
TEST(SearchHTMLDelegate, ANarrowCellCutsThePlainTextAndKeepsTheMarkupWhole)
{
    QStandardItemModel model(1, 1);
    const QString plain = QStringLiteral("Glatthaar, Lilac-Gold mit sehr langer Zeichnung");
    // The cell holds the marked HTML for display, the plain text in ValueRole and the flat ranges
    // in RangesRole, the three values shownHtml is given through the index.
    const auto ranges = FragmentHighlight::ranges(plain, {"Lilac-Gold"});
    model.setData(model.index(0, 0), FragmentHighlight::html(plain, ranges));
    model.setData(model.index(0, 0), plain, NachfrageWidget::ValueRole);
    model.setData(model.index(0, 0), QVariant::fromValue(FragmentHighlight::flat(ranges)), NachfrageWidget::RangesRole);
    const QFontMetrics metrics(QApplication::font("QWidget"));
    // The width fits Glatthaar, Lila plus 40 pixels, so the cut falls inside Lilac-Gold: the
    // result opens the bold run, closes it before the ellipsis and stays balanced. At 2000 pixels
    // nothing is cut and the full marked HTML comes back.
    const int width = metrics.horizontalAdvance("Glatthaar, Lila") + 40;
    const QString shown = SearchHTMLDelegate::shownHtml(model.index(0, 0), width);
    EXPECT_TRUE(shown.startsWith("Glatthaar, <b>Lil")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("</b>...")) << shown.toStdString();
    EXPECT_TRUE(balanced(shown));
    EXPECT_EQ(SearchHTMLDelegate::shownHtml(model.index(0, 0), 2000), FragmentHighlight::html(plain, ranges));
}

// A request let go elsewhere (the offer tab reserving its animal anew) shows as open here.
TEST_F(NachfrageTest, TheRequestListFollowsAChangeMadePastIt)
{
    const QString anna = addYoung(1, "Anna", "weiblich", "01.03.2025");
    const QString id = addRequestFor(anna);
    W tab;
    tab.load();
    tab.show();
    selectRequest(tab, id);
    ASSERT_EQ(tab.requestModel()->index(0, W::RStatus).data(W::ValueRole).toString(), anna);
    // The status is cleared on the store directly, past the tab; one event loop turn brings the
    // empty status into the row while the request stays current.
    store().sales().setNachfrageStatus(id, "");
    QCoreApplication::processEvents();
    EXPECT_EQ(tab.requestModel()->index(0, W::RStatus).data(W::ValueRole).toString(), "");
    EXPECT_EQ(tab.requestView()->currentIndex().row(), 0) << "the current request stays current";
}

TEST_F(NachfrageTest, TypedDatesAreStoredAndAnImpossibleOneIsRefusedWithAMessage)
{
    AntragsDlg dialog(nullptr, QString());
    typeDate(*dialog.madeEdit(), "14.03.2026"); // starting where no date is set
    // 31.02.2026 does not exist, so ok is refused with the Frist message and nothing is stored.
    typeDate(*dialog.deadlineEdit(), "31.02.2026");
    dialog.ok_pressed();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Ouupss...");
    EXPECT_TRUE(m_shown[0].text.startsWith("Das Datum der \"Frist\" ist inkorrekt?!")) << m_shown[0].text.toStdString();
    EXPECT_TRUE(store().sales().getNachfrageRows().isEmpty());

    // With 30.04.2026 typed the request is stored, both dates written as year, month and day.
    typeDate(*dialog.deadlineEdit(), "30.04.2026");
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dbfRows("will.dbf", {"DATE", "VOM"}), QStringList{"2026-04-30|2026-03-14"});
}

TEST_F(NachfrageTest, ARequestWithoutARequesterIsRefusedWithAMessage)
{
    // With the fixture's buyer deleted the buyer box is empty, and ok is refused with the Abnehmer
    // message.
    ASSERT_TRUE(store().addresses().delAbnehmer(m_meier));
    AntragsDlg dialog(nullptr, QString());
    ASSERT_EQ(dialog.buyerBox()->count(), 0) << "no buyer stored yet";
    dialog.ok_pressed();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Abnehmer...");
    EXPECT_EQ(m_shown[0].text, "Für diese Anfrage ist noch kein Abnehmer gewählt!\n\nLegen Sie den Abnehmer mit dem "
                               "Knopf \"+\" rechts neben der Abnehmerliste an (\"Neuen Abnehmer anlegen\").");
    EXPECT_TRUE(store().sales().getNachfrageRows().isEmpty());
}

// What a user does: types into the shown dialog's "Lieferfrist" and clicks "&Übernehmen" with the mouse.
TEST_F(NachfrageTest, AnImpossibleTypedDeadlineIsRefusedOnceInTheRequestsWordsAndStaysAsTyped)
{
    AntragsDlg dialog(nullptr, QString());
    dialog.show();
    // The dialog is shown and active so the typing and a real mouse click reach it as they would
    // for a user.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    typeDate(*dialog.deadlineEdit(), "31022026");
    QTest::mouseClick(dialog.findChild<DialogButtons *>()->ok(), Qt::LeftButton);
    QCoreApplication::processEvents();

    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Ouupss...");
    EXPECT_TRUE(m_shown[0].text.startsWith("Das Datum der \"Frist\" ist inkorrekt?!")) << m_shown[0].text.toStdString();
    // After the message the dialog stays open and the date field keeps the typed digits instead of
    // a date of its own.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.deadlineEdit()->findChild<QLineEdit *>("dateText")->text(), "31022026");
    EXPECT_EQ(dialog.deadlineEdit()->dateText(), "31022026") << "not today";
    EXPECT_TRUE(store().sales().getNachfrageRows().isEmpty());
}

namespace {

QString currentRequest(const W &tab)
{
    const QModelIndex current = tab.requestView()->currentIndex();
    return current.isValid() ? current.siblingAtColumn(W::RId).data().toString().trimmed() : QStringLiteral("<none>");
}

} // namespace

// The request list changes only by reading the store after the tab's own
// action, once per action; the current row is where the user expects it: on
// the new request, still on the changed one, on the neighbour of one deleted.
TEST_F(NachfrageTest, TheTabsOwnActionsReachTheRequestListThroughTheStore)
{
    const QString first = request("egal", "egal", "egal");
    const QString second = request("weiblich", "egal", "egal");
    const QString third = request("männlich", "egal", "egal");
    W tab;
    tab.load();
    tab.show();
    selectRequest(tab, first);

    // doNeu's dialog stores a Gold request; the list grows only after settled, with one store
    // read, and the new fourth row becomes current.
    whenOpened<AntragsDlg>([](AntragsDlg &dialog) {
        dialog.colourEdit()->setText("Gold");
        dialog.ok_pressed();
    });
    tab.doNeu();
    EXPECT_EQ(tab.requestModel()->rowCount(), 3) << "the action itself adds no row";
    settled();
    EXPECT_EQ(storeReads(tab), 1);
    ASSERT_EQ(tab.requestModel()->rowCount(), 4);
    const QString added = tab.requestModel()->index(3, W::RId).data().toString().trimmed();
    EXPECT_EQ(tab.requestModel()->index(3, W::RColour).data().toString(), "Gold");
    EXPECT_EQ(tab.requestModel()->index(3, W::RBuyer).data().toString(), "Meier");
    EXPECT_EQ(currentRequest(tab), added) << "the new request is current";

    selectRequest(tab, first);
    whenOpened<AntragsDlg>([](AntragsDlg &dialog) {
        dialog.colourEdit()->setText("Lilac");
        dialog.ok_pressed();
    });
    // doMod changes first's colour; after one more store read first is still current.
    tab.doMod();
    settled();
    EXPECT_EQ(storeReads(tab), 2);
    EXPECT_EQ(tab.requestModel()->index(tab.requestRowOf(first), W::RColour).data().toString(), "Lilac");
    EXPECT_EQ(currentRequest(tab), first);

    // Deleted: the row below becomes current, below the last row the one above.
    for (const auto &[deleted, next] : {std::pair{second, third}, std::pair{added, third}}) {
        selectRequest(tab, deleted);
        m_answers = {0};
        tab.doDel();
        settled();
        EXPECT_EQ(tab.requestRowOf(deleted), -1);
        EXPECT_EQ(currentRequest(tab), next) << "after deleting " << deleted.toStdString();
    }
    EXPECT_EQ(storeReads(tab), 4);
}

namespace {

// Marks the request's animal paid in full through the tab's own payment dialog.
void payInTheTab(W &tab, const QString &request)
{
    // The request's row is made current and its menu popped so PaymentAction is set for it; the
    // queued callback marks the payment dialog paid and confirms it.
    tab.requestView()->setCurrentIndex(tab.requestModel()->index(tab.requestRowOf(request), W::RMade));
    tab.popTheContextMenu(QPoint(1, 1));
    tab.requestMenu()->hide();
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<BezahlDlg *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->findChild<QAbstractButton *>("paid")->click();
        dialog->ok_pressed();
    });
    tab.action(W::PaymentAction)->trigger();
}

struct ResultChangeCase
{
    const char *name;
    // Given the tab, the reserved animal and its request; changes the store.
    std::function<void(W &tab, const QString &animal, const QString &request)> change;
    QString shown; // the reserved animal's result row as "state/reserved for/mark"
    QString other; // the other animal's row, untouched by the change
};

class ResultsFollowTest : public NachfrageTest, public ::testing::WithParamInterface<ResultChangeCase>
{
protected:
    // "state/reserved for/mark" of the animal's result row.
    static QString resultRow(const W &tab, const QString &key)
    {
        const int row = tab.resultRowOf(key);
        if (row < 0)
            return QStringLiteral("<no row>");
        const NachfrageResultModel::Result &result = tab.resultModel()->result(row);
        // mark is cast to int to index marks, so its values map in order to none, marked and
        // unmarked.
        static const char *const marks[] = {"none", "marked", "unmarked"};
        return QString::number(result.state) + "/" + result.reservedFor + "/" + marks[int(result.mark)];
    }
};

} // namespace

// The result list keeps the rows its search made and shows each animal as the
// store now has it; a hand-over takes the animal's row. A reservation or
// payment changed past this tab empties the list, one made in it does not.
TEST_P(ResultsFollowTest, TheResultsFollowTheStore)
{
    const QString anna = addYoung(1, "Anna", "weiblich", "01.03.2025");
    const QString bob = addYoung(2, "Bob", "weiblich", "01.03.2025");
    const QString id = addRequestFor(anna);
    reserve(anna, 0, m_meier);
    W tab;
    tab.show();
    search(tab, id);
    // Before the change anna is reserved for the request and marked, bob free and unmarked.
    ASSERT_EQ(resultRow(tab, anna), "2/Meier/marked");
    ASSERT_EQ(resultRow(tab, bob), "-1//none");

    GetParam().change(tab, anna, id);
    settled();
    EXPECT_EQ(resultRow(tab, anna), GetParam().shown);
    EXPECT_EQ(resultRow(tab, bob), GetParam().other);
    // The label stays on search results in every case, also where the list was emptied.
    EXPECT_EQ(tab.resultLabel()->text(), "Suchergebnisse:");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ResultsFollowTest,
    ::testing::Values(
        ResultChangeCase{"APaymentInThisTab",
                         [](W &tab, const QString &, const QString &request) { payInTheTab(tab, request); },
                         "3/Meier/marked", "-1//none"},
        ResultChangeCase{"APaymentPastTheTab",
                         [](W &, const QString &animal, const QString &) {
                             // A payment made through SalePayment straight on the store, past the
                             // tab, empties the result list, so neither animal has a row.
                             EXPECT_TRUE(SalePayment(ObjectDataStore::instance()).pay(animal, "1111", "30.00"));
                         },
                         "<no row>", "<no row>"},
        ResultChangeCase{"TheBuyerRenamed",
                         [](W &, const QString &animal, const QString &) {
                             // The reservation's buyer is renamed Meyer; the rows stay and anna's
                             // row shows the new name.
                             ObjectDataStore &store = ObjectDataStore::instance();
                             const QString buyer = store.sales().getReservierung(animal).buyer.trimmed();
                             ADRESSE_ address = store.addresses().getAbnehmer(buyer);
                             address.id = buyer;
                             address.bez = "Meyer";
                             store.addresses().modAbnehmer(address);
                         },
                         "2/Meyer/marked", "-1//none"},
        ResultChangeCase{"TheReservationRemovedPastTheTab",
                         [](W &, const QString &animal, const QString &request) {
                             // Removing the reservation past the tab empties the result list.
                             EXPECT_TRUE(SaleReservation(ObjectDataStore::instance()).remove(animal, request));
                         },
                         "<no row>", "<no row>"},
        ResultChangeCase{"ReservedForAnotherRequestPastTheTab",
                         [](W &, const QString &animal, const QString &request) {
                             ObjectDataStore &store = ObjectDataStore::instance();
                             ADRESSE_ otto;
                             otto.bez = "Otto";
                             NACHFRAGE_ wish;
                             wish.buyer = store.addresses().addAbnehmer(otto, true).trimmed();
                             // A new request for a new buyer Otto takes the animal from this
                             // request through reserveFor, past the tab, so the list is emptied.
                             const QString other = store.sales().addNachfrage(wish).simplified();
                             EXPECT_TRUE(SaleReservation(store).reserveFor(animal, other, request, false));
                         },
                         "<no row>", "<no row>"},
        ResultChangeCase{"HandedOver",
                         [](W &, const QString &animal, const QString &) {
                             ABGABE_ handOver;
                             handOver.id = animal;
                             handOver.buyer = ObjectDataStore::instance().sales().getReservierung(animal).buyer;
                             handOver.dateText = "31.03.2025";
                             handOver.date = QDate(2025, 3, 31);
                             // A hand-over written through SaleHandOver removes only anna's row,
                             // and bob's stays as it was.
                             EXPECT_TRUE(SaleHandOver(ObjectDataStore::instance()).write(handOver, false));
                         },
                         "<no row>", "-1//none"}),
    [](const auto &info) { return std::string(info.param.name); });

// A row's names cell is made once and kept; a new colour of its animal makes it anew.
TEST_F(NachfrageTest, AResultRowShowsTheNewColourOfItsAnimal)
{
    const QString anna = young(1, "Anna", "weiblich", {"Rex", "Lilac"});
    W tab;
    tab.show();
    search(tab, request("egal", "egal", "egal"));
    // The colour cell is compared trimmed, first with the breed and colour given to young.
    ASSERT_EQ(result(tab, anna, W::SColour).trimmed(), "Rex, Lilac");
    COLOR_ colour;
    colour.rasse = "Rex";
    colour.farbe = "Gold";
    // Only the colour record changes; one event loop turn makes the tab build anna's colour cell
    // again.
    store().litters().modJungtierColor(anna, colour);
    QCoreApplication::processEvents();
    EXPECT_EQ(result(tab, anna, W::SColour).trimmed(), "Rex, Gold");
}
