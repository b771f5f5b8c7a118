#include "MausMain.h"

#include "ObjectDataStore.h"
#include "MessageBoxes.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

MausMain::MausMain(int desktopWidth, int desktopHeight, QWidget *parent)
    : QMainWindow(parent), m_desktopWidth(desktopWidth), m_desktopHeight(desktopHeight)
{
    setWindowTitle(windowTitleFor(QString()));
}

QString MausMain::windowTitleFor(const QString &animalName)
{
    if (animalName.isEmpty())
        return ProductName;
    return ProductName + QStringLiteral(" **") + animalName + QStringLiteral("**");
}

void MausMain::placeOnScreen(const QSize &stored)
{
    const int w = stored.width();
    const int h = stored.height();
    if (m_desktopWidth - w > 50 && m_desktopHeight - h > 50) {
        // With several screens the first screen's size is used, its own offset not added.
        QSize area(m_desktopWidth, m_desktopHeight);
        const auto screens = QGuiApplication::screens();
        if (screens.size() > 1)
            area = screens.first()->geometry().size();
        setGeometry((area.width() - w) / 2, (area.height() - h) / 2 + 20, w, h);
        show();
    } else {
        showMaximized();
    }
}

bool MausMain::exitus()
{
    // Tables that could not be written back stay open, and so does the program.
    if (!ObjectDataStore::instance().closeDatabase()) {
        MessageBoxes::warning(this, QStringLiteral("ACHTUNG"),
                              tr("Fehler beim Zurückschreiben der Datenbank!\nDatenbank wird nicht geschlossen, "
                                 "das Programm nicht beendet!"));
        return false;
    }
    return true;
}

void MausMain::closeEvent(QCloseEvent *event)
{
    if (exitus())
        event->accept();
    else
        event->ignore();
}
