/*
 * Asks for the carrier traits and the satin state of a breed favourite. Each carrier check box is
 * paired by index with a code in CarrierCodes, which is also its object name. ok_pressed joins the
 * codes of the checked boxes into m_marks before accepting. satinState reads the three satin
 * boxes, which exclude each other.
 */
#include "TraegerDlg.h"

#include "DialogButtons.h"
#include "FavoritesWidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The order must match the labels in the constructor, because index i pairs label i with code i.
const QStringList CarrierCodes = {QStringLiteral("TdT"), QStringLiteral("ChT"), QStringLiteral("RT"),
                                  QStringLiteral("GT"),  QStringLiteral("TT"),  QStringLiteral("MT"),
                                  QStringLiteral("AT"),  QStringLiteral("SkT"), QStringLiteral("BdT")};

} // namespace

TraegerDlg::TraegerDlg(FavoritesWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Trägereigenschaften..."));
    auto *layout = new QVBoxLayout(this);

    auto *carrierBox = new QGroupBox(tr("Trägereigenschaften:"), this);
    auto *carrierLayout = new QVBoxLayout(carrierBox);
    const QStringList labels = {tr("\"US-Teddy\"-Träger"), tr("\"CH-Teddy\"-Träger"), tr("Rex-Träger"),
                                tr("Glatthaar-Träger"),    tr("Texel-Träger"),        tr("Merino-Träger"),
                                tr("Alpaka-Träger"),       tr("Skinny-Träger"),       tr("Baldwin-Träger")};
    for (int i = 0; i < labels.size(); ++i) {
        auto *box = new QCheckBox(labels.at(i), carrierBox);
        box->setObjectName(CarrierCodes.at(i));
        carrierLayout->addWidget(box);
        m_carriers.append(box);
    }
    layout->addWidget(carrierBox);

    auto *satinBox = new QGroupBox(tr("Satin:"), this);
    auto *satinLayout = new QHBoxLayout(satinBox);
    m_satinNone = new QCheckBox(tr("nein"), satinBox);
    m_satin = new QCheckBox(tr("Satin"), satinBox);
    m_satinCarrier = new QCheckBox(tr("Satin-Träger"), satinBox);
    m_satin->setObjectName(QStringLiteral("satin"));
    m_satinCarrier->setObjectName(QStringLiteral("satinCarrier"));
    // A QButtonGroup is exclusive by default, so the three satin boxes act like radio buttons.
    // Checking "nein" here makes satinState start at 0.
    auto *satinGroup = new QButtonGroup(this);
    for (QCheckBox *box : {m_satinNone, m_satin, m_satinCarrier}) {
        satinGroup->addButton(box);
        satinLayout->addWidget(box);
    }
    m_satinNone->setChecked(true);
    layout->addWidget(satinBox);

    auto *buttons = DialogButtons::okClose(this);
    // Close takes focus and auto-default, so pressing Enter at once leaves without running
    // ok_pressed, and m_marks keeps what the last OK left, empty if none.
    QPushButton *close = buttons->cancel();
    close->setAutoDefault(true);
    layout->addWidget(buttons);
    buttons->onOk(this, &TraegerDlg::ok_pressed);
    close->setFocus();
}

int TraegerDlg::satinState() const
{
    if (m_satin->isChecked())
        return 1;
    if (m_satinCarrier->isChecked())
        return 2;
    return 0;
}

void TraegerDlg::ok_pressed()
{
    // Cleared first so a repeated OK does not duplicate codes. Each code is followed by a space;
    // for example, Rex and Texel checked give "RT TT ".
    m_marks.clear();
    for (int i = 0; i < m_carriers.size(); ++i) {
        if (m_carriers.at(i)->isChecked())
            m_marks += CarrierCodes.at(i) + QLatin1Char(' ');
    }
    accept();
}

#include "moc_TraegerDlg.cpp"
