/*
 * A dialog for one locus where the young's genotype does not fit its parents. It shows the three
 * tokens read-only and, on demand, fills one of two button columns. The left compute button builds
 * parent pairs from the locus table's alleles in eresult. The right one lists the genotypes the
 * one-locus cross gives in jresult, and only the box computed last is enabled. Clicking a proposal
 * stores its text in solution and, once confirmed, accepts the dialog.
 */
#include "GeneticSolutionDlg.h"

#include "AppFonts.h"
#include "CoatLocusCross.h"
#include "ColorGeneCross.h"
#include "DialogButtons.h"
#include "IconButton.h"
#include "LocusTable.h"
#include "Locus.h"
#include "MessageBoxes.h"
#include "TemplateText.h"
#include "ThemeIcon.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace {

// At most 14 parent proposals and 6 young genotypes get a button; further entries are dropped.
constexpr int ParentButtons = 14;
constexpr int YoungButtons = 6;
const QColor FrameColour(228, 208, 171);
const QColor ButtonColour(255, 255, 204);

// The locus is clamped into the chosen table's range; makeToken and allelesOf check locusValid
// first, so the clamp never changes a locus they use.
Locus locusOf(int locus, bool breed)
{
    if (breed)
        return BreedLoci[static_cast<std::size_t>(qBound(0, locus, int(BreedLoci.size()) - 1))];
    return ColourLoci[static_cast<std::size_t>(qBound(0, locus, int(ColourLoci.size()) - 1))];
}

bool locusValid(int locus, bool breed)
{
    return locus >= 0 && locus < (breed ? int(BreedLoci.size()) : int(ColourLoci.size()));
}

// Keeps the order of first insertion and drops empty texts, which is how makeToken reports a pair
// with no row in the table.
void appendOnce(QStringList &list, const QString &text)
{
    if (!text.isEmpty() && !list.contains(text))
        list.append(text);
}

} // namespace

const QString GeneticSolutionDlg::Separator = QStringLiteral("   +   ");

GeneticSolutionDlg::GeneticSolutionDlg(QWidget *parent, QString firstToken, QString secondToken, QString youngToken,
                                       int locus, bool breed, QString firstName, QString secondName)
    : QDialog(parent), m_first(std::move(firstToken)), m_second(std::move(secondToken)),
      m_young(std::move(youngToken)), m_locus(locus), m_breed(breed)
{
    setWindowTitle(tr("Konfliktlösung..."));
    setMinimumWidth(500);

    auto *frame = new QFrame(this);
    frame->setAutoFillBackground(true);
    QPalette background = frame->palette();
    background.setColor(QPalette::Window, FrameColour);
    frame->setPalette(background);
    auto *grid = new QGridLayout(frame);

    const auto heading = [frame](const QString &text) {
        auto *label = new QLabel(text, frame);
        label->setFont(boldFont());
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    const auto tokenEdit = [frame](const QString &text, const char *name) {
        auto *edit = new QLineEdit(text, frame);
        edit->setReadOnly(true);
        edit->setObjectName(QString::fromLatin1(name));
        return edit;
    };
    const auto computeButton = [frame](const QString &tip, const char *name) {
        QPushButton *button = IconButton::push(frame, themeIcon("system-run", QStyle::SP_BrowserReload), 32, tip, 36);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };

    // Columns 3 and 5 hold the compute buttons, spanning the heading and IST rows. The proposals
    // sit in row 2 under the tokens they replace: the parents across columns 1 to 2, the young in
    // column 4.
    grid->addWidget(heading(firstName), 0, 1);
    grid->addWidget(heading(secondName), 0, 2);
    QPushButton *parentsCompute =
        computeButton(tr("Errechnet einige Lösungsvorschläge!\nDer Gencode der Elterntiere wird angepasst!"),
                      "parentsCompute");
    grid->addWidget(parentsCompute, 0, 3, 2, 1);
    grid->addWidget(heading(tr("Jungtier")), 0, 4);
    QPushButton *youngCompute =
        computeButton(tr("Errechnet einige Lösungsvorschläge!\nDer Gencode des Jungtiers wird angepasst!"),
                      "youngCompute");
    grid->addWidget(youngCompute, 0, 5, 2, 1);
    grid->addWidget(new QLabel(tr("IST:"), frame), 1, 0);
    grid->addWidget(tokenEdit(m_first, "firstToken"), 1, 1);
    grid->addWidget(tokenEdit(m_second, "secondToken"), 1, 2);
    grid->addWidget(tokenEdit(m_young, "youngToken"), 1, 4);
    grid->addWidget(new QLabel(tr("SOLL:"), frame), 2, 0);
    m_parentsBox = proposalBox(QStringLiteral("parentsProposal"), ParentButtons,
                               tr("Ein Lösungsvorschlag für beide Elterntiere!\nZum Übernehmen bitte anklicken."),
                               m_parentsGroup);
    grid->addWidget(m_parentsBox, 2, 1, 1, 2);
    m_youngBox = proposalBox(QStringLiteral("youngProposal"), YoungButtons,
                             tr("Ein Lösungsvorschlag für das Jungtier!\nZum Übernehmen bitte anklicken."), m_youngGroup);
    grid->addWidget(m_youngBox, 2, 4);

    auto *buttons = DialogButtons::closeOnly(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(buttons);

    connect(parentsCompute, &QPushButton::clicked, this, &GeneticSolutionDlg::eresult);
    connect(youngCompute, &QPushButton::clicked, this, &GeneticSolutionDlg::jresult);
    // idClicked passes the id the button got in proposalBox, which is its index in the box, on to
    // the show slots.
    connect(m_parentsGroup, &QButtonGroup::idClicked, this, &GeneticSolutionDlg::esolShow);
    connect(m_youngGroup, &QButtonGroup::idClicked, this, &GeneticSolutionDlg::jsolShow);
    buttons->cancel()->setFocus();
}

// Builds count buttons with ids 0 to count-1; only button 0 is visible at first, carrying the
// placeholder that pick ignores. The box stays disabled until its compute button runs, and group
// is set to the new button group owned by the box.
QGroupBox *GeneticSolutionDlg::proposalBox(const QString &name, int count, const QString &tip, QButtonGroup *&group)
{
    auto *box = new QGroupBox(this);
    box->setObjectName(name + QStringLiteral("s"));
    auto *column = new QVBoxLayout(box);
    group = new QButtonGroup(box);
    for (int id = 0; id < count; ++id) {
        auto *button = new QPushButton(id == 0 ? tr("nicht berechnet") : QString(), box);
        button->setObjectName(name + QString::number(id));
        QPalette colours = button->palette();
        colours.setColor(QPalette::Button, ButtonColour);
        colours.setColor(QPalette::ButtonText, Qt::darkBlue);
        button->setPalette(colours);
        button->setToolTip(tip);
        button->setVisible(id == 0);
        column->addWidget(button);
        group->addButton(button, id);
    }
    box->setEnabled(false);
    return box;
}

// The row of the locus's table holding both alleles; empty when none does, so
// that nothing outside the vocabulary is ever proposed.
QString GeneticSolutionDlg::makeToken(const QString &x, const QString &y) const
{
    if (!locusValid(m_locus, m_breed))
        return QString();
    return LocusTable::of(locusOf(m_locus, m_breed)).compose(x, y);
}

// The token's two alleles at this locus, or an empty list when the locus is out of range or the
// table cannot split it; eresult makes no proposals unless all three tokens split.
QStringList GeneticSolutionDlg::allelesOf(const QString &token) const
{
    if (!locusValid(m_locus, m_breed))
        return {};
    const auto split = LocusTable::of(locusOf(m_locus, m_breed)).split(token);
    if (!split)
        return {};
    return {split->first, split->second};
}

// If a parent carries a young allele, that parent keeps its token and the other gets the young's
// remaining allele beside one of its own. When neither parent carries one, new tokens are crossed
// for both.
void GeneticSolutionDlg::eresult()
{
    m_parentsBox->setEnabled(true);
    m_youngBox->setEnabled(false);
    proposals.clear();
    const QStringList a = allelesOf(m_first), b = allelesOf(m_second), y = allelesOf(m_young);
    if (a.size() == 2 && b.size() == 2 && y.size() == 2) {
        // Which young alleles each parent holds (and at which of its alleles):
        // such a parent keeps its token, the other gets the young's remaining
        // allele beside one of its own.
        QList<int> inFirst, inSecond;
        // firstMatch[i] is the index in a holding y[i]; when both alleles of a match, the later
        // index wins.
        int firstMatch[2] = {0, 0}, secondMatch[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            bool found = false;
            for (int j = 0; j < 2; ++j) {
                if (y[i] == a[j]) {
                    firstMatch[i] = j;
                    found = true;
                }
            }
            if (found)
                inFirst.append(i);
            found = false;
            for (int j = 0; j < 2; ++j) {
                if (y[i] == b[j]) {
                    secondMatch[i] = j;
                    found = true;
                }
            }
            if (found)
                inSecond.append(i);
        }
        const auto add = [this](const QString &t1, const QString &t2) {
            if (!t1.isEmpty() && !t2.isEmpty())
                appendOnce(proposals, t1 + Separator + t2);
        };
        for (int i : std::as_const(inFirst)) {
            // Example: a = (x, p), b = (q, r), y = (x, z): y[0] sits in the first parent at 0, so
            // kept is the row of x and p, and the second parent is offered the rows of z with q
            // and of z with r.
            const QString rest = y[1 - i];
            const QString kept = makeToken(a[firstMatch[i]], a[1 - firstMatch[i]]);
            add(kept, makeToken(rest, b[0]));
            add(kept, makeToken(rest, b[1]));
        }
        for (int i : std::as_const(inSecond)) {
            const QString rest = y[1 - i];
            const QString kept = makeToken(b[secondMatch[i]], b[1 - secondMatch[i]]);
            add(makeToken(rest, a[0]), kept);
            add(makeToken(rest, a[1]), kept);
        }
        // Neither parent carries a young allele: each parent gets one own allele beside a young
        // allele, and every distinct first token is paired with every distinct second one, so up
        // to 16 pairs reach add.
        if (inFirst.isEmpty() && inSecond.isEmpty()) {
            using Pair = std::pair<QString, QString>;
            const std::array<Pair, 4> firstPairs{{{a[0], y[0]}, {a[1], y[0]}, {a[0], y[1]}, {a[1], y[1]}}};
            const std::array<Pair, 4> secondPairs{{{b[0], y[1]}, {b[1], y[1]}, {b[0], y[0]}, {b[1], y[0]}}};
            QStringList firsts, seconds;
            for (const auto &[x, z] : firstPairs)
                appendOnce(firsts, makeToken(x, z));
            for (const auto &[x, z] : secondPairs)
                appendOnce(seconds, makeToken(x, z));
            for (const QString &c1 : std::as_const(firsts)) {
                for (const QString &c2 : std::as_const(seconds))
                    add(c1, c2);
            }
        }
    }
    // Button k shows proposal k, for the first 14 proposals only.
    for (int k = 0; k < proposals.size() && k < ParentButtons; ++k) {
        QAbstractButton *button = m_parentsGroup->button(k);
        button->setText(proposals[k]);
        button->show();
    }
}

// Fills the young's box from the one-locus cross, using the breed or the colour engine as m_breed
// selects.
void GeneticSolutionDlg::jresult()
{
    m_parentsBox->setEnabled(false);
    m_youngBox->setEnabled(true);
    QStringList combinations;
    if (m_breed)
        combinations = CoatLocusCross(m_first, m_second, m_young, m_locus).combinations;
    else
        combinations = ColorGeneCross(m_first, m_second, m_young, m_locus).combinations;
    QStringList shown;
    for (int k = 0; k < combinations.size() && k < YoungButtons; ++k) {
        const QString &genotype = combinations[k];
        if (genotype.isEmpty() || shown.contains(genotype))
            continue;
        // Button k stays tied to combination k, so an empty or repeated genotype leaves its button
        // hidden and the shown ids can have gaps.
        QAbstractButton *button = m_youngGroup->button(k);
        button->setText(genotype);
        button->show();
        shown.append(genotype);
    }
}

void GeneticSolutionDlg::esolShow(int id) { pick(m_parentsGroup->button(id)->text()); }

void GeneticSolutionDlg::jsolShow(int id) { pick(m_youngGroup->button(id)->text()); }

void GeneticSolutionDlg::pick(const QString &text)
{
    // The placeholder of a box not yet computed is no proposal.
    if (text == tr("nicht berechnet"))
        return;
    // solution is set before the question, so it holds the last clicked proposal even when the
    // answer is no.
    solution = text;
    const int answer = MessageBoxes::information(
        this, tr("Übernehmen?"),
        fillTemplate(tr("<qt>Soll dieser Lösungsvorschlag:<p><b>%1</b> <br><p>übernommen werden?</qt>"),
                     {solution.toHtmlEscaped()}),
        {tr("&Ja"), tr("&Nein")});
    // Answer 0 is the first button, "Ja"; any other answer leaves the dialog open.
    if (answer == 0)
        accept();
}

#include "moc_GeneticSolutionDlg.cpp"
