#include "WurfTheorie.h"

#include "IconButton.h"
#include "SpecialClickTreeView.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// The small two-colour picture of the overview toggles.
QIcon overviewIcon()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.fillRect(QRect(1, 1, 7, 14), QColor(223, 239, 255));
    painter.fillRect(QRect(8, 1, 7, 14), QColor(40, 70, 160));
    return QIcon(picture);
}

} // namespace

WurfTheorie::WurfTheorie(int, QWidget *parent)
    : QWidget(parent), m_breedPanel(new QWidget), m_colourPanel(new QWidget),
      m_breed(PredictionTree::Breed, 250, new QWidget(m_breedPanel), this),
      m_colour(PredictionTree::Colour, 250, new QWidget(m_colourPanel), this)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *splitter = new QSplitter(Qt::Vertical, this);
    layout->addWidget(splitter);
    splitter->addWidget(panel(true));
    splitter->addWidget(panel(false));
    connect(m_breed.view(), &QTreeView::clicked, this, &WurfTheorie::openResultTypTree);
    connect(m_colour.view(), &QTreeView::clicked, this, &WurfTheorie::openResultColorTree);
}

QWidget *WurfTheorie::panel(bool breed)
{
    QWidget *panel = breed ? m_breedPanel : m_colourPanel;
    auto *column = new QVBoxLayout(panel);
    auto *heading = new QHBoxLayout;
    auto *title = new QLabel(breed ? tr("<h3>... <b>Rassen</b> möglicher Nachkommen: </h3>")
                                   : tr("<h3>... <b>Farbschläge</b> möglicher Nachkommen: </h3>"),
                             panel);
    title->setAlignment(Qt::AlignCenter);
    title->setMaximumHeight(20);
    title->setAutoFillBackground(true);
    QPalette palette = title->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Window).lighter(110));
    title->setPalette(palette);
    auto *toggle = IconButton::push(panel, overviewIcon(), 0);
    toggle->setCheckable(true);
    toggle->setToolTip(breed ? tr("<qt><b>Unkorrekt, aber übersichtlicher</b><p>Entfernt die undefinierten Rassen "
                                  "und\nsetzt die Errechneten in der Summe auf 100%!</qt>")
                             : tr("<qt><b>Unkorrekt, aber übersichtlicher</b><p>Entfernt die undefinierten "
                                  "Farbschläge und\nsetzt die Errechneten in der Summe auf 100%!</qt>"));
    (breed ? m_breedOverview : m_colourOverview) = toggle;
    heading->addWidget(title, 10);
    heading->addWidget(toggle, 0);
    heading->addStretch(20);
    heading->addWidget(new QLabel(tr("<qt><ul><li>Für Erbformeln...Listenpunkte anklicken</li></ul></qt>"), panel));
    column->addLayout(heading);
    // The tree lays itself out in a holder of its own below the heading row.
    column->addWidget((breed ? m_breed.view() : m_colour.view())->parentWidget(), 1);
    return panel;
}

void WurfTheorie::setParents(const QString &colourFirst, const QString &colourSecond, const QString &breedFirst,
                             const QString &breedSecond, const QString &breedTexts, const QString &colourTexts, int)
{
    m_texts = {colourFirst, colourSecond, breedFirst, breedSecond, breedTexts, colourTexts};
    m_breed.clear();
    m_colour.clear();
    if (colourFirst.isEmpty() || colourSecond.isEmpty())
        return;
    m_colour.fill(colourFirst, colourSecond, colourTexts);
    if (breedFirst.isEmpty() || breedSecond.isEmpty())
        return;
    m_breed.fill(breedFirst, breedSecond, breedTexts);
    m_colour.view()->sortByColumn(PredictionTree::Percent, m_colour.view()->header()->sortIndicatorOrder());
}

void WurfTheorie::openResultTypTree(const QModelIndex &index) { m_breed.open(index); }

void WurfTheorie::goOnOpenSimpleTypTree(const QList<uint> &classes, QStandardItem *item, double percent, bool)
{
    m_breed.addGenotypeRows(classes, item, percent);
}

void WurfTheorie::openResultColorTree(const QModelIndex &index) { m_colour.open(index); }

void WurfTheorie::goOnOpenSimpleColorTree(const QList<uint> &classes, QStandardItem *item, double percent, bool)
{
    m_colour.addGenotypeRows(classes, item, percent);
}

#include "moc_WurfTheorie.cpp"
