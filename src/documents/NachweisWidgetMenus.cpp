/*
 * Builds and drives the design menus. A table ties each entry to its text, an optional store key
 * and a slot, and createEntries() turns it once into QActions owned by the dialog. A per-design
 * order list lays these shared actions out in three menus that are built lazily. Before each
 * popup, prepareMenu() sets check marks and enabled states from that design's store. The switch
 * slots write the checked state into the current design's store and make the current page reload.
 */
#include "NachweisWidget.h"

#include "AbsBaumConfDialog.h"
#include "AbstammDesign.h"
#include "AhnenConfigDlg.h"
#include "AppPaths.h"
#include "ChartDialogs.h"
#include "FileDialogs.h"
#include "MonthDlg.h"
#include "PreDateDlg.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StringTables.h"
#include "TransDlg.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QMenu>
#include <QPushButton>

#include <vector>

namespace {

using NachweisEntry = NachweisWidget::Entry;
using NachweisSlot = void (NachweisWidget::*)();

// Marks an entry without a stored switch; such an entry is a plain command and is not checkable.
constexpr int NachweisNoKey = -1;
constexpr int NachweisFontKey = 153;
// Three string keys in the order birth, death, sale, as setPreDate() reads and writes them.
constexpr int NachweisPrefixKeys[] = {82, 83, 84};
constexpr int NachweisProportionKey = 173;

// A switch entry stores its checked state in its key; a command opens its
// dialog. An entry without a slot waits for its design dialog and stays disabled.
struct NachweisEntryRow
{
    NachweisEntry entry;
    const char *text;
    // A store key whose non-zero value checks the entry, or NachweisNoKey for a command.
    int key;
    // The slot that the action's triggered signal calls; a null slot leaves the entry disabled.
    NachweisSlot slot;
};

// BasisEntry and ProportionEntry have no row: both are submenus built separately, so
// nachweisSpecOf() returns nullptr for them. HideLogoEntry and HideLogoAEntry share the HidePhoto
// key.
const NachweisEntryRow nachweisEntryRows[] = {
    {NachweisWidget::TitleEntry, QT_TRANSLATE_NOOP("NachweisWidget", "Titelzeile bearbeiten"), NachweisNoKey, &NachweisWidget::setTitleDesign},
    {NachweisWidget::BasisFontEntry, QT_TRANSLATE_NOOP("NachweisWidget", "Basis Schriftart"), NachweisNoKey,
     &NachweisWidget::setBasisFont},
    {NachweisWidget::AncestorRowsEntry, QT_TRANSLATE_NOOP("NachweisWidget", "Ahnen-Daten"), NachweisNoKey, &NachweisWidget::setAhnenConfig},
    {NachweisWidget::TreeDesignEntry, QT_TRANSLATE_NOOP("NachweisWidget", "Stammbaum-Design"), NachweisNoKey, &NachweisWidget::setStammbaumDesign},
    {NachweisWidget::SexEntry, QT_TRANSLATE_NOOP("NachweisWidget", "Geschlecht anzeigen"), NachweisNoKey, &NachweisWidget::setSex},
    {NachweisWidget::HideBaseTreeEntry, QT_TRANSLATE_NOOP("NachweisWidget", "Stammbaum Basistier ausblenden"),
     AbstammDesign::HideBaseBox, &NachweisWidget::showStammbase},
    {NachweisWidget::HideUnknownEntry, QT_TRANSLATE_NOOP("NachweisWidget", "Unbekannte Ahnen ausblenden"),
     AbstammDesign::HideUnknown, &NachweisWidget::hideUnknown},
    {NachweisWidget::HideExtrasEntry, QT_TRANSLATE_NOOP("NachweisWidget", "Stammbaumergänzungen ausblenden"), 128,
     &NachweisWidget::hideStammExtras},
    {NachweisWidget::ThreeEntry, QT_TRANSLATE_NOOP("NachweisWidget", "nur drei Generationen"), 162,
     &NachweisWidget::showThree},
    {NachweisWidget::PreDateEntry, QT_TRANSLATE_NOOP("NachweisWidget", "Datumsergänzungen"), NachweisNoKey,
     &NachweisWidget::setPreDate},
    {NachweisWidget::MonthDateEntry, QT_TRANSLATE_NOOP("NachweisWidget", "Datumsformat"), NachweisNoKey,
     &NachweisWidget::setMonthDate},
    {NachweisWidget::BreederDesignEntry, QT_TRANSLATE_NOOP("NachweisWidget", "Züchterdaten-Design"), NachweisNoKey, &NachweisWidget::setZuchterDesign},
    {NachweisWidget::HideBreederEntry, QT_TRANSLATE_NOOP("NachweisWidget", "Züchterdaten ausblenden"),
     AbstammDesign::HideBreeder, &NachweisWidget::setZuchterdata},
    {NachweisWidget::HideSignatureEntry, QT_TRANSLATE_NOOP("NachweisWidget", "Unterschrift ausblenden"),
     AbstammDesign::HideSignature, &NachweisWidget::setUnterschrift},
    {NachweisWidget::LogoConfEntry, QT_TRANSLATE_NOOP("NachweisWidget", "Photo/Logo/Grafik-Bereiche konfigurieren"),
     NachweisNoKey, &NachweisWidget::setLogoConf},
    {NachweisWidget::HideLogoEntry, QT_TRANSLATE_NOOP("NachweisWidget", "Logo/Bild ausblenden"),
     AbstammDesign::HidePhoto, &NachweisWidget::hideLogo},
    {NachweisWidget::ChooseLogoEntry, QT_TRANSLATE_NOOP("NachweisWidget", "Logo/Bild auswählen"), NachweisNoKey,
     &NachweisWidget::setOtherPhoto},
    {NachweisWidget::HideLogoAEntry, QT_TRANSLATE_NOOP("NachweisWidget", "Logo/Bild Bereich A...ausblenden"),
     AbstammDesign::HidePhoto, &NachweisWidget::hideLogoA},
    {NachweisWidget::HideLogoBEntry, QT_TRANSLATE_NOOP("NachweisWidget", "Logo/Bild Bereich B...ausblenden"),
     AbstammDesign::HideLogoB, &NachweisWidget::hideLogoB},
    {NachweisWidget::BackgroundEntry, QT_TRANSLATE_NOOP("NachweisWidget", "Hintergrund/Hintergrundbild"), NachweisNoKey,
     &NachweisWidget::insertBg},
};

// A linear search of the table. The callers in this file ask only for entries that have a row.
const NachweisEntryRow *nachweisSpecOf(NachweisEntry entry)
{
    for (const NachweisEntryRow &row : nachweisEntryRows) {
        if (row.entry == entry)
            return &row;
    }
    return nullptr;
}

// EntryCount stands for a separator.
constexpr NachweisEntry NachweisSep = NachweisWidget::EntryCount;
using NW = NachweisWidget;
// One list per design, indexed by design number. The three menus share the same QAction objects,
// so prepareMenu() must reset their states from the right store each time a menu opens.
const std::vector<NachweisEntry> nachweisMenuOrder[3] = {
    {NW::TitleEntry, NachweisSep, NW::BasisEntry, NW::BasisFontEntry, NachweisSep, NW::AncestorRowsEntry, NW::TreeDesignEntry,
     NW::SexEntry, NW::HideBaseTreeEntry, NW::HideUnknownEntry, NW::PreDateEntry, NW::MonthDateEntry, NachweisSep,
     NW::BreederDesignEntry, NW::HideBreederEntry, NW::HideSignatureEntry, NachweisSep, NW::HideLogoEntry, NW::ChooseLogoEntry,
     NachweisSep, NW::BackgroundEntry},
    {NW::TitleEntry, NachweisSep, NW::BasisEntry, NW::BasisFontEntry, NachweisSep, NW::AncestorRowsEntry, NW::TreeDesignEntry,
     NW::PreDateEntry, NW::MonthDateEntry, NachweisSep, NW::BreederDesignEntry, NW::HideBreederEntry, NachweisSep, NW::LogoConfEntry,
     NW::HideLogoAEntry, NW::HideLogoBEntry, NachweisSep, NW::BackgroundEntry},
    {NW::TitleEntry, NachweisSep, NW::BasisEntry, NW::BasisFontEntry, NachweisSep, NW::AncestorRowsEntry, NW::TreeDesignEntry,
     NW::HideUnknownEntry, NW::HideExtrasEntry, NW::ThreeEntry, NW::ProportionEntry, NW::PreDateEntry,
     NW::MonthDateEntry, NachweisSep, NW::LogoConfEntry, NW::HideLogoEntry, NW::HideSignatureEntry, NachweisSep, NW::BackgroundEntry},
};

} // namespace

AbstammDesign &NachweisWidget::store() const
{
    // Always the store of the shown design, so every switch and dialog value is written there.
    return AbstammDesign::ofDesign(m_current);
}

void NachweisWidget::createEntries()
{
    for (const NachweisEntryRow &row : nachweisEntryRows) {
        // Each action is parented to the dialog, so it outlives the menus it is added to and is
        // deleted with the dialog.
        auto *action = new QAction(tr(row.text), this);
        m_entries[row.entry] = action;
        // Entries with a key become checkable switches; the others are commands.
        action->setCheckable(row.key != NachweisNoKey);
        action->setEnabled(row.slot != nullptr);
        if (row.slot)
            connect(action, &QAction::triggered, this, row.slot);
    }

    // The base-data rows 0 to 10; row 4 is a plain switch in design III only.
    auto *rows = new QActionGroup(this);
    // Not exclusive, so each row switches on or off by itself. The group only routes all rows
    // through one triggered signal.
    rows->setExclusive(false);
    for (int row = 0; row < int(m_basisRows.size()); ++row) {
        // Rows 4 and 10 get their own texts and the others their column titles, so ColumnTitles
        // needs at least 10 entries.
        const QString text = row == 4    ? tr("Rasse/Farbe")
                             : row == 10 ? tr(" Bemerkung")
                                         : ColumnTitles.at(row);
        m_basisRows[row] = rows->addAction(text);
        m_basisRows[row]->setCheckable(true);
        // The row number travels with the action, so setBasisZeilen() knows which row changed.
        m_basisRows[row]->setData(row);
    }
    connect(rows, &QActionGroup::triggered, this, &NachweisWidget::setBasisZeilen);

    // A QActionGroup is exclusive by default, so only one of the four colour modes is checked at a
    // time.
    m_colourModes = new QActionGroup(this);
    const char *modes[] = {QT_TR_NOOP("nicht anzeigen"), QT_TR_NOOP("Rasse + Farbe"), QT_TR_NOOP("Rasse/Farbe"),
                           QT_TR_NOOP("Rasse/Farbe + Gencode")};
    for (int mode = 0; mode < 4; ++mode) {
        QAction *action = m_colourModes->addAction(tr(modes[mode]));
        action->setCheckable(true);
        // The mode number becomes the value of base row 4 (see setBasisFarbKombi()), unlike the
        // other rows, which hold 0 or 1.
        action->setData(mode);
    }
    connect(m_colourModes, &QActionGroup::triggered, this, &NachweisWidget::setBasisFarbKombi);

    auto *proportions = new QMenu(tr("Stammbaum-Proportionen"), this);
    m_proportions = new QActionGroup(this);
    // Shown as written, not translated; the index is stored, not the text.
    const char *ratios[] = {"1:1:1:1", "0.9:1:1:1.1", "0.75:1:1:1.25"};
    for (int ratio = 0; ratio < 3; ++ratio) {
        QAction *action = m_proportions->addAction(QString::fromLatin1(ratios[ratio]));
        action->setCheckable(true);
        action->setData(ratio);
        proportions->addAction(action);
    }
    connect(m_proportions, &QActionGroup::triggered, this, &NachweisWidget::setProportion);
    // The submenu's own action fills the entry slot, so createMenu() adds the whole submenu like
    // any other entry.
    m_entries[ProportionEntry] = proportions->menuAction();
}

// Designs I and II choose how row 4 shows breed and colour; design III only
// shows or hides it.
QMenu *NachweisWidget::createBasisMenu(int design)
{
    auto *menu = new QMenu(tr("Basis-Daten"), this);
    for (int row = 0; row < int(m_basisRows.size()); ++row) {
        if (row != 4 || design == 2) {
            menu->addAction(m_basisRows[row]);
            continue;
        }
        QMenu *modes = menu->addMenu(tr("Rasse/Farbe/Gencode"));
        modes->addActions(m_colourModes->actions());
    }
    return menu;
}

QMenu *NachweisWidget::createMenu(int design)
{
    auto *menu = new QMenu(this);
    // The separator value EntryCount never indexes m_entries. BasisEntry, whose slot in m_entries
    // stays null, is built as a submenu instead.
    for (const NachweisEntry entry : nachweisMenuOrder[design]) {
        if (entry == NachweisSep)
            menu->addSeparator();
        else if (entry == BasisEntry)
            menu->addMenu(createBasisMenu(design));
        else
            menu->addAction(m_entries.at(entry));
    }
    return menu;
}

QMenu *NachweisWidget::designMenu(int design)
{
    // Each menu is built once and kept. prepareMenu() runs on every call because the store may
    // have changed and the actions are shared with the other menus.
    if (!m_menus.at(design))
        m_menus[design] = createMenu(design);
    prepareMenu(design);
    return m_menus[design];
}

bool NachweisWidget::logoAreasConfigurable(int design, const AbstammDesign &store)
{
    // For design 1, either area still shown is enough; for example, HidePhoto 1 and HideLogoB 0
    // gives true. Any other design looks at HidePhoto only.
    if (design == 1)
        return store.intValue(AbstammDesign::HidePhoto) == 0 || store.intValue(AbstammDesign::HideLogoB) == 0;
    return store.intValue(AbstammDesign::HidePhoto) == 0;
}

void NachweisWidget::prepareMenu(int design)
{
    // Uses the menu's own design rather than store(), so the marks match the design whose menu
    // opens.
    const AbstammDesign &values = AbstammDesign::ofDesign(design);
    for (const NachweisEntryRow &row : nachweisEntryRows) {
        if (row.key != NachweisNoKey)
            m_entries[row.entry]->setChecked(values.intValue(row.key) != 0);
    }
    // Asks for 11 values. basis.value() gives 0 for an index the list lacks, so a short list
    // leaves rows unchecked and selects colour mode 0.
    const QList<int> basis = values.intList(AbstammDesign::BasisRows, 11);
    for (int row = 0; row < int(m_basisRows.size()); ++row)
        m_basisRows[row]->setChecked(basis.value(row) != 0);
    for (QAction *mode : m_colourModes->actions())
        mode->setChecked(mode->data().toInt() == basis.value(4));
    for (QAction *ratio : m_proportions->actions())
        ratio->setChecked(ratio->data().toInt() == values.intValue(NachweisProportionKey));

    const bool configurable = logoAreasConfigurable(design, values);
    // Enabled only when the table row has a slot and a picture area is left to configure.
    m_entries[LogoConfEntry]->setEnabled(nachweisSpecOf(LogoConfEntry)->slot && configurable);
    // Choosing a picture is offered only while HidePhoto is 0.
    m_entries[ChooseLogoEntry]->setEnabled(values.intValue(AbstammDesign::HidePhoto) == 0);
}

void NachweisWidget::popCommon()
{
    // Opens just below the menu button's left edge, mapped to global coordinates.
    designMenu(m_current)->popup(m_menuButton->mapToGlobal(QPoint(0, m_menuButton->height())));
}

void NachweisWidget::popTheMenu1(const QPoint &globalPosition) { designMenu(0)->popup(globalPosition); }

void NachweisWidget::popTheMenu2(const QPoint &globalPosition) { designMenu(1)->popup(globalPosition); }

void NachweisWidget::popTheMenu3(const QPoint &globalPosition) { designMenu(2)->popup(globalPosition); }

void NachweisWidget::switchKey(Entry which, int key)
{
    // triggered comes after the action has toggled, so isChecked() already gives the new state,
    // stored as 1 or 0.
    store().setInt(key, m_entries.at(which)->isChecked() ? 1 : 0);
    currentPage()->reloadDesign();
}

void NachweisWidget::setUnterschrift() { switchKey(HideSignatureEntry, AbstammDesign::HideSignature); }

void NachweisWidget::setZuchterdata() { switchKey(HideBreederEntry, AbstammDesign::HideBreeder); }

void NachweisWidget::hideUnknown() { switchKey(HideUnknownEntry, AbstammDesign::HideUnknown); }

void NachweisWidget::showStammbase() { switchKey(HideBaseTreeEntry, AbstammDesign::HideBaseBox); }

// This key and the one for showThree() appear only in the table as plain numbers, so they are
// looked up there rather than written twice.
void NachweisWidget::hideStammExtras() { switchKey(HideExtrasEntry, nachweisSpecOf(HideExtrasEntry)->key); }

void NachweisWidget::showThree() { switchKey(ThreeEntry, nachweisSpecOf(ThreeEntry)->key); }

void NachweisWidget::hideLogo() { switchKey(HideLogoEntry, AbstammDesign::HidePhoto); }

void NachweisWidget::hideLogoA() { switchKey(HideLogoAEntry, AbstammDesign::HidePhoto); }

void NachweisWidget::hideLogoB() { switchKey(HideLogoBEntry, AbstammDesign::HideLogoB); }

void NachweisWidget::storeBasisRow(int row, int value)
{
    // The page applies the change and returns the whole row list, which replaces the stored list,
    // so page and store hold the same values.
    store().setIntList(AbstammDesign::BasisRows, currentPage()->setBasisRow(row, value));
}

void NachweisWidget::setBasisZeilen(QAction *action)
{
    // The row index comes from the action's data, and the value is 1 or 0 from its new check
    // state.
    storeBasisRow(action->data().toInt(), action->isChecked() ? 1 : 0);
}

void NachweisWidget::setBasisFarbKombi(QAction *action)
{
    // Stores the chosen colour mode, 0 to 3, as the value of row 4.
    storeBasisRow(4, action->data().toInt());
}

void NachweisWidget::setProportion(QAction *action)
{
    store().setInt(NachweisProportionKey, action->data().toInt());
    currentPage()->reloadDesign();
}

void NachweisWidget::setBasisFont()
{
    AbstammDesign &design = store();
    // The font dialog starts from the stored font; an empty optional means no font was chosen, and
    // nothing is written.
    const std::optional<QFont> chosen = ChartDialogs::chooseFont(design.font(NachweisFontKey), this);
    if (!chosen)
        return;
    design.setFont(NachweisFontKey, *chosen);
    currentPage()->reloadDesign();
}

void NachweisWidget::setPreDate()
{
    AbstammDesign &design = store();
    // Only the birth prefix is handed to the dialog as a start value, yet all three prefixes are
    // written back on acceptance.
    PreDateDlg dialog(this, false, false, design.stringValue(NachweisPrefixKeys[0]), false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    design.setString(NachweisPrefixKeys[0], dialog.birthPrefix());
    design.setString(NachweisPrefixKeys[1], dialog.deathPrefix());
    design.setString(NachweisPrefixKeys[2], dialog.salePrefix());
    currentPage()->reloadDesign();
}

void NachweisWidget::setMonthDate()
{
    AbstammDesign &design = store();
    MonthDlg dialog(this, false, false, design.stringValue(AbstammDesign::DateFormat));
    if (dialog.exec() != QDialog::Accepted)
        return;
    design.setString(AbstammDesign::DateFormat, dialog.format());
    currentPage()->reloadDesign();
}

// The last picture folder when it still exists, else the picture folder.
QString NachweisWidget::pictureFolder() const
{
    const QString last = ProgramSettings::instance().readString(SettingId::ZuppelPics);
    if (!last.isEmpty() && QDir(last).exists())
        return last;
    return AppPaths::instance().pixDir();
}

void NachweisWidget::setOtherPhoto()
{
    const QString path = FileDialogs::getOpenFileName(this, tr("Wählen Sie das zu ladende Bild/Logo..."),
                                                      pictureFolder(), tr("Bildformate (*.jpg;*.bmp;*.png)"));
    // Only page 0 takes the picture, and an empty path does nothing. The entry is in design I's
    // menu only.
    if (!path.isEmpty() && m_pages.at(0))
        m_pages[0]->setPhoto(path);
}

void NachweisWidget::setAhnenConfig()
{
    AhnenConfigDlg dialog(this, m_current);
    // An accepted dialog reloads only the ancestor lines, not the whole design.
    if (dialog.exec() == QDialog::Accepted)
        currentPage()->reloadAncestorLines();
}

void NachweisWidget::setStammbaumDesign()
{
    AbsBaumConfDialog dialog(this, m_current);
    if (dialog.exec() == QDialog::Accepted)
        currentPage()->reloadDesign();
}

void NachweisWidget::transMe()
{
    TransDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Every existing page reloads, shown or not, not only the current one.
    for (const std::unique_ptr<NachweisPage> &page : m_pages) {
        if (page)
            page->reloadDesign();
    }
}
