/*
 * Builds a reference dialog of gene buttons: a colour grid filled from
 * GenotypeTables::geneSymbols, a fixed breed grid and two satin buttons. Colour buttons get ids
 * from 0 in creation order, and breed buttons get column*2+allele. These ids are what WildColours,
 * WildBreeds and labelSynonyms address. The wild-type button toggles the style of the listed
 * buttons. Adapt Genes opens GenAdaptDlg and relabels the synonym buttons when it is accepted.
 * Gene clicks reach empty info slots.
 */
#include "GenTransDlg.h"

#include "DialogButtons.h"
#include "GenAdaptDlg.h"
#include "GenotypeTables.h"
#include "ProgramSettings.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {
const QString ColourStyle = QStringLiteral("background-color: #D9ECFF");
const QString BreedStyle = QStringLiteral("background-color: #D5FFD5");
const QString SatinStyle = QStringLiteral("background-color: #FFE2C6");
const QString WildStyle = QStringLiteral("background-color: #F8CCA5");

// Ids in m_colourGenes and m_breedGenes whose buttons take WildStyle. They follow the id order the
// grid builders assign, and each must exist, since getWild uses the returned button directly.
const QList<int> WildColours{0, 4, 6, 11, 14, 18, 19};
const QList<int> WildBreeds{0, 3, 4, 7, 8, 10, 13, 14};

// The grid marks the alleles shown by a chosen synonym with " *".
const QString Marked = QStringLiteral(" *");

QLabel *boldLabel(const QString &text, const QFont &font)
{
    auto *label = new QLabel(text);
    label->setFont(font);
    return label;
}

QFrame *line()
{
    auto *frame = new QFrame;
    frame->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return frame;
}
} // namespace

GenTransDlg::GenTransDlg(QWidget *parent)
    : QDialog(parent), m_colourGenes(new QButtonGroup(this)), m_breedGenes(new QButtonGroup(this))
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("color-management")));
    setWindowTitle(QStringLiteral("Genetics...."));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buildColourGrid());
    layout->addWidget(line());
    layout->addSpacing(15);
    layout->addLayout(buildBreedGrid());
    layout->addWidget(line());
    auto *buttons = new DialogButtons(this);
    buttons->addLeftSpacing(100);
    m_wild = new QPushButton(QStringLiteral("Select &Wildtype"), buttons);
    m_wild->setCheckable(true);
    connect(m_wild, &QPushButton::clicked, this, &GenTransDlg::getWild);
    buttons->addLeft(m_wild);
    auto *adaptButton =
        new QPushButton(QIcon::fromTheme(QStringLiteral("configure")), QStringLiteral("&Adapt Genes"), buttons);
    connect(adaptButton, &QPushButton::clicked, this, &GenTransDlg::adapt);
    buttons->addLeft(adaptButton);
    QPushButton *close = buttons->addClose();
    close->setDefault(true);
    close->setFocus();
    // The cancel action is routed to ok_pressed, which accepts, so leaving by Close ends Accepted
    // like the title-bar close.
    buttons->onCancel(this, &GenTransDlg::ok_pressed);
    layout->addWidget(buttons);
    connect(m_colourGenes, &QButtonGroup::idClicked, this, &GenTransDlg::getInfoColor);
    connect(m_breedGenes, &QButtonGroup::idClicked, this, &GenTransDlg::getInfoBreed);
    labelSynonyms();
}

QPushButton *GenTransDlg::geneButton(const QString &text, const QString &style)
{
    // Buttons start without a parent; adding them to a layout that is installed on the dialog
    // reparents them.
    auto *button = new QPushButton(text);
    button->setStyleSheet(style);
    button->setMaximumWidth(40);
    return button;
}

// One row per column of the gene symbol grid; ids run over all rows in reading order.
QGridLayout *GenTransDlg::buildColourGrid()
{
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    const QStringList labels{QStringLiteral("Agouti:"),         QStringLiteral("Black:"),
                             QStringLiteral("Albino:"),         QStringLiteral("Extension:"),
                             QStringLiteral("Pink-Eye:"),       QStringLiteral("Roan/Dalmation:"),
                             QStringLiteral("White Spotting:")};
    const QStringList &symbols = GenotypeTables::instance().geneSymbols();
    auto *grid = new QGridLayout;
    int id = 0;
    // Here column counts loci and becomes the grid row, and row counts alleles and becomes the
    // grid column, so each locus reads across one line.
    for (int column = 0; column < 7; ++column) {
        grid->addWidget(boldLabel(labels[column], bold), column, 0);
        for (int row = 0; row < 5; ++row) {
            // geneSymbols is read as 7 loci per row: the allele at index row of locus column sits
            // at row*7+column. For example, the third allele of Albino (column 2, row 2) is entry
            // 16. value() gives an empty string past the end.
            const QString symbol = symbols.value(row * 7 + column);
            // An empty slot gets a blank label to keep its cell but takes no id, so ids stay
            // consecutive over real buttons only.
            if (symbol.isEmpty()) {
                grid->addWidget(new QLabel, column, row + 1);
                continue;
            }
            QPushButton *button = geneButton(symbol, ColourStyle);
            m_colourGenes->addButton(button, id++);
            grid->addWidget(button, column, row + 1);
        }
    }
    return grid;
}

QGridLayout *GenTransDlg::buildBreedGrid()
{
    QFont bold = font();
    bold.setWeight(QFont::Bold);
    // Each entry holds the label, the dominant allele and the recessive allele. Entry order fixes
    // the breed ids.
    const std::array<std::array<const char *, 3>, 8> columns{{{"Long:", "L", "l"},
                                                               {"Rough:", "Rh", "rh"},
                                                               {"Modifier:", "M", "m"},
                                                               {"Star:", "St", "st"},
                                                               {"Rex:", "Rx", "rx"},
                                                               {"Teddy (US):", "Fz", "fz"},
                                                               {"Lunkarya:", "Lu", "lu"},
                                                               {"CH-Teddy:", "Ch", "ch"}}};
    auto *grid = new QGridLayout;
    for (int column = 0; column < int(columns.size()); ++column) {
        grid->addWidget(boldLabel(QLatin1String(columns[column][0]), bold), 0, column);
        for (int allele = 0; allele < 2; ++allele) {
            QPushButton *button = geneButton(QLatin1String(columns[column][allele + 1]), BreedStyle);
            // For example, Rex in column 4 gets id 8 for Rx and 9 for rx.
            m_breedGenes->addButton(button, column * 2 + allele);
            grid->addWidget(button, allele + 1, column);
        }
    }
    // The satin column stands two empty columns further on and belongs to no group.
    const int satinColumn = int(columns.size()) + 2;
    // With eight columns, satin lands in column 10, and grid columns 8 and 9 stay empty.
    grid->addWidget(boldLabel(QStringLiteral("Satin:     "), bold), 0, satinColumn);
    m_satin = geneButton(QStringLiteral("Sn"), SatinStyle);
    grid->addWidget(m_satin, 1, satinColumn);
    QPushButton *recessive = geneButton(QStringLiteral("sn"), SatinStyle);
    grid->addWidget(recessive, 2, satinColumn);
    // The satin buttons are in no group, so they report through their own lambdas, 0 for Sn and 1
    // for sn.
    connect(m_satin, &QPushButton::clicked, this, [this] { getInfoSn(0); });
    connect(recessive, &QPushButton::clicked, this, [this] { getInfoSn(1); });
    return grid;
}

QAbstractButton *GenTransDlg::satinButton() const { return m_satin; }

void GenTransDlg::labelSynonyms()
{
    const ProgramSettings &settings = ProgramSettings::instance();
    const bool roan = settings.readInt(SettingId::Roan) != 0;
    // Each pair gives a colour-group id and the spelling to show there. A nonzero setting picks
    // the second spelling, matching the combo index GenAdaptDlg stores. One roan setting drives
    // both ids 17 and 18.
    const std::pair<int, QString> labels[] = {
        {10, settings.readInt(SettingId::Himi) != 0 ? QStringLiteral("c[h]") : QStringLiteral("c[a]")},
        {15, settings.readInt(SettingId::Slate) != 0 ? QStringLiteral("p[g]") : QStringLiteral("p[r]")},
        {17, roan ? QStringLiteral("Wh") : QStringLiteral("Rn")},
        {18, roan ? QStringLiteral("wh") : QStringLiteral("rn")}};
    for (const auto &[id, text] : labels) {
        // button() is null for an id not in the group, so a short symbol table leaves the label
        // step out. setText replaces the whole text, so relabelling after a new choice does not
        // stack markers.
        if (QAbstractButton *button = m_colourGenes->button(id))
            button->setText(text + Marked);
    }
}

void GenTransDlg::getWild()
{
    // The checkable button holds the state, so each click flips every listed button between
    // WildStyle and its group's normal style.
    const bool wild = m_wild->isChecked();
    for (const int id : WildColours)
        m_colourGenes->button(id)->setStyleSheet(wild ? WildStyle : ColourStyle);
    for (const int id : WildBreeds)
        m_breedGenes->button(id)->setStyleSheet(wild ? WildStyle : BreedStyle);
    m_satin->setStyleSheet(wild ? WildStyle : SatinStyle);
}

void GenTransDlg::adapt()
{
    // Runs modally; the unique_ptr deletes the dialog once exec returns.
    auto dialog = std::make_unique<GenAdaptDlg>(this);
    if (dialog->exec() == QDialog::Accepted)
        labelSynonyms();
}

// A gene button only shows its gene.
void GenTransDlg::getInfoColor(int) {}
void GenTransDlg::getInfoBreed(int) {}
void GenTransDlg::getInfoSn(int) {}

void GenTransDlg::ok_pressed() { accept(); }

void GenTransDlg::closeEvent(QCloseEvent *event)
{
    // A title-bar close also ends with Accepted.
    accept();
    event->accept();
}

#include "moc_GenTransDlg.cpp"
