#include "Derivation.h"

#include "AnimalInfoFrame.h"
#include "Genicus.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "ThemeIcon.h"

#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

Derivation::Derivation(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    m_strip = new AnimalInfoFrame(this);
    layout->addWidget(m_strip);
    auto *line = new QFrame(this);
    line->setFrameStyle(QFrame::HLine | QFrame::Raised);
    line->setLineWidth(1);
    layout->addWidget(line);
    m_tabs = new QTabWidget(this);
    layout->addWidget(m_tabs, 20);

    m_chartArea = new QScrollArea(m_tabs);
    m_chart = new Genicus(this);
    m_chart->setMinimumSize(710, 460);
    m_chartArea->setWidget(m_chart);
    m_chartArea->setWidgetResizable(true);
    connect(m_chart, &Genicus::popMe, this, &Derivation::popTheMenu);
    const auto button = [this](const QPoint &at, const char *icon, QStyle::StandardPixmap fallback,
                               const QString &tip) {
        auto *b = new QPushButton(m_chart);
        b->setFlat(true);
        b->setGeometry(QRect(at, QSize(38, 38)));
        b->setIconSize(QSize(32, 32));
        b->setIcon(themeIcon(icon, fallback));
        b->setToolTip(tip);
        return b;
    };
    m_designToggle = button({10, 10}, "preferences-desktop-theme", QStyle::SP_DesktopIcon,
                            tr("Schaltet um zwischen Standardgestaltung und Design"));
    m_designToggle->setCheckable(true);
    m_printButton = button({10, 54}, "document-print-preview", QStyle::SP_FileDialogContentsView,
                           tr("Druckt den Stammbaum (A4/Hochformat)"));
    m_printButton->setEnabled(false); // the pedigree sheet is not built yet

    auto *overview = new QWidget(m_tabs);
    m_tabs->addTab(m_chartArea, themeIcon("view-list-tree", QStyle::SP_FileDialogListView), tr("Standardansicht"));
    m_tabs->addTab(overview, themeIcon("view-list-details", QStyle::SP_FileDialogDetailedView),
                   tr("Übersicht/Erstellen"));
    m_tabs->setTabEnabled(1, false); // the overview tree is not built yet
    m_tabs->setCurrentIndex(0);

    const ProgramSettings &settings = ProgramSettings::instance();
    if (settings.readInt(SettingId::SpSimple) != 0) {
        setChartBackground(settings.readColor(SettingId::StBackground));
        m_designToggle->setChecked(true);
    } else {
        setChartBackground(palette().color(QPalette::Window));
    }
    connect(m_designToggle, &QPushButton::clicked, this, &Derivation::adaptStammView);
    connect(m_tabs, &QTabWidget::currentChanged, this, &Derivation::changeView);
}

void Derivation::setChartBackground(const QColor &colour)
{
    QPalette p = m_chart->palette();
    p.setBrush(QPalette::All, QPalette::Window, colour);
    m_chart->setPalette(p);
    m_chart->setAutoFillBackground(true);
}

void Derivation::loadAnimal(const QString &id)
{
    m_strip->refresh();
    m_chartLoaded = false;
    if (m_tabs->currentIndex() == 0) {
        m_chart->loadTier(id);
        m_chartLoaded = true;
    }
}

void Derivation::clearAnimal()
{
    m_strip->clear();
    m_chart->clearTier();
    m_chartLoaded = false;
}

void Derivation::refreshInfo(const QString &id)
{
    Q_UNUSED(id)
    m_strip->refresh();
}

void Derivation::showView(int index)
{
    changeView(index);
}

void Derivation::changeView(int index)
{
    if (!m_tabs->isTabEnabled(index))
        return;
    m_tabs->setCurrentIndex(index);
    if (index == 0 && !m_chartLoaded) {
        const QString id = ObjectDataStore::instance().getCurrentStammtier().id;
        if (!id.isEmpty()) {
            m_chart->loadTier(id);
            m_chartLoaded = true;
        }
    }
}

void Derivation::adaptStammView()
{
    ProgramSettings &settings = ProgramSettings::instance();
    if (m_designToggle->isChecked()) {
        settings.writeString(SettingId::SpSimple, QStringLiteral("1"));
        setChartBackground(settings.readColor(SettingId::StBackground));
    } else {
        settings.writeString(SettingId::SpSimple, QStringLiteral("0"));
        setChartBackground(palette().color(QPalette::Window));
    }
    m_chart->update();
}

void Derivation::popTheMenu(const QPoint &point, const QString &id)
{
    m_contextId = id;
    if (!m_chartMenu) {
        m_chartMenu = new QMenu(this);
        m_printAction = m_chartMenu->addAction(tr("Drucken...DIN A4"));
        m_printAction->setEnabled(false); // the pedigree sheet is not built yet
        m_chartMenu->addSeparator();
        m_openAnimal = m_chartMenu->addAction(tr("Zum Stammtier wechseln"), this, &Derivation::openStammTier);
    }
    m_openAnimal->setEnabled(!m_contextId.isEmpty());
    if (m_showMenu)
        m_showMenu(m_chartMenu, point);
    else
        m_chartMenu->popup(point);
}

void Derivation::openStammTier()
{
    emit openStamm(m_contextId);
}
