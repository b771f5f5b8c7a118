/*
 * Keeps the page's chart widget in a horizontal layout, together with the source last passed to
 * remember. reapply hands that source back to the subclass's load. pixmap and print act only while
 * a chart is held.
 */
#include "ChartPage.h"

#include "ChartWidget.h"

#include <QHBoxLayout>

ChartPage::ChartPage(QWidget *parent)
    : QWidget(parent), m_layout(new QHBoxLayout(this))
{
}

void ChartPage::reapply()
{
    if (holdsChart())
        load(m_source, m_sourceIsFile);
}

QPixmap ChartPage::pixmap()
{
    return holdsChart() ? chartWidget()->pixmap() : QPixmap();
}

void ChartPage::print()
{
    if (holdsChart())
        chartWidget()->print();
}

void ChartPage::remember(const QString &source, bool isFile)
{
    m_source = source;
    m_sourceIsFile = isFile;
}

void ChartPage::place(ChartWidget *chart)
{
    m_chart = chart;
    m_layout->addWidget(chart);
    chart->show();
}

void ChartPage::dropChart()
{
    // Deleting a null pointer does nothing, and the reset makes holdsChart report false
    // afterwards.
    delete m_chart;
    m_chart = nullptr;
}

#include "moc_ChartPage.cpp"
