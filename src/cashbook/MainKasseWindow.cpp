/*
 * Builds and runs the cash book's window: a column of side buttons beside the KassenMainView that
 * shows the pages. The page buttons sit in an exclusive group keyed by page number. A click shows
 * that page, and the view's toggleTheButton checks the matching button again. instance() opens the
 * cash-book tables, creates the window once and registers its deletion with the singleton
 * registry. Requests to open an animal or the order book leave the window only through the
 * gotoAnimal and callAuftragsbuch signals.
 */
#include "MainKasseWindow.h"

#include "AppPaths.h"
#include "AusKontoListView.h"
#include "BestandListView.h"
#include "BestellListView.h"
#include "CalcWidget.h"
#include "DesktopUrls.h"
#include "GekauftWidget.h"
#include "HerkunftsDlg.h"
#include "InKontoListView.h"
#include "KWegWidget.h"
#include "KassenIcons.h"
#include "KassenMainView.h"
#include "KassenPage.h"
#include "KassenWindows.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "PostenListView.h"
#include "SingletonRegistry.h"
#include "StatSelectDialog.h"
#include "SunkenLine.h"
#include "SystemInfo.h"
#include "TextWidth.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Holds the single window and returns it by reference, so both instance() and the registry's
// cleanup can set it.
MainKasseWindow *&theWindow()
{
    static MainKasseWindow *window = nullptr;
    return window;
}

} // namespace

MainKasseWindow &MainKasseWindow::instance()
{
    if (!theWindow()) {
        // The cash-book tables are opened before the window and its pages are built.
        ObjectDataStore::instance().openKassenTables();
        theWindow() = new MainKasseWindow;
        // At shutdown the window is deleted and the pointer cleared, so a later instance() would
        // build a new window.
        SingletonRegistry::add([] {
            delete theWindow();
            theWindow() = nullptr;
        });
    }
    return *theWindow();
}

// The view has no parent until it is placed in the central widget below.
MainKasseWindow::MainKasseWindow() : m_view(new KassenMainView), m_group(new QButtonGroup(this))
{
    setWindowTitle(tr("Kassenquiek"));
    setWindowIcon(kassenIcon(KassenMainView::Calculation));
    // At most one page button is checked at a time.
    m_group->setExclusive(true);
    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    layout->addWidget(createSideButtons());
    QFrame *line = SunkenLine::create(central, Qt::Vertical);
    line->setLineWidth(3);
    layout->addWidget(line);
    m_view->setParent(central);
    layout->addWidget(m_view, 20);
    setCentralWidget(central);
    createMenus();

    // idClicked carries the page number given in addPageButton, which bClicked passes on to
    // showPage.
    connect(m_group, &QButtonGroup::idClicked, this, &MainKasseWindow::bClicked);
    connect(m_view, &KassenMainView::toggleTheButton, this, &MainKasseWindow::setTheToggleButton);
    connect(m_view, &KassenMainView::goAnimalMain, this, &MainKasseWindow::theAnimal);
    connect(m_view, &KassenMainView::goKAbn, this, &MainKasseWindow::openAbnehmer);
    connect(m_view, &KassenMainView::goKHerk, this, &MainKasseWindow::openHandler);
    connect(m_view, &KassenMainView::goTierMessage, this, &MainKasseWindow::tier_clicked);
    // Whenever the view's entries change, the page buttons, the customers button and the surplus
    // action are enabled again to match.
    connect(m_view, &KassenMainView::entriesChanged, this, &MainKasseWindow::updateButtons);
    installPages();
    updateButtons();
    resize(980, 680);
}

void MainKasseWindow::installPages()
{
    // Wraps a list in a KassenPage with the page's icon and title, and hands the list's follower
    // to the view with the page.
    const auto framed = [this](int page, const QString &title, QWidget *list, ReloadWhenShown *follower) {
        m_view->installPage(page, new KassenPage(nullptr, kassenIcon(page), title, list), follower);
    };
    auto *articles = new PostenListView;
    framed(KassenMainView::Articles, tr("Liste aller Artikel/Posten:"), articles, articles->follower());
    auto *consumption = new InKontoListView;
    framed(KassenMainView::Consumption, tr("Verbrauch/Verkauf - Übersicht:"), consumption, consumption->follower());
    auto *purchases = new AusKontoListView;
    framed(KassenMainView::Purchases, tr("Einkauf/Ausgaben - Übersicht:"), purchases, purchases->follower());
    auto *stock = new BestandListView;
    framed(KassenMainView::Stock, tr("Bestand/Lager - Übersicht:"), stock, stock->follower());
    auto *orders = new BestellListView;
    framed(KassenMainView::Orders, tr("Offene Bestellungen:"), orders, orders->follower());
    auto *sold = new KWegWidget;
    connect(sold, &KassenTierListe::callForTier, m_view, &KassenMainView::the_Animal);
    // The animal lists and the calculation have their own frames and are installed as they are;
    // their animal requests go to the view's the_Animal.
    m_view->installPage(KassenMainView::Sold, sold, sold->follower());
    auto *bought = new GekauftWidget;
    connect(bought, &KassenTierListe::callForTier, m_view, &KassenMainView::the_Animal);
    m_view->installPage(KassenMainView::Bought, bought, bought->follower());
    auto *calculation = new CalcWidget;
    connect(calculation, &CalcWidget::callForCalcTier, m_view, &KassenMainView::the_Animal);
    m_view->installPage(KassenMainView::Calculation, calculation, calculation->follower());
    // The statistics entry runs the selection dialog and yields its chart text, or an empty string
    // when the dialog is not accepted.
    m_view->installStatistics([](QWidget *parent) {
        StatSelectDialog dialog(parent);
        return dialog.exec() == QDialog::Accepted ? dialog.chartText() : QString();
    });
}

void MainKasseWindow::createMenus()
{
    QMenu *calculation = menuBar()->addMenu(tr("&Berechnung"));
    QAction *surplus = calculation->addAction(tr("Einnahme/Ausgaben-Berechnung"), this, &MainKasseWindow::calcUeberschuss);
    // The object name lets updateButtons find this action among the menu bar's children.
    surplus->setObjectName(QStringLiteral("surplus"));
    QMenu *help = menuBar()->addMenu(tr("&?"));
    help->addAction(tr("Hilfe"), this, &MainKasseWindow::helpMe);
    help->addSeparator();
    help->addAction(tr("&Über..."), this, &MainKasseWindow::about);
}

QWidget *MainKasseWindow::createSideButtons()
{
    auto *buttons = new QWidget(this);
    auto *column = new QVBoxLayout(buttons);
    column->setContentsMargins(0, 0, 0, 0);
    addPageButton(column, tr("Übersicht"), KassenMainView::Overview, nullptr);
    // Overview starts checked and has no colour, so it keeps the default button style.
    m_group->button(KassenMainView::Overview)->setChecked(true);
    column->addSpacing(10);
    addPageButton(column, tr("Kalkulation"), KassenMainView::Calculation, "BCC9FA");
    column->addWidget(SunkenLine::create(buttons));
    addPageButton(column, tr("Posten"), KassenMainView::Articles, "FFFFFF");
    addPageButton(column, tr("Verbrauch"), KassenMainView::Consumption, "FFDBB7");
    addPageButton(column, tr("Einkauf"), KassenMainView::Purchases, "FFDBB7");
    addPageButton(column, tr("Bestand"), KassenMainView::Stock, "FFDBB7");
    addPageButton(column, tr("Bestellen"), KassenMainView::Orders, "FFDBB7");
    column->addSpacing(5);
    column->addWidget(SunkenLine::create(buttons));
    column->addSpacing(5);
    // Animals, Customers and Dealers are plain buttons outside the group: they open a message or a
    // directory rather than a page, and are never checked.
    QPushButton *animals = sideButton(column, tr("Tiere"), KassenMainView::Animals, "E1D7C8");
    animals->setFlat(true);
    connect(animals, &QPushButton::clicked, this, &MainKasseWindow::tier_clicked);
    addPageButton(column, tr("Einnahmen"), KassenMainView::Sold, "E1D7C8");
    addPageButton(column, tr("Ausgaben"), KassenMainView::Bought, "E1D7C8");
    column->addSpacing(5);
    column->addWidget(SunkenLine::create(buttons));
    column->addSpacing(5);
    m_customers = sideButton(column, tr("Kunden"), KassenMainView::Customers, "E7AC89");
    connect(m_customers, &QPushButton::clicked, this, &MainKasseWindow::openAbnehmer);
    QPushButton *dealers = sideButton(column, tr("Verkäufer"), KassenMainView::Dealers, "E7AC89");
    connect(dealers, &QPushButton::clicked, this, &MainKasseWindow::openHandler);
    column->addSpacing(30);
    // Close is given page -1 and no colour, and it only hides the window.
    QPushButton *close = sideButton(column, tr("Schließen"), -1, nullptr);
    connect(close, &QPushButton::clicked, this, &MainKasseWindow::ok_pressed);
    column->addStretch(1);
    // Focus starts on Close, and the window passes its own focus on to it.
    setFocusProxy(close);
    close->setFocus();
    return buttons;
}

QPushButton *MainKasseWindow::sideButton(QBoxLayout *column, const QString &caption, int page, const char *colour)
{
    auto *button = new QPushButton(column->parentWidget());
    button->setText(caption);
    button->setIconSize(QSize(32, 32));
    button->setIcon(kassenIcon(page));
    // A colour is six hex digits given without '#', which is added here; a null colour keeps the
    // default look.
    if (colour)
        button->setStyleSheet(QStringLiteral("background-color: #%1").arg(QLatin1String(colour)));
    TextWidth::fix(button, QSize(110, 34));
    column->addWidget(button);
    return button;
}

void MainKasseWindow::addPageButton(QBoxLayout *column, const QString &caption, int page, const char *colour)
{
    QPushButton *button = sideButton(column, caption, page, colour);
    button->setCheckable(true);
    m_group->addButton(button, page);
}

void MainKasseWindow::updateButtons()
{
    // Each page button is enabled from the view's answer for its group id; the Animals and Dealers
    // buttons are not touched.
    for (QAbstractButton *button : m_group->buttons())
        button->setEnabled(m_view->isEntryEnabled(m_group->id(button)));
    m_customers->setEnabled(m_view->isEntryEnabled(KassenMainView::Customers));
    // Menu actions are found by the object name set in createMenus.
    for (QAction *action : menuBar()->findChildren<QAction *>(QStringLiteral("surplus")))
        action->setEnabled(m_view->isEntryEnabled(KassenMainView::Calculation));
}

void MainKasseWindow::showConnected()
{
    // Records that the window was shown through this path; isConnected reports it.
    m_connected = true;
    show();
}

void MainKasseWindow::ok_pressed()
{
    // The main window's size keys are its own: the cash book starts at its own size each run.
    hide();
}

void MainKasseWindow::closeEvent(QCloseEvent *event)
{
    // Closing goes through ok_pressed, so the window is only hidden and the same instance is shown
    // again later.
    ok_pressed();
    event->accept();
}

void MainKasseWindow::bClicked(int page)
{
    m_view->showPage(page);
}

// A page id with no button in the group, such as -1, is ignored.
void MainKasseWindow::setTheToggleButton(int page)
{
    if (QAbstractButton *button = m_group->button(page))
        button->setChecked(true);
}

void MainKasseWindow::calcUeberschuss()
{
    // Does nothing while the view reports the calculation entry as disabled; otherwise it shows
    // the page and checks its button.
    if (!m_view->isEntryEnabled(KassenMainView::Calculation))
        return;
    m_view->showPage(KassenMainView::Calculation);
    setTheToggleButton(KassenMainView::Calculation);
}

void MainKasseWindow::tier_clicked()
{
    const int answer = MessageBoxes::information(
        this, tr("Tiere..."),
        tr("<qt>Die Verwaltung Ihrer Stamm- und Jungtiere erfolgt über das <b>Auftragsbuch</b> im "
           "Hauptprogramm!<br><br><p>Sie können sich hier Ihre Ausgaben und Einnahmen bzgl. des "
           "Meerschweinchenan- und verkaufs anzeigen lassen, diese Daten aber nicht bearbeiten.<br><br>Diese Werte "
           "werden in die Gesamtaufstellung natürlich miteinbezogen.<p>Wollen Sie ins Auftragsbuch wechseln?</qt>"),
        {tr("&Ja"), tr("&Nein")});
    // Answer 0 is the first choice, Ja; any other answer emits nothing.
    if (answer == 0)
        emit callAuftragsbuch();
}

void MainKasseWindow::openHandler()
{
    // The dealer directory opens with no origin and no animal chosen, and only an accepted dialog
    // with a chosen animal leads on.
    HerkunftsDlg directory(this, QString(), QString());
    if (directory.exec() != QDialog::Accepted)
        return;
    if (!directory.selectedTierId().isEmpty())
        theAnimal(directory.selectedTierId());
}

void MainKasseWindow::openAbnehmer()
{
    // Follows the same steps as openHandler, but runs the buyer directory through its door.
    const KassenWindows::Answer answer = KassenWindows::buyerDirectory.open(this);
    if (!answer.accepted)
        return;
    if (!answer.animalKey.isEmpty())
        theAnimal(answer.animalKey);
}

void MainKasseWindow::theAnimal(const QString &key)
{
    emit gotoAnimal(key);
}

void MainKasseWindow::helpMe()
{
    // The help file is looked for in the program's base path; when it is absent, nothing happens
    // and no message is shown.
    const QString file = AppPaths::instance().basePath() + QStringLiteral("sqbk.chm");
    if (QFileInfo::exists(file))
        DesktopUrls::openUrl(QUrl::fromLocalFile(file));
}

void MainKasseWindow::about()
{
    const QString name = QStringLiteral("Squeakcash");
    MessageRequest request;
    request.icon = QMessageBox::NoIcon;
    request.title = tr("Über %1...").arg(name);
    // The operating-system name is HTML-escaped because it goes into rich text; the other
    // arguments are fixed texts.
    request.text =
        QStringLiteral("<h2>* %1 *</h2><p>%2</p><blockquote><table bgcolor=\"white\" align=\"center\"><tr><td>"
                       "<b>%3</b></td></tr></table></blockquote><p></p><br>%1 Release %4, %5<br>%6 %7")
            .arg(name, tr("Ein einfaches Kassenbuch für die Meerschweinchenhaltung/-zucht"),
                 tr("Erweiterung zu Quiekbuch II"), QStringLiteral("0.60 (1702-07)"), tr("Linux-Version"),
                 tr("aktuelles Betriebssystem:"), windowsVersionName().toHtmlEscaped());
    MessageBoxes::show(this, request);
}

#include "moc_MainKasseWindow.cpp"
