/*
 * Lets the user pick, for the roan, Himalayan and slate loci, which of two symbol spellings is
 * shown, and stores each pick as an integer setting. addChoice builds one labelled combo box per
 * locus and preselects it from the stored setting, and storeChoices writes the current indexes
 * back. Accept stores and finishes. Cancel only marks the dialog finished. closeEvent stores the
 * shown choices only when neither button has run.
 */
#include "GenAdaptDlg.h"

#include "DialogButtons.h"
#include "ProgramSettings.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

GenAdaptDlg::GenAdaptDlg(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Genetics..."));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral(
        "<qt>Sometimes there exists different names for the same gene.<p>Please select your name, but pay attention "
        "to the fact, that Squeakbook II<br>uses internally always the default one:<p><b>Rn, c[a], p[r]</b><br> "
        "<br>Your Selection is shown in all <b>Reports</b>, <b>Certificates</b> and <b>Pedigrees</b>!<br></qt>")));
    auto *grid = new QGridLayout;
    m_roan = addChoice(grid, QStringLiteral("Dalmation/Roan:"), {QStringLiteral("Rn, rn"), QStringLiteral("Wh, wh")},
                       SettingId::Roan);
    m_himi = addChoice(grid, QStringLiteral("Himalayan:"), {QStringLiteral("c[a]"), QStringLiteral("c[h]")},
                       SettingId::Himi);
    m_slate = addChoice(grid, QStringLiteral("Slate:"), {QStringLiteral("p[r]"), QStringLiteral("p[g]")},
                        SettingId::Slate);
    m_roan->setObjectName(QStringLiteral("roan"));
    m_himi->setObjectName(QStringLiteral("himi"));
    m_slate->setObjectName(QStringLiteral("slate"));
    layout->addLayout(grid);
    auto *line = new QFrame;
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    layout->addWidget(line);
    auto *buttons = new DialogButtons(this);
    QPushButton *accept = buttons->addButton(QStringLiteral("&Accept"));
    accept->setDefault(true);
    accept->setFocus();
    connect(accept, &QPushButton::clicked, this, &GenAdaptDlg::ok_pressed);
    QPushButton *cancel = buttons->addButton(QStringLiteral("&Cancel"));
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_finished = true;
        reject();
    });
    layout->addWidget(buttons);
}

QComboBox *GenAdaptDlg::addChoice(QGridLayout *grid, const QString &label, const QStringList &items, SettingId setting)
{
    // Each call appends its label and box as a new row below the existing ones, so the rows appear
    // in call order: roan, Himalayan, slate.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(label), row, 0);
    auto *choice = new QComboBox;
    choice->setEditable(false);
    choice->addItems(items);
    // Only a stored 1 selects the second spelling. A stored 0, any other value or an unset setting
    // shows index 0, the default symbol.
    choice->setCurrentIndex(ProgramSettings::instance().readInt(setting) == 1 ? 1 : 0);
    grid->addWidget(choice, row, 1);
    return choice;
}

void GenAdaptDlg::storeChoices()
{
    ProgramSettings &settings = ProgramSettings::instance();
    // The stored value is the combo index, so 1 means the second item; this is what addChoice
    // reads back here and what GenTransDlg tests as nonzero.
    settings.writeInt(SettingId::Roan, m_roan->currentIndex());
    settings.writeInt(SettingId::Slate, m_slate->currentIndex());
    settings.writeInt(SettingId::Himi, m_himi->currentIndex());
}

void GenAdaptDlg::ok_pressed()
{
    storeChoices();
    m_finished = true;
    accept();
}

// Closing by the title bar keeps the shown choices, as accepting does.
void GenAdaptDlg::closeEvent(QCloseEvent *event)
{
    // m_finished is set by both buttons, so a close after Accept or Cancel does not store the
    // choices a second time or override a cancel.
    if (!m_finished)
        ok_pressed();
    event->accept();
}

#include "moc_GenAdaptDlg.cpp"
