/*
 * Lets the user choose one of three statistics and one of three periods. A radio button's ID is
 * stored in m_kind through clickered, and the period is the combo's index. On OK,
 * KassenStatistik::chartText builds the text for that kind and period as of today, under a wait
 * cursor, and the dialog is accepted.
 */
#include "StatSelectDialog.h"

#include "Clock.h"
#include "DialogButtons.h"
#include "KassenStatistik.h"
#include "SunkenLine.h"
#include "WaitCursor.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

StatSelectDialog::StatSelectDialog(QWidget *parent)
    : QDialog(parent), m_group(new QButtonGroup(this)), m_period(new QComboBox(this))
{
    auto *layout = new QVBoxLayout(this);
    auto *box = new QGroupBox(tr("Statistik für..."), this);
    auto *choices = new QVBoxLayout(box);
    const QStringList texts{tr("...Einnahme/Ausgabe nach Kategorien"), tr("...Einnahme/Ausgabe in Monaten"),
                            tr("...Einnahme/Ausgabe Tierankauf/-verkauf")};
    // Each radio's ID is its index, and that index is what clickered stores as the statistic kind.
    for (int id = 0; id < texts.size(); ++id) {
        auto *radio = new QRadioButton(texts[id], box);
        radio->setChecked(id == 0);
        m_group->addButton(radio, id);
        choices->addWidget(radio);
    }
    m_group->setExclusive(true);
    layout->addWidget(box);

    auto *periodRow = new QHBoxLayout;
    periodRow->addWidget(new QLabel(tr("Zeitraum: "), this));
    // The period's combo index, 0 to 2, is passed to chartText as it is.
    m_period->addItems({tr("Dieses Jahr"), tr("Letztes Jahr"), tr("kompletter Erfassungszeitraum")});
    periodRow->addWidget(m_period);
    periodRow->addStretch(1);
    layout->addLayout(periodRow);
    layout->addWidget(SunkenLine::create(this));
    DialogButtons *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &StatSelectDialog::ok_pressed);
    layout->addWidget(buttons);

    // idClicked fires only on user clicks, so the first radio being checked in the constructor
    // does not call clickered.
    connect(m_group, &QButtonGroup::idClicked, this, &StatSelectDialog::clickered);
}

void StatSelectDialog::clickered(int id)
{
    m_kind = id;
}

void StatSelectDialog::ok_pressed()
{
    WaitCursor wait;
    m_text = KassenStatistik::chartText(m_kind, m_period->currentIndex(), Clock::today());
    // The wait cursor is ended before accept, so the normal cursor is back when the dialog closes.
    wait.end();
    accept();
}

#include "moc_StatSelectDialog.cpp"
