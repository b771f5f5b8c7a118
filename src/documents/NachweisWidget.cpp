/*
 * Builds the certificate dialog. The constructor stores the young animal's parents, reads the
 * animal into one shared CertificateData and subscribes to store changes. It then builds a toolbar
 * frame, a stack of three scroll areas holding the pages, and the menu actions, and opens the
 * remembered design. A page receives the shared data only when it is first shown (tracked in
 * m_loaded). reloadAnimal() rereads the data in place and notifies only the pages that already
 * hold it. Toolbar buttons forward to the current page or to the menu and dialog slots.
 */
#include "NachweisWidget.h"

#include "AppFonts.h"
#include "CertificateData.h"
#include "FollowStore.h"
#include "IconButton.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "TextWidth.h"
#include "ThemeIcon.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

NachweisWidget::NachweisWidget(QWidget *parent, const QString &key, bool flag, NachweisPageFactory factory)
    : QDialog(parent)
    , m_key(key)
    , m_data(std::make_shared<CertificateData>())
{
    // Written before the data is read, so that reading never writes; a failed
    // write has been told and the young's parents still come from its litter.
    CertificateData::storeYoungsParents(key);
    // Loads into the object the pages will share. reloadAnimal() later reloads this same object
    // instead of replacing it, so pages that hold the pointer see the new values.
    m_data->load(key);
    // Names, parents and the own breeding's address changed in a design dialog
    // or any other window reach the open pages.
    followStore(this, ObjectDataStore::instance(),
                {store::TableGroup::Stamm, store::TableGroup::Ahnen, store::TableGroup::Herkunft,
                 store::TableGroup::Wurf, store::TableGroup::JungWaage, store::TableGroup::Bemerkung2,
                 store::TableGroup::Trophy},
                [this] { reloadAnimal(); });
    setWindowTitle(tr("Abstammungsnachweis"));
    auto *layout = new QVBoxLayout(this);
    createToolBar();
    // Must follow createToolBar(), because a design without a page disables its button in
    // m_designButtons.
    createPages(factory, flag);
    createEntries();
    // The toolbar frame is kept in no member; it is reached as the parent of the first design
    // button.
    layout->addWidget(m_designButtons->button(0)->parentWidget());
    layout->addWidget(m_stack, 1);

    int first = ProgramSettings::instance().readInt(SettingId::DesignAbs);
    // A stored value outside 0 to 2 falls back to design I.
    if (first < 0 || first > 2)
        first = 0;
    // A stored design whose page is missing opens design I and stays stored.
    if (m_pages.at(first))
        showDesign(first, true);
    else
        showDesign(0, false);

    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, a 1280 x 1024 desktop is assumed, which takes the 1120 x 830 branch.
    const QRect desktop = screen ? screen->geometry() : QRect(0, 0, 1280, 1024);
    if (desktop.width() >= 1200)
        resize(1120, 830);
    else
        resize(desktop.width() - 20, desktop.height() - 60);
}

NachweisWidget::~NachweisWidget() = default;

void NachweisWidget::createToolBar()
{
    auto *bar = new QFrame(this);
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(3, 3, 3, 3);
    m_designButtons = new QButtonGroup(this);
    m_designButtons->setExclusive(true);
    // QT_TR_NOOP only marks the texts; tr() translates them when each button is made.
    const char *names[] = {QT_TR_NOOP("Design I"), QT_TR_NOOP("Design II"), QT_TR_NOOP("Design III")};
    for (int design = 0; design < 3; ++design) {
        auto *button = new QPushButton(themeIcon("document-properties", QStyle::SP_FileDialogDetailedView),
                                       tr(names[design]), bar);
        button->setCheckable(true);
        button->setFont(boldFont());
        button->setIconSize(QSize(32, 32));
        TextWidth::atLeast(button, 100);
        // The button id equals the design number, which idClicked passes to viewChanged().
        m_designButtons->addButton(button, design);
        row->addWidget(button);
    }
    row->addSpacing(20);
    m_fitButton = IconButton::push(bar, themeIcon("zoom-fit-best", QStyle::SP_TitleBarMaxButton), 32,
                                   tr("Skaliert den Abstammungsnachweis zwischen\nVollansicht und 100%"));
    row->addWidget(m_fitButton);
    m_zoomBox = new QComboBox(bar);
    m_zoomBox->setEditable(false);
    // Index i stands for 100 - 10*i percent, for example 3 for 70 %. scaleTheView(int) hands the
    // index to the page as its zoom level 0 to 7.
    m_zoomBox->addItems({QStringLiteral("100%"), QStringLiteral("90%"), QStringLiteral("80%"), QStringLiteral("70%"),
                         QStringLiteral("60%"), QStringLiteral("50%"), QStringLiteral("40%"), QStringLiteral("30%")});
    row->addWidget(m_zoomBox);
    m_menuButton = IconButton::push(bar, themeIcon("configure", QStyle::SP_FileDialogListView), 32,
                                    tr("Menü mit allen Gestaltungs-/Designfunktionen"));
    row->addWidget(m_menuButton);
    auto *translate = IconButton::push(bar, themeIcon("preferences-desktop-locale", QStyle::SP_FileDialogInfoView), 32,
                                       tr("Internationalisiert Ihre Hauptausgabetexte"));
    row->addWidget(translate);
    row->addStretch();
    auto *print = IconButton::push(bar, themeIcon("document-print", QStyle::SP_FileIcon), 32, tr("&Drucken"));
    auto *pdf = IconButton::push(bar, themeIcon("application-pdf", QStyle::SP_FileIcon), 32,
                                 tr("&PDF-Dokument erstellen"));
    auto *picture = IconButton::push(bar, themeIcon("image-x-generic", QStyle::SP_DesktopIcon), 32,
                                     tr("Als &Grafik speichern"));
    row->addWidget(print);
    row->addWidget(pdf);
    row->addWidget(picture);
    row->addSpacing(20);
    auto *close = IconButton::push(bar, themeIcon("window-close", QStyle::SP_DialogCloseButton), 32,
                                   tr("Programm schließen"));
    row->addWidget(close);

    connect(m_designButtons, &QButtonGroup::idClicked, this, &NachweisWidget::viewChanged);
    // Both slots share a name, so qOverload picks the parameterless one for the fit button and the
    // int one for the zoom box.
    connect(m_fitButton, &QPushButton::clicked, this, qOverload<>(&NachweisWidget::scaleTheView));
    connect(m_zoomBox, &QComboBox::activated, this, qOverload<int>(&NachweisWidget::scaleTheView));
    connect(m_menuButton, &QPushButton::clicked, this, &NachweisWidget::popCommon);
    connect(translate, &QPushButton::clicked, this, &NachweisWidget::transMe);
    connect(print, &QPushButton::clicked, this, &NachweisWidget::printMe);
    connect(pdf, &QPushButton::clicked, this, &NachweisWidget::pdfMe);
    connect(picture, &QPushButton::clicked, this, &NachweisWidget::pixMe);
    connect(close, &QPushButton::clicked, this, &NachweisWidget::closeMe);
}

void NachweisWidget::createPages(const NachweisPageFactory &factory, bool flag)
{
    m_stack = new QStackedWidget(this);
    using Pop = void (NachweisWidget::*)(const QPoint &);
    // Indexed by design: a right click on page 0 opens menu 1, and so on.
    const Pop pops[] = {&NachweisWidget::popTheMenu1, &NachweisWidget::popTheMenu2, &NachweisWidget::popTheMenu3};
    for (int design = 0; design < 3; ++design) {
        auto *scroll = new QScrollArea(m_stack);
        scroll->setBackgroundRole(QPalette::Dark);
        m_scrolls[design] = scroll;
        m_stack->addWidget(scroll);
        // Every design gets a scroll area even when the factory returns no page, so stack index
        // and design number stay equal. The scroll area is the page's parent.
        m_pages[design] = factory(design, scroll, flag);
        if (!m_pages[design]) {
            m_designButtons->button(design)->setEnabled(false);
            continue;
        }
        scroll->setWidget(m_pages[design]->widget());
        // Each lambda captures its own design's member pointer by value, so each page opens its
        // own design's menu at the given global position.
        m_pages[design]->onPopMe([this, pop = pops[design]](const QPoint &at) { (this->*pop)(at); });
    }
}

void NachweisWidget::viewChanged(int design)
{
    showDesign(design, true);
}

void NachweisWidget::showDesign(int design, bool remember)
{
    // Out-of-range designs and designs without a page are ignored, so m_current only moves to a
    // design that has a page.
    if (design < 0 || design > 2 || !m_pages.at(design))
        return;
    m_current = design;
    // The shared data is handed over only on the first showing; later changes arrive through
    // animalChanged() from reloadAnimal().
    if (!m_loaded[design]) {
        m_loaded[design] = true;
        m_pages[design]->showAnimal(m_data);
    }
    m_stack->setCurrentIndex(design);
    // setChecked() does not emit idClicked, which comes only from clicks, so this does not call
    // viewChanged() again.
    m_designButtons->button(design)->setChecked(true);
    if (remember)
        ProgramSettings::instance().writeInt(SettingId::DesignAbs, design);
}

void NachweisWidget::reloadAnimal()
{
    // Pages not shown yet are skipped; they get the already updated data when showDesign() first
    // hands it over.
    m_data->load(m_key);
    for (int design = 0; design < 3; ++design) {
        if (m_loaded.at(design))
            m_pages.at(design)->animalChanged();
    }
}

void NachweisWidget::scaleTheView(int index)
{
    currentPage()->setZoom(index);
}

void NachweisWidget::scaleTheView()
{
    // Passes the visible part of the current scroll area, its viewport, rather than the dialog's
    // size.
    currentPage()->scale(m_scrolls.at(m_current)->viewport()->rect());
}

void NachweisWidget::printMe()
{
    // The success flags returned by print and export are not used here.
    currentPage()->printPage();
}

void NachweisWidget::pdfMe()
{
    currentPage()->exportPdf();
}

void NachweisWidget::pixMe()
{
    currentPage()->exportImage();
}

void NachweisWidget::closeMe()
{
    // Closes the dialog with the Rejected result, for the close button and the window's close box
    // alike.
    reject();
}

void NachweisWidget::closeEvent(QCloseEvent *event)
{
    // Sends the window's close box through closeMe(); the event is then accepted so that the
    // window closes.
    closeMe();
    event->accept();
}

#include "moc_NachweisWidget.cpp"
