/*
 * Shows the successful pairs of the pedigree store in a combo box and, for the chosen pair, a
 * partner panel plus seven tabs of litters, statistics and reports. Choosing a pair clears every
 * tab's result and loads only the tab on show. The other tabs load when first shown: the first
 * three are tracked by m_computed, the report tabs by PairReports itself. Links in the panel and
 * in the reports either switch one partner of the pair or close the dialog with an animal key in
 * m_resultKey. Every closing path goes through ok_pressed, which stores the dialog size.
 */
#include "PairDlg.h"

#include "AnimalKey.h"
#include "HtmlLink.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "PairLinks.h"
#include "PartnerPanel.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SexWords.h"
#include "StoreAnimals.h"
#include "StoreLitters.h"
#include "StorePedigree.h"
#include "TemplateText.h"
#include "ThemeIcon.h"
#include "Wuerfe.h"
#include "WurfDaten.h"
#include "WurfWerte.h"
#include "YoungSales.h"

#include <QComboBox>
#include <QDate>
#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <iterator>

namespace {
// The keys of a pair list entry ("first%second"), kept with the entry itself:
// two pairs whose names read the same stay apart.
constexpr int PairKeysRole = Qt::UserRole + 1;

// Link clicks are handled by openLink instead of being followed by the browser.
QTextBrowser *panelBrowser(QWidget *parent)
{
    auto *browser = new QTextBrowser(parent);
    browser->setOpenLinks(false);
    return browser;
}

QLabel *boldLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}
} // namespace

PairDlg::PairDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Übersicht - erfolgreiche Verpaarungen"));
    setMinimumHeight(600);
    // The wider default size is used only on a primary screen wider than 1100 pixels.
    if (const QScreen *screen = QGuiApplication::primaryScreen(); screen && screen->geometry().width() > 1100)
        resize(1180, 600);

    auto *grid = new QGridLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(boldLabel(tr("Erfolgr. Verpaarungen:"), this));
    m_pairList = new QComboBox(this);
    m_pairList->setEditable(false);
    m_pairList->setMinimumWidth(120);
    top->addWidget(m_pairList);
    top->addWidget(boldLabel(tr("Sortierung:"), this));
    m_sortList = new QComboBox(this);
    m_sortList->addItems({tr("Weiblich-Männlich"), tr("Männlich-Weiblich")});
    top->addWidget(m_sortList);
    top->addStretch(10);
    auto *close = new QToolButton(this);
    close->setIcon(themeIcon("dialog-ok", QStyle::SP_DialogOkButton));
    close->setToolTip(tr("Schließen"));
    top->addWidget(close);
    grid->addLayout(top, 0, 0, 1, 2);

    m_panel = panelBrowser(this);
    m_panel->setMinimumWidth(350);
    grid->addWidget(m_panel, 1, 0);
    m_tabs = new QTabWidget(this);
    grid->addWidget(m_tabs, 1, 1);
    grid->setColumnStretch(1, 10);

    // newTabShown casts the current tab index to Tab, so the order of these addTab calls decides
    // which loader each tab index gets.
    m_litters = new Wuerfe(m_tabs);
    m_pairStatistics = new WurfWerte(m_tabs);
    m_animalStatistics = new WurfDaten(m_tabs);
    m_reports = std::make_unique<PairReports>(m_tabs);
    m_tabs->addTab(m_litters, themeIcon("view-list-tree", QStyle::SP_FileDialogListView), tr("&Würfe"));
    m_tabs->addTab(m_pairStatistics, themeIcon("view-statistics", QStyle::SP_FileDialogInfoView),
                   tr("&Statistik/Paar"));
    m_tabs->addTab(m_animalStatistics, themeIcon("view-statistics", QStyle::SP_FileDialogInfoView),
                   tr("S&tatistik/Tier"));
    const QIcon chart = themeIcon("office-chart-pie", QStyle::SP_FileDialogContentsView);
    m_tabs->addTab(m_reports->widget(PairReports::Prediction), themeIcon("color-management", QStyle::SP_DesktopIcon),
                   tr("&Rassen/Farben"));
    m_tabs->addTab(m_reports->widget(PairReports::Inbreeding), chart, tr("&Inzuchtkoeffizient"));
    m_tabs->addTab(m_reports->widget(PairReports::AncestorLoss), chart, tr("&Ahnenverlust"));
    m_tabs->addTab(m_reports->widget(PairReports::BloodShare), chart, tr("&Blutanteil"));

    // The pair list is read once, when the dialog is built; both sort orders come from this one
    // result.
    m_pairs = ObjectDataStore::instance().pedigree().getErfolgreichePaare();

    connect(m_pairList, &QComboBox::activated, this, &PairDlg::loadPairSuccess);
    connect(m_sortList, &QComboBox::activated, this, &PairDlg::selectSorting);
    connect(m_tabs, &QTabWidget::currentChanged, this, &PairDlg::newTabShown);
    connect(m_panel, &QTextBrowser::anchorClicked, this, &PairDlg::openLink);
    connect(m_reports->browser(PairReports::BloodShare), &QTextBrowser::anchorClicked, this, &PairDlg::openLink);
    connect(m_reports->browser(PairReports::Inbreeding), &QTextBrowser::anchorClicked, this, &PairDlg::openLink);
    connect(m_animalStatistics, &WurfDaten::openMaeuser, this, &PairDlg::openLink);
    connect(m_litters, &Wuerfe::mausJumper, this, &PairDlg::goToMaus);
    connect(m_litters, &Wuerfe::openAbnehmerZPA, this, &PairDlg::gotoAbn);
    connect(close, &QToolButton::clicked, this, &PairDlg::ok_pressed);

    fillPairList();
    // The first pair is shown at once unless the list is empty or its first text is blank.
    if (m_pairList->count() > 0 && !m_pairList->itemText(0).isEmpty()) {
        m_pairList->setCurrentIndex(0);
        loadPairSuccess(0);
    }
}

// Maps each report tab to its PairReports view. ViewCount is returned as the "no report" marker
// for the first three tabs.
PairReports::View PairDlg::reportOf(Tab tab)
{
    switch (tab) {
    case ColoursTab:
        return PairReports::Prediction;
    case InbreedingTab:
        return PairReports::Inbreeding;
    case AncestorLossTab:
        return PairReports::AncestorLoss;
    case BloodShareTab:
        return PairReports::BloodShare;
    default:
        return PairReports::ViewCount;
    }
}

QTextBrowser *PairDlg::browser(Tab tab) const
{
    const PairReports::View view = reportOf(tab);
    return view == PairReports::ViewCount ? nullptr : m_reports->browser(view);
}

// The first three tabs use the dialog's own flags; the report tabs ask PairReports.
bool PairDlg::computed(Tab tab) const
{
    const PairReports::View view = reportOf(tab);
    return view == PairReports::ViewCount ? m_computed[tab] : m_reports->computed(view);
}

// Refills the combo box for the current sort mode. Each text is paired with the key at the same
// index, and an empty key is used when the key list is shorter. The keys are then copied from the
// default user-data role to PairKeysRole. Sorting the model by text moves each item with its data,
// so a text keeps its own keys after the sort.
void PairDlg::fillPairList()
{
    m_pairList->clear();
    const QStringList &texts = m_sortMode == 0 ? m_pairs.motherFirstTexts : m_pairs.fatherFirstTexts;
    const QStringList &keys = m_sortMode == 0 ? m_pairs.motherFirstKeys : m_pairs.fatherFirstKeys;
    for (qsizetype i = 0; i < texts.size(); ++i)
        m_pairList->addItem(texts[i], i < keys.size() ? keys[i] : QString());
    for (int row = 0; row < m_pairList->count(); ++row)
        m_pairList->setItemData(row, m_pairList->itemData(row), PairKeysRole);
    m_pairList->model()->sort(0, Qt::AscendingOrder);
}

void PairDlg::selectSorting(int mode)
{
    // Any mode other than 1 counts as mother-first.
    m_sortMode = mode == 1 ? 1 : 0;
    fillPairList();
    if (m_pairList->count() > 0 && !m_pairList->itemText(0).isEmpty()) {
        m_pairList->setCurrentIndex(0);
        loadPairSuccess(0);
    }
}

void PairDlg::loadPairSuccess(int row)
{
    QStringList parts;
    // Splits the stored keys on '%' and drops blank pieces. For example, "M7 % V3" gives "M7" and
    // "V3", while an empty key gives no parts and ends in the error message.
    for (const QString &part : m_pairList->itemData(row, PairKeysRole).toString().split(QLatin1Char('%'))) {
        if (!part.trimmed().isEmpty())
            parts.append(part.trimmed());
    }
    if (parts.size() != 2) {
        MessageBoxes::information(this, tr("Fehler..."), tr("Fehler bei der Namensauflösung....Abbruch!"));
        return;
    }
    // In mother-first mode the first key is the mother; in father-first mode the two keys are
    // swapped.
    if (m_sortMode == 0)
        setPair(parts[0], parts[1]);
    else
        setPair(parts[1], parts[0]);
}

void PairDlg::setPair(const QString &mother, const QString &father)
{
    if (mother.isEmpty() || father.isEmpty()) {
        MessageBoxes::information(this, tr("Ohhh..."),
                                  tr("<qt>Die Zuchtpaardaten konnten nicht wiedergegeben werden.<p>Ist einer der "
                                     "Partner gelöscht worden?</qt>"));
        return;
    }
    // Choosing the pair already shown keeps every computed tab as it is.
    if (mother == m_mother && father == m_father)
        return;
    // Resetting the flags makes each tab load again for the new pair the next time it is shown.
    std::fill(std::begin(m_computed), std::end(m_computed), false);
    m_panel->clear();
    m_mother = mother;
    m_father = father;
    m_litters->clearWuerfe();
    m_pairStatistics->clearText();
    m_animalStatistics->clearText();
    loadData();
    m_reports->setPair(m_mother, m_father, m_motherColour, m_fatherColour);
    // Only the tab on show is loaded now; the others wait until they are selected.
    newTabShown(m_tabs->currentIndex());
}

void PairDlg::loadData()
{
    const QString motherBlock = tr(
        "<html><table width=100% cellpadding=5><tr><td><table cellspacing=4 width=100%><tr><td colspan=2 "
        "align=\"center\" bgcolor=#F1E4C5><h3>%2</h3></td></tr><tr><td colspan=2><hr></td></tr><tr><td "
        "width=30%>Name:</td><td width=70%><nobr><b><a href=\"A:%1\">%2</a></b></nobr></td></tr><tr><td>Zuchtname:</"
        "td><td><nobr><b>%3</b></nobr></td><tr><td>Geschlecht:</td><td><nobr><b>%10</b></nobr></td><tr><td>Alter:</"
        "td><td><nobr><b>%4, <b>geb.</b> %5</b></nobr></td></tr><tr><td>Rasse/Farbe:</td><td><nobr><b>%6</b></"
        "nobr></td></tr><tr><td>Gencode:</td><td><nobr><b>%7</b></nobr></td></tr><tr><td>Züchter:</td><td "
        "width=20%><nobr><b><a href=\"HKM:%8\">%9</a></b></nobr></td></tr></table></td></tr>");
    const QString fatherBlock = tr(
        "<tr><td><table cellspacing=4 width=100%><tr><td colspan=2 align=\"center\" "
        "bgcolor=#E4F1C5><h3>%2</h3></td></tr><tr><td colspan=2><hr></td></tr><tr><td width=30%>Name:</td><td "
        "width=70%><nobr><b><a href=\"A:%1\">%2</a></b></nobr></td></tr><tr><td>Zuchtname:</td><td><nobr><b>%3</b></"
        "nobr></td><tr><td>Geschlecht:</td><td><nobr><b>%10</b></nobr></td><tr><td>Alter:</td><td><nobr><b>%4, "
        "<b>geb.</b> %5</b></nobr></td></tr><tr><td>Rasse/Farbe:</td><td><nobr><b>%6</b></nobr></td></tr><tr><td>Gen"
        "code:</td><td><nobr><b>%7</b></nobr></td></tr><tr><td>Züchter:</td><td width=20%><nobr><b><a "
        "href=\"HKP:%8\">%9</a></b></nobr></td></tr></table></td></tr></table><html>");
    // The mother block opens the outer table, a row with a large "X" separates the partners, and
    // the father block closes the table and the document.
    m_panel->setHtml(PartnerPanel::html(motherBlock, m_mother, m_motherColour) +
                     QStringLiteral("<tr><td align=\"center\"><br><big><b>X</b></big><br></td></tr>") +
                     PartnerPanel::html(fatherBlock, m_father, m_fatherColour));
}

void PairDlg::newTabShown(int tab)
{
    // Out-of-range indices and tabs already loaded for this pair are skipped.
    if (tab < 0 || tab >= TabCount || m_computed[tab])
        return;
    switch (Tab(tab)) {
    case LittersTab:
        m_litters->loadWuerfe(m_mother, m_father);
        break;
    case PairStatisticsTab:
        m_pairStatistics->loadPair(m_mother, m_father);
        break;
    case AnimalStatisticsTab:
        m_animalStatistics->loadParents(m_mother, m_father);
        break;
    case ColoursTab:
    case InbreedingTab:
    case AncestorLossTab:
    case BloodShareTab:
        // Report tabs return before the flag is set, because PairReports keeps its own loaded
        // state.
        m_reports->show(reportOf(Tab(tab)));
        return;
    case TabCount:
        return;
    }
    m_computed[tab] = true;
}

void PairDlg::openLink(const QUrl &url)
{
    const HtmlLink link = HtmlLink::from(url);
    ObjectDataStore &store = ObjectDataStore::instance();
    // An origin link closes the dialog with the chosen animal, or clears the result when nothing
    // is chosen.
    if (PairLinks::isOrigin(link)) {
        if (const QString chosen = PairLinks::chooseFromOrigin(this, link, m_mother, m_father); !chosen.isEmpty()) {
            m_resultKey = chosen;
            ok_pressed();
            return;
        }
        m_resultKey.clear();
    } else if (link.is(QStringLiteral("AZ"))) {
        // An "AZ" link always offers the partner switch. An "AB" link offers it only when the
        // animal has litters as a stock animal, and otherwise asks about the base view.
        askPartnerSwitch(link.key);
    } else if (link.is(QStringLiteral("AB"))) {
        if (!store.litters().getWurfIdsOfStamm(link.key).isEmpty())
            askPartnerSwitch(link.key);
        else
            askBaseView(link.key);
    } else if (link.is(QStringLiteral("A"))) {
        askBaseView(link.key);
    } else {
        m_resultKey.clear();
    }
}

void PairDlg::askBaseView(const QString &key)
{
    // Foreign animals open in their own view instead of the main view, so no result key is set.
    if (AnimalKey::isForeign(key)) {
        m_resultKey.clear();
        PairLinks::openForeign(this, key);
        return;
    }
    const int answer = MessageBoxes::question(
        this, tr("Wechseln?"),
        tr("Wollen Sie die Verpaarungsübersicht verlassen und zum ausgewählten Stammtier") + QLatin1Char('\n') +
            tr("in die Hauptansicht wechseln?"),
        {tr("&Ja"), tr("&Nein")});
    // Answer 0 is "Ja"; any other answer keeps the dialog open with no result key.
    if (answer == 0) {
        m_resultKey = key;
        ok_pressed();
    } else {
        m_resultKey.clear();
    }
}

void PairDlg::askPartnerSwitch(const QString &key)
{
    const bool foreign = AnimalKey::isForeign(key);
    const QString first = foreign ? tr("...einfach die Daten des Fremdzuchttiers aufrufen?")
                                  : tr("...die Verpaarungsansicht verlassen und zur Basisansicht des ausgewählt "
                                       "Tiers wechseln?");
    const int answer = MessageBoxes::information(
        this, tr("Wechsel..."),
        fillTemplate(tr("<qt>Wollen Sie...<ul><li><nobr>%1</nobr></li><li>...die erfolgreiche Verpaarung mit diesem "
                        "Partner hier anzeigen lassen?</li></ul></qt>"),
                     {first}),
        {tr("&Basisansicht"), tr("&Verpaarung"), tr("&Abbrechen")});
    // Answers 0, 1 and 2 are the base view, the mating and cancel buttons in that order. Cancel
    // leaves the result key as it was, while any other value clears it.
    switch (answer) {
    case 0:
        if (foreign) {
            m_resultKey.clear();
            PairLinks::openForeign(this, key);
        } else {
            m_resultKey = key;
            ok_pressed();
        }
        break;
    case 1:
        // A female partner replaces the mother and any other replaces the father, so the other
        // partner of the shown pair stays.
        if (SexWords::isFemale(ObjectDataStore::instance().animals().getTierSex(key)))
            setPair(key, m_father);
        else
            setPair(m_mother, key);
        break;
    case 2:
        break;
    default:
        m_resultKey.clear();
    }
}

void PairDlg::goToMaus(const QString &key)
{
    m_resultKey = key;
    ok_pressed();
}

void PairDlg::gotoAbn(const QString &buyer, const QString &youngKey)
{
    // The buyer directory returns an animal key to jump to; an empty key keeps the dialog open.
    const QString key = YoungSales::buyerDirectory.open(this, buyer, youngKey);
    if (!key.isEmpty())
        goToMaus(key);
}

void PairDlg::ok_pressed()
{
    ProgramSettings &settings = ProgramSettings::instance();
    // The dialog size is saved before accept on every closing path that runs through here.
    settings.writeInt(SettingId::ZuWidth, width());
    settings.writeInt(SettingId::ZuHeight, height());
    accept();
}

#include "moc_PairDlg.cpp"
