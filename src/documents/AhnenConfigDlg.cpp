/*
 * Builds and runs a dialog that chooses, for each generation of ancestor boxes, which row code
 * from 0 to 10 each of six rows shows. Every row box's index equals its code, so currentCodes
 * reads codes straight from the boxes and selectCodes sets them. m_lists holds one code list per
 * generation. callGeneration saves the boxes into the list of the generation being left, fills the
 * new generation's list from the store on first visit and shows it. ok_pressed saves the boxes
 * once more and writes the lists to this design's AbstammDesign store.
 */
#include "AhnenConfigDlg.h"

#include "AbstammDesign.h"
#include "DialogButtons.h"
#include "PreviewLabel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Index of the hide-row entry in dataRowNames; codes out of range are shown as this entry.
constexpr int AhnenHideCode = 10;

// A framed panel with the given shadow and a 2 px line, used for the row boxes and the generation
// buttons.
QFrame *ahnenPanel(QWidget *parent, QFrame::Shadow shadow)
{
    auto *panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | shadow);
    panel->setLineWidth(2);
    return panel;
}
} // namespace

const std::array<QString, 11> &AhnenConfigDlg::dataRowNames()
{
    // The order of the names is the code order: index n holds the name of row code n, and the row
    // boxes depend on that.
    static const std::array<QString, 11> names = {
        QStringLiteral("Name"),  QStringLiteral("Breeding Name"), QStringLiteral("Date of Birth"),
        QStringLiteral("Breed"), QStringLiteral("Color"),         QStringLiteral("Breed/Color"),
        QStringLiteral("Breeder"), QStringLiteral("Genotype"),    QStringLiteral("Titles"),
        QStringLiteral("<empty row>"), QStringLiteral("<hide row>"),
    };
    return names;
}

AhnenConfigDlg::AhnenConfigDlg(QWidget *parent, int design)
    : QDialog(parent)
    , m_design(design)
{
    setWindowTitle(tr("Ahnenfeld konfigurieren..."));
    // Generation 0's list is read at once because the boxes show it first; the other generations
    // are loaded when first selected.
    m_lists[0] = AbstammDesign::ofDesign(design).intList(AbstammDesign::AncestorRows, 12);

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Datenzeilen:"), this), 0, 0);
    grid->addWidget(new QLabel(tr("Vorschau:"), this), 0, 1);

    QFrame *rowPanel = ahnenPanel(this, QFrame::Raised);
    auto *rowLayout = new QVBoxLayout(rowPanel);
    const QStringList names(dataRowNames().begin(), dataRowNames().end());
    for (int row = 0; row < 6; ++row) {
        m_rows[row] = new QComboBox(rowPanel);
        m_rows[row]->setEditable(false);
        m_rows[row]->addItems(names);
        rowLayout->addWidget(m_rows[row]);
        // activated fires only on a user choice, so setting the boxes from code does not redraw
        // the preview.
        connect(m_rows[row], &QComboBox::activated, this, &AhnenConfigDlg::callPreview);
    }
    rowLayout->addStretch();
    selectCodes(m_lists[0]);
    grid->addWidget(rowPanel, 1, 0, 4, 1);

    m_preview = new PreviewLabel(this, design);
    m_preview->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_preview->setLineWidth(2);
    m_preview->setMinimumSize(320, 260);
    grid->addWidget(m_preview, 1, 1, 4, 1);

    QFrame *generationPanel = ahnenPanel(this, QFrame::Raised);
    auto *generationLayout = new QVBoxLayout(generationPanel);
    m_generations = new QButtonGroup(this);
    m_generations->setExclusive(true);
    // Design 2 shows all four generation buttons. Design 0 shows only the first and third, the
    // first labelled for generations 1 and 2 together. Any other design shows none.
    for (int generation = 0; generation < 4; ++generation) {
        const QString text = design == 0 && generation == 0 ? tr("1./2. Generation")
                                                            : tr("%1. Generation").arg(generation + 1);
        auto *button = new QPushButton(text, generationPanel);
        button->setCheckable(true);
        button->setChecked(generation == 0);
        button->setVisible(design == 2 || (design == 0 && generation % 2 == 0));
        m_generations->addButton(button, generation);
        generationLayout->addWidget(button);
    }
    generationLayout->addStretch();
    connect(m_generations, &QButtonGroup::idClicked, this, &AhnenConfigDlg::callGeneration);
    grid->addWidget(generationPanel, 1, 2, 4, 1);
    grid->setColumnStretch(1, 10);
    grid->setRowStretch(4, 10);

    DialogButtons *buttons = DialogButtons::okClose(this);
    buttons->onOk(this, &AhnenConfigDlg::ok_pressed);
    buttons->ok()->setDefault(true);
    buttons->ok()->setFocus();
    grid->addWidget(buttons, 5, 0, 1, 3);

    // The preview gets generation 0 and its list before callPreview sends it the drawn codes of
    // the boxes.
    m_preview->setGeneration(0, m_lists[0]);
    callPreview();
}

QAbstractButton *AhnenConfigDlg::generationButton(int generation) const
{
    return m_generations->button(generation);
}

QList<int> AhnenConfigDlg::currentCodes() const
{
    QList<int> codes;
    for (const QComboBox *row : m_rows)
        codes.append(row->currentIndex());
    return codes;
}

QList<int> AhnenConfigDlg::storedList(int generation) const
{
    return AbstammDesign::ofDesign(m_design).intList(AbstammDesign::AncestorRows + generation, 6);
}

// A stored code outside the table shows as a hidden row.
void AhnenConfigDlg::selectCodes(const QList<int> &codes)
{
    for (int row = 0; row < 6; ++row) {
        // A missing entry counts as 0. A code below 0 or above 10 becomes 10, so 12 and -1 both
        // select the hide-row entry.
        const int code = codes.value(row, 0);
        m_rows[row]->setCurrentIndex(code >= 0 && code <= AhnenHideCode ? code : AhnenHideCode);
    }
}

void AhnenConfigDlg::callPreview(int)
{
    QList<int> drawn;
    // Each code is mapped through PreviewLabel::drawnCode for this design and the current
    // generation before the preview gets it.
    for (const int code : currentCodes())
        drawn.append(PreviewLabel::drawnCode(m_design, m_generation, code));
    m_preview->setRows(drawn);
}

void AhnenConfigDlg::callGeneration(int generation)
{
    // The boxes are saved into m_generation's list before m_generation changes; otherwise the
    // edits of the generation being left would be lost.
    m_lists[m_generation] = currentCodes();
    // An empty list marks a generation not yet visited, so its codes come from the store.
    if (m_lists[generation].isEmpty())
        m_lists[generation] = storedList(generation);
    // Rows 5 and 6 stand only in the boxes of the younger generations.
    if (m_design == 0 || m_design == 2) {
        m_rows[4]->setEnabled(generation == 0 || (m_design == 2 && generation == 1));
        m_rows[5]->setEnabled(generation == 0);
    }
    // For other designs the boxes keep their codes across generations.
    if (m_design == 0 || m_design == 2)
        selectCodes(m_lists[generation]);
    m_generation = generation;
    m_preview->setGeneration(generation, m_lists[generation]);
}

void AhnenConfigDlg::ok_pressed()
{
    m_lists[m_generation] = currentCodes();
    AbstammDesign &store = AbstammDesign::ofDesign(m_design);
    // Design 1 stores a single list. Every other design writes each visited generation to its own
    // key after AncestorRows, and a generation never opened keeps its stored list.
    if (m_design == 1) {
        store.setIntList(AbstammDesign::AncestorRows, m_lists[0]);
    } else {
        for (int generation = 0; generation < 4; ++generation) {
            if (!m_lists[generation].isEmpty())
                store.setIntList(AbstammDesign::AncestorRows + generation, m_lists[generation]);
        }
    }
    store.sync();
    accept();
}

#include "moc_AhnenConfigDlg.cpp"
