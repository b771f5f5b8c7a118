#include "StatusWidget.h"

#include "Breeding.h"
#include "ErhaltWidget.h"
#include "GoneWidget.h"
#include "ObjectDataStore.h"
#include "TGFrame.h"

#include <QGridLayout>

#include <utility>

namespace {
class QuietScope
{
public:
    explicit QuietScope(bool &flag) : m_flag(flag), m_was(std::exchange(flag, true)) {}
    ~QuietScope() { m_flag = m_was; }
    QuietScope(const QuietScope &) = delete;
    QuietScope &operator=(const QuietScope &) = delete;

private:
    bool &m_flag;
    bool m_was;
};
} // namespace

StatusWidget::StatusWidget(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    m_erhalt = new ErhaltWidget(this);
    m_cage = new Breeding(this, false);
    m_diary = new TGFrame(this);
    m_gone = new GoneWidget(this);
    QPalette colours = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Window, QColor(155, 190, 160));
        colours.setColor(group, QPalette::Button, QColor(175, 210, 180));
    }
    for (QWidget *panel : std::initializer_list<QWidget *>{m_erhalt, m_cage, m_diary, m_gone})
        panel->setPalette(colours);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_erhalt, 0, 0, 1, 2);
    grid->addWidget(m_cage, 1, 0);
    grid->addWidget(m_diary, 1, 1);
    grid->addWidget(m_gone, 2, 0, 1, 2);
    grid->setRowStretch(3, 10);
    grid->setColumnStretch(0, 10);

    connect(m_gone, &GoneWidget::exChanged, this, [this](uint what) { panelChanged(m_goneChanged, what); });
    connect(m_erhalt, &ErhaltWidget::exChanged, this, [this](uint what) { panelChanged(m_receivedChanged, what); });
    connect(m_cage, &Breeding::exChanged, this, &StatusWidget::setATChanged);
    connect(m_gone, &GoneWidget::takenBack, this, &StatusWidget::reloadAfterTakeBack);
    connect(m_diary, &TGFrame::showTG, this, &StatusWidget::openTG);
}

void StatusWidget::clearData()
{
    const QuietScope quiet(m_quiet);
    m_receivedChanged = false;
    m_goneChanged = false;
    m_erhalt->clearData();
    m_gone->clearData();
    m_cage->clearData();
}

void StatusWidget::loadData(const QString &key)
{
    const QuietScope quiet(m_quiet);
    m_receivedChanged = false;
    m_goneChanged = false;
    m_key = key;
    m_erhalt->loadData(key);
    m_gone->loadData(key);
    m_cage->loadData(key);
}

// The received date is weighed against the hand-over and the death, so it is
// checked again when those change.
bool StatusWidget::checkData(const QString &birthText)
{
    const QuietScope quiet(m_quiet);
    if (m_goneChanged && !m_gone->checkData(birthText))
        return false;
    return !(m_receivedChanged || m_goneChanged)
           || m_erhalt->checkData({birthText, m_gone->handOverToStore(), m_gone->deathToStore()});
}

// A sub-panel the user left alone is not written: what it could not show as stored stays.
bool StatusWidget::writeData(const QString &key)
{
    const QuietScope quiet(m_quiet);
    if (!m_cage->saveData(key))
        return false;
    if (m_goneChanged && !m_gone->writeData(key))
        return false;
    if (m_receivedChanged && !m_erhalt->writeData(key))
        return false;
    // An animal that left has lost its cage: the cage line shows the stored cage
    // again, once the page's save is kept.
    ObjectDataStore::instance().whenCommitted([this, key] {
        m_receivedChanged = false;
        m_goneChanged = false;
        m_cage->clearData();
        m_cage->loadData(key);
    });
    return true;
}

bool StatusWidget::edited() const
{
    return m_cage->edited() || (m_receivedChanged && m_erhalt->edited()) || (m_goneChanged && m_gone->edited());
}

void StatusWidget::tellAfterWrite()
{
    m_gone->tellKeptDeath();
}

// The take-back is stored at once: the panels show the animal as it now is, so
// that the next save does not write the removed hand-over back.
void StatusWidget::reloadAfterTakeBack()
{
    clearData();
    loadData(m_key);
}

void StatusWidget::updateAbnehmerList()
{
    m_gone->updateAbnehmerList();
}

void StatusWidget::setATChanged(uint)
{
    if (!m_quiet)
        emit dataChanged(5);
}

void StatusWidget::panelChanged(bool &flag, uint what)
{
    if (!m_quiet)
        flag = true;
    setATChanged(what);
}

void StatusWidget::openTG()
{
    emit showMeTG();
}

#include "moc_StatusWidget.cpp"
