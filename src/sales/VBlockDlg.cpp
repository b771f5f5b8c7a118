/*
 * Builds the shared parts of a contract block's layout dialog and writes them back. A subclass
 * constructor calls addStyleRows, addRowChoice, bindChecks and addButtonRow in that order.
 * bindChecks pairs keys with the boxes addRowChoice created, by position, and storeStyle reads the
 * boxes addStyleRows made. Each field's shown value is remembered in m_shown once it is built. The
 * subclass's saveOk then calls storeChecks and storeStyle, so only changed fields reach
 * VertragDesign.
 */
#include "VBlockDlg.h"

#include "DialogButtons.h"
#include "SunkenLine.h"
#include "ThemeIcon.h"
#include "VLayoutControls.h"
#include "VertragDesign.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Only the palette's Window role is set; the label shows it because addStyleRows turns on its
// auto-filled background.
void vBlockPaint(QLabel *sample, const QColor &colour)
{
    QPalette palette = sample->palette();
    palette.setColor(QPalette::All, QPalette::Window, colour);
    sample->setPalette(palette);
}
} // namespace

VBlockDlg::VBlockDlg(QWidget *parent, int fontKey, int sizeKey, int colorKey)
    : QDialog(parent), m_fontKey(fontKey), m_sizeKey(sizeKey), m_colorKey(colorKey)
{
    // Read here rather than in addStyleRows, so chosenColor and changesColor start from the stored
    // colour even before the rows exist.
    m_color = VertragDesign::instance().color(colorKey);
}

void VBlockDlg::addStyleRows(QBoxLayout *layout)
{
    VertragDesign &design = VertragDesign::instance();
    m_font = VLayoutControls::fontBox(this, design.stringValue(m_fontKey));
    m_size = VLayoutControls::sizeBox(this, design.intValue(m_sizeKey));
    auto *button = new QPushButton(themeIcon("color-management", QStyle::SP_DialogResetButton), QString(), this);
    button->setObjectName(QStringLiteral("colorButton"));
    button->setFixedSize(20, 20);
    connect(button, &QPushButton::clicked, this, &VBlockDlg::changesColor);
    m_sample = new QLabel(this);
    m_sample->setObjectName(QStringLiteral("colorSample"));
    m_sample->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_sample->setMinimumWidth(40);
    m_sample->setAutoFillBackground(true);
    vBlockPaint(m_sample, m_color);
    auto *colourRow = new QHBoxLayout;
    colourRow->addWidget(new QLabel(tr("Hintergrund:"), this));
    colourRow->addWidget(button);
    colourRow->addWidget(m_sample);
    colourRow->addStretch();
    VLayoutControls::addFontRows(layout, this, m_font, m_size);
    layout->addLayout(colourRow);
    // Remembered from the boxes, not from the stored strings, so a size the spin box clamped or a
    // family fontBox inserted counts as unchanged on OK.
    m_shown.remember(m_fontKey, VLayoutControls::storedFont(m_font));
    m_shown.remember(m_sizeKey, QString::number(m_size->value()));
    m_shown.remember(m_colorKey, m_color.name());
}

QGridLayout *VBlockDlg::addRowChoice(QBoxLayout *layout, const QStringList &left, const QStringList &right)
{
    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(tr("Anzuzeigende Daten:"), frame), 0, 0);
    // Boxes are appended column by column, left top to bottom and then right, which is the order
    // bindChecks and storeChecks index by; row 0 holds the caption, so the boxes start in row 1.
    for (int column = 0; column < 2; ++column) {
        const QStringList &labels = column == 0 ? left : right;
        for (int row = 0; row < labels.size(); ++row) {
            auto *box = new QCheckBox(labels.at(row), frame);
            grid->addWidget(box, row + 1, column);
            m_checks.append(box);
        }
    }
    grid->setColumnStretch(0, 10);
    layout->addWidget(frame, 10);
    return grid;
}

void VBlockDlg::bindChecks(const QList<int> &keys)
{
    m_checkKeys = keys;
    // Only as many keys and boxes as the shorter list has are paired. Any nonzero stored value
    // ticks the box and is remembered as "1", so an unchanged accept leaves a stored 2 alone.
    for (qsizetype i = 0; i < keys.size() && i < m_checks.size(); ++i) {
        m_checks.at(i)->setChecked(VertragDesign::instance().intValue(keys.at(i)) != 0);
        m_shown.remember(keys.at(i), VLayoutControls::flag(m_checks.at(i)->isChecked()));
    }
}

void VBlockDlg::addButtonRow(QBoxLayout *layout)
{
    layout->addWidget(SunkenLine::create(this));
    auto *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &VBlockDlg::saveOk);
    buttons->ok()->setFocus();
    layout->addWidget(buttons);
}

void VBlockDlg::changesColor()
{
    // A cancelled colour dialog returns an invalid colour, and the old one is kept.
    const QColor chosen = QColorDialog::getColor(m_color, this);
    if (!chosen.isValid())
        return;
    m_color = chosen;
    vBlockPaint(m_sample, chosen);
}

void VBlockDlg::storeStyle()
{
    m_shown.write(m_sizeKey, QString::number(m_size->value()));
    m_shown.write(m_fontKey, VLayoutControls::storedFont(m_font));
    m_shown.write(m_colorKey, m_color.name());
}

void VBlockDlg::storeChecks()
{
    for (qsizetype i = 0; i < m_checkKeys.size() && i < m_checks.size(); ++i) {
        // Hidden boxes are skipped, so their keys keep their stored value.
        if (!m_checks.at(i)->isHidden())
            m_shown.write(m_checkKeys.at(i), VLayoutControls::flag(m_checks.at(i)->isChecked()));
    }
}

#include "moc_VBlockDlg.cpp"
