/*
 * Shows and changes the cage of the store's current stock animal through a combo of all cage
 * names, whose first, empty entry means no cage. In cbChanged, a user's choice is confirmed by a
 * question and only marked as a change. saveData later moves the animal through StockCageMove and,
 * once the store commits, takes the new cage as the loaded one. m_guard is raised around the combo
 * changes made by code, and cbChanged ignores what happens under it. m_loadedId and m_loadedName
 * hold the cage that choices are compared with.
 */
#include "Breeding.h"

#include "AppFonts.h"
#include "AppPaths.h"
#include "BECKEN_.h"
#include "FollowStore.h"
#include "MessageBoxes.h"
#include "NameListBox.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StammField.h"
#include "StatusWindows.h"
#include "StockCageMove.h"
#include "StoreCages.h"
#include "StoreStock.h"
#include "ThemeIcon.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

Breeding::Breeding(QWidget *parent, bool compact) : QFrame(parent), m_compact(compact)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    auto *icon = new QLabel(this);
    icon->setPixmap(QPixmap(AppPaths::instance().iconsDir() + QStringLiteral("haus.png")));
    auto *label = new QLabel(tr("Käfig:"), this);
    label->setFont(boldFont());
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("cage"));
    m_combo->setEditable(false);
    m_combo->setMinimumWidth(180);
    NameListBox::keepWidth(m_combo);
    m_newCage = new QPushButton(this);
    m_newCage->setFixedSize(24, 24);
    m_newCage->setIconSize(QSize(16, 16));
    m_newCage->setIcon(themeIcon("list-add", QStyle::SP_FileDialogNewFolder));
    m_newCage->setToolTip(tr("Erstellt einen neuen Käfig/Stall und belegt ihn\nmit dem aktuell geöffneten Tier"));
    m_overview = new QPushButton(this);
    m_overview->setFixedSize(24, 24);
    m_overview->setIconSize(QSize(17, 15));
    m_overview->setIcon(themeIcon("go-home", QStyle::SP_DirHomeIcon));
    m_overview->setToolTip(tr("Zeigt die Käfig-/Stallübersicht"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 5, 6, 5);
    layout->addWidget(icon);
    layout->addWidget(label);
    layout->addWidget(m_combo);
    layout->addWidget(m_newCage);
    layout->addWidget(m_overview);
    layout->addStretch(20);
    // The compact form keeps only the icon, the label and the combo.
    if (compact) {
        m_newCage->hide();
        m_overview->hide();
    }
    // Without the cage editor there is nothing to create a cage with.
    if (!StatusWindows::newCage.isOpen())
        m_newCage->hide();

    fillCombo();
    connect(m_combo, &QComboBox::textActivated, this, &Breeding::cbChanged);
    connect(m_newCage, &QPushButton::clicked, this, &Breeding::enterNewBecken);
    connect(m_overview, &QPushButton::clicked, this, &Breeding::beckenOverview);
    // Cages added, renamed or removed anywhere reach the list, and so does a move
    // stored by another window, unless a cage has just been chosen here.
    followStore(this, ObjectDataStore::instance(), {store::TableGroup::Becken, store::TableGroup::Stamm}, [this] {
        // While a choice is pending, or in the compact form, the selection is kept across the
        // refill. Otherwise the cage stored for the current animal is selected again, so a move
        // stored elsewhere appears.
        if (m_compact || m_changed)
            refillKeepingChoice();
        else
            reloadBList();
    });
}

void Breeding::fillCombo()
{
    m_combo->clear();
    // The empty item stands for no cage, and selectText falls back to it.
    m_combo->addItem(QString());
    m_combo->addItems(ObjectDataStore::instance().cages().getBeckenNames());
}

void Breeding::refillKeepingChoice()
{
    // If the chosen name is gone after the refill, for example because the cage was renamed or
    // removed, the empty item is selected.
    const QString chosen = m_combo->currentText();
    m_guard = true;
    fillCombo();
    selectText(chosen);
    m_guard = false;
}

void Breeding::selectText(const QString &designation)
{
    // The match is exact and case-sensitive. A name that is not found selects index 0 rather than
    // leaving the combo at -1.
    const int index = m_combo->findText(designation, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_combo->setCurrentIndex(index < 0 ? 0 : index);
}

void Breeding::clearData()
{
    m_guard = true;
    // The selection goes back to no cage, and the loaded cage and the change mark are dropped with
    // it.
    m_combo->setCurrentIndex(0);
    m_loadedName.clear();
    m_loadedId.clear();
    m_changed = false;
    m_guard = false;
}

void Breeding::loadData(const QString &)
{
    m_guard = true;
    ObjectDataStore &store = ObjectDataStore::instance();
    // The key argument is ignored. With no stored cage nothing is changed, so the previous
    // selection and loaded values stay.
    const QString id = store.stock().getCurrentStammtier().becken.trimmed();
    if (!id.isEmpty()) {
        m_loadedId = id;
        m_loadedName = store.cages().getBeckenName(id);
        selectText(m_loadedName);
    }
    m_guard = false;
}

void Breeding::reloadBList()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The cage key is read by the current animal's ID and resolved to its designation; an empty
    // key selects the empty item.
    const QString id = store.stock().getStammField(store.stock().getCurrentStammtier().id, StammField::Becken).trimmed();
    const QString designation = id.isEmpty() ? QString() : store.cages().getBecken(id).bez;
    m_guard = true;
    fillCombo();
    selectText(designation);
    m_guard = false;
}

bool Breeding::ask(const QString &title, const QString &text)
{
    // Index 0 is "&Ja".
    return MessageBoxes::question(this, title, text, {tr("&Ja"), tr("&Nein")}) == 0;
}

void Breeding::markChanged()
{
    m_changed = true;
    // The panel learns of the pending change through exChanged.
    emit exChanged(0);
}

void Breeding::cbChanged(const QString &designation)
{
    // The compact form never asks or marks, and choices made by code under m_guard are dropped.
    if (m_compact || m_guard)
        return;
    const QString old = m_loadedName;
    const auto restore = [this](const QString &text) {
        m_guard = true;
        selectText(text);
        m_guard = false;
    };
    if (designation.isEmpty()) {
        // The wording depends on whether a cage was loaded. Answering no selects the old cage
        // again under the guard.
        const bool yes = old.isEmpty()
                             ? ask(tr("Kein Käfig/Stall?"), tr("Das Tier wird seiner Behausung beraubt, korrekt?"))
                             : ask(tr("Kein Käfig?"), tr("Dieses Tier wird seiner Behausung beraubt, korrekt?"));
        if (!yes) {
            restore(old);
            return;
        }
        // clearData also forgets the loaded cage, so choosing the former cage afterwards is asked
        // about again as a move.
        clearData();
        markChanged();
        return;
    }
    const QString id = ObjectDataStore::instance().cages().getBeckenIdByName(designation).trimmed();
    // The question comes when no cage was loaded or the ID differs. Choosing the loaded cage again
    // marks a change without asking, and edited() then finds no difference.
    if (old.isEmpty() || id != m_loadedId) {
        if (!ask(tr("Richtig?"), tr("Dieses Tier kommt in einen anderen Käfig?\n"))) {
            restore(old);
            return;
        }
    }
    markChanged();
}

bool Breeding::edited() const
{
    if (!m_changed)
        return false;
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString chosen = m_combo->currentText();
    // An empty choice compares as an empty ID. With no stored cage, choosing none is therefore no
    // change, even though m_changed is set.
    const QString id = chosen.isEmpty() ? QString() : store.cages().getBeckenIdByName(chosen).trimmed();
    return id != store.stock().getCurrentStammtier().becken.trimmed();
}

bool Breeding::saveData(const QString &)
{
    // Nothing to write counts as success, and m_changed stays as it is.
    if (!edited())
        return true;
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString designation = m_combo->currentText();
    // Within the page's save when there is one: what the panel remembers as
    // stored follows only once it is kept.
    const Result<StockCageMove::Moved> result = StockCageMove(store).move(designation);
    // On failure nothing is reset, so the choice and the change mark stay.
    if (!result)
        return false;
    store.whenCommitted([this, moved = *result, designation] {
        // A cage created by the move is put in at index 1, after the empty item, and selected
        // under the guard so cbChanged stays silent.
        if (moved.added) {
            m_guard = true;
            m_combo->insertItem(1, designation);
            m_combo->setCurrentIndex(1);
            m_guard = false;
        }
        // Stored: a later save of the page must not write the same move again.
        m_changed = false;
        m_loadedId = moved.cageId;
        m_loadedName = designation;
    });
    return true;
}

void Breeding::enterNewBecken()
{
    const QString remembered = m_combo->currentText();
    // Answers the new cage's ID; an empty one leaves the combo and the marks untouched.
    const QString id = StatusWindows::newCage.open(this);
    if (id.isEmpty())
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    bool taken = false;
    m_guard = true;
    // The refill brings in the new cage. The guard spans the refill and the selection, so none of
    // it reaches cbChanged.
    fillCombo();
    const BECKEN_ cage = store.cages().getBecken(id);
    if (!cage.bez.isEmpty()) {
        if (ask(tr("Übernehmen?"), tr("Soll die neue Behausung für das aktuelle Tier übernommen werden?"))) {
            // clearData lowers the guard at its end, so it is raised again before selecting. The
            // loaded cage is forgotten, and the change is marked without cbChanged's question.
            clearData();
            m_guard = true;
            selectText(cage.bez);
            m_changed = true;
            taken = true;
        } else {
            selectText(remembered);
        }
    }
    m_guard = false;
    // exChanged is emitted only after the guard is down again.
    if (taken)
        emit exChanged(0);
}

void Breeding::beckenOverview()
{
    emit openBeckenOver(m_combo->currentText());
}

void Breeding::setBecken(const QString &id)
{
    // Shows the cage as loaded, leaving m_changed and any pending change mark untouched.
    m_loadedId = id.trimmed();
    m_loadedName = m_loadedId.isEmpty() ? QString() : ObjectDataStore::instance().cages().getBeckenName(m_loadedId);
    m_guard = true;
    selectText(m_loadedName);
    m_guard = false;
}

QString Breeding::currentBecken() const
{
    return m_combo->currentText();
}

#include "moc_Breeding.cpp"
