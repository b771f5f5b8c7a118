/*
 * Edits one of two text blocks of the contract, each held in four consecutive design keys: the
 * omit flag, the text, the font and the size. The constructor fills the fields from VertragDesign
 * and remembers what they show. saveOk writes back only the changed keys before accepting.
 */
#include "VTextDlg.h"

#include "DialogButtons.h"
#include "SunkenLine.h"
#include "VLayoutControls.h"
#include "VertragDesign.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

// The upper line uses keys 7 to 10, the general text keys 11 to 14.
VTextDlg::VTextDlg(QWidget *parent, bool upper) : QDialog(parent), m_firstKey(upper ? 7 : 11)
{
    VertragDesign &design = VertragDesign::instance();
    setWindowTitle(upper ? tr("Obere Textzeile f. Vertragserstellung...") : tr("Allgemeiner Vertragstext..."));
    if (upper)
        setMinimumWidth(600);
    else
        setMinimumSize(600, 600);
    m_omit = new QCheckBox(upper ? tr("Obere Textzeile weglassen     ") : tr("Allgemeinen Vetragstext weglassen     "),
                           this);
    m_font = VLayoutControls::fontBox(this, design.stringValue(m_firstKey + 2));
    m_size = VLayoutControls::sizeBox(this, design.intValue(m_firstKey + 3));
    m_frame = new QFrame(this);
    m_frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_text = new QTextEdit(m_frame);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setAcceptRichText(false);
    m_text->setPlainText(design.textLines(m_firstKey + 1));
    auto *grid = new QGridLayout(m_frame);
    grid->addWidget(new QLabel(tr("Text:"), m_frame), 0, 0, Qt::AlignTop);
    grid->addWidget(m_text, 0, 1, 2, 5);
    grid->setColumnStretch(5, 10);
    grid->setRowStretch(2, 10);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_omit);
    layout->addWidget(SunkenLine::create(this));
    VLayoutControls::addFontRows(layout, this, m_font, m_size);
    layout->addWidget(m_frame, 10);
    layout->addWidget(SunkenLine::create(this));
    auto *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &VTextDlg::saveOk);
    layout->addWidget(buttons);

    connect(m_omit, &QCheckBox::toggled, this, &VTextDlg::removeClicked);
    // toggled fires only on a change, so when the stored flag leaves the box unticked no signal
    // comes; the direct removeClicked call sets the enabled state in both cases.
    m_omit->setChecked(design.intValue(m_firstKey) != 0);
    removeClicked();
    buttons->ok()->setFocus();
    // Remembered after the fields are set, so the shown values already include clamping and font
    // insertion.
    m_shown.remember(m_firstKey, VLayoutControls::flag(m_omit->isChecked()));
    m_shown.remember(m_firstKey + 1, m_text->toPlainText());
    m_shown.remember(m_firstKey + 2, VLayoutControls::storedFont(m_font));
    m_shown.remember(m_firstKey + 3, QString::number(m_size->value()));
}

void VTextDlg::saveOk()
{
    m_shown.write(m_firstKey + 2, VLayoutControls::storedFont(m_font));
    m_shown.write(m_firstKey + 3, QString::number(m_size->value()));
    // Compared as plain text but written with its lines joined by "#%#".
    m_shown.write(m_firstKey + 1, m_text->toPlainText(), VLayoutControls::storedLines(m_text));
    m_shown.write(m_firstKey, VLayoutControls::flag(m_omit->isChecked()));
    accept();
}

void VTextDlg::removeClicked()
{
    // Ticking omit greys out the text, font and size, but their values are still written on OK.
    const bool on = !m_omit->isChecked();
    m_frame->setEnabled(on);
    m_font->setEnabled(on);
    m_size->setEnabled(on);
}

#include "moc_VTextDlg.cpp"
