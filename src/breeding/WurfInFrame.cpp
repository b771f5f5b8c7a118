/*
 * A dialog that assigns a litter to a mating entry. The kind picks one of two forms: a list of the
 * pair's recorded litters, or date and size fields for a litter in foreign breeding. ok_pressed
 * checks the chosen form and sets m_litterId before it accepts. A recorded litter is only chosen.
 * A foreign litter is stored in the breeding store right away, and the new ID is returned.
 */
#include "WurfInFrame.h"

#include "DateEdit.h"
#include "DialogButtons.h"
#include "LitterDlg.h"
#include "MandatoryFields.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "StoreBreeding.h"
#include "StoreLitters.h"
#include "VERPAARUNG_.h"
#include "WURF_.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
} // namespace

WurfInFrame::WurfInFrame(QWidget *parent, const QString &maleKey, const QString &femaleKey, int kind)
    : QDialog(parent), m_kind(kind)
{
    auto *layout = new QVBoxLayout(this);
    auto *buttons = DialogButtons::okCancel(this);
    m_ok = buttons->ok();
    // Only kind 1 builds the list; every other value builds the foreign-breeding fields.
    if (kind == 1) {
        setWindowTitle(tr("Wurf aus Datenbank"));
        layout->addWidget(new QLabel(tr("ACHTUNG: Es können nur Würfe zugeordnet werden, die Sie\nzuvor als \"Wurf\" "
                                        "in der Datenbank erfasst haben!\n\nWählen Sie einen Wurf:"),
                                     this));
        m_list = new QTreeWidget(this);
        m_list->setColumnCount(3);
        m_list->setHeaderLabels({tr("Wurfdatum"), tr("Wurfstärke"), tr("ID")});
        // The hidden third column holds the litter ID that ok_pressed reads.
        m_list->setColumnHidden(2, true);
        m_list->setAllColumnsShowFocus(true);
        m_list->setRootIsDecorated(false);
        layout->addWidget(m_list);
        fillLitters(maleKey, femaleKey);
        // With no unlinked litter, OK stays disabled and a notice explains why.
        if (m_list->topLevelItemCount() == 0) {
            m_ok->setEnabled(false);
            layout->addSpacing(10);
            auto *notice = new QLabel(tr("Es exisitert kein gültiger Wurf,\nder zugeordnet werden könnte."), this);
            notice->setAlignment(Qt::AlignCenter);
            QFont large = notice->font();
            large.setPointSize(12);
            notice->setFont(large);
            notice->setStyleSheet(QStringLiteral("background-color: yellow;"));
            layout->addWidget(notice);
        }
    } else {
        setWindowTitle(tr("Wurfdaten aus Fremdzucht"));
        auto *grid = new QGridLayout;
        grid->addWidget(new QLabel(tr("Wurfdatum:"), this), 0, 0);
        m_date = new DateEdit(this, 1, true);
        grid->addWidget(m_date, 0, 1);
        m_required = new MandatoryFields(this);
        // An empty date stops OK with this message, through m_required->confirm in ok_pressed.
        m_required->require(m_date,
                            {.title = tr("Ohhh..."), .text = tr("Zumindest ein Wurfdatum ist erforderlich!\n")});
        grid->addWidget(new QLabel(tr("Wurfgröße:"), this), 1, 0);
        m_size = new QSpinBox(this);
        // The size may be 0, up to the largest litter the litter dialog allows.
        m_size->setRange(0, LitterDlg::MaxLitterSize);
        m_size->setSingleStep(1);
        grid->addWidget(m_size, 1, 1);
        grid->setColumnStretch(1, 10);
        layout->addLayout(grid);
    }

    layout->addWidget(buttons);
    // OK goes through ok_pressed, so the dialog is accepted only after its checks pass.
    buttons->onOk(this, &WurfInFrame::ok_pressed);
}

// The pair's litters that no mating entry links yet, the latest found on top.
void WurfInFrame::fillLitters(const QString &maleKey, const QString &femaleKey)
{
    // The store takes the female first, the reverse of this method's parameters.
    for (const QString &stored : ObjectDataStore::instance().litters().getWurfIdsOfPaar(femaleKey, maleKey)) {
        const QString id = stored.simplified();
        // Empty IDs, and litters a mating entry already links, are left out.
        if (id.isEmpty() || ObjectDataStore::instance().breeding().hasZuchtpaarForWurf(id))
            continue;
        const WURF_ litter = ObjectDataStore::instance().litters().getWurf(id);
        // A non-positive Julian day gives an invalid date and so an empty date cell.
        const QDate date = litter.julianDay > 0 ? QDate::fromJulianDay(litter.julianDay) : QDate();
        auto *item = new QTreeWidgetItem(QStringList{date.toString(QStringLiteral("dd.MM.yyyy")),
                                          QString::number(ObjectDataStore::instance().litters().getJungtierIds(id).size()), id});
        m_list->insertTopLevelItem(0, item);
    }
}

void WurfInFrame::ok_pressed()
{
    if (m_kind == 1) {
        const QTreeWidgetItem *marked = m_list->currentItem();
        // With nothing marked, or with an empty ID cell, the id is empty and the user is told to
        // mark a litter.
        const QString id = marked ? marked->text(2).simplified() : QString();
        if (id.isEmpty()) {
            MessageBoxes::information(this, tr("Ohhh..."),
                                      tr("Sie haben keinen Wurf markiert?!\nBitte markieren Sie zuerst den Wurf,\nder "
                                         "diesem Zuchteintrag zugeordnet werden soll."));
            return;
        }
        m_litterId = id;
        accept();
        return;
    }
    // The required-field check runs first, then the typed date must be accepted; either failure
    // keeps the dialog open.
    if (!m_required->confirm() || !m_date->acceptTyped())
        return;
    VERPAARUNG_ litter;
    // The date is stored as dd.MM.yyyy text and the size as its decimal text.
    litter.dateText = m_date->date().toString(QStringLiteral("dd.MM.yyyy"));
    litter.count = QString::number(m_size->value());
    m_litterId = ObjectDataStore::instance().breeding().addVerpaarung(litter);
    if (!m_litterId.isEmpty()) // else the store has told the user why not
        accept();
}

#include "moc_WurfInFrame.cpp"
