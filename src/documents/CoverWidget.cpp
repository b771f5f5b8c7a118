/*
 * Shows the cover sheet page inside a dialog and routes the tool bar, the zoom box and the design
 * menu to it. The constructor builds the actions first, then the tool bar and the page, and hands
 * the animal's key to the page. The page's popMe signal opens the same design menu as the design
 * button. Switch entries write the cover design at once, and design dialogs make the page reread
 * the design only when they are accepted, so the page always paints what is stored. Print, PDF and
 * image output are passed straight to the page.
 */
#include "CoverWidget.h"

#include "AbstammDesign.h"
#include "AppPaths.h"
#include "BackgroundAttrDlg.h"
#include "DeckblattWidget.h"
#include "FileDialogs.h"
#include "IconButton.h"
#include "LogoConfDialog.h"
#include "MessageBoxes.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "ThemeIcon.h"
#include "TitleBaumDlg.h"
#include "ZuchterConfDialog.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

CoverWidget::CoverWidget(QWidget *parent, const QString &key, bool flag)
    : QDialog(parent)
    , m_key(key)
{
    setWindowTitle(tr("Deckblatt"));
    // The actions come first, with their check marks read from the stored cover design, so the
    // menu built later on first use finds all of them ready.
    createActions();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildToolBar());
    m_scroll = new QScrollArea(this);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_page = new DeckblattWidget(m_scroll, nullptr, flag);
    m_scroll->setWidget(m_page);
    m_page->loadAnimal(m_key);
    connect(m_page, &DeckblattWidget::popMe, this, &CoverWidget::popTheMenu);
    layout->addWidget(m_scroll);
    resize(600, 830);
}

CoverWidget::~CoverWidget() = default;

QWidget *CoverWidget::buildToolBar()
{
    auto *bar = new QFrame(this);
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *row = new QHBoxLayout(bar);
    row->addStretch(10);
    // The fit button carries no index, so qOverload picks the scaleTheView without arguments,
    // which fits the page to the visible area.
    QPushButton *fit = IconButton::push(nullptr, themeIcon("zoom-fit-best", QStyle::SP_TitleBarMaxButton), 32,
                                        tr("Skaliert das Deckblatt zwischen\nVollansicht und 100%"));
    connect(fit, &QPushButton::clicked, this, qOverload<>(&CoverWidget::scaleTheView));
    row->addWidget(fit);
    m_zoom = new QComboBox(bar);
    m_zoom->setEditable(false);
    // The indexes 0 to 7 go to the page's setZoom as they are: index 0 is 100% and index 7 is 30%.
    m_zoom->addItems({tr("100%"), tr("90%"), tr("80%"), tr("70%"), tr("60%"), tr("50%"), tr("40%"), tr("30%")});
    m_zoom->setCurrentIndex(0);
    // activated passes the row index, not the text, so the int overload runs.
    connect(m_zoom, &QComboBox::activated, this, qOverload<int>(&CoverWidget::scaleTheView));
    row->addWidget(m_zoom);
    m_designButton = IconButton::push(nullptr,
                                      themeIcon("preferences-desktop-theme", QStyle::SP_FileDialogDetailedView), 32,
                                      tr("Menü mit allen Gestaltungs-/Designfunktionen"));
    connect(m_designButton, &QPushButton::clicked, this, &CoverWidget::popDesign);
    row->addWidget(m_designButton);
    row->addStretch(20);
    // Each output button is one row here: theme icon name, standard-pixmap fallback, tooltip and
    // the slot it triggers. The loop builds and wires one button per row.
    const struct
    {
        const char *icon;
        QStyle::StandardPixmap fallback;
        QString tip;
        void (CoverWidget::*slot)();
    } outputs[] = {
        {"document-print", QStyle::SP_FileDialogListView, tr("&Drucken"), &CoverWidget::printMe},
        {"application-pdf", QStyle::SP_FileIcon, tr("&PDF-Dokument erstellen"), &CoverWidget::pdfMe},
        {"image-x-generic", QStyle::SP_DesktopIcon, tr("Als &Grafik speichern"), &CoverWidget::pixMe},
    };
    for (const auto &output : outputs) {
        QPushButton *button = IconButton::push(nullptr, themeIcon(output.icon, QStyle::StandardPixmap(output.fallback)),
                                               32, output.tip);
        connect(button, &QPushButton::clicked, this, output.slot);
        row->addWidget(button);
    }
    row->addSpacing(20);
    QPushButton *close = IconButton::push(nullptr, themeIcon("window-close", QStyle::SP_DialogCloseButton), 32,
                                          tr("Programm schließen"));
    connect(close, &QPushButton::clicked, this, &CoverWidget::closeMe);
    row->addWidget(close);
    return bar;
}

void CoverWidget::createActions()
{
    const AbstammDesign &design = AbstammDesign::deckblatt();
    // One row per entry in Entry order, so row i becomes m_actions[i]. The array size EntryCount
    // makes the compiler reject a table with more rows than entries.
    const struct
    {
        const char *text;
        int switchKey; // -1 for a plain entry
        void (CoverWidget::*slot)();
    } entries[EntryCount] = {
        {QT_TR_NOOP("Titel bearbeiten/ausblenden"), -1, &CoverWidget::titleMe},
        {QT_TR_NOOP("Untertitel bearbeiten/ausblenden"), -1, &CoverWidget::subTitleMe},
        {QT_TR_NOOP("Photo/Bild-Hauptbereich konfigurieren"), -1, &CoverWidget::mainMe},
        {QT_TR_NOOP("Photo/Bild-Hauptbereich ausblenden"), AbstammDesign::HideLogoB, &CoverWidget::hideMain},
        {QT_TR_NOOP("Zuchterdaten-Design"), -1, &CoverWidget::zuchterMe},
        {QT_TR_NOOP("Züchterdaten ausblenden"), AbstammDesign::HideBreeder, &CoverWidget::hideZuchter},
        {QT_TR_NOOP("Grafik/Logo/Bild auswählen"), -1, &CoverWidget::logoMe},
        {QT_TR_NOOP("Grafik/Logo/Bild ausblenden"), AbstammDesign::HidePhoto, &CoverWidget::hideLogo},
        {QT_TR_NOOP("Hintergrund"), -1, &CoverWidget::insertBg},
    };
    for (int i = 0; i < EntryCount; ++i) {
        auto *action = new QAction(tr(entries[i].text), this);
        // Only switch entries are checkable. Their check mark starts from the stored design value,
        // and any nonzero value counts as checked.
        if (entries[i].switchKey >= 0) {
            action->setCheckable(true);
            action->setChecked(design.intValue(entries[i].switchKey) != 0);
        }
        // An entry without a slot is still listed, but disabled.
        if (entries[i].slot)
            connect(action, &QAction::triggered, this, entries[i].slot);
        else
            action->setEnabled(false);
        m_actions[i] = action;
    }
    m_actions[Background]->setIcon(QIcon());
}

QMenu *CoverWidget::designMenu()
{
    // Built once and kept. Later calls reuse the same menu and the same action objects.
    if (!m_menu) {
        m_menu = new QMenu(this);
        for (int i = 0; i < EntryCount; ++i) {
            m_menu->addAction(m_actions[i]);
            // A separator follows the subtitle entry and each hide switch, which gives the groups
            // titles, main picture, breeder, logo and background.
            if (i == SubTitle || i == HideMain || i == HideBreeder || i == HideLogo)
                m_menu->addSeparator();
        }
    }
    // Runs on every call, not only when the menu is built, so the enabled states follow switches
    // toggled since the last popup.
    prepareMenu();
    return m_menu;
}

// An area's entry is offered only while the area is shown.
void CoverWidget::prepareMenu()
{
    // Example: while HideMain is checked, configuring the main picture is greyed out until the
    // switch is cleared.
    m_actions[ConfigureMain]->setEnabled(!m_actions[HideMain]->isChecked());
    m_actions[BreederDesign]->setEnabled(!m_actions[HideBreeder]->isChecked());
    m_actions[ChooseLogo]->setEnabled(!m_actions[HideLogo]->isChecked());
}

void CoverWidget::popTheMenu(const QPoint &position)
{
    // popup takes global screen coordinates and returns at once; the menu's entries then trigger
    // their own slots.
    designMenu()->popup(position);
}

void CoverWidget::popDesign()
{
    // The button's place in the tool bar, taken as a place in the dialog, as the cover always placed it.
    popTheMenu(mapToGlobal(m_designButton->pos()));
}

void CoverWidget::scaleTheView()
{
    // Hands over the scroll area's visible rectangle, so the page fits itself to what is shown
    // right now.
    m_page->scale(m_scroll->visibleRegion().boundingRect());
}

void CoverWidget::scaleTheView(int level)
{
    m_page->setZoom(level);
}

void CoverWidget::mainMe()
{
    // The folder stored in the settings is used only if it is set and still exists; otherwise the
    // program's picture folder is offered.
    QString folder = ProgramSettings::instance().readString(SettingId::ZuppelPics);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = AppPaths::instance().pixDir();
    const QString file = FileDialogs::getOpenFileName(this, tr("Wählen Sie das zu ladende Bild/Logo..."), folder,
                                                      tr("Bildformate (*.jpg;*.bmp;*.png;*.tiff;*.svg;*.gif;*.mng)"));
    // A cancelled file dialog returns an empty name and leaves the main picture untouched.
    if (!file.isEmpty())
        m_page->setMainPicture(file);
}

void CoverWidget::printMe()
{
    m_page->printPage();
}

void CoverWidget::pdfMe()
{
    m_page->exportPdf();
}

void CoverWidget::pixMe()
{
    m_page->exportImage();
}

// The switches write the cover's design at once; the page reads it again.
void CoverWidget::storeSwitch(int key, Entry entry)
{
    // A checkable action has already toggled when triggered fires, so the new state is stored:
    // checked writes 1, unchecked writes 0.
    AbstammDesign::deckblatt().setInt(key, m_actions[entry]->isChecked() ? 1 : 0);
    // The page rereads the design so that it paints with the switch just written.
    m_page->reloadDesign();
}

void CoverWidget::hideLogo()
{
    storeSwitch(AbstammDesign::HidePhoto, HideLogo);
}

void CoverWidget::hideMain()
{
    storeSwitch(AbstammDesign::HideLogoB, HideMain);
}

void CoverWidget::hideZuchter()
{
    storeSwitch(AbstammDesign::HideBreeder, HideBreeder);
}

// Each design dialog gets the cover as parent and the code given here. The page rereads the design
// only on Accepted, so a cancelled dialog leaves the page as it was.
template <typename Dialog> void CoverWidget::runDesignDialog(int code)
{
    Dialog dialog(this, code);
    if (dialog.exec() == QDialog::Accepted)
        m_page->reloadDesign();
}

void CoverWidget::titleMe()
{
    runDesignDialog<TitleBaumDlg>(100);
}

void CoverWidget::subTitleMe()
{
    runDesignDialog<TitleBaumDlg>(101);
}

void CoverWidget::zuchterMe()
{
    runDesignDialog<ZuchterConfDialog>(1000);
}

void CoverWidget::logoMe()
{
    runDesignDialog<LogoConfDialog>(10);
}

void CoverWidget::insertBg()
{
    // This dialog is built directly because its constructor takes more arguments than
    // runDesignDialog passes.
    BackgroundAttrDlg dialog(10, this, 100, 100);
    if (dialog.exec() == QDialog::Accepted)
        backgroundAccepted();
}

void CoverWidget::backgroundAccepted()
{
    MessageBoxes::information(this, QString(),
                              AbstammDesign::deckblatt().stringValue(AbstammDesign::BackgroundColour));
    m_page->reloadDesign();
}

void CoverWidget::closeMe()
{
    // Every way of closing ends here, so the dialog's result is always Rejected.
    reject();
}

void CoverWidget::closeEvent(QCloseEvent *event)
{
    // The window's own close button takes the same path as the tool bar's; accepting the event
    // then lets the window close.
    closeMe();
    event->accept();
}

#include "moc_CoverWidget.cpp"
