/*
 * Shows the stable cards dialog. On the left is a tree of stock animals grouped into sheets, with
 * a toolbar for the current tab; on the right are two tabs, each with its own card widget.
 * Clicking the tree ticks up to one sheet's worth of animals, and selectedKeys turns the ticked
 * items into ids for the widgets. The cards per sheet come from the current tab's choice (m_layout
 * for the first tab, m_format for the second), so switching tabs or changing either choice
 * rebuilds the tree. Both choices are saved in the program settings as they change.
 */
#include "StaKaWidget.h"

#include "InchKartenWidget.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "StallKartenWidget.h"
#include "StammListRow.h"
#include "StoreStockNames.h"
#include "ThemeIcon.h"
#include "WaitCursor.h"

#include <QActionGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// This hidden column holds each animal's id next to its name in column 0.
constexpr int StaKaIdColumn = 1;

QString staKaLabelText(const QString &caption, const QString &value)
{
    // Builds rich text for the scaling and format labels: the caption in italics and the value big
    // and bold.
    return QStringLiteral("<qt><table border=0 width=100% bgcolor=white><tr><td valign=middle><i>%1</i>:</td>"
                          "<td valign=middle><big><b>%2</b></big></td></tr></table></qt>")
        .arg(caption, value);
}

QLabel *staKaLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setFrameStyle(QFrame::Box | QFrame::Raised);
    label->setLineWidth(2);
    label->setFixedHeight(30);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QStandardItem *staKaSheetItem(const QString &text, const QColor &background, const QColor &foreground)
{
    auto *item = new QStandardItem(themeIcon("document-new", QStyle::SP_FileIcon), text);
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);
    item->setBackground(background);
    item->setForeground(foreground);
    return item;
}

// These are indexed by the scaling step 0 to 7 that the fixed-format widget reports.
const QString StaKaPercent[] = {QStringLiteral("100%"), QStringLiteral("90%"), QStringLiteral("80%"),
                                QStringLiteral("70%"),  QStringLiteral("60%"), QStringLiteral("50%"),
                                QStringLiteral("40%"),  QStringLiteral("30%")};
} // namespace

StaKaWidget::StaKaWidget(QWidget *parent)
    : QDialog(parent)
    , m_model(new SpecialItemModel(this))
    , m_list(new SpecialClickTreeView(this))
{
    WaitCursor wait;
    m_model->setSortMovesItems(true); // the ticked animals are kept as items
    setWindowTitle(tr("Stallkarten"));
    ProgramSettings &settings = ProgramSettings::instance();
    // Any stored value other than 1 falls back to 0, so both choices are always 0 or 1. The action
    // data below uses the same values.
    m_layout = settings.readInt(SettingId::SkView) == 1 ? 1 : 0;
    m_format = settings.readInt(SettingId::StableCardLarge) == 1 ? 1 : 0;

    auto *layouts = new QActionGroup(this);
    auto *formats = new QActionGroup(this);
    auto addFormat = [](QActionGroup *group, const QIcon &icon, const QString &text, int value, bool current) {
        QAction *action = group->addAction(icon, text);
        action->setCheckable(true);
        action->setData(value);
        action->setChecked(current);
        return action;
    };
    QAction *nine = addFormat(layouts, themeIcon("view-grid", QStyle::SP_FileDialogListView),
                              tr("Neun Stallkarten ohne Bild"), 0, m_layout == 0);
    QAction *six = addFormat(layouts, themeIcon("view-preview", QStyle::SP_FileDialogContentsView),
                             tr("Sechs Stallkarten mit Bild"), 1, m_layout == 1);
    QAction *small = addFormat(formats, themeIcon("view-grid", QStyle::SP_FileDialogListView),
                               tr("Neun Stallkarten in der Größe 6x7cm"), 0, m_format == 0);
    QAction *large = addFormat(formats, themeIcon("view-split-left-right", QStyle::SP_FileDialogDetailedView),
                               tr("Sechs Stallkarten in der Größe 6x11cm"), 1, m_format == 1);
    connect(layouts, &QActionGroup::triggered, this, &StaKaWidget::setSelection);
    connect(formats, &QActionGroup::triggered, this, &StaKaWidget::setSelection2);

    // Each tab has its own bar of format, print, PDF, settings and close actions. Only the first
    // tab's bar shows at start.
    m_htmlBar = makeToolBar({nine, six});
    m_paintedBar = makeToolBar({small, large});
    m_paintedBar->hide();

    m_list->setModel(m_model);
    m_list->setRootIsDecorated(true);
    m_list->setIconSize(QSize(24, 15));
    m_list->setMinimumWidth(150);
    m_list->setSortingEnabled(false);
    connect(m_list, &SpecialClickTreeView::leftClick, this, &StaKaWidget::lv_clicked);

    m_html = new StallKartenWidget;
    m_painted = new InchKartenWidget;
    auto *htmlScroll = new QScrollArea;
    htmlScroll->setWidget(m_html);
    auto *paintedPage = new QWidget;
    auto *paintedLayout = new QVBoxLayout(paintedPage);
    auto *labels = new QHBoxLayout;
    m_formatLabel = staKaLabel({});
    m_scalingLabel = staKaLabel(staKaLabelText(tr("Skalierung"), StaKaPercent[0]));
    updateFormatLabel();
    labels->addWidget(m_formatLabel, 2);
    labels->addWidget(m_scalingLabel, 2);
    labels->addStretch(10);
    paintedLayout->addLayout(labels);
    auto *paintedScroll = new QScrollArea;
    paintedScroll->setWidget(m_painted);
    paintedLayout->addWidget(paintedScroll);

    m_tabs = new QTabWidget;
    m_tabs->setIconSize(QSize(52, 32));
    m_tabs->addTab(htmlScroll, themeIcon("text-html", QStyle::SP_FileIcon), tr("&Dynamisch Standard..."));
    m_tabs->addTab(paintedPage, themeIcon("image-x-generic", QStyle::SP_DesktopIcon), tr("&Fixe Formate..."));

    auto *left = new QVBoxLayout;
    left->addWidget(m_htmlBar);
    left->addWidget(m_paintedBar);
    left->addWidget(m_list);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(m_tabs, 10);

    fillList();
    // Only the first tab's widget gets animals at start. The fixed-format widget gets them when
    // its tab is opened or its format changes.
    m_html->setAnimals(selectedKeys());

    const QList<QScreen *> screens = QGuiApplication::screens();
    // Sizing uses the first screen only. Example: a single 1920x1080 screen gives a 1280x700
    // window at (320, 190). Screens narrower than 1200 get a window nearly as large as the screen.
    if (!screens.isEmpty()) {
        const QSize desk = screens.first()->geometry().size();
        const int w = desk.width();
        const int h = desk.height();
        if (screens.size() > 1) {
            if (w < 1200)
                setGeometry(10, 10, w - 20, h - 60);
            else if (h < 900)
                setGeometry(w / 2 - 640, 10, 1280, h - 40);
            else
                setGeometry(w / 2 - 640, h / 2 - 430, 1280, 860);
        } else if (w < 1200) {
            setGeometry(8, 30, w - 50, h - 80);
        } else {
            setGeometry(w / 2 - 640, h / 2 - 350, 1280, 700);
        }
    }
    // This is connected only after the tabs exist, so building them does not run tbwChanged.
    connect(m_tabs, &QTabWidget::currentChanged, this, &StaKaWidget::tbwChanged);
    connect(m_painted, &InchKartenWidget::scaling, this, &StaKaWidget::setScaling);
}

QToolBar *StaKaWidget::makeToolBar(const QList<QAction *> &formats)
{
    auto *bar = new QToolBar(this);
    bar->setIconSize(QSize(32, 32));
    bar->addActions(formats);
    bar->addSeparator();
    bar->addAction(themeIcon("document-print", QStyle::SP_FileIcon), tr("Stallkarten drucken"), this,
                   &StaKaWidget::printMe);
    bar->addAction(themeIcon("application-pdf", QStyle::SP_FileIcon), tr("Stallkarten im PDF-Format ausgeben"), this,
                   &StaKaWidget::pdfMe);
    bar->addSeparator();
    QAction *settings = bar->addAction(themeIcon("configure", QStyle::SP_FileDialogDetailedView),
                                       tr("Einstellungen ändern"), this, &StaKaWidget::options);
    // The data tag lets options find this action's position in the bar.
    settings->setData(QStringLiteral("settings"));
    bar->addSeparator();
    bar->addAction(themeIcon("window-close", QStyle::SP_DialogCloseButton), tr("Fenster schließen"), this,
                   &QDialog::reject);
    return bar;
}

int StaKaWidget::cardsPerSheet() const
{
    // Choice 1 means six cards per sheet and 0 means nine. The choice depends on the current tab.
    const int choice = m_tab == HtmlTab ? m_layout : m_format;
    return choice == 1 ? 6 : 9;
}

QStringList StaKaWidget::selectedKeys() const
{
    QStringList keys;
    for (const QStandardItem *item : m_selection) {
        // Only animal rows have a parent. Their id is read from the hidden column of the same row,
        // and keys keep the order in which animals were ticked.
        const QStandardItem *id = item->parent() ? item->parent()->child(item->row(), StaKaIdColumn) : nullptr;
        keys.append(id ? id->text() : QString());
    }
    return keys;
}

// The stock animals as rows of sheets; the first sheet is ticked.
void StaKaWidget::fillList()
{
    // Clearing the model removes the items that m_selection points to, so the selection is emptied
    // as well.
    m_model->clear();
    m_model->setHorizontalHeaderLabels({tr("Tiere"), tr("ID")});
    m_list->setColumnHidden(StaKaIdColumn, true);
    m_selection.clear();

    QList<StammListRow> animals = ObjectDataStore::instance().stockNames().getStammListRows(false);
    animals.erase(std::remove_if(animals.begin(), animals.end(),
                                 [](const StammListRow &row) {
                                     // Only animals with status 0, 1 or 5 get a card.
                                     return row.status != 0 && row.status != 1 && row.status != 5;
                                 }),
                  animals.end());
    // The sort is stable, so animals with equal names keep the store's order.
    std::stable_sort(animals.begin(), animals.end(),
                     [](const StammListRow &a, const StammListRow &b) { return a.name < b.name; });

    // Row 0 is always the blank sheet, so the first animal sheet is model row 1, which the ticking
    // below looks up.
    m_model->appendRow(staKaSheetItem(tr("Blanko-Kartenblatt"), QColor(255, 216, 176), Qt::darkBlue));
    const int n = cardsPerSheet();
    QStandardItem *sheet = nullptr;
    for (int i = 0; i < animals.size(); ++i) {
        // A new sheet starts every n animals. For example, 20 animals with n = 9 give sheets "1."
        // to "3." holding 9, 9 and 2.
        if (i % n == 0) {
            sheet = staKaSheetItem(tr("%1. Kartenblatt").arg(i / n + 1), QColor(183, 0, 0), Qt::white);
            m_model->appendRow(sheet);
        }
        auto *name = new QStandardItem(animals.at(i).name);
        name->setCheckable(true);
        name->setCheckState(Qt::Unchecked);
        sheet->appendRow({name, new QStandardItem(animals.at(i).id)});
    }
    m_list->expandAll();
    // With no animals there is no row 1, and nothing is ticked.
    if (QStandardItem *first = m_model->item(1)) {
        for (int row = 0; row < first->rowCount(); ++row) {
            first->child(row)->setCheckState(Qt::Checked);
            m_selection.append(first->child(row));
        }
    }
}

void StaKaWidget::untickSelection()
{
    for (QStandardItem *item : m_selection)
        item->setCheckState(Qt::Unchecked);
    m_selection.clear();
}

void StaKaWidget::lv_clicked(const QModelIndex &index)
{
    if (m_model->rowCount() == 0 || !index.isValid())
        return;
    // A click in any column is mapped to the name item in column 0.
    QStandardItem *item = m_model->itemFromIndex(index.siblingAtColumn(0));
    if (!item)
        return;
    // The blank sheet is recognised by being top-level with text containing the translated
    // "Blanko". Each widget gets blank cards in its own count, whichever tab is shown, and the
    // animals are not sent.
    if (!item->parent() && item->text().contains(tr("Blanko"))) {
        untickSelection();
        m_html->setBlankCards(m_layout == 1 ? 6 : 9);
        m_painted->setBlankCards(m_format == 1 ? 6 : 9);
        return;
    }
    // Clicking a sheet replaces the whole selection with its animals.
    if (item->hasChildren()) {
        untickSelection();
        for (int row = 0; row < item->rowCount(); ++row) {
            item->child(row)->setCheckState(Qt::Checked);
            m_selection.append(item->child(row));
        }
    } else if (!item->parent()) {
        return;
    } else if (m_selection.contains(item)) {
        item->setCheckState(Qt::Unchecked);
        m_selection.removeAll(item);
    } else {
        item->setCheckState(Qt::Checked);
        m_selection.append(item);
        // Ticking past one sheet's worth unticks the earliest tick. For example, with six per
        // sheet, a seventh tick drops the first one ticked.
        if (m_selection.size() > cardsPerSheet())
            m_selection.takeFirst()->setCheckState(Qt::Unchecked);
    }
    // Both widgets get the new keys here, unlike tbwChanged, which fills only the shown one.
    m_html->setAnimals(selectedKeys());
    m_painted->setAnimals(selectedKeys());
}

void StaKaWidget::tbwChanged(int tab)
{
    // Any index other than the painted tab counts as the first tab.
    m_tab = tab == PaintedTab ? PaintedTab : HtmlTab;
    m_htmlBar->setVisible(m_tab == HtmlTab);
    m_paintedBar->setVisible(m_tab == PaintedTab);
    // The tree is rebuilt because the cards per sheet follow the new tab's choice, which also
    // resets the ticks to the first sheet.
    fillList();
    if (m_tab == HtmlTab)
        m_html->setAnimals(selectedKeys());
    else
        m_painted->setAnimals(selectedKeys());
}

void StaKaWidget::setSelection(QAction *action)
{
    // Only the first tab's bar has these actions, so only its widget is refilled.
    m_layout = action->data().toInt() == 1 ? 1 : 0;
    ProgramSettings::instance().writeInt(SettingId::SkView, m_layout);
    fillList();
    m_html->setAnimals(selectedKeys());
}

void StaKaWidget::setSelection2(QAction *action)
{
    m_format = action->data().toInt() == 1 ? 1 : 0;
    ProgramSettings::instance().writeInt(SettingId::StableCardLarge, m_format);
    // The format label and the sheet size both follow the new choice before the fixed-format
    // widget is refilled.
    updateFormatLabel();
    fillList();
    m_painted->setAnimals(selectedKeys());
}

void StaKaWidget::updateFormatLabel()
{
    m_formatLabel->setText(
        staKaLabelText(tr("Format"), m_format == 1 ? QStringLiteral("6x11cm") : QStringLiteral("6x7cm")));
}

void StaKaWidget::setScaling(int step)
{
    // Steps outside 0 to 7 are ignored, because StaKaPercent has eight entries.
    if (step < 0 || step > 7)
        return;
    m_scalingLabel->setText(staKaLabelText(tr("Skalierung"), StaKaPercent[step]));
}

void StaKaWidget::printMe()
{
    if (m_tab == HtmlTab)
        m_html->printCards();
    else
        m_painted->printCards();
}

void StaKaWidget::pdfMe()
{
    if (m_tab == HtmlTab)
        m_html->pdfCards();
    else
        m_painted->pdfCards();
}

void StaKaWidget::options()
{
    QToolBar *bar = m_tab == HtmlTab ? m_htmlBar : m_paintedBar;
    QPoint at;
    // If no action carries the tag, the menu opens at (0, 0).
    for (QAction *action : bar->actions())
        if (action->data().toString() == QLatin1String("settings"))
            at = bar->actionGeometry(action).topLeft();
    if (m_tab == HtmlTab)
        m_html->showSettingsMenu(at);
    else
        m_painted->showSettingsMenu(at - QPoint(0, 30));
}

#include "moc_StaKaWidget.cpp"
