/*
 * Shows the breeding-pair entries whose ids the opener passes, each with its together-since and
 * mated dates. It either links the litter to the selected entry or accepts without linking. Rows
 * are filled from the breeding store by id, and the id is kept in a hidden third column so
 * ok_pressed can read it back. After acceptance the opener tells the two outcomes apart by
 * isLinked().
 */
#include "ZuchtWurfSelectDlg.h"

#include "DialogButtons.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "StoreBreeding.h"
#include "WriteCheck.h"
#include "ZUCHTPAAR_.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
enum Column { Together, Mated, Id };
}

ZuchtWurfSelectDlg::ZuchtWurfSelectDlg(QWidget *parent, const QStringList &pairIds, const QString &litterId)
    : QDialog(parent)
    , m_litterId(litterId)
{
    setWindowTitle(tr("Zuchteinträge..."));
    setMinimumWidth(500);
    auto *layout = new QVBoxLayout(this);
    auto *explanation = new QLabel(
        tr("<qt>Hier finden Sie eine Liste von Zuchteinträgen, die mit dem neuen Wurf in Verbindung stehen können. "
           "Bitte wählen Sie einen der Einträge aus, indem Sie ihn per Mausclick markieren. Sofern keiner der "
           "automatisch gefundenen Einträge korrekt ist, wählen Sie bitte \"Automatisch neu anlegen\".</qt>"),
        this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);

    m_tree = new QTreeWidget(this);
    m_tree->setHeaderLabels({tr("zusammen seit"), tr("gedeckt am"), tr("ID")});
    m_tree->setRootIsDecorated(false);
    fillCandidates(pairIds);
    // The column is hidden only after filling; it still holds each row's id for ok_pressed.
    m_tree->hideColumn(Id);
    layout->addWidget(m_tree);

    auto *buttons = new DialogButtons(this);
    QPushButton *take = buttons->addOk();
    buttons->onOk(this, &ZuchtWurfSelectDlg::ok_pressed);
    QPushButton *create = buttons->addButton(tr("&Automatisch neu anlegen"));
    layout->addWidget(buttons);
    // The create button accepts without writing and leaves m_linked false, so the opener makes a
    // new entry.
    connect(create, &QPushButton::clicked, this, &ZuchtWurfSelectDlg::ok_new_pressed);
    take->setFocus();
}

// Each entry goes to the top, so the last of the list stands first.
void ZuchtWurfSelectDlg::fillCandidates(const QStringList &pairIds)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    for (const QString &id : pairIds) {
        const ZUCHTPAAR_ pair = store.breeding().getZuchtpaar(id);
        m_tree->insertTopLevelItem(0, new QTreeWidgetItem({pair.togetherText, pair.matedText, id}));
    }
}

void ZuchtWurfSelectDlg::ok_pressed()
{
    // With no current item, for instance when the list is empty, the dialog stays open with a
    // hint.
    const QTreeWidgetItem *chosen = m_tree->currentItem();
    if (!chosen) {
        MessageBoxes::information(this, tr("Welcher Eintrag?"),
                                  tr("Bitte markieren Sie den Eintrag, der verknüpft werden soll!"));
        return;
    }
    // The check object is created before the write and asked afterwards. If it reports failure,
    // m_linked stays false and the dialog stays open for another choice.
    const WriteCheck check;
    ObjectDataStore::instance().breeding().setZuchtpaarWurf(chosen->text(Id), m_litterId);
    if (!check.ok())
        return; // told by the store; the choice stays
    m_linked = true;
    accept();
}

void ZuchtWurfSelectDlg::ok_new_pressed()
{
    accept();
}

#include "moc_ZuchtWurfSelectDlg.cpp"
