/*
 * Works on the single window from MainWindow::instance(); an empty text only brings that window
 * forward with the chart it already shows.
 */
#include "ShowChart.h"

#include "MainWindow.h"

void showChart(const QString &text)
{
    MainWindow &window = MainWindow::instance();
    if (!text.isEmpty())
        window.recreateDiaTxt(text, true);
    if (window.isVisible())
        window.raise();
    else
        window.show();
}
