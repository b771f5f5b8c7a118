/*
 * Builds the pedigree sheet's preview dialog: one action per ActionId, shared by a context menu
 * and a toolbar, around a scrolled BaumWidget. Each slot opens a dialog or flips a setting in
 * BaumDesign, then makes the sheet redraw from the stored design. The three show/hide switches
 * keep their checked state and icon in step with the stored value through showSwitch. Actions must
 * exist before the menu and toolbar are built from them.
 */
#include "PreBaumWidget.h"

#include "BaumConfDialog.h"
#include "BaumDesign.h"
#include "BaumSizeDialog.h"
#include "BaumWidget.h"
#include "ChartDialogs.h"
#include "MonthDlg.h"
#include "PreDateDlg.h"
#include "SheetTitleDialogs.h"
#include "ThemeIcon.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

namespace {

// Keys into the BaumDesign settings. The three switch keys hold an int where non-zero means
// hidden. The other two hold colour names.
constexpr int UnknownKey = 57;
constexpr int BreederKey = 55;
constexpr int SignatureKey = 56;
constexpr int BranchKey = 53;
constexpr int BackgroundKey = 54;

} // namespace

PreBaumWidget::PreBaumWidget(QWidget *parent, const QString &animalId)
    : QDialog(parent)
    , m_animalId(animalId)
{
    setWindowTitle(tr("Druckvorschau Stammbaum"));
    auto *layout = new QVBoxLayout(this);
    // Must run first: createMenu and createToolBar read the entries of m_actions.
    createActions();
    createMenu();
    createToolBar();
    m_scroll = new QScrollArea(this);
    m_sheet = new BaumWidget;
    m_sheet->setAnimal(animalId);
    // The sheet asks for the context menu through popMe, which passes a global position.
    connect(m_sheet, &BaumWidget::popMe, this, &PreBaumWidget::popTheMenu);
    m_scroll->setWidget(m_sheet);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_scroll);
    // Falls back to a screen height of 1200 when there is no primary screen.
    const int desktop = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry().height() : 1200;
    // Example: a 900-pixel screen gives an 820 by 820 window; a screen of 1200 or more gives 1100
    // rows.
    resize(820, desktop >= 1200 ? 1100 : desktop - 80);
    // Focus given to the dialog is passed on to the sheet.
    setFocusProxy(m_sheet);
    m_sheet->setFocus();
}

void PreBaumWidget::createActions()
{
    // One entry per action: its id, the text to translate, a theme icon name and the style icon
    // used when the theme lacks it.
    struct ActionEntry { ActionId id; const char *text; const char *icon; QStyle::StandardPixmap fallback; };
    const ActionEntry entries[] = {
        {Print, QT_TR_NOOP("Stallkarten drucken"), "document-print", QStyle::SP_DialogSaveButton},
        {Pdf, QT_TR_NOOP("Stallkarten im PDF-Format ausgeben"), "application-pdf", QStyle::SP_FileIcon},
        {Background, QT_TR_NOOP("Hintergrundfarbe"), "color-fill", QStyle::SP_DesktopIcon},
        {Branches, QT_TR_NOOP("Äste einfärben"), "format-stroke-color", QStyle::SP_ArrowRight},
        {PreDate, QT_TR_NOOP("Datumsergänzung"), "edit-rename", QStyle::SP_FileDialogInfoView},
        {MonthDate, QT_TR_NOOP("Format des Datums"), "view-calendar", QStyle::SP_FileDialogContentsView},
        {UnknownSwitch, QT_TR_NOOP("\"Unbekannt\" ein-/ausblenden"), "", QStyle::SP_DialogYesButton},
        {BreederSwitch, QT_TR_NOOP("\"Züchterdaten\" ein-/ausblenden"), "", QStyle::SP_DialogYesButton},
        {Title, QT_TR_NOOP("Titelzeile bearbeiten bzw. ein-/ausblenden"), "format-text-bold", QStyle::SP_TitleBarMenuButton},
        {BoxDesign, QT_TR_NOOP("Ahnenfelder-Design bearbeiten/anpassen"), "draw-rectangle", QStyle::SP_FileDialogDetailedView},
        {BoxSize, QT_TR_NOOP("Größe der Ahnenfelder anpassen"), "transform-scale", QStyle::SP_TitleBarMaxButton},
        {SignatureSwitch, QT_TR_NOOP("Unterschrift ein-/ausblenden"), "", QStyle::SP_DialogYesButton},
        {BreederDesign, QT_TR_NOOP("Züchterdaten-Design bearbeiten/anpassen"), "user-identity", QStyle::SP_DirHomeIcon},
        {Close, QT_TR_NOOP("Fenster schließen"), "window-close", QStyle::SP_DialogCloseButton},
    };
    for (const ActionEntry &entry : entries) {
        auto *action = new QAction(tr(entry.text), this);
        // The switches have an empty icon name here, because showSwitch sets their icon below.
        if (*entry.icon)
            action->setIcon(themeIcon(entry.icon, entry.fallback));
        // The table lists every ActionId before ActionCount exactly once, so every entry of
        // m_actions is set.
        m_actions[entry.id] = action;
    }
    connect(m_actions[Print], &QAction::triggered, this, &PreBaumWidget::printMe);
    connect(m_actions[Pdf], &QAction::triggered, this, &PreBaumWidget::pdfMe);
    connect(m_actions[Background], &QAction::triggered, this, &PreBaumWidget::backgroundMe);
    connect(m_actions[Branches], &QAction::triggered, this, &PreBaumWidget::astMe);
    connect(m_actions[PreDate], &QAction::triggered, this, &PreBaumWidget::setPreDate);
    connect(m_actions[MonthDate], &QAction::triggered, this, &PreBaumWidget::setMonthDate);
    connect(m_actions[UnknownSwitch], &QAction::triggered, this, &PreBaumWidget::hideUnknown);
    connect(m_actions[BreederSwitch], &QAction::triggered, this, &PreBaumWidget::hideZuechter);
    connect(m_actions[SignatureSwitch], &QAction::triggered, this, &PreBaumWidget::hideUnter);
    connect(m_actions[Close], &QAction::triggered, this, &QDialog::reject);
    connect(m_actions[BoxDesign], &QAction::triggered, this, &PreBaumWidget::optMe);
    connect(m_actions[BoxSize], &QAction::triggered, this, &PreBaumWidget::sizeMe);
    connect(m_actions[Title], &QAction::triggered, this, &PreBaumWidget::titleMe);
    connect(m_actions[BreederDesign], &QAction::triggered, this, &PreBaumWidget::zuchterMe);
    // Enabled or disabled from isOpen() once, at construction; nothing here updates this later.
    m_actions[Title]->setEnabled(SheetTitleDialogs::titleBar.isOpen());
    m_actions[BreederDesign]->setEnabled(SheetTitleDialogs::breederBlock.isOpen());
    BaumDesign &design = BaumDesign::instance();
    // Each switch becomes checkable, then starts checked and with the hidden icon when its stored
    // value is non-zero.
    for (const auto &[id, key] : {std::pair{UnknownSwitch, UnknownKey}, std::pair{BreederSwitch, BreederKey},
                                  std::pair{SignatureSwitch, SignatureKey}}) {
        m_actions[id]->setCheckable(true);
        showSwitch(id, design.intValue(key) != 0);
    }
}

void PreBaumWidget::showSwitch(ActionId id, bool hidden)
{
    // Checked means hidden, so the check mark and the icon always show the same state.
    m_actions[id]->setChecked(hidden);
    m_actions[id]->setIcon(hidden ? themeIcon("view-hidden", QStyle::SP_DialogNoButton)
                                  : themeIcon("view-visible", QStyle::SP_DialogYesButton));
}

void PreBaumWidget::createMenu()
{
    // The menu holds every action except Print, Pdf and Close.
    m_menu = new QMenu(this);
    m_menu->addAction(m_actions[Title]);
    m_menu->addAction(m_actions[BreederDesign]);
    m_menu->addSeparator();
    m_menu->addAction(m_actions[BreederSwitch]);
    m_menu->addAction(m_actions[UnknownSwitch]);
    m_menu->addAction(m_actions[SignatureSwitch]);
    m_menu->addSeparator();
    // A submenu for the two colour choices, owned by the menu.
    m_colourMenu = m_menu->addMenu(themeIcon("color-management", QStyle::SP_DesktopIcon), tr("Seite-Farbgestaltung"));
    m_colourMenu->addAction(m_actions[Background]);
    m_colourMenu->addAction(m_actions[Branches]);
    m_menu->addAction(m_actions[BoxDesign]);
    m_menu->addAction(m_actions[BoxSize]);
    m_menu->addSeparator();
    m_menu->addAction(m_actions[MonthDate]);
    m_menu->addAction(m_actions[PreDate]);
}

void PreBaumWidget::createToolBar()
{
    m_toolBar = new QToolBar(this);
    m_toolBar->setIconSize(QSize(32, 32));
    // Every action appears in exactly one group, in this order.
    const QList<QList<ActionId>> groups = {{Print, Pdf}, {Title, BreederDesign}, {MonthDate, PreDate}, {Background, Branches},
                                           {BoxDesign, BoxSize}, {BreederSwitch, UnknownSwitch, SignatureSwitch}, {Close}};
    for (qsizetype g = 0; g < groups.size(); ++g) {
        // A separator goes before each group except the first.
        if (g > 0)
            m_toolBar->addSeparator();
        for (const ActionId id : groups.at(g))
            m_toolBar->addAction(m_actions[id]);
    }
}

void PreBaumWidget::popTheMenu(const QPoint &globalPosition) { m_menu->popup(globalPosition); }

void PreBaumWidget::printMe() { m_sheet->printSheet(); }

void PreBaumWidget::pdfMe() { m_sheet->savePdf(); }

void PreBaumWidget::backgroundMe()
{
    // Nothing changes when the dialog gives no colour or an invalid one.
    const std::optional<QColor> chosen = ChartDialogs::chooseColor(m_sheet->backgroundColour, this);
    if (!chosen || !chosen->isValid())
        return;
    m_sheet->backgroundColour = *chosen;
    // Stored as the colour's name, so the choice is kept in the design settings. The sheet then
    // takes the new background directly.
    BaumDesign::instance().setString(BackgroundKey, chosen->name());
    m_sheet->setBackgroundColor(*chosen);
}

void PreBaumWidget::astMe()
{
    const std::optional<QColor> chosen = ChartDialogs::chooseColor(m_sheet->branchColour, this);
    if (!chosen || !chosen->isValid())
        return;
    m_sheet->branchColour = *chosen;
    BaumDesign::instance().setString(BranchKey, chosen->name());
    // Unlike the background, the branch colour takes effect only through a full design reload.
    m_sheet->reloadDesign();
}

void PreBaumWidget::setPreDate()
{
    PreDateDlg dialog(this, true, false, QString(), true);
    // The sheet is redrawn only when the dialog is accepted.
    if (dialog.exec() == QDialog::Accepted)
        m_sheet->reloadDesign();
}

void PreBaumWidget::setMonthDate()
{
    MonthDlg dialog(this, true, true, QString());
    if (dialog.exec() == QDialog::Accepted)
        m_sheet->reloadDesign();
}

void PreBaumWidget::toggle(ActionId id, int key)
{
    BaumDesign &design = BaumDesign::instance();
    // Any non-zero value counts as hidden and is written back as 0.
    const int value = design.intValue(key);
    design.setInt(key, value == 0 ? 1 : 0);
    // Example: a stored 0 becomes 1, and the switch shows as checked and hidden.
    showSwitch(id, value == 0);
    m_sheet->reloadDesign();
}

// The three switch slots differ only in which action and setting key they pass.
void PreBaumWidget::hideUnknown() { toggle(UnknownSwitch, UnknownKey); }

void PreBaumWidget::hideZuechter() { toggle(BreederSwitch, BreederKey); }

void PreBaumWidget::hideUnter() { toggle(SignatureSwitch, SignatureKey); }

void PreBaumWidget::optMe()
{
    BaumConfDialog dialog(this);
    // A cancelled design dialog leaves the sheet as it is.
    if (dialog.exec() == QDialog::Accepted)
        m_sheet->reloadDesign();
}

void PreBaumWidget::sizeMe()
{
    BaumSizeDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        m_sheet->reloadDesign();
}

void PreBaumWidget::titleMe()
{
    // The sheet is reloaded only when open() returns true.
    if (SheetTitleDialogs::titleBar.open(m_sheet))
        m_sheet->reloadDesign();
}

void PreBaumWidget::zuchterMe()
{
    // Same as titleMe, for the breeder block.
    if (SheetTitleDialogs::breederBlock.open(m_sheet))
        m_sheet->reloadDesign();
}

#include "moc_PreBaumWidget.cpp"
