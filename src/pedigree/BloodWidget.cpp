/*
 * Shows the relationship lists of the store's current animal. A strip shows the animal's data, a
 * list offers relationship degrees, and a tree model is filled by the chosen degree's loader.
 * Clicking a degree, toggling sex colouring or a change in the followed store tables all rebuild
 * the tree through raiseTheWidget. A context menu on a tree row reads the row's hidden TID and SID
 * columns. It then emits openFromBlood to open a litter, stock data or a contact, or expands and
 * collapses branches.
 */
#include "BloodWidget.h"

#include "AnimalInfoFrame.h"
#include "AnimalKey.h"
#include "AppFonts.h"
#include "FollowStore.h"
#include "ObjectDataStore.h"
#include "OldieDataField.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreStock.h"
#include "ThemeIcon.h"

#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStandardItem>

namespace {

// Separator rows are ordinary list rows with this text, so raiseTheWidget has to recognise them by
// row number.
const QString separatorText = QStringLiteral("_________________");

struct DegreeEntry
{
    const char *text; // null for a separator
    const char *icon;
    QStyle::StandardPixmap fallback;
};

// Rows are added in this order, and raiseTheWidget compares each row number with the BloodWidget
// degree constants, so the table must follow their order.
const DegreeEntry degreeEntries[BloodWidget::DegreeCount] = {
    {QT_TRANSLATE_NOOP("BloodWidget", "  Geschwister"), "system-users", QStyle::SP_DirIcon},
    {QT_TRANSLATE_NOOP("BloodWidget", "  Halbgeschwister"), "user-group-properties", QStyle::SP_DirLinkIcon},
    {nullptr, nullptr, QStyle::SP_CustomBase},
    {QT_TRANSLATE_NOOP("BloodWidget", "  Junge"), "go-down", QStyle::SP_ArrowDown},
    {QT_TRANSLATE_NOOP("BloodWidget", "  Enkel"), "go-bottom", QStyle::SP_ArrowDown},
    {QT_TRANSLATE_NOOP("BloodWidget", "  Urenkel"), "go-last", QStyle::SP_ArrowDown},
    {QT_TRANSLATE_NOOP("BloodWidget", "  Alle (Hierarchie)"), "view-list-tree", QStyle::SP_FileDialogDetailedView},
    {nullptr, nullptr, QStyle::SP_CustomBase},
    {QT_TRANSLATE_NOOP("BloodWidget", "  Ahnen"), "go-up", QStyle::SP_ArrowUp},
    {QT_TRANSLATE_NOOP("BloodWidget", "  Ahnen (Hierarchie)"), "go-top", QStyle::SP_ArrowUp},
};

// Only the two ancestor degrees list breeders; all others list buyers. This decides the contact
// header, the menu text and the openFromBlood kind.
bool isAncestorDegree(int row) { return row == BloodWidget::Ancestors || row == BloodWidget::AncestorTree; }

QFrame *line(QWidget *parent, int style)
{
    auto *frame = new QFrame(parent);
    frame->setFrameStyle(style);
    frame->setLineWidth(1);
    return frame;
}

} // namespace

BloodWidget::BloodWidget(QWidget *parent) : QWidget(parent)
{
    // The colouring switch is kept in program settings, so it survives between sessions.
    m_colouring = ProgramSettings::instance().readInt(SettingId::BloodSexColoring) != 0;
    m_ownIcon = themeIcon("user-home", QStyle::SP_DirHomeIcon);
    m_foreignIcon = themeIcon("user-away", QStyle::SP_DriveNetIcon);
    m_headerIcon = themeIcon("folder", QStyle::SP_DirIcon);
    m_duplicateIcon = themeIcon("edit-copy", QStyle::SP_FileLinkIcon);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    m_strip = new AnimalInfoFrame(this);
    layout->addWidget(m_strip);
    layout->addWidget(line(this, QFrame::HLine | QFrame::Raised));
    layout->addSpacing(3);
    auto *title = new QHBoxLayout;
    title->addWidget(line(this, QFrame::HLine | QFrame::Sunken), 2);
    auto *titleLabel = new QLabel(tr("Verwandschaftslisten (Plan/Hierarchie):"), this);
    titleLabel->setFont(boldFont());
    title->addWidget(titleLabel);
    title->addWidget(line(this, QFrame::HLine | QFrame::Sunken), 10);
    layout->addLayout(title);
    layout->addSpacing(3);
    auto *main = new QHBoxLayout;
    layout->addLayout(main);

    auto *left = new QVBoxLayout;
    auto *degreeLabel = new QLabel(tr("Verwandtschaftsgrad:"), this);
    degreeLabel->setFont(boldFont());
    degreeLabel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    degreeLabel->setAutoFillBackground(true);
    QPalette white = degreeLabel->palette();
    white.setColor(QPalette::Window, Qt::white);
    degreeLabel->setPalette(white);
    degreeLabel->setFixedWidth(160);
    left->addWidget(degreeLabel);
    m_degrees = new QListWidget(this);
    m_degrees->setIconSize(QSize(32, 32));
    m_degrees->setFixedWidth(160);
    for (const DegreeEntry &entry : degreeEntries) {
        if (!entry.text) {
            m_degrees->addItem(separatorText);
            continue;
        }
        m_degrees->addItem(new QListWidgetItem(themeIcon(entry.icon, entry.fallback), tr(entry.text)));
    }
    left->addWidget(m_degrees, 10);
    m_colourButton = new QPushButton(tr("Farbgebung"), this);
    m_colourButton->setIconSize(QSize(32, 32));
    m_colourButton->setToolTip(tr("Farbliche Unterscheidung der Geschlechter: an/aus"));
    setColourIcon();
    connect(m_colourButton, &QPushButton::clicked, this, &BloodWidget::colorize);
    left->addWidget(m_colourButton);
    main->addLayout(left);

    m_tree = new SpecialTreeView(this);
    m_tree->setRootIsDecorated(true);
    m_model = new SpecialItemModel(this);
    m_model->setColumnCount(ColumnCount);
    m_model->setHorizontalHeaderLabels({tr("verw. Beziehung"), tr("Name"), tr("m/w"), tr("geboren"), tr("Farbschlag"),
                                        tr("Züchter"), tr("TID"), tr("SID"), tr("REL")});
    m_tree->setModel(m_model);
    m_tree->header()->setSortIndicator(Term, Qt::DescendingOrder);
    m_tree->header()->setSortIndicatorShown(true);
    // TID, SID and REL stay in the model for the context menu but are never shown.
    for (const int hidden : {Tid, Sid, Rel})
        m_tree->setColumnHidden(hidden, true);
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tree->setAllColumnsShowFocus(true);
    m_tree->setIconSize(QSize(20, 12));
    connect(m_tree, &QWidget::customContextMenuRequested, this, &BloodWidget::popTheContextMenu);
    main->addWidget(m_tree, 20);

    // Young is preselected before the click handler is connected. The tree stays empty until
    // something calls raiseTheWidget.
    m_degrees->setCurrentRow(Young);
    connect(m_degrees, &QListWidget::itemClicked, this, &BloodWidget::raiseTheWidget);
    using G = store::TableGroup;
    followStore(this, ObjectDataStore::instance(),
                {G::Stamm, G::StammStatus, G::Wurf, G::Ahnen, G::Herkunft, G::Abnehmer}, [this] {
                    // A cleared page shows no animal and stays empty.
                    if (m_strip->nameText().isEmpty())
                        return;
                    m_strip->refresh();
                    raiseTheWidget(m_degrees->currentItem());
                });
}

void BloodWidget::setColourIcon()
{
    m_colourButton->setIcon(m_colouring ? themeIcon("color-fill", QStyle::SP_DialogYesButton)
                                        : themeIcon("color-picker-white", QStyle::SP_DialogNoButton));
}

void BloodWidget::loadAnimal(const QString &id)
{
    // The strip refreshes itself, and the list is rebuilt for the store's current animal.
    m_strip->refresh();
    Q_UNUSED(id) // the lists are always those of the store's current animal
    raiseTheWidget(m_degrees->currentItem());
}

void BloodWidget::clearAnimal()
{
    m_strip->clear();
    // Emptying the strip also makes the store callback skip refills until an animal is loaded
    // again.
    m_model->removeRows(0, m_model->rowCount());
}

void BloodWidget::refreshInfo(const QString &id)
{
    Q_UNUSED(id)
    m_strip->refresh();
}

void BloodWidget::raiseTheWidget(QListWidgetItem *item)
{
    if (!item)
        return;
    // Clearing happens before the separator check, so clicking a separator leaves the tree empty.
    m_listedYoung.clear();
    m_model->removeRows(0, m_model->rowCount());
    const int row = m_degrees->row(item);
    if (row == Separator1 || row == Separator2)
        return;
    // The contact column is headed by degree: both for the ancestor list, breeders for the
    // ancestor tree, buyers otherwise.
    const char *header = row == Ancestors ? QT_TR_NOOP("Züchter/Abnehmer")
                         : row == AncestorTree ? QT_TR_NOOP("Züchter")
                                               : QT_TR_NOOP("Abnehmer");
    m_model->setHeaderData(Contact, Qt::Horizontal, tr(header));
    switch (row) {
    case Siblings: loadGeschwister(); break;
    case HalfSiblings: loadHalbgeschwister(); break;
    case Young: loadJunge(ObjectDataStore::instance().stock().getCurrentStammtier().id, 0); break;
    case Grandchildren: loadEnkel(); break;
    case GreatGrandchildren: loadUrenkel(); break;
    case AllDescendants: loadAlleHierarchie(); break;
    case Ancestors: loadAhnenListe(); break;
    case AncestorTree: loadAhnenHierarchie(); break;
    default: break;
    }
}

void BloodWidget::colorize()
{
    m_colouring = !m_colouring;
    setColourIcon();
    // The new state is stored as 1 or 0 before the list is rebuilt with or without colouring.
    ProgramSettings::instance().writeInt(SettingId::BloodSexColoring, m_colouring ? 1 : 0);
    raiseTheWidget(m_degrees->currentItem());
}

QList<QAction *> BloodWidget::contextActions() const
{
    // All five actions are null until the first popTheContextMenu builds the menu.
    return {m_wurfAction, m_stammAction, m_contactAction, m_openAllAction, m_closeAction};
}

QString BloodWidget::contextText(int column) const
{
    // Reads from the row remembered when the menu opened, so actions act on the clicked row even
    // if the current index moves afterwards.
    return m_contextIndex.siblingAtColumn(column).data().toString();
}

void BloodWidget::popTheContextMenu(const QPoint &pos)
{
    m_contextIndex = m_tree->currentIndex();
    // The menu and its actions are created once and reused on each popup.
    if (!m_menu) {
        m_menu = new QMenu(this);
        m_wurfAction = m_menu->addAction(tr("Gehe zum Wurf/Jungtier"), this, &BloodWidget::openWurf);
        m_stammAction = m_menu->addAction(tr("Stammdaten aufrufen"), this, &BloodWidget::openStamm);
        m_menu->addSeparator();
        m_contactAction = m_menu->addAction(QString(), this, &BloodWidget::openZuechter);
        m_menu->addSeparator();
        m_openAllAction = m_menu->addAction(tr("Kompletten Ast öffnen"), this, &BloodWidget::openAllFor);
        m_closeAction = m_menu->addAction(tr("Ast schließen"), this, &BloodWidget::closeAllFor);
    }
    m_contactAction->setText(isAncestorDegree(m_degrees->currentRow()) ? tr("Öffne Daten des Züchters")
                                                                        : tr("Öffne Daten des Abnehmers"));
    const QString tid = contextText(Tid).trimmed();
    const QString sid = contextText(Sid).trimmed();
    // Rows without a TID disable only the litter and stock actions; the other actions keep their
    // state from the previous popup.
    if (tid.isEmpty()) {
        m_wurfAction->setEnabled(false);
        m_stammAction->setEnabled(false);
    } else {
        const QModelIndex first = m_contextIndex.siblingAtColumn(Term);
        const bool children = m_model->hasChildren(first);
        // A leaf cannot open any further. Closing is offered only when the leaf sits under a
        // parent row.
        if (!children) {
            m_openAllAction->setEnabled(false);
            m_closeAction->setEnabled(first.parent().isValid());
        } else {
            const bool open = m_tree->isExpanded(first);
            m_openAllAction->setEnabled(!open);
            m_closeAction->setEnabled(open);
        }
        // Young rows open their litter. Stock data is offered for them only when the SID column
        // names a stock animal.
        if (AnimalKey::isYoung(tid)) {
            m_wurfAction->setEnabled(true);
            m_stammAction->setEnabled(!sid.isEmpty());
        } else {
            m_stammAction->setEnabled(true);
            m_wurfAction->setEnabled(false);
        }
        // Stays off until the buyer directory and the origin management exist;
        // then it is on whenever the row names a buyer or breeder (column 5).
        m_contactAction->setEnabled(false);
    }
    const QPoint global = m_tree->viewport()->mapToGlobal(pos);
    // When a m_showMenu handler is set, it shows the menu instead of the default popup.
    if (m_showMenu)
        m_showMenu(m_menu, global);
    else
        m_menu->popup(global);
}

void BloodWidget::openWurf()
{
    const QString tid = contextText(Tid).trimmed();
    if (AnimalKey::isYoung(tid))
        emit openFromBlood(tid, QString(), 0);
}

void BloodWidget::openStamm()
{
    const QString tid = contextText(Tid).trimmed();
    // For a young row the SID column supplies the id to open.
    const QString id = AnimalKey::isYoung(tid) ? contextText(Sid).trimmed() : tid;
    if (id.isEmpty())
        return;
    // Foreign ids open a separate card that deletes itself when closed; all other ids are passed
    // on with kind 1.
    if (AnimalKey::isForeign(id)) {
        auto *card = new OldieDataField(this, id, false);
        card->setAttribute(Qt::WA_DeleteOnClose);
        card->move(m_tree->mapToGlobal(QPoint(30, 50)));
        card->show();
        return;
    }
    emit openFromBlood(id, QString(), 1);
}

void BloodWidget::openZuechter()
{
    // Kind 3 asks for a breeder on the ancestor degrees, and kind 2 for a buyer otherwise.
    const uint kind = isAncestorDegree(m_degrees->currentRow()) ? 3 : 2;
    emit openFromBlood(contextText(Contact), contextText(Tid).trimmed(), kind);
}

// Expands the row and then, depth first, every descendant that has children of its own.
void BloodWidget::expandAll(const QModelIndex &index)
{
    m_tree->expand(index);
    for (int row = 0; row < m_model->rowCount(index); ++row) {
        const QModelIndex child = m_model->index(row, Term, index);
        if (m_model->hasChildren(child))
            expandAll(child);
    }
}

void BloodWidget::openAllFor()
{
    const QModelIndex first = m_contextIndex.siblingAtColumn(Term);
    // With no remembered row, every top-level branch is expanded instead.
    if (first.isValid()) {
        expandAll(first);
        return;
    }
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex top = m_model->index(row, Term);
        if (m_model->hasChildren(top))
            expandAll(top);
    }
}

void BloodWidget::closeAllFor()
{
    // Only the remembered row is collapsed; rows below it keep their own expanded state.
    m_tree->collapse(m_contextIndex.siblingAtColumn(Term));
}

#include "moc_BloodWidget.cpp"
