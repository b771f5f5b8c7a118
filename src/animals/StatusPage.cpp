/*
 * Builds the wizard page where the new animal gets breeding or standard status, a breeding group,
 * a detail kind and a cage. Two exclusive radio buttons choose the status, and checker enables
 * only the combo box that belongs to the checked one. The group and cage boxes are filled once
 * from the store when the page is built, each headed by an empty entry. The wizard reads the
 * choices through breeding, groupText, detail and cageText, and the page leads on to the size
 * page.
 */
#include "StatusPage.h"

#include "ObjectDataStore.h"
#include "RWizard.h"
#include "StoreBreeding.h"
#include "StoreCages.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

StatusPage::StatusPage(QWidget *parent) : QWizardPage(parent)
{
    setTitle(tr("Status/Käfig"));
    setSubTitle(tr("<html>Legen Sie <b>Käfig</b> und <b>Status</b> des neuen Tiers fest?</html>"));
    ObjectDataStore &store = ObjectDataStore::instance();
    auto *help = new QLabel(
        tr("<html>Der <b>Status</b> des Tiers ist wichtig für einige weiterführende Funktionalitäten des Programms. "
           "<p>Wird das Tier zur <b>Zucht</b> eingesetzt und wird es unter Umständen einer bestimmten "
           "<b>Zuchtgruppe</b> zugeordnet oder soll es einfach nur unter <b>Standard</b> laufen und damit als reines "
           "Liebhabertier, Rentner etc.?</html>"),
        this);
    help->setWordWrap(true);
    auto *breeding = new QRadioButton(tr("Zucht"), this);
    breeding->setObjectName(QStringLiteral("breeding"));
    auto *standard = new QRadioButton(tr("Standard"), this);
    standard->setObjectName(QStringLiteral("standard"));
    // Standard is checked from the start, which matches the group box starting disabled and the
    // detail box enabled, since checker runs only on a click.
    standard->setChecked(true);
    m_choice = new QButtonGroup(this);
    m_choice->setExclusive(true);
    // The ids 0 for breeding and 1 for standard are what checker and breeding() compare checkedId
    // against.
    m_choice->addButton(breeding, 0);
    m_choice->addButton(standard, 1);
    m_group = new QComboBox(this);
    m_group->setObjectName(QStringLiteral("group"));
    // The leading empty item lets the group stay unset, in which case groupText returns an empty
    // string.
    m_group->addItem(QString());
    m_group->addItems(store.breeding().getZuchtgruppeNames());
    m_group->setEnabled(false);
    m_detail = new QComboBox(this);
    m_detail->setObjectName(QStringLiteral("detail"));
    m_detail->addItems({tr("Nachwuchs"), tr("Rentner/in"), tr("Ungeeignet zur Zucht"),
                        tr("Gleichgeschlechtliche Haltung"), tr("Kastrat"), tr("Gemischte Haltung"),
                        tr("Notfalltier"), tr("Gast-/Urlaubstier"), tr("Ausstellungstier")});
    // Index 3 preselects "Gleichgeschlechtliche Haltung"; detail() reports the index, so
    // reordering the list changes what each index means.
    m_detail->setCurrentIndex(3);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(40);
    m_cage = new QComboBox(this);
    m_cage->setObjectName(QStringLiteral("cage"));
    // The cage box also starts with an empty entry, so no cage is chosen unless the user picks
    // one.
    m_cage->addItem(QString());
    m_cage->addItems(store.cages().getBeckenNames());

    auto *grid = new QGridLayout(this);
    grid->addWidget(help, 0, 0, 1, 4);
    grid->addWidget(breeding, 1, 1);
    grid->addWidget(new QLabel(tr("...Zuchtgruppe:"), this), 1, 2, Qt::AlignRight);
    grid->addWidget(m_group, 1, 3);
    grid->addWidget(standard, 2, 1);
    grid->addWidget(new QLabel(tr("...im Detail als:"), this), 2, 2, Qt::AlignRight);
    grid->addWidget(m_detail, 2, 3);
    grid->addWidget(line, 3, 0, 1, 4);
    grid->addWidget(new QLabel(tr("Käfig/Stall:"), this), 4, 0);
    grid->addWidget(m_cage, 4, 1, 1, 2);
    grid->setRowStretch(5, 10);

    // idClicked is emitted for user clicks, not for setChecked in code, so only a click re-runs
    // checker.
    connect(m_choice, &QButtonGroup::idClicked, this, &StatusPage::checker);
}

int StatusPage::nextId() const { return RWizard::Size; }

// The choices of a disabled box stay as they are.
void StatusPage::checker(int)
{
    // For example, with Standard checked, checkedId is 1, so the group box is disabled and the
    // detail box enabled.
    m_group->setEnabled(m_choice->checkedId() == 0);
    m_detail->setEnabled(m_choice->checkedId() == 1);
}

bool StatusPage::breeding() const { return m_choice->checkedId() == 0; }
QString StatusPage::groupText() const { return m_group->currentText(); }
// The index is within the fixed list built above, from 0 for "Nachwuchs" to 8 for
// "Ausstellungstier", and is reported even while the box is disabled.
int StatusPage::detail() const { return m_detail->currentIndex(); }
// An empty string means the leading entry, so no cage was chosen.
QString StatusPage::cageText() const { return m_cage->currentText(); }

#include "moc_StatusPage.cpp"
