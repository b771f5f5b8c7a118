/*
 * Stacks the animal header strip, the mating list and the litter tree in one vertical layout, each
 * list under a header row with a show/hide toggle. loadAnimal remembers the animal key and fills
 * all three parts. The store follower reloads them through reloadAnimal whenever one of the listed
 * table groups changes. The two lists are wired to each other so that selecting an entry in one
 * selects the matching entry in the other. Both lists' partner requests go out through one signal.
 */
#include "PaarWurfWidget.h"

#include "AnimalInfoFrame.h"
#include "AppFonts.h"
#include "FollowStore.h"
#include "Litter.h"
#include "LitterIcons.h"
#include "ObjectDataStore.h"
#include "ZuchtWidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Makes a one-pixel horizontal rule, used both as a separator and as the filler line in the header
// rows.
QFrame *line(QWidget *parent, QFrame::Shadow shadow)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::HLine);
    frame->setFrameShadow(shadow);
    frame->setLineWidth(1);
    return frame;
}
} // namespace

PaarWurfWidget::PaarWurfWidget(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    m_info = new AnimalInfoFrame(this);
    layout->addWidget(m_info);
    layout->addWidget(line(this, QFrame::Raised));

    // addHeaderRow appends to this widget's layout, so it has to run after the layout above exists
    // and in display order.
    m_matingToggle = addHeaderRow(tr("Verpaarungsfenster zeigen/verbergen"), m_matingLabel, tr("  Verpaarungen: "));
    m_matingList = new ZuchtWidget(this);
    // The stretch factors 30, 50 and 10 share the height between the mating list, the litter tree
    // and the filler.
    layout->addWidget(m_matingList, 30);

    m_litterToggle = addHeaderRow(tr("Würfefenster zeigen/verbergen"), m_litterLabel, tr("  Würfe: "));
    m_litter = new Litter(this);
    layout->addWidget(m_litter, 50);

    m_filler = new QWidget(this);
    layout->addWidget(m_filler, 10);
    // The filler starts hidden and appears only while both lists are hidden.
    m_filler->hide();

    connect(m_matingToggle, &QPushButton::clicked, this, &PaarWurfWidget::openCloseVerpaarungen);
    connect(m_litterToggle, &QPushButton::clicked, this, &PaarWurfWidget::openCloseWuerfe);
    connect(m_litter, &Litter::openParent, this, &PaarWurfWidget::openThePartner);
    // A litter selection selects its mating entry, and a mating selection selects its litter.
    connect(m_litter, &Litter::setCurrentVerpaarungsEintrag, m_matingList, &ZuchtWidget::selectThisVerpaarung);
    connect(m_matingList, &ZuchtWidget::setCurrentWurfEintrag, m_litter, &Litter::selectThisWurf);
    connect(m_matingList, &ZuchtWidget::enterExLover, this, &PaarWurfWidget::openThePartner);
    using G = store::TableGroup;
    // Any change in these table groups reloads the current animal, so the lists follow edits made
    // elsewhere.
    followStore(this, ObjectDataStore::instance(),
                {G::Stamm, G::StammStatus, G::Wurf, G::Verpaarung, G::Bemerkung2, G::Ahnen, G::Abnehmer, G::Nachfrage,
                 G::Ruecknahme, G::JungWaage},
                [this] { reloadAnimal(); });
}

// Builds one header row of toggle button, bold label and sunken rule, and writes the new label
// back through the reference argument. It casts layout() to QVBoxLayout, which holds only because
// the constructor installs one.
QPushButton *PaarWurfWidget::addHeaderRow(const QString &tip, QLabel *&label, const QString &text)
{
    auto *row = new QHBoxLayout;
    auto *button = new QPushButton(this);
    button->setFixedSize(34, 18);
    button->setIconSize(QSize(32, 16));
    button->setIcon(LitterIcons::toggle(true));
    button->setToolTip(tip);
    label = new QLabel(text, this);
    label->setFont(boldFont());
    row->addWidget(button);
    row->addWidget(label);
    row->addWidget(line(this, QFrame::Sunken), 10);
    // The row lands after whatever the layout already holds, which is why the constructor's call
    // order sets the page order.
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
    return button;
}

void PaarWurfWidget::loadAnimal(const QString &animalKey)
{
    // The key is kept so that store-triggered reloads know which animal to read again.
    m_key = animalKey;
    m_info->refresh();
    m_matingList->loadZuchtpaare(animalKey);
    m_litter->loadWuerfe(animalKey);
}

// Both lists are read again and show the rows the user had open and selected.
void PaarWurfWidget::reloadAnimal()
{
    // With no animal loaded, a store change does nothing.
    if (m_key.isEmpty())
        return;
    m_info->refresh();
    m_matingList->reloadZuchtpaare(m_key);
    m_litter->reloadWuerfe(m_key);
}

void PaarWurfWidget::clearAnimal()
{
    // Clearing the key also stops later store changes from reloading the lists.
    m_key.clear();
    m_info->clear();
    m_matingList->clearZuchtpaare();
    m_litter->clearWuerfe();
}

void PaarWurfWidget::openThePartner(const QString &animalKey, const QString &litterId)
{
    emit enterExLoverFromPaar(animalKey, litterId);
}

// isHidden, not isVisible: the page itself may be off screen.
void PaarWurfWidget::toggle(QWidget *list, QPushButton *button, QLabel *label, const QString &hiddenText,
                            const QString &shownText)
{
    if (!list->isHidden()) {
        list->hide();
        button->setIcon(LitterIcons::toggle(false));
        label->setText(hiddenText);
        // When this hide leaves both lists hidden, the filler is shown. The early return keeps the
        // final line from hiding it again.
        if (m_matingList->isHidden() && m_litter->isHidden()) {
            m_filler->show();
            return;
        }
    } else {
        list->show();
        button->setIcon(LitterIcons::toggle(true));
        label->setText(shownText);
    }
    // Any other outcome leaves at least one list shown, so the filler goes.
    m_filler->hide();
}

void PaarWurfWidget::openCloseVerpaarungen()
{
    toggle(m_matingList, m_matingToggle, m_matingLabel, tr("Verpaarungen verborgen"), tr("Verpaarungen:"));
}

void PaarWurfWidget::openCloseWuerfe()
{
    toggle(m_litter, m_litterToggle, m_litterLabel, tr("Würfe verborgen"), tr("Würfe:"));
}

#include "moc_PaarWurfWidget.cpp"
