#include "VAddressDlg.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace {
// The breeder's keys (the buyer's lie 12 higher), in the order of the boxes:
// the left column, then the right.
const QList<int> vAddressBreederKeys{15, 16, 17, 23, 18, 19, 20, 21, 22};
constexpr int vAddressBuyerOffset = 12;
constexpr int vAddressClanBox = 3;
} // namespace

VAddressDlg::VAddressDlg(QWidget *parent, bool breeder)
    : VBlockDlg(parent, breeder ? 24 : 36, breeder ? 25 : 37, breeder ? 26 : 38)
{
    setWindowTitle(breeder ? tr("Züchterangaben...") : tr("Abnehmer/Vertragspartnerdaten..."));
    auto *layout = new QVBoxLayout(this);
    addStyleRows(layout);
    addRowChoice(layout,
                 {tr("Vor- und Nachname"), tr("Straße und Hausnummer"), tr("PLZ und Wohnort"), tr("Zuchtname"),
                  tr("Tel. (privat)"), tr("Tel. (dienstl.)")},
                 {tr("Fax"), tr("E-Mail"), tr("Homepage")});
    QList<int> keys = vAddressBreederKeys;
    if (!breeder) {
        for (int &key : keys)
            key += vAddressBuyerOffset;
    }
    bindChecks(keys);
    if (!breeder) {
        // A buyer's block has no kennel-name row.
        m_checks.at(vAddressClanBox)->setChecked(false);
        m_checks.at(vAddressClanBox)->hide();
    }
    addButtonRow(layout);
}

void VAddressDlg::saveOk()
{
    storeChecks();
    storeStyle();
    accept();
}

#include "moc_VAddressDlg.cpp"
