/*
 * A wizard page where the breed and colour are picked through ColourChoice. The chosen COLOR_
 * record is kept in m_colour, its names and gene codes are shown read-only, and the text of the
 * eye box is written into its zcode. The names field is registered as a wizard field; the asterisk
 * in the default field name makes QWizard treat it as mandatory, so Next stays disabled until a
 * colour has been chosen. The page always continues to the status page.
 */
#include "ColorPage.h"

#include "BaseDataForm.h"
#include "ColourChoice.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "RWizard.h"
#include "ThemeIcon.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

// The trailing asterisk marks farb_code as a mandatory wizard field.
ColorPage::ColorPage(QWidget *parent) : ColorPage(parent, QStringLiteral("farb_code*"))
{
    setTitle(tr("Rasse/Farbe"));
}

ColorPage::ColorPage(QWidget *parent, const QString &fieldName) : QWizardPage(parent)
{
    setSubTitle(tr("<html>Wählen Sie <b>Rasse</b> und <b>Farbschlag</b> des Tiers.<html>"));
    m_names = new QLineEdit(this);
    m_names->setObjectName(QStringLiteral("colourNames"));
    m_names->setReadOnly(true);
    auto *choose = new QPushButton(this);
    choose->setObjectName(QStringLiteral("colourButton"));
    choose->setFixedSize(20, 20);
    choose->setIconSize(QSize(20, 20));
    choose->setIcon(themeIcon("color-management", QStyle::SP_DesktopIcon));
    m_codes = new QLineEdit(this);
    m_codes->setObjectName(QStringLiteral("geneCode"));
    m_codes->setReadOnly(true);
    m_eyes = BaseDataForm::eyesBox(this);

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("<html>Wahrscheinlich ist es erforderlich den <b>Gencode</b> anzupassen.</html>"),
                               this),
                    0, 0, 1, 4);
    grid->addWidget(new QLabel(tr("Rasse/Farbschlag:"), this), 1, 0);
    grid->addWidget(m_names, 1, 1, 1, 2);
    grid->addWidget(choose, 1, 3);
    grid->addWidget(new QLabel(tr("Gencode:"), this), 2, 0);
    grid->addWidget(m_codes, 2, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Augenfarbe:"), this), 3, 0);
    grid->addWidget(m_eyes, 3, 1);
    grid->setColumnStretch(2, 10);
    grid->setRowStretch(4, 10);

    registerField(fieldName, m_names);
    connect(choose, &QPushButton::clicked, this, &ColorPage::showColorSelector);
    connect(m_eyes, &QComboBox::activated, this, &ColorPage::eyes);
}

int ColorPage::nextId() const { return RWizard::Status; }

QString ColorPage::geneCodeText(const COLOR_ &colour)
{
    // The Genreducer setting picks between the two code texts, and either one is then passed
    // through the notation conversion.
    const bool reduced = ProgramSettings::instance().readInt(SettingId::Genreducer) != 0;
    const QString codes = reduced ? ObjectDataStore::getColorCodesTextAlt(colour.rcode, colour.fcode, colour.skin)
                                  : ObjectDataStore::getColorCodesText(colour.rcode, colour.fcode, colour.skin);
    return ObjectDataStore::convertGenCodeNotation(codes);
}

void ColorPage::showColorSelector()
{
    // Cancelling, or having no chooser installed, gives nullopt and leaves the earlier choice and
    // its shown text in place.
    const std::optional<COLOR_> chosen = ColourChoice::choose(this, m_colour, m_colour.skin);
    if (!chosen)
        return;
    m_colour = *chosen;
    // Whatever zcode the chooser returned is replaced with the eye box's current text.
    m_colour.zcode = m_eyes->currentText();
    m_codes->setText(geneCodeText(m_colour));
    m_names->setText(m_colour.namesText);
}

void ColorPage::eyes(int)
{
    // This runs only on activation; text edited without activating reaches zcode only when
    // showColorSelector copies it again.
    m_colour.zcode = m_eyes->currentText();
}

#include "moc_ColorPage.cpp"
