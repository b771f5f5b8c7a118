/*
 * Keeps one search window alive for the program's run, created on first use without a parent, and
 * runs the lookup dialog. An accepted lookup's jump target is routed back into the main window's
 * litter or customer pages.
 */
#include "SearchCommands.h"

#include "ContactDialog.h"
#include "HerkunftsDlg.h"
#include "MausMain.h"
#include "OldieInDlg.h"
#include "PreBaumWidget.h"
#include "SearchWidget.h"

#include <QGuiApplication>
#include <QScreen>

SearchCommands::SearchCommands(MausMain &window) : m_main(window)
{
}

SearchCommands::~SearchCommands() = default;

void SearchCommands::search()
{
    // Creation, connection and placement happen once; later calls only show the existing window or
    // raise it.
    if (!m_window) {
        m_window = std::make_unique<SearchWidget>(nullptr, false);
        QObject::connect(m_window.get(), qOverload<const QString &>(&SearchWidget::openLink), &m_main,
                         &MausMain::openMausFromDialog);
        // With several screens the window sits 20 pixels right and down of the main window. On one
        // screen it is centred for an 849x599 window, e.g. 1920x1080 gives (535, 260).
        if (QGuiApplication::screens().size() > 1) {
            m_window->move(m_main.pos() + QPoint(20, 20));
        } else if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect desktop = screen->geometry();
            m_window->move((desktop.width() - 849) / 2, (desktop.height() - 599) / 2 + 20);
        }
    }
    if (m_window->isVisible())
        m_window->raise();
    else
        m_window->show();
}

void SearchCommands::extendedSearchFromMLW(const QString &text, int restriction, int criterion, int target)
{
    search();
    // search() runs first, so the window exists and is shown before the extended search reaches
    // it.
    m_window->searchExtended(text, restriction, criterion, target);
}

void SearchCommands::allLinksFor()
{
    ContactDialog lookup(&m_main);
    // A foreign-bred descendant opens in its entry dialog over the lookup, which stays open.
    // Its other windows run over it as well.
    QObject::connect(&lookup, &ContactDialog::foreignAnimalRequested, &lookup,
                     [&lookup](const QString &key, int) { OldieInDlg::editAnimal(&lookup, key); });
    // The handlers capture the lookup by reference and use it as connection context, so the
    // connections end with the lookup.
    QObject::connect(&lookup, &ContactDialog::pedigreeRequested, &lookup, [&lookup](const QString &key) {
        PreBaumWidget preview(&lookup, key);
        preview.exec();
    });
    QObject::connect(&lookup, &ContactDialog::originRequested, &lookup, [&lookup](const QString &designation) {
        HerkunftsDlg directory(&lookup, designation, QString());
        directory.exec();
    });
    if (lookup.exec() != QDialog::Accepted)
        return;
    followLookupTarget(lookup.jumpTarget(), lookup.animalKey());
}

void SearchCommands::followLookupTarget(const QString &target, const QString &animal)
{
    if (target.isEmpty())
        return;
    // The first character selects the page and the rest is passed on, e.g. w12 gives 12; any other
    // non-empty target goes whole to openKunden.
    if (target.startsWith(QLatin1Char('w')) || target.startsWith(QLatin1Char('v'))) {
        // The litter page of the chosen animal; the rows are selected once the litter tree is built.
        m_main.openExLoverAndWurf(animal, target.mid(1));
        return;
    }
    m_main.openKunden(target);
}
