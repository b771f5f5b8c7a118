/*
 * A preview dialog around one EBaumWidget for a mother and father pair: a row of buttons above a
 * scroll area that holds the chart. Each button calls one chart setter, and the dialog keeps the
 * two inbreeding overlays mutually exclusive by switching one off when the other is turned on.
 */
#include "ExpBaumWidget.h"

#include "DialogButtons.h"
#include "EBaumWidget.h"
#include "ThemeIcon.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Toggle buttons; the slots read their checked state after each click.
QPushButton *checkable(const QString &text, const QIcon &icon, QWidget *parent)
{
    auto *button = new QPushButton(icon, text, parent);
    button->setCheckable(true);
    button->setIconSize(QSize(25, 25));
    return button;
}

} // namespace

ExpBaumWidget::ExpBaumWidget(QWidget *parent, const QString &motherId, const QString &fatherId)
    : QDialog(parent)
    , m_motherId(motherId)
    , m_fatherId(fatherId)
{
    setWindowTitle(tr("Druckvorschau Stammbaum"));
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    m_blood = checkable(tr("&Blutanteil"), themeIcon("office-chart-pie", QStyle::SP_FileDialogInfoView), this);
    m_graphic = checkable(tr("&grafische Inzuchtverknüpfung"), themeIcon("insert-link", QStyle::SP_FileDialogDetailedView), this);
    m_coloured = checkable(tr("&farbige Inzuchtverknüpfung"), themeIcon("color-fill", QStyle::SP_FileDialogListView), this);
    m_zoomIn = new QPushButton(tr("&Zoom In"), this);
    m_zoomOut = new QPushButton(tr("&Zoom Out"), this);
    m_print = new QPushButton(themeIcon("document-print", QStyle::SP_DialogSaveButton), tr("&Drucken"), this);
    auto *close = DialogButtons::closeOnly(this);
    m_close = close->cancel();
    row->addWidget(m_blood);
    row->addWidget(m_graphic);
    row->addWidget(m_coloured);
    row->addStretch(10);
    row->addWidget(m_zoomIn);
    row->addWidget(m_zoomOut);
    row->addWidget(m_print);
    row->addSpacing(20);
    row->addWidget(close);
    layout->addLayout(row);

    m_scroll = new QScrollArea(this);
    // Created without a parent; the scroll area takes ownership when the widget is set. The pair
    // is loaded before the chart is placed.
    m_chart = new EBaumWidget;
    m_chart->setPair(motherId, fatherId);
    m_scroll->setWidget(m_chart);
    layout->addWidget(m_scroll);

    connect(m_blood, &QPushButton::clicked, this, &ExpBaumWidget::setBlut);
    connect(m_graphic, &QPushButton::clicked, this, &ExpBaumWidget::setInz);
    connect(m_coloured, &QPushButton::clicked, this, &ExpBaumWidget::setPush);
    connect(m_zoomIn, &QPushButton::clicked, this, &ExpBaumWidget::zoomIn);
    connect(m_zoomOut, &QPushButton::clicked, this, &ExpBaumWidget::zoomOut);
    connect(m_print, &QPushButton::clicked, this, &ExpBaumWidget::print);
    // Initial keyboard focus rests on the close button.
    m_close->setFocus();
    resize(900, 700);
}

void ExpBaumWidget::setBlut() { m_chart->setBlutanteil(m_blood->isChecked()); }

// If both overlays end up checked, the coloured one is switched off on its button and on the chart
// first, then the graphic one follows its own button.
void ExpBaumWidget::setInz()
{
    if (m_graphic->isChecked() && m_coloured->isChecked()) {
        m_coloured->setChecked(false);
        m_chart->setFarbInzucht(false);
    }
    m_chart->setGrafikInzucht(m_graphic->isChecked());
}

// The mirror of setInz: here the graphic overlay gives way to the coloured one.
void ExpBaumWidget::setPush()
{
    if (m_graphic->isChecked() && m_coloured->isChecked()) {
        m_graphic->setChecked(false);
        m_chart->setGrafikInzucht(false);
    }
    m_chart->setFarbInzucht(m_coloured->isChecked());
}

// Each step scales the chart's shared zoom matrix, so the level also holds for later previews.
void ExpBaumWidget::zoomIn() { m_chart->zoom(1); }

void ExpBaumWidget::zoomOut() { m_chart->zoom(-1); }

// The result of printing is not used here.
void ExpBaumWidget::print() { m_chart->printChart(); }

#include "moc_ExpBaumWidget.cpp"
