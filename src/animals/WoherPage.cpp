/*
 * The first wizard page, where the user picks where the new animal comes from: ticking the
 * own-breeding box, or choosing or typing an origin in an editable list of stored names. Ticking
 * the box clears the origin, and typing a non-blank origin unticks the box, so at most one choice
 * stays set. The page is complete with either one, and nextId leads an own young to the MV page, a
 * known origin to Got and an unknown one to Herkunft, where its details are entered.
 */
#include "WoherPage.h"

#include "ColumnLimit.h"
#include "ObjectDataStore.h"
#include "RWizard.h"
#include "StoreAddresses.h"
#include "StoreColumns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

WoherPage::WoherPage(QWidget *parent) : QWizardPage(parent)
{
    setTitle(tr("Herkunft"));
    setSubTitle(tr("<html>Die Eingabe der Stammdaten Ihres neuen Tiers beginnt mit dessen <b>Herkunft</b>.</html>"));
    auto *help = new QLabel(
        tr("<html>...damit ist der Züchter, die Zoofachhandlung oder die Freundin gemeint,von welcher das Tier "
           "stammt.<p>Wurde dieselbe <b>Herkunft</b> bereits für ein anderes Tier eingegeben, so finden sie diese in "
           "der Rollleiste.<p>Ist die <b>Herkunft</b> neu, so tragen Sie diese in die entsprechende Zeile der "
           "Rolleiste ein.<br>Wählen Sie hierzu eine für Sie eingängliche Kurzbezeichnung!</html>"),
        this);
    help->setWordWrap(true);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setLineWidth(1);
    m_own = new QCheckBox(tr("es handelt sich um ein Jungtier aus der eigenen Zucht"), this);
    m_own->setObjectName(QStringLiteral("ownYoung"));
    m_origin = new QComboBox(this);
    m_origin->setObjectName(QStringLiteral("origin"));
    m_origin->setEditable(true);
    // The empty first item lets index 0 stand for no origin, which cbClicked relies on.
    m_origin->addItem(QString());
    m_origin->addItems(ObjectDataStore::instance().addresses().getHerkunftNames());
    m_origin->completer()->setCompletionMode(QCompleter::InlineCompletion);
    // Typed text is not added as a list item, so the list holds stored names only.
    m_origin->setInsertPolicy(QComboBox::NoInsert);
    // A longer designation would be cut to one that may name another origin.
    ColumnLimit::text(m_origin->lineEdit(), store::TableId::Origin, col::BEZ);

    auto *grid = new QGridLayout(this);
    grid->addWidget(help, 0, 0, 1, 2);
    grid->addWidget(line, 1, 0, 1, 2);
    grid->setRowStretch(1, 10);
    grid->addWidget(m_own, 2, 0, 1, 2);
    grid->addWidget(new QLabel(tr("oder"), this), 3, 0);
    grid->addWidget(new QLabel(tr("Es entstammt folgender Herkunft:"), this), 4, 0);
    grid->addWidget(m_origin, 4, 1);
    grid->setColumnStretch(1, 10);

    // The asterisk makes QWizard treat both fields as mandatory; isComplete below overrides that
    // and needs only one of them.
    registerField(QStringLiteral("woher_txt*"), m_origin->lineEdit());
    registerField(QStringLiteral("child_cb*"), m_own);
    connect(m_own, &QCheckBox::stateChanged, this, &WoherPage::cbClicked);
    connect(m_origin, &QComboBox::editTextChanged, this, &WoherPage::comboChanged);
}

QString WoherPage::originText() const { return m_origin->currentText(); }
bool WoherPage::ownYoung() const { return m_own->isChecked(); }

void WoherPage::cbClicked(int state)
{
    // Ticking the box empties the origin, which fires comboChanged with an empty text that leaves
    // the box ticked.
    if (state == Qt::Checked && !m_origin->currentText().isEmpty()) {
        m_origin->setCurrentIndex(0);
        // setCurrentIndex(0) alone leaves a typed text in place when index 0 is already current,
        // so the edit text is reset as well.
        m_origin->setEditText(m_origin->itemText(0)); // a typed text is no entry of its own
    }
    emit completeChanged();
}

void WoherPage::comboChanged(const QString &text)
{
    // A blank or whitespace-only text does not untick the box, which keeps cbClicked's clearing
    // from undoing the tick.
    if (!text.simplified().isEmpty())
        m_own->setChecked(false);
    emit completeChanged();
}

bool WoherPage::isComplete() const { return !m_origin->currentText().isEmpty() || m_own->isChecked(); }

int WoherPage::nextId() const
{
    if (m_own->isChecked())
        return RWizard::MV;
    // A null result from the case-insensitive lookup means no stored origin matches, so the page
    // for a new origin follows.
    return ObjectDataStore::instance().addresses().getHerkunftNameLike(m_origin->currentText()).isNull() ? RWizard::Herkunft
                                                                                             : RWizard::Got;
}

#include "moc_WoherPage.cpp"
