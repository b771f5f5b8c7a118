/*
 * Runs the breed and colour choice dialog, with a breed page, a colour page and a favourites page
 * over a shared preview panel. Each side emits changed, and the dialog then rebuilds the three
 * preview lines from the sides' current names and codes. OK accepts only after the colour code,
 * the breed code and the text check all pass. colorResult then turns the sides' values into a
 * COLOR_ record. The favourite buttons save one half of the choice to the store's favourite list,
 * and picking a favourite writes its halves back into the sides. The remaining slots pass straight
 * through to the side that owns the control.
 */
#include "ColorInput.h"

#include "AppFonts.h"
#include "BreedSide.h"
#include "ChoicePanels.h"
#include "ColourBuilder.h"
#include "ColourSide.h"
#include "DialogButtons.h"
#include "FarbGenCheck.h"
#include "FavoritesWidget.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "RasseGenCheck.h"
#include "StorableText.h"
#include "StoreColourTerms.h"
#include "WriteCheck.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Shows the check's message in a warning box; true when the code passed.
bool passes(QWidget *parent, const GenCodeCheck &check, const QString &title, const QString &hint)
{
    // A count error takes priority: it is shown alone and the per-locus errors are not reported,
    // so the user fixes the number of loci first.
    if (!check.countError().isEmpty()) {
        MessageBoxes::warning(parent, title, check.countError());
        return false;
    }
    // Per-locus errors are shown one per line, followed by the hint. For example, two errors give
    // "err1\nerr2" and then the hint's two blank lines and text.
    if (!check.errors().isEmpty()) {
        MessageBoxes::warning(parent, title, check.errors().join(QLatin1Char('\n')) + hint);
        return false;
    }
    return true;
}

} // namespace

// The tab order is breed, colour, favourites. The tabs carry only icons, so each page is
// recognised by its icon.
ColorInput::ColorInput(QWidget *parent, COLOR_ current)
    : QDialog(parent)
{
    setWindowTitle(tr("Auswahl von Rasse und Farbe"));
    auto *layout = new QVBoxLayout(this);
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->setIconSize(QSize(80, 26));
    m_breed = new BreedSide(this);
    m_colour = new ColourSide(this);
    tabs->addTab(m_breed, QIcon::fromTheme(QStringLiteral("user-identity")), QString());
    tabs->addTab(m_colour, QIcon::fromTheme(QStringLiteral("color-management")), QString());
    m_favourites = new FavoritesWidget(tabs);
    m_favourites->setObjectName(QStringLiteral("favourites"));
    tabs->addTab(m_favourites, QIcon::fromTheme(QStringLiteral("favorites")), QString());
    layout->addWidget(tabs);
    layout->addWidget(previewPanel());

    auto *buttons = DialogButtons::okCancel(this);
    QPushButton *ok = buttons->ok();
    ok->setObjectName(QStringLiteral("ok"));
    layout->addWidget(buttons);
    buttons->onOk(this, &ColorInput::ok_pressed);
    connect(m_favourites, &FavoritesWidget::setFavSum, this, &ColorInput::setSumByFavorites);
    connect(m_breed, &BreedSide::changed, this, &ColorInput::updatePreview);
    connect(m_colour, &ColourSide::changed, this, &ColorInput::updatePreview);
    connect(m_breed, &BreedSide::favouriteRequested, this, &ColorInput::setRasseFavorite);
    connect(m_colour, &ColourSide::favouriteRequested, this, &ColorInput::setFarbeFavorite);

    // An empty codes text means there is no stored choice yet, so both sides get their defaults
    // for a new animal. Otherwise both sides are filled from the current record.
    if (current.codesText.isEmpty()) {
        m_breed->presetNew();
        m_colour->presetNew();
    } else {
        m_breed->presetExisting(current);
        m_colour->presetExisting(current);
    }
    // The presets run before this call, so the preview shows the preset values from the start
    // rather than empty lines.
    updatePreview();
    ok->setFocus();
}

QWidget *ColorInput::previewPanel()
{
    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(4);
    fillBackground(panel, QColor(210, 210, 210));
    auto *grid = new QGridLayout(panel);
    auto *title = new QLabel(tr("Gesamt-Vorschau...so werden Rasse/Farbe im Programm erscheinen:"), panel);
    title->setFont(boldFont());
    grid->addWidget(title, 0, 0, 1, 3);
    // Every preview line is read-only because the preview is only written by updatePreview. It is
    // never taken back into the sides.
    const auto readOnly = [panel](const char *name) {
        auto *edit = new QLineEdit(panel);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        return edit;
    };
    m_previewNames = readOnly("previewNames");
    m_previewCodes = readOnly("previewCodes");
    m_previewReduced = readOnly("previewReduced");
    grid->addWidget(new QLabel(tr("Bezeichnung:"), panel), 1, 0);
    grid->addWidget(m_previewNames, 1, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Gencode:"), panel), 2, 0);
    grid->addWidget(m_previewCodes, 2, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Gencode (red.):"), panel), 3, 0);
    grid->addWidget(m_previewReduced, 3, 1, 1, 2);
    grid->setColumnStretch(2, 20);
    return panel;
}

void ColorInput::presetNacktCode(const QString &code) { m_breed->presetNacktCode(code); }

// Builds the names line as "breed, colour marks". For example, breed "B", colour "F" and no marks
// give "B, F " with a trailing blank. The two code lines come from the store's full and reduced
// code formatters, fed the same breed, colour and hairless codes.
void ColorInput::updatePreview()
{
    m_previewNames->setText(m_breed->breedName() + QStringLiteral(", ") + m_colour->colourName() + QLatin1Char(' ')
                            + m_breed->marks());
    m_previewCodes->setText(
        ObjectDataStore::getColorCodesText(m_breed->breedCode(), m_colour->colourCode(), m_breed->hairlessCode()));
    m_previewReduced->setText(ObjectDataStore::getColorCodesTextAlt(m_breed->breedCode(), m_colour->colourCode(),
                                                                    m_breed->hairlessCode()));
}

QString ColorInput::hint()
{
    return tr("\n\nBitte korrigieren Sie jeden fehlerhaften Locus per Hand\noder durch Doppelklicken mit der Maus "
              "auf den Locus.");
}

bool ColorInput::colourCodeValid()
{
    return passes(this, FarbGenCheck(m_colour->colourCode()), tr("Farbgene..."), hint());
}

bool ColorInput::breedCodeValid()
{
    return passes(this, RasseGenCheck(m_breed->breedCode()), tr("Rassegene..."), hint());
}

// Because && stops at the first failure, the colour check runs first. A bad colour code shows only
// its own warning, and the breed and text checks are skipped until it passes.
void ColorInput::ok_pressed()
{
    if (colourCodeValid() && breedCodeValid() && StorableText::check(this))
        accept();
}

// namesText and codesText are derived from the same fields set just above. The record's summary
// texts therefore always match its separate fields.
COLOR_ ColorInput::colorResult() const
{
    COLOR_ result;
    result.farbe = m_colour->colourName();
    result.rasse = m_breed->breedName();
    result.zeichnung = m_breed->marks();
    result.fcode = m_colour->colourCode();
    result.rcode = m_breed->breedCode();
    result.skin = m_breed->hairlessCode();
    result.namesText = ObjectDataStore::getColorNamesText(result.rasse, result.farbe, result.zeichnung);
    result.codesText = ObjectDataStore::getColorCodesText(result.rcode, result.fcode, result.skin);
    return result;
}

// Saves only the colour half. The breed name, marks and breed code stay at COLOR_'s defaults, and
// they are still passed to the text builders. A colour code that fails its check shows the warning
// and saves nothing.
void ColorInput::setFarbeFavorite()
{
    if (!colourCodeValid())
        return;
    COLOR_ favourite;
    favourite.farbe = m_colour->colourName();
    favourite.fcode = m_colour->colourCode();
    favourite.namesText = ObjectDataStore::getColorNamesText(favourite.rasse, favourite.farbe, favourite.zeichnung);
    favourite.codesText = ObjectDataStore::getColorCodesText(favourite.rcode, favourite.fcode, favourite.zcode);
    ObjectDataStore &store = ObjectDataStore::instance();
    // Colour favourites are checked for duplicates by name, with false selecting the colour kind.
    // An existing name stops the save with a notice, so the list never holds the same colour name
    // twice.
    if (store.colourTerms().hasFavorit(favourite.farbe, false)) {
        MessageBoxes::information(this, tr("Doppelt..."),
                                  tr("Eine Farbe mit dieser Bezeichnung existiert bereits in der Favoritenliste!\n"
                                     "Bitte vergeben Sie einen anderen Farbnamen."));
        return;
    }
    // The check is built before addFavorit and queried after it, so it covers exactly this write.
    // On failure the store has already reported it, and neither the success message nor the
    // favourites page entry follows.
    const WriteCheck check(store);
    store.colourTerms().addFavorit(favourite);
    if (!check.ok())
        return; // told by the store
    MessageBoxes::information(this, tr("Favoriten..."), tr("Farbe erfolgreich in die Liste der Favoriten übertragen!"));
    m_favourites->addFarbeItem(favourite.farbe);
}

// Mirror of setFarbeFavorite for the breed half: breed name, marks, breed code and hairless code
// are saved, and the colour fields stay at their defaults.
void ColorInput::setRasseFavorite()
{
    if (!breedCodeValid())
        return;
    COLOR_ favourite;
    favourite.rasse = m_breed->breedName();
    favourite.zeichnung = m_breed->marks();
    favourite.rcode = m_breed->breedCode();
    favourite.zcode = m_breed->hairlessCode();
    favourite.namesText = ObjectDataStore::getColorNamesText(favourite.rasse, favourite.farbe, favourite.zeichnung);
    favourite.codesText = ObjectDataStore::getColorCodesText(favourite.rcode, favourite.fcode, favourite.zcode);
    ObjectDataStore &store = ObjectDataStore::instance();
    // Here true selects the breed kind, so a breed favourite and a colour favourite may share a
    // name without being counted as duplicates.
    if (store.colourTerms().hasFavorit(favourite.rasse, true)) {
        MessageBoxes::information(this, tr("Doppelt..."),
                                  tr("Eine Rasse mit dieser Bezeichnung existiert bereits in der Favoritenliste!\n"
                                     "Bitte vergeben Sie einen anderen Rassenamen."));
        return;
    }
    const WriteCheck check(store);
    store.colourTerms().addFavorit(favourite);
    if (!check.ok())
        return; // told by the store
    MessageBoxes::information(this, tr("Favoriten..."), tr("Rasse erfolgreich in die Liste der Favoriten übertragen!"));
    m_favourites->addRasseItem(favourite.rasse);
}

// A favourite can carry either half or both. Each half is applied only when its name is not empty,
// and the preview is refreshed once after both.
void ColorInput::setSumByFavorites(COLOR_ favourite)
{
    if (!favourite.rasse.isEmpty())
        m_breed->takeFavourite(favourite);
    if (!favourite.farbe.isEmpty())
        m_colour->takeFavourite(favourite);
    updatePreview();
}

// These forwarders keep the dialog's slot names, but each one just calls the same-named member of
// the breed or colour side.
QString ColorInput::applyTraeger(QString genotype) { return m_breed->applyTraeger(std::move(genotype)); }
void ColorInput::presetTraeger(const QString &marks) { m_breed->presetTraeger(marks); }
void ColorInput::presetSatin(const QString &breedName) { m_breed->presetSatin(breedName); }
void ColorInput::langkurzSelect(int id) { m_breed->langkurzSelect(id); }
void ColorInput::langComboChanged(const QString &text) { m_breed->langComboChanged(text); }
void ColorInput::kurzComboChanged(const QString &text) { m_breed->kurzComboChanged(text); }
void ColorInput::ohneComboChanged(const QString &text) { m_breed->ohneComboChanged(text); }
void ColorInput::ohneClicked() { m_breed->ohneClicked(); }
void ColorInput::satinClicked(int id) { m_breed->satinClicked(id); }
void ColorInput::traegerClicked(int id) { m_breed->traegerClicked(id); }
void ColorInput::rasseChangedByPop() { m_breed->rasseChangedByPop(); }

QString ColorInput::removeZeichnung(QString colourName)
{
    return m_colour->builder()->removeZeichnung(std::move(colourName));
}
void ColorInput::resetColorGroups(int group) { m_colour->resetColorGroups(group); }
void ColorInput::presetGelbverstaerker(const QString &colourCode) { m_colour->presetGelbverstaerker(colourCode); }
void ColorInput::farbComboChanged(const QString &text) { m_colour->builder()->farbComboChanged(text); }
void ColorInput::gelbverstaerkerClicked() { m_colour->gelbverstaerkerClicked(); }
void ColorInput::addColorSelect(int id) { m_colour->builder()->addColorSelect(id); }
void ColorInput::weissChecked() { m_colour->builder()->weissChecked(); }
void ColorInput::prozentweissChecked() { m_colour->builder()->prozentweissChecked(); }
void ColorInput::epChecked() { m_colour->builder()->epChecked(); }
void ColorInput::zeichSelected(const QString &marking) { m_colour->builder()->zeichSelected(marking); }
void ColorInput::colorInputSelected(int id) { m_colour->colorInputSelected(id); }
void ColorInput::farbeChangedByPop() { m_colour->farbeChangedByPop(); }
void ColorInput::agoutiSelected(const QString &term) { m_colour->agoutiSelected(term); }
void ColorInput::einfarbigSelected(const QString &term) { m_colour->einfarbigSelected(term); }
void ColorInput::solidSelected(const QString &term) { m_colour->solidSelected(term); }
void ColorInput::argenteSelected(const QString &term) { m_colour->argenteSelected(term); }
void ColorInput::zeichnungsSelected(const QString &name) { m_colour->zeichnungsSelected(name); }
void ColorInput::tanfoxSelected(const QString &term) { m_colour->tanfoxSelected(term); }
void ColorInput::multi_bei_Name() { m_colour->multi_bei_Name(); }

#include "moc_ColorInput.cpp"
