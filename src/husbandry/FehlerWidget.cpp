/*
 * Shows and saves an animal's body data. The defect remark is shown read-only and edited through
 * FehlerInputDlg; the body size and litter strength are saved through BodySizeSave. loadBodyData
 * and clearBodyData fill the fields under m_loading, so only the user's own edits enable Save. For
 * an animal whose current stock record has a young-animal key, the strength is its own litter's,
 * read-only and never saved. Otherwise the strength comes from the info table and is saved only
 * once typed or already stored.
 */
#include "FehlerWidget.h"

#include "AnimalKey.h"
#include "BodyData.h"
#include "BodySizeSave.h"
#include "ColumnLimit.h"
#include "FehlerInputDlg.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StammField.h"
#include "StorableText.h"
#include "StoreColumns.h"
#include "StoreHusbandry.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "ThemeIcon.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <algorithm>

namespace {
// Added to the measured text width when sizing the strength field.
constexpr int FieldFrame = 16; // a line edit's frame and text margins
} // namespace

FehlerWidget::FehlerWidget(QWidget *parent) : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(5, 1, 5, 1);
    grid->addWidget(new QLabel(tr("Fehler (Fell/Körperbau):"), this), 0, 0);
    m_edit = new QPushButton(tr("&Bearbeiten"), this);
    connect(m_edit, &QPushButton::clicked, this, &FehlerWidget::modEntry);
    grid->addWidget(m_edit, 0, 1, Qt::AlignRight);
    m_defects = new QTextEdit(this);
    m_defects->setReadOnly(true);
    m_defects->setMaximumHeight(60);
    grid->addWidget(m_defects, 1, 0, 2, 2);

    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Box | QFrame::Raised);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Window).lighter(105));
    panel->setPalette(palette);
    auto *sizes = new QGridLayout(panel);
    sizes->addWidget(new QLabel(tr("Größe:"), panel), 0, 0);
    m_size = new QLineEdit(panel);
    m_size->setObjectName(QStringLiteral("size"));
    // The body size is kept in the stock table's eye-colour column.
    ColumnLimit::wholeNumber(m_size, store::TableId::Basis, col::EYES, BodyData::MaxSizeMm);
    m_size->setFixedWidth(100);
    sizes->addWidget(m_size, 0, 1);
    sizes->addWidget(new QLabel(tr("mm"), panel), 0, 2);
    sizes->addWidget(new QLabel(tr("aus Wurf der Stärke:"), panel), 1, 0, 1, 2);
    // The field starts with the placeholder, which is not a strength of the animal's own.
    m_strength = new QLineEdit(NoStrength, panel);
    m_strength->setObjectName(QStringLiteral("strength"));
    ColumnLimit::text(m_strength, store::TableId::Props, col::PROP);
    // The starting limit. showStrength raises it for each longer text it shows.
    ColumnLimit::within(m_strength, BodyData::StrengthLength);
    // Wide enough to show every character the field takes.
    const int digits = m_strength->fontMetrics().horizontalAdvance(QString(BodyData::StrengthLength, QLatin1Char('0')));
    // If StrengthLength zeros measure 50 pixels, the field gets 66 pixels. With small fonts, 60
    // pixels is the floor.
    m_strength->setFixedWidth(std::max(60, digits + FieldFrame));
    sizes->addWidget(m_strength, 1, 2);
    m_save = new QPushButton(themeIcon("document-save", QStyle::SP_DialogSaveButton), tr("Speichern"), panel);
    m_save->setToolTip(tr("Speichert Ihre Eingaben für Größe und Wurfstärke.\nDie Wurfstärke ist nicht änderbar für "
                          "Tiere,\ndie aus eigener Zucht übernommen wurden!"));
    // Save stays disabled until the user edits the size or the strength after a load.
    m_save->setEnabled(false);
    connect(m_save, &QPushButton::clicked, this, &FehlerWidget::saveSize);
    sizes->addWidget(m_save, 2, 0, 1, 3, Qt::AlignCenter);
    grid->addWidget(panel, 0, 3, 3, 3);
    grid->setColumnStretch(1, 10);
    grid->setColumnMinimumWidth(2, 20);

    // Connected only after the fields have their initial text, so the placeholder set above does
    // not reach these slots.
    connect(m_size, &QLineEdit::textChanged, this, &FehlerWidget::sizeChanged);
    connect(m_strength, &QLineEdit::textChanged, this, &FehlerWidget::staerkeChanged);
}

void FehlerWidget::loadBodyData(const QString &animal)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The setText calls below emit textChanged. With m_loading set, the slots ignore them and Save
    // stays disabled.
    m_loading = true;
    m_animal = animal;
    // The view shows the defects as one running text; the editor keeps their lines.
    m_defects->setPlainText(store.husbandry().getBemerkung2(animal.trimmed() + QLatin1Char('E')));
    m_size->setText(store.stock().getStammField(animal, StammField::BodySize));
    // The current stock record's young-animal key decides where the strength comes from, and which
    // litter it is.
    const QString young = store.stock().getCurrentStammtier().wid;
    m_strengthEdited = false;
    if (!young.isEmpty() && AnimalKey::isYoung(young)) {
        m_ownLitter = AnimalKey::litterOf(young);
        showStrength(store.litters().getWurfStaerkeText(m_ownLitter));
        // The litter's strength is shown read-only. The non-empty m_ownLitter keeps it out of
        // every save.
        m_strength->setReadOnly(true);
        m_strengthStored = false;
    } else {
        m_ownLitter.clear();
        const QString stored = store.info().getProp(animal);
        // An empty stored property means the animal has no strength yet, so the placeholder is
        // shown instead.
        m_strengthStored = !stored.isEmpty();
        showStrength(m_strengthStored ? stored : NoStrength);
        m_strength->setReadOnly(false);
    }
    m_save->setEnabled(false);
    m_loading = false;
}

// A longer strength, stored before the field had its limit or composed for an
// own litter, is shown and kept whole, never cut to the field.
void FehlerWidget::showStrength(const QString &text)
{
    // If the limit were 8 and the text had 11 characters, the field would take 11. The next
    // shorter text brings the limit back to StrengthLength.
    ColumnLimit::within(m_strength, std::max<int>(BodyData::StrengthLength, text.size()));
    m_strength->setText(text);
}

void FehlerWidget::clearBodyData()
{
    m_loading = true;
    m_defects->clear();
    m_size->clear();
    // Also resets the strength field's length limit to StrengthLength.
    showStrength(NoStrength);
    m_save->setEnabled(false);
    m_strengthEdited = false;
    m_loading = false;
}

void FehlerWidget::sizeChanged(const QString &)
{
    if (!m_loading)
        m_save->setEnabled(true);
}

void FehlerWidget::staerkeChanged(const QString &)
{
    // Changes to an own-litter strength never count as edits, since that strength is not saved.
    if (m_loading || !m_ownLitter.isEmpty())
        return;
    m_strengthEdited = true;
    m_save->setEnabled(true);
}

void FehlerWidget::saveSize()
{
    // The placeholder is no strength: it is stored only when the user typed
    // one or the animal already has one.
    const bool withStrength = m_ownLitter.isEmpty() && (m_strengthEdited || m_strengthStored);
    // When the check refuses, nothing is written and Save stays enabled.
    if (!StorableText::check(this))
        return;
    // A write that failed has been told by the store: the values stay unsaved.
    if (!BodySizeSave(ObjectDataStore::instance())
             .save(m_animal, m_size->text(), withStrength ? std::optional(m_strength->text()) : std::nullopt))
        return;
    // Once written, the strength counts as stored, so later saves write it again even when it is
    // untouched.
    if (withStrength)
        m_strengthStored = true;
    m_strengthEdited = false;
    m_save->setEnabled(false);
}

void FehlerWidget::modEntry()
{
    if (m_animal.isEmpty())
        return;
    auto *dialog = new FehlerInputDlg(this, m_animal);
    // After an accepted edit the whole panel is reloaded from the store. This shows the new remark
    // but also replaces unsaved size and strength input.
    if (dialog->exec() == QDialog::Accepted)
        loadBodyData(m_animal);
    delete dialog;
}

#include "moc_FehlerWidget.cpp"
