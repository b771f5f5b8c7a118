/*
 * Offers the pedigree box widths as fixed drop-down lists and writes the chosen texts back into
 * BaumDesign. The constructor selects each stored width in its list. ok_pressed writes the three
 * choices under four keys, the ancestors' choice twice, and then syncs the store.
 */
#include "BaumSizeDialog.h"

#include "BaumDesign.h"
#include "DialogButtons.h"
#include "SunkenLine.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// BaumWidget::reloadDesign reads keys 49, 51 and 52 directly as its base, ancestor and unknown
// widths, so these values must stay in step with it.
constexpr int BaumSizeBaseKey = 49;
constexpr int BaumSizeCopyKey = 50;
constexpr int BaumSizeAncestorKey = 51;
constexpr int BaumSizeUnknownKey = 52;

// Base and ancestor boxes offer only these four widths, the ones BaumWidget::sizeOffset gives a
// shift of their own. Unknown boxes use the narrow list.
const QStringList baumSizeWide = {"200", "225", "250", "275"};
const QStringList baumSizeNarrow = {"50", "75", "100", "125", "150", "175", "200"};

// A width that is not offered shows as the list's first entry.
QComboBox *baumSizeCombo(QWidget *parent, const QStringList &widths, int stored)
{
    auto *combo = new QComboBox(parent);
    combo->setEditable(false);
    combo->addItems(widths);
    // indexOf gives -1 for a width that is not offered, and std::max turns that into 0. For
    // example, a stored 210 shows as "200", and pressing OK then stores 200.
    combo->setCurrentIndex(std::max(0, int(widths.indexOf(QString::number(stored)))));
    return combo;
}
} // namespace

BaumSizeDialog::BaumSizeDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Ahnenfelder-Breite..."));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    auto *frame = new QFrame(this);
    auto *grid = new QGridLayout(frame);
    auto *intro = new QLabel(tr("Passen Sie hier die Ahnenfelder in der Breite an:"), frame);
    intro->setWordWrap(true);
    grid->addWidget(intro, 0, 0, 1, 2);
    grid->setRowMinimumHeight(1, 10);
    const BaumDesign &design = BaumDesign::instance();
    m_base = baumSizeCombo(frame, baumSizeWide, design.intValue(BaumSizeBaseKey));
    m_ancestors = baumSizeCombo(frame, baumSizeWide, design.intValue(BaumSizeAncestorKey));
    m_unknown = baumSizeCombo(frame, baumSizeNarrow, design.intValue(BaumSizeUnknownKey));
    const std::pair<const char *, QComboBox *> rows[] = {
        {QT_TR_NOOP("Basis:"), m_base}, {QT_TR_NOOP("Ahnen:"), m_ancestors}, {QT_TR_NOOP("Unbekannt:"), m_unknown}};
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(new QLabel(tr(rows[row].first), frame), row + 2, 0);
        grid->addWidget(rows[row].second, row + 2, 1);
    }
    layout->addWidget(frame);
    layout->addWidget(SunkenLine::create(this));
    DialogButtons *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &BaumSizeDialog::ok_pressed);
    layout->addWidget(buttons);
}

void BaumSizeDialog::ok_pressed()
{
    BaumDesign &design = BaumDesign::instance();
    design.setString(BaumSizeBaseKey, m_base->currentText());
    design.setString(BaumSizeAncestorKey, m_ancestors->currentText());
    // The copy key has no combo of its own and always receives the ancestors' width.
    design.setString(BaumSizeCopyKey, m_ancestors->currentText());
    design.setString(BaumSizeUnknownKey, m_unknown->currentText());
    design.sync();
    accept();
}

#include "moc_BaumSizeDialog.cpp"
