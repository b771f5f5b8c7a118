#include "ColorInput.h"

#include "AGenLineEdit.h"
#include "AppFonts.h"
#include "ChoicePanels.h"
#include "DialogButtons.h"
#include "FarbGenCheck.h"
#include "FavoritesWidget.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "RasseGenCheck.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

const QColor ColorInput::BreedColour(255, 255, 187);
const QColor ColorInput::ColourColour(204, 255, 204);

namespace {

// Shows the check's message in a warning box; true when the code passed.
bool passes(QWidget *parent, const GenCodeCheck &check, const QString &title, const QString &hint)
{
    if (!check.countError().isEmpty()) {
        MessageBoxes::warning(parent, title, check.countError());
        return false;
    }
    if (!check.errors().isEmpty()) {
        MessageBoxes::warning(parent, title, check.errors().join(QLatin1Char('\n')) + hint);
        return false;
    }
    return true;
}

} // namespace

ColorInput::ColorInput(QWidget *parent, COLOR_ current)
    : QDialog(parent)
{
    setWindowTitle(tr("Auswahl von Rasse und Farbe"));
    auto *layout = new QVBoxLayout(this);
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->setIconSize(QSize(80, 26));
    tabs->addTab(breedPage(), QIcon::fromTheme(QStringLiteral("user-identity")), QString());
    tabs->addTab(colourPage(), QIcon::fromTheme(QStringLiteral("color-management")), QString());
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

    if (current.codesText.isEmpty())
        presetNew();
    else
        presetExisting(current);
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

void ColorInput::presetNew()
{
    m_shortHair->setCurrentIndex(
        m_shortHair->findText(term(QStringLiteral("Glatthaar")), Qt::MatchExactly | Qt::MatchCaseSensitive));
    kurzComboChanged(m_shortHair->currentText());
    m_baseColours->setCurrentIndex(
        m_baseColours->findText(term(QStringLiteral("Goldagouti")), Qt::MatchExactly | Qt::MatchCaseSensitive));
    farbComboChanged(m_baseColours->currentText());
    m_carrierGroup->button(Rex)->setEnabled(true);
    for (int id : {Texel, Merino, Alpaka})
        m_carrierGroup->button(id)->setEnabled(false);
}

void ColorInput::presetExisting(const COLOR_ &current)
{
    m_breedName->setText(current.rasse);
    m_marks->setText(current.zeichnung);
    m_breedCode->setText(current.rcode);
    m_hairlessCode->setText(current.skin);
    m_colourName->setText(current.farbe);
    m_colourCode->setText(current.fcode);
    const bool longHair = current.rcode.contains(QStringLiteral("ll"));
    m_carrierGroup->button(Rex)->setEnabled(!longHair);
    for (int id : {Texel, Merino, Alpaka})
        m_carrierGroup->button(id)->setEnabled(longHair);
    if (current.skin.contains(QStringLiteral("Sksk")))
        m_carrierGroup->button(Skinny)->setChecked(true);
    if (current.skin.contains(QStringLiteral("Bdbd")))
        m_carrierGroup->button(Baldwin)->setChecked(true);
    presetTraeger(current.zeichnung);
    presetSatin(current.rasse);
    presetGelbverstaerker(current.fcode);
}

QString ColorInput::term(const QString &german) const
{
    return ObjectDataStore::instance().getTranslationByGer(german);
}

void ColorInput::presetNacktCode(const QString &code) { m_hairlessCode->QLineEdit::setText(code); }

void ColorInput::updatePreview()
{
    m_previewNames->setText(m_breedName->text() + QStringLiteral(", ") + m_colourName->text() + QLatin1Char(' ')
                            + m_marks->text());
    m_previewCodes->setText(
        ObjectDataStore::getColorCodesText(m_breedCode->text(), m_colourCode->text(), m_hairlessCode->text()));
    m_previewReduced->setText(
        ObjectDataStore::getColorCodesTextAlt(m_breedCode->text(), m_colourCode->text(), m_hairlessCode->text()));
}

QString ColorInput::hint()
{
    return tr("\n\nBitte korrigieren Sie jeden fehlerhaften Locus per Hand\noder durch Doppelklicken mit der Maus "
              "auf den Locus.");
}

bool ColorInput::colourCodeValid()
{
    return passes(this, FarbGenCheck(m_colourCode->text()), tr("Farbgene..."), hint());
}

bool ColorInput::breedCodeValid()
{
    return passes(this, RasseGenCheck(m_breedCode->text()), tr("Rassegene..."), hint());
}

void ColorInput::ok_pressed()
{
    if (colourCodeValid() && breedCodeValid())
        accept();
}

COLOR_ ColorInput::colorResult() const
{
    COLOR_ result;
    result.farbe = m_colourName->text();
    result.rasse = m_breedName->text();
    result.zeichnung = m_marks->text();
    result.fcode = m_colourCode->text();
    result.rcode = m_breedCode->text();
    result.skin = m_hairlessCode->text();
    result.namesText = ObjectDataStore::getColorNamesText(result.rasse, result.farbe, result.zeichnung);
    result.codesText = ObjectDataStore::getColorCodesText(result.rcode, result.fcode, result.skin);
    return result;
}

void ColorInput::setFarbeFavorite()
{
    if (!colourCodeValid())
        return;
    COLOR_ favourite;
    favourite.farbe = m_colourName->text();
    favourite.fcode = m_colourCode->text();
    favourite.namesText = ObjectDataStore::getColorNamesText(favourite.rasse, favourite.farbe, favourite.zeichnung);
    favourite.codesText = ObjectDataStore::getColorCodesText(favourite.rcode, favourite.fcode, favourite.zcode);
    ObjectDataStore &store = ObjectDataStore::instance();
    if (store.hasFavorit(favourite.farbe, false)) {
        MessageBoxes::information(this, tr("Doppelt..."),
                                  tr("Eine Farbe mit dieser Bezeichnung existiert bereits in der Favoritenliste!\n"
                                     "Bitte vergeben Sie einen anderen Farbnamen."));
        return;
    }
    store.addFavorit(favourite);
    MessageBoxes::information(this, tr("Favoriten..."), tr("Farbe erfolgreich in die Liste der Favoriten übertragen!"));
    m_favourites->addFarbeItem(favourite.farbe);
}

void ColorInput::setRasseFavorite()
{
    if (!breedCodeValid())
        return;
    COLOR_ favourite;
    favourite.rasse = m_breedName->text();
    favourite.zeichnung = m_marks->text();
    favourite.rcode = m_breedCode->text();
    favourite.zcode = m_hairlessCode->text();
    favourite.namesText = ObjectDataStore::getColorNamesText(favourite.rasse, favourite.farbe, favourite.zeichnung);
    favourite.codesText = ObjectDataStore::getColorCodesText(favourite.rcode, favourite.fcode, favourite.zcode);
    ObjectDataStore &store = ObjectDataStore::instance();
    if (store.hasFavorit(favourite.rasse, true)) {
        MessageBoxes::information(this, tr("Doppelt..."),
                                  tr("Eine Rasse mit dieser Bezeichnung existiert bereits in der Favoritenliste!\n"
                                     "Bitte vergeben Sie einen anderen Rassenamen."));
        return;
    }
    store.addFavorit(favourite);
    MessageBoxes::information(this, tr("Favoriten..."), tr("Rasse erfolgreich in die Liste der Favoriten übertragen!"));
    m_favourites->addRasseItem(favourite.rasse);
}

void ColorInput::setSumByFavorites(COLOR_ favourite)
{
    if (!favourite.rasse.isEmpty()) {
        m_breedName->setText(favourite.rasse);
        m_marks->setText(favourite.zeichnung);
        m_breedCode->setText(favourite.rcode);
        m_hairlessCode->QLineEdit::setText(favourite.skin);
    }
    if (!favourite.farbe.isEmpty()) {
        m_colourName->setText(favourite.farbe);
        m_colourCode->setText(favourite.fcode);
    }
    updatePreview();
}
