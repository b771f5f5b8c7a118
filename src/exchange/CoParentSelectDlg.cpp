/*
 * Shows one imported breeding partner and lets the user match it to a known stock or foreign-bred
 * animal, or accept with no key so that the partner is created. The constructor builds the partner
 * table, the animal lists for the partner's sex and the buttons. Each button ends the dialog by
 * accept, and tierId() tells which one was used: empty for "Neu anlegen", the stock list's key, or
 * the foreign list's key.
 */
#include "CoParentSelectDlg.h"

#include "DialogButtons.h"
#include "KnownAnimalLists.h"
#include "ObjectDataStore.h"
#include "SexWords.h"
#include "HtmlTemplate.h"

#include <QLabel>
#include <QVBoxLayout>

CoParentSelectDlg::CoParentSelectDlg(QWidget *parent, const IMPORTZEILE_ &partner, const QString &clan)
    : QDialog(parent)
{
    // The sex decides both the window title and whether the lists offer females or males, so it is
    // read once before either is built.
    const bool female = isFemale(partner);
    setWindowTitle(female ? tr("Weiblicher Zuchtpartner...") : tr("Männlicher Zuchtpartner..."));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buildPartner(partner, clan));
    m_lists = new KnownAnimalLists(this, female);
    layout->addWidget(m_lists);
    auto *buttons = new DialogButtons(this);
    QPushButton *create = buttons->addButton(tr("&Neu anlegen"));
    create->setToolTip(tr("Neues Fremdzuchttier anlegen"));
    const KnownAnimalLists::Buttons choice = KnownAnimalLists::addButtons(buttons);
    // Accepting here leaves m_tierId empty, which callers read as a new partner.
    connect(create, &QPushButton::clicked, this, &QDialog::accept);
    connect(choice.stock, &QPushButton::clicked, this, &CoParentSelectDlg::stamm_pressed);
    connect(choice.foreign, &QPushButton::clicked, this, &CoParentSelectDlg::fz_pressed);
    layout->addWidget(buttons);
}

bool CoParentSelectDlg::isFemale(const IMPORTZEILE_ &partner)
{
    return SexWords::isFemale(partner.texts[13]);
}

// Every value comes from the peer's file: each is escaped before it meets the rich text.
QWidget *CoParentSelectDlg::buildPartner(const IMPORTZEILE_ &partner, const QString &clan)
{
    const auto &t = partner.texts;
    const HtmlTemplate table(tr("<qt><table><tr><td>Name:</td><td><b>%1</b></td></tr><tr><td>Zuchtname:</td><td><b>%2</b>"
                                "</td></tr><tr><td>Rasse/Farbe:</td><td><b>%3</b></td></tr><tr><td>Geschlecht:</td><td>"
                                "<b>%4</b></td></tr><tr><td>geboren:</td><td><b>%5</b></td></tr></table></qt>"));
    auto *label = new QLabel(
        table.fill({t[1], clan, ObjectDataStore::getColorNamesText(t[7], t[5], t[9]), t[13], t[2]}).html(), this);
    label->setObjectName(QStringLiteral("partner"));
    label->setTextFormat(Qt::RichText);
    return label;
}

void CoParentSelectDlg::stamm_pressed()
{
    m_tierId = m_lists->stockKey();
    accept();
}

void CoParentSelectDlg::fz_pressed()
{
    // The key held so far is passed to foreignKey, and its result becomes the dialog's key.
    m_tierId = m_lists->foreignKey(m_tierId);
    accept();
}

#include "moc_CoParentSelectDlg.cpp"
