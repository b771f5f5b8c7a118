/*
 * Shows an animal's info frame above three collapsible sections: body data and faults, weighings,
 * and illnesses. Each section has a header row whose button shows or hides the section's body and
 * swaps the title text. loadAnimal passes the animal key to every section and keeps it;
 * clearAnimal empties them all. While a key is held, changes to the store's Stamm table group
 * refresh the info frame. A hidden filler takes the spare room once both lists are hidden.
 */
#include "ConditionWidget.h"

#include "AnimalInfoFrame.h"
#include "AppFonts.h"
#include "FehlerWidget.h"
#include "FollowStore.h"
#include "IllnessWidget.h"
#include "ObjectDataStore.h"
#include "ThemeIcon.h"
#include "WaageWidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QIcon sectionIcon(bool shown)
{
    return shown ? themeIcon("go-down", QStyle::SP_ArrowDown) : themeIcon("go-next", QStyle::SP_ArrowRight);
}
} // namespace

ConditionWidget::ConditionWidget(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    m_info = new AnimalInfoFrame(this);
    layout->addWidget(m_info);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Raised);
    line->setLineWidth(1);
    layout->addWidget(line);

    m_fehler = new FehlerWidget(this);
    m_waage = new WaageWidget(this);
    m_krank = new IllnessWidget(this);
    // The bodies are registered before makeHeader runs, so toggleSection finds each one through
    // its header.
    m_sections[BodySection].body = m_fehler;
    m_sections[WeightSection].body = m_waage;
    m_sections[IllnessSection].body = m_krank;

    // Each header row sits above its body. The stretch factors 0, 20 and 10 keep the body data at
    // their own height and give the weighings twice the illnesses' share.
    layout->addLayout(makeHeader(BodySection, tr("Körperbau/-daten, Fehler zeigen/verbergen"),
                                 tr("Körperbau/-daten, Fehler:"), tr("Körperbau/-daten verborgen")));
    layout->addWidget(m_fehler, 0);
    layout->addLayout(makeHeader(WeightSection, tr("Gewichtskontrollfenster zeigen/verbergen"), tr("Gewichtskontrolle:"),
                                 tr("Gewichtskontrolle verborgen")));
    layout->addWidget(m_waage, 20);
    layout->addLayout(makeHeader(IllnessSection, tr("Krankheitsfenster zeigen/verbergen"), tr("Krankheiten:"),
                                 tr("Krankheiten verborgen")));
    layout->addWidget(m_krank, 10);
    // Hidden at first because both lists start shown; its stretch of 10 takes the room once they
    // are hidden.
    m_filler = new QWidget(this);
    m_filler->hide();
    layout->addWidget(m_filler, 10);

    // The buttons exist only after makeHeader, so these connections must follow it.
    connect(m_sections[BodySection].button, &QPushButton::clicked, this, &ConditionWidget::openCloseFehler);
    connect(m_sections[WeightSection].button, &QPushButton::clicked, this, &ConditionWidget::openCloseWaage);
    connect(m_sections[IllnessSection].button, &QPushButton::clicked, this, &ConditionWidget::openCloseKrank);
    followStore();
}

// The strip follows what any window stores; the weighings and the illnesses follow it by themselves.
void ConditionWidget::followStore()
{
    ::followStore(this, ObjectDataStore::instance(), {store::TableGroup::Stamm}, [this] {
        // With no animal loaded there is nothing to refresh.
        if (!m_animal.isEmpty())
            refreshInfo(m_animal);
    });
}

QLayout *ConditionWidget::makeHeader(Section section, const QString &tip, const QString &shown, const QString &hidden)
{
    SectionHeader &header = m_sections[section];
    header.shown = shown;
    header.hidden = hidden;
    header.button = new QPushButton(this);
    header.button->setFixedSize(34, 18);
    header.button->setIconSize(QSize(32, 16));
    header.button->setIcon(sectionIcon(true));
    header.button->setToolTip(tip);
    header.title = new QLabel(shown, this);
    header.title->setFont(boldFont());
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setLineWidth(1);
    auto *row = new QHBoxLayout;
    row->addWidget(header.button);
    row->addWidget(header.title);
    row->addWidget(line, 10);
    return row;
}

void ConditionWidget::toggleSection(Section section)
{
    SectionHeader &header = m_sections[section];
    // The new state is taken from the body itself, so each click flips whatever is currently
    // shown.
    const bool show = header.body->isHidden();
    header.body->setVisible(show);
    header.button->setIcon(sectionIcon(show));
    header.title->setText(show ? header.shown : header.hidden);
    // The body data do not stretch: the filler takes the room once neither list is shown.
    m_filler->setVisible(m_waage->isHidden() && m_krank->isHidden());
}

void ConditionWidget::openCloseFehler() { toggleSection(BodySection); }
void ConditionWidget::openCloseWaage() { toggleSection(WeightSection); }
void ConditionWidget::openCloseKrank() { toggleSection(IllnessSection); }

void ConditionWidget::loadAnimal(const QString &animal)
{
    // The key is kept for the store follower, which refreshes only while it is non-empty.
    m_animal = animal;
    m_info->refresh();
    m_waage->loadWeighings(animal);
    m_krank->loadIllnesses(animal);
    m_fehler->loadBodyData(animal);
}

void ConditionWidget::clearAnimal()
{
    // Clearing the key stops later store changes from refilling the info frame.
    m_animal.clear();
    m_info->clear();
    m_waage->clearWeighings();
    m_krank->clearIllnesses();
    m_fehler->clearBodyData();
}

// The key is ignored; the info frame refreshes by itself.
void ConditionWidget::refreshInfo(const QString &)
{
    m_info->refresh();
}

#include "moc_ConditionWidget.cpp"
