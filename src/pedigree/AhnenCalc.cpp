#include "AhnenCalc.h"

#include "ParentSource.h"
#include "PedigreeGraph.h"
#include "StoreParentSource.h"


#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <vector>

namespace {

bool isGiven(const QString &key)
{
    return !key.isEmpty() && key != QLatin1String("n");
}

struct Side
{
    double positions = 0;
    unsigned deepest = 0; // the deepest generation with a position; 0 for an empty side
};

// Positions of one side per generation: each animal of generation g passes its
// count to both parents in generation g + 1.
Side countSide(const PedigreeGraph &graph, int root, unsigned lastGeneration, std::vector<double> &shares)
{
    Side side;
    if (root == PedigreeGraph::None)
        return side;
    std::vector<double> count(size_t(graph.size()), 0.0);
    std::vector<double> nextCount(size_t(graph.size()), 0.0);
    std::vector<int> current{root};
    std::vector<int> next;
    count[size_t(root)] = 1;
    for (unsigned generation = 1; !current.empty() && generation <= lastGeneration; ++generation) {
        side.deepest = generation;
        const double weight = std::ldexp(1.0, -int(generation));
        for (const int animal : current) {
            side.positions += count[size_t(animal)];
            shares[size_t(animal)] += count[size_t(animal)] * weight;
        }
        if (generation == lastGeneration)
            break;
        next.clear();
        for (const int animal : current) {
            const PedigreeGraph::Node &node = graph.node(animal);
            for (const int parent : {node.mother, node.father}) {
                if (parent == PedigreeGraph::None)
                    continue;
                if (nextCount[size_t(parent)] == 0)
                    next.push_back(parent);
                nextCount[size_t(parent)] += count[size_t(animal)];
            }
            count[size_t(animal)] = 0;
        }
        std::swap(count, nextCount);
        std::swap(current, next);
    }
    return side;
}

// The animals of one side in the order a walk over every position (mother
// before father) first meets them. An animal already walked from an equal or
// nearer generation has nothing new above it.
void firstMet(const PedigreeGraph &graph, int root, unsigned lastGeneration, QStringList &order,
              std::vector<char> &listed)
{
    if (root == PedigreeGraph::None)
        return;
    std::vector<unsigned> walkedAt(size_t(graph.size()), UINT_MAX);
    std::vector<std::pair<int, unsigned>> pending{{root, 1}};
    while (!pending.empty()) {
        const auto [animal, generation] = pending.back();
        pending.pop_back();
        if (!listed[size_t(animal)]) {
            listed[size_t(animal)] = 1;
            order.append(graph.node(animal).key);
        }
        if (generation >= lastGeneration || walkedAt[size_t(animal)] <= generation)
            continue;
        walkedAt[size_t(animal)] = generation;
        const PedigreeGraph::Node &node = graph.node(animal);
        // Father pushed first, so the mother's line is walked first.
        if (node.father != PedigreeGraph::None)
            pending.emplace_back(node.father, generation + 1);
        if (node.mother != PedigreeGraph::None)
            pending.emplace_back(node.mother, generation + 1);
    }
}

} // namespace

AhnenCalc::AhnenCalc(const QString &dam, const QString &sire, unsigned maxGen)
    : m_ownSource(std::make_unique<StoreParentSource>()), m_source(*m_ownSource)
{
    calculate(dam, sire, maxGen);
}

AhnenCalc::AhnenCalc(const QString &dam, const QString &sire, unsigned maxGen, ParentSource &source)
    : m_source(source)
{
    calculate(dam, sire, maxGen);
}

AhnenCalc::~AhnenCalc() = default;

void AhnenCalc::calculate(const QString &dam, const QString &sire, unsigned maxGen)
{
    m_dam = dam;
    m_sire = sire;
    m_maxGen = maxGen;
    m_distinct.clear();
    m_shares.clear();

    const QString damRoot = isGiven(dam) ? dam : QString();
    const QString sireRoot = isGiven(sire) ? sire : QString();
    // No pedigree is this deep; the bound only keeps the arithmetic whole.
    const unsigned walked = std::min(maxGen, 100000u);
    const unsigned lastGeneration = walked + 1;
    const int expand = int(walked);
    const PedigreeGraph graph(m_source, {damRoot, sireRoot}, expand);
    const int damIndex = damRoot.isEmpty() ? PedigreeGraph::None : graph.indexOf(damRoot);
    const int sireIndex = sireRoot.isEmpty() ? PedigreeGraph::None : graph.indexOf(sireRoot);

    std::vector<double> shares(size_t(graph.size()), 0.0);
    const Side damSide = countSide(graph, damIndex, lastGeneration, shares);
    const Side sireSide = countSide(graph, sireIndex, lastGeneration, shares);
    m_positions = damSide.positions + sireSide.positions;
    // A walk for generation g raises the counters to g, never above maxGen + 1.
    const auto counter = [&](const Side &side) { return side.deepest == 0 ? 1u : std::min(side.deepest, walked) + 1; };
    m_damDepth = counter(damSide);
    m_sireDepth = counter(sireSide);
    m_deepest = std::max(m_damDepth, m_sireDepth);

    std::vector<char> listed(size_t(graph.size()), 0);
    firstMet(graph, sireIndex, lastGeneration, m_distinct, listed);
    firstMet(graph, damIndex, lastGeneration, m_distinct, listed);
    m_shares.reserve(m_distinct.size());
    for (const QString &key : std::as_const(m_distinct))
        m_shares.insert(key, shares[size_t(graph.indexOf(key))]);
}

double AhnenCalc::ancestorLoss() const
{
    if (m_positions <= 0)
        return 0;
    return 100.0 - double(m_distinct.size()) / m_positions * 100.0;
}

QString AhnenCalc::ahnenverlustHtml() const
{
    const QString depth = m_maxGen <= 10 ? QString::number(m_maxGen) + tr(" Generationen")
                                         : tr("soviele Generationen wie möglich");
    QString html =
        tr("<html><table border=0 cellpadding=4 cellspacing=1><tr><td colspan=2><h2><center>AHNENVERLUST</center></h2>"
           "</td></tr><tr><td></td></tr><tr><td>Vorgabe für Berechnung:</td><td>%1</td></tr><tr><td><nobr>Max. "
           "Stammbaumtiefe berechnet:</nobr></td><td>%2 Generationen</td></tr><tr><td colspan=2></td></tr><tr><td>"
           "<nobr>Stammbaumtiefe mütterlicherseits:</nobr></td><td>%3 Generationen</td></tr><tr><td><nobr>"
           "Stammbaumtiefe väterlicherseits:</nobr></td><td>%4 Generationen</td></tr><tr><td colspan=2></td></tr>")
            .arg(depth, QString::number(m_deepest - 1), QString::number(m_damDepth - 1),
                 QString::number(m_sireDepth - 1));
    html += tr("<tr><td colspan=2><table width=100% border=1 cellpadding=4 cellspacing=1><tr><td bgcolor=white><nobr>"
               "Max. mögliche Zahl unterschiedlicher Ahnen:</nobr></td><td bgcolor=white align=\"right\"><b>%1</b>"
               "</td></tr><tr><td bgcolor=white>Unterschiedliche Ahnen gefunden:</td><td bgcolor=white "
               "align=\"right\"><b>%2</b></td></tr><tr><td colspan=2></td></tr><tr><td bgcolor=white><b>Ahnenverlust:"
               "</b></td><td bgcolor=#FFB693 align=\"right\"><b>%3 %</b></td></tr></table></td></tr></table></html>")
                .arg(QString::number(m_positions, 'f', 0), QString::number(m_distinct.size()),
                     QString::number(ancestorLoss(), 'f', 2));
    return html;
}

QString AhnenCalc::blutanteilHtml()
{
    std::sort(m_distinct.begin(), m_distinct.end());
    QString html = tr("<html><table border=0><tr bgcolor=#FFF1D5><td colspan=3><h2><center>BLUTANTEIL</center></h2>"
                      "</td></tr><tr><td colspan=3></td></tr><tr><td colspan=3 align=\"right\"><i>(sortiert nach "
                      "Blutanteil)</i></td></tr>");
    // Ranked as the text of the share in percent (right-aligned, two decimals)
    // followed by the key: the printed shares in order, equal ones by key.
    std::vector<double> printed(size_t(m_distinct.size()));
    for (qsizetype i = 0; i < m_distinct.size(); ++i) {
        char share[64];
        std::snprintf(share, sizeof share, "%15.2f", m_shares.value(m_distinct[i]) * 100);
        printed[size_t(i)] = std::strtod(share, nullptr);
    }
    std::vector<qsizetype> ranking(size_t(m_distinct.size()));
    std::iota(ranking.begin(), ranking.end(), 0);
    std::sort(ranking.begin(), ranking.end(), [&](qsizetype left, qsizetype right) {
        if (printed[size_t(left)] != printed[size_t(right)])
            return printed[size_t(left)] < printed[size_t(right)];
        return m_distinct[left] < m_distinct[right];
    });
    html += tr("<table width 100% border=1 cellpadding=3 cellspacing=1><tr><td bgcolor=#CECECE><b>Ahne:</b></td><td "
               "bgcolor=#CECECE><b>Rasse/Farbe</b></td><td bgcolor=#CECECE><b>Blutanteil (%):</b></td></tr>");
    const QString white = tr("<tr><td bgcolor=white><a href=\"AB:%0\">%1</a></td><td bgcolor=white>%2</td><td  "
                             "bgcolor=white align=\"right\"><b>%3 %</b></td></tr>");
    const QString green = tr("<tr><td bgcolor=#B7FFC9><a href=\"AB:%0\">%1</a></td><td bgcolor=#B7FFC9>%2</td><td "
                             "bgcolor=#B7FFC9 align=\"right\"><b>%3 %</b></td></tr>");
    QStringList rows;
    rows.reserve(qsizetype(ranking.size()) + 2);
    rows.append(html);
    for (qsizetype i = qsizetype(ranking.size()) - 1; i >= 0; --i) {
        const QString &key = m_distinct[ranking[size_t(i)]];
        rows.append((i % 2 == 1 ? white : green)
                        .arg(key.toHtmlEscaped(), m_source.name(key).toHtmlEscaped(),
                             m_source.colorNames(key).toHtmlEscaped(),
                             QString::number(m_shares.value(key) * 100, 'f', 0)));
    }
    rows.append(QStringLiteral("</table></td></tr></table></html>"));
    return rows.join(QString());
}
NAMEIDLISTEN_ AhnenCalc::blutanteilListen() const
{
    NAMEIDLISTEN_ lists;
    for (const QString &key : m_distinct) {
        lists.addName(key);
        lists.addId(QString::number(m_shares.value(key) * 100, 'f', 0));
    }
    return lists;
}
