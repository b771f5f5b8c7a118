/*
 * Builds and drives one litter-prediction tree over a SpecialItemModel. fill clears the tree,
 * crosses both parents' codes with ColorGeneCross or CoatGeneCross, and appends one first-level
 * row per class code, each holding a placeholder child with the code and its share. open later
 * replaces that placeholder with the genotype rows from addGenotypeRows, which crosses each
 * locus's pair of parent tokens with LocusCross and multiplies the shares across loci.
 * addGenotypeRows reads the parent tokens that fill stores, so fill must run before any row is
 * opened.
 */
#include "PredictionTree.h"

#include "ClassCodeBuilder.h"
#include "ColorBase.h"
#include "ColorGeneCross.h"
#include "CoatGeneCross.h"
#include "GSPMainDelegate.h"
#include "GSPNameDelegate.h"
#include "LocusCross.h"
#include "SpecialClickTreeView.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "WaitCursor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include <array>
#include <vector>

namespace {

// The locus types of LocusCross in the order of the tokens of a gene code.
constexpr std::array<int, 9> BreedLocusTypes{14, 12, 7, 13, 9, 8, 11, 15, 10};
// Colour loci map onto LocusCross types 0 to 6 in token order, while breed loci use the shuffled
// list above, so a breed code's k-th token is crossed as type BreedLocusTypes[k].
constexpr std::array<int, 7> ColourLocusTypes{0, 1, 2, 3, 4, 5, 6};

// Splits on single spaces and drops the empty pieces, so "3  0 1" gives three tokens.
QStringList tokensOf(const QString &code) { return code.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

// A percentage cell that sorts by its value, whatever its text.
QStandardItem *percentItem(double percent)
{
    auto *item = new SpecialItem(PredictionTree::percentText(percent));
    // The raw share is stored under SortKeyRole, so sorting and open() both work with the number
    // and not with the three-decimal text.
    item->setData(percent, SpecialItem::SortKeyRole);
    return item;
}

} // namespace

PredictionTree::PredictionTree(Kind kind, int nameWidth, QWidget *parent, QObject *delegateOwner)
    : m_kind(kind), m_view(new SpecialClickTreeView(parent)), m_model(new SpecialItemModel(parent))
{
    m_model->setColumnCount(ColumnCount);
    const QStringList headers{tr("Prozent(%)"), kind == Breed ? tr("Rasse") : tr("Farbschlag"), tr("Erbformeln"),
                              tr("Logik"), tr("Open")};
    for (int column = 0; column < ColumnCount; ++column)
        m_model->setHeaderData(column, Qt::Horizontal, headers[column]);
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(false);
    m_view->setAllColumnsShowFocus(true);
    m_view->setIconSize(QSize(20, 12));
    m_view->header()->setSortIndicator(Percent, Qt::DescendingOrder);
    m_view->setSortingEnabled(true);
    m_view->header()->setSectionResizeMode(QHeaderView::Interactive);
    m_view->setColumnWidth(Name, nameWidth);
    // Logic receives each first-level row's class code and Open receives the "OPEN" mark that
    // open() checks; both stay hidden.
    m_view->setColumnHidden(Logic, true);
    m_view->setColumnHidden(Open, true);
    m_view->setItemDelegateForColumn(Percent, new GSPMainDelegate(delegateOwner));
    m_view->setItemDelegateForColumn(Name, new GSPNameDelegate(delegateOwner));
    // The layout is installed on parent, so the view fills that widget.
    auto *column = new QVBoxLayout(parent);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_view);
}

// Gives frame a margin-free horizontal layout holding a new, empty widget; a PredictionTree is
// then built on that widget as its parent.
QWidget *PredictionTree::holderIn(QWidget *frame)
{
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *inner = new QWidget(frame);
    layout->addWidget(inner);
    return inner;
}

void PredictionTree::clear()
{
    m_model->removeRows(0, m_model->rowCount());
    m_openIndex = QModelIndex();
    m_firstTokens.clear();
    m_secondTokens.clear();
}

void PredictionTree::fill(const QString &first, const QString &second, const QString &texts)
{
    clear();
    // After clear(), an empty code leaves both the rows and the token lists empty.
    if (first.isEmpty() || second.isEmpty())
        return;
    // The engine reads the loci without the "+GV" mark; so must the expansion.
    m_firstTokens = ClassCodeBuilder::lociOf(first);
    m_secondTokens = ClassCodeBuilder::lociOf(second);
    QStringList codes;
    QList<double> shares;
    double open = 0;
    if (m_kind == Colour) {
        const ColorGeneCross cross(first, second);
        codes = cross.resultCodes;
        shares = cross.resultShares;
        open = cross.openShare;
    } else {
        const CoatGeneCross cross(first, second);
        codes = cross.resultCodes;
        shares = cross.resultShares;
        open = cross.openShare;
    }
    // The undetermined share gets its own row ahead of the classes, so an openShare of 0.25 shows
    // as 25.000; a zero share adds no row.
    if (open > 0)
        appendUndefined(open * 100);
    // Codes and shares are paired by index; if the lists differ in length, the extra entries are
    // dropped.
    for (qsizetype i = 0; i < codes.size() && i < shares.size(); ++i) {
        const QString name = m_kind == Colour ? colourName(codes[i], texts) : breedName(codes[i], texts);
        appendClass(codes[i], shares[i] * 100, name);
    }
}

void PredictionTree::appendUndefined(double percent)
{
    const QString name = m_kind == Colour ? tr("undefinierte Farbe(n)") : tr("undefinierte Rasse(n)");
    m_model->appendRow({percentItem(percent), new QStandardItem(name), new QStandardItem(QString()),
                        new QStandardItem(QString()), new QStandardItem(QString())});
}

void PredictionTree::appendClass(const QString &code, double percent, const QString &name)
{
    // The child row's four cells hold the percentage, a dummy name, the class code in Formula (the
    // column open() reads) and an empty Logic cell.
    QStandardItem *share = percentItem(percent);
    // The placeholder keeps what the expansion needs until the row is opened.
    share->appendRow({percentItem(percent), new QStandardItem(QStringLiteral("xxx")), new QStandardItem(code),
                      new QStandardItem(QString())});
    m_model->appendRow({share, new QStandardItem(name), new QStandardItem(QString()), new QStandardItem(code),
                        new QStandardItem(QString())});
}

void PredictionTree::open(const QModelIndex &index)
{
    if (!index.isValid() || index.parent().isValid() || index.model() != m_model)
        return;
    // Whatever column was clicked, the row is addressed through its Percent cell, which owns the
    // children; openIndex() reports it afterwards.
    m_openIndex = index.siblingAtColumn(Percent);
    QStandardItem *row = m_model->itemFromIndex(m_openIndex);
    // The undefined row has no children, and an opened row carries "OPEN" in its hidden Open cell,
    // so either one returns without work.
    if (!row || !row->hasChildren() || !m_model->item(m_openIndex.row(), Open)->text().isEmpty())
        return;
    const WaitCursor busy;
    QList<std::pair<QString, double>> classes;
    for (int child = 0; child < row->rowCount(); ++child) {
        const QStandardItem *code = row->child(child, Formula);
        const QStandardItem *share = row->child(child, Percent);
        // The placeholders are read out first because they are removed before the genotype rows go
        // in; a missing cell gives an empty code or a share of 0.
        classes.append({code ? code->text() : QString(), share ? share->data(SpecialItem::SortKeyRole).toDouble() : 0});
    }
    row->removeRows(0, row->rowCount());
    for (const auto &[code, percent] : std::as_const(classes)) {
        QList<uint> numbers;
        // Each token of the class code is one locus's class number, in locus order; a token that
        // is no number becomes 0.
        for (const QString &number : tokensOf(code))
            numbers.append(number.toUInt());
        addGenotypeRows(numbers, row, percent);
    }
}

void PredictionTree::addGenotypeRows(const QList<uint> &classes, QStandardItem *item, double percent)
{
    const int loci = m_kind == Colour ? int(ColourLocusTypes.size()) : int(BreedLocusTypes.size());
    // Each locus's genotypes within its class; a parent with fewer tokens, or a
    // code with fewer classes, leaves its locus without genotypes.
    std::vector<LocusCross> crosses;
    crosses.reserve(size_t(loci));
    for (int k = 0; k < loci; ++k) {
        const int type = m_kind == Colour ? ColourLocusTypes[size_t(k)] : BreedLocusTypes[size_t(k)];
        // A locus is crossed only when both parents and the class code reach index k; otherwise
        // the fallback cross gets empty tokens, type -1 and class 0.
        if (k < m_firstTokens.size() && k < m_secondTokens.size() && k < classes.size())
            crosses.emplace_back(m_firstTokens[k], m_secondTokens[k], type, classes[k]);
        else
            crosses.emplace_back(QString(), QString(), -1, 0u);
    }
    // Every combination of one genotype per locus, the first locus varying slowest.
    QList<std::pair<QString, double>> combinations{{QString(), 1.0}};
    // Example: loci with genotypes {Aa 0.5, aa 0.5} and then {Bb 1.0} give "Aa Bb" 0.5 and "aa Bb"
    // 0.5. A locus whose cross lists no genotype leaves next empty, and that empties the whole
    // result.
    for (const LocusCross &cross : crosses) {
        QList<std::pair<QString, double>> next;
        for (const auto &[text, factor] : std::as_const(combinations)) {
            for (qsizetype g = 0; g < cross.genotypes.size() && g < cross.shares.size(); ++g)
                next.append({text.isEmpty() ? cross.genotypes[g] : text + QLatin1Char(' ') + cross.genotypes[g],
                             factor * cross.shares[g]});
        }
        combinations = next;
    }
    for (const auto &[text, factor] : std::as_const(combinations)) {
        // The text stays empty only when every chosen genotype was empty, and such a combination
        // gets no row.
        if (text.isEmpty())
            continue;
        // The class's percentage times the combination's factor: a 25.000 class with factor 0.5
        // gives 12.500.
        item->appendRow({percentItem(percent * factor),
                         new QStandardItem(m_kind == Breed ? carrierMarks(text) : QString()), new QStandardItem(text),
                         new QStandardItem(QString()), new QStandardItem(QString())});
    }
    const QModelIndex rowIndex = item->index();
    // The "OPEN" mark makes a later open() on this row return early, so a row is expanded only
    // once.
    if (QStandardItem *mark = m_model->itemFromIndex(rowIndex.siblingAtColumn(Open)))
        mark->setText(QStringLiteral("OPEN"));
    m_view->expand(rowIndex);
    // Highest share first, by value: the percentage texts would put "12.500" before "6.250".
    if (m_kind == Breed)
        item->sortChildren(Percent, Qt::DescendingOrder);
}

// Fixed notation with three decimals: 12.5 gives "12.500".
QString PredictionTree::percentText(double percent) { return QString::number(percent, 'f', 3); }

QString PredictionTree::carrierMarks(const QString &genotype)
{
    // Each test is a case-sensitive substring search of the whole genotype text.
    const auto has = [&genotype](const char *text) { return genotype.contains(QLatin1String(text)); };
    QString marks;
    // The marks appear in a fixed order, each followed by a blank except the last; a text holding
    // only Chch and Snsn gives "ChT ST".
    if (has("Chch"))
        marks += QStringLiteral("ChT ");
    if (has("Fzfz"))
        marks += QStringLiteral("TdT ");
    if (has("Rxrx")) {
        // With Rxrx, the ll test picks the mark: St gives "MT", otherwise Rh gives "AT", otherwise
        // "TT"; without ll the mark is "RT".
        if (has("ll"))
            marks += has("St") ? QStringLiteral("MT ") : has("Rh") ? QStringLiteral("AT ") : QStringLiteral("TT ");
        else
            marks += QStringLiteral("RT ");
    }
    if (has("Lulu"))
        marks += QStringLiteral("GT ");
    if (has("Snsn"))
        marks += QStringLiteral("ST");
    return marks;
}

QString PredictionTree::colourName(const QString &code, const QString &texts)
{
    QString name = ColorBase::instance().colorNameByCode(code);
    if (name.isEmpty())
        name = tr("unbekannte Farbe(n)");
    // A pair of brindles (or Japanese) is named as such: both parents' texts say so.
    const QString blackRed = tr("Schwarz-Rot");
    // Only the black-red name is renamed, and only when the word occurs exactly twice, so a third
    // occurrence blocks the renaming. Brindle is tested first, and once the name is Brindle the
    // Japaner test no longer matches.
    if (name == blackRed && texts.count(QStringLiteral("Brindle")) == 2)
        name = tr("Brindle");
    if (name == blackRed && texts.count(QStringLiteral("Japaner")) == 2)
        name = tr("Japaner");
    return name;
}

QString PredictionTree::breedName(const QString &code, const QString &texts)
{
    return renamedBreed(ColorBase::instance().breedNameAmong(code, texts), texts);
}

QString PredictionTree::renamedBreed(QString name, const QString &texts)
{
    const QString mohair = tr("Mohair");
    const QString alpaka = tr("Alpaka");
    if (name.contains(QLatin1String(" Crested")) && !name.contains(QLatin1Char('*')))
        name = tr("Crested");
    // Only the first Mohair is replaced here, while Angora is replaced wherever it occurs; "Mohair
    // Crested*" with Alpaka in texts becomes "Alpaka Crested*".
    if (name.contains(mohair) && texts.contains(alpaka))
        name.replace(name.indexOf(mohair), mohair.size(), alpaka);
    const QString angora = tr("Angora");
    const QString peruaner = tr("Peruaner");
    if (name.contains(angora) && texts.contains(peruaner))
        name.replace(angora, peruaner);
    // "AT": the Alpaka carrier mark.
    if (name.contains(mohair) && texts.contains(QLatin1String("AT")))
        name.replace(name.indexOf(mohair), mohair.size(), alpaka);
    return name;
}
