#include "AhnenCalc.h"

#include "AlternatingRows.h"
#include "ParentSource.h"
#include "PedigreeGraph.h"
#include "StoreParentSource.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <unordered_map>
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
// count to both parents in generation g + 1. count and nextCount are scratch
// rows shared by both sides, all 0 before and after.
Side countSide(const PedigreeGraph &graph, int root, unsigned lastGeneration, std::vector<double> &shares,
               std::vector<double> &count, std::vector<double> &nextCount)
{
    Side side;
    if (root == PedigreeGraph::None)
        return side;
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
    for (const int animal : current)
        count[size_t(animal)] = 0;
    return side;
}

// The animals of one side in the order a walk over every position (mother
// before father) first meets them. An animal already walked from an equal or
// nearer generation has nothing new above it.
void firstMet(const PedigreeGraph &graph, int root, unsigned lastGeneration, std::vector<int> &order,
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
            order.push_back(animal);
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

// The texts of a share, worked out once for each distinct value: the
// whole-number percent shown, and the value the ranking orders by.
class ShareTexts
{
public:
    struct Texts
    {
        QString percent;
        double ranked = 0;
    };

    const Texts &of(double share)
    {
        const auto [entry, fresh] = m_known.try_emplace(share);
        if (fresh) {
            entry->second.percent = QString::number(share * 100, 'f', 0);
            // Ranked as the text of the share in percent (right-aligned, two
            // decimals): the printed shares in order.
            char printed[64];
            std::snprintf(printed, sizeof printed, "%15.2f", share * 100);
            entry->second.ranked = std::strtod(printed, nullptr);
        }
        return entry->second;
    }

private:
    std::unordered_map<double, Texts> m_known;
};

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

    const QString damRoot = isGiven(dam) ? dam : QString();
    const QString sireRoot = isGiven(sire) ? sire : QString();
    // No pedigree is this deep; the bound only keeps the arithmetic whole.
    const unsigned walked = std::min(maxGen, 100000u);
    const unsigned lastGeneration = walked + 1;
    const int expand = int(walked);
    m_graph = std::make_unique<PedigreeGraph>(m_source, QStringList{damRoot, sireRoot}, expand);
    const PedigreeGraph &graph = *m_graph;
    const int damIndex = damRoot.isEmpty() ? PedigreeGraph::None : graph.indexOf(damRoot);
    const int sireIndex = sireRoot.isEmpty() ? PedigreeGraph::None : graph.indexOf(sireRoot);

    m_shareOf.assign(size_t(graph.size()), 0.0);
    std::vector<double> count(size_t(graph.size()), 0.0);
    std::vector<double> nextCount(size_t(graph.size()), 0.0);
    const Side damSide = countSide(graph, damIndex, lastGeneration, m_shareOf, count, nextCount);
    const Side sireSide = countSide(graph, sireIndex, lastGeneration, m_shareOf, count, nextCount);
    m_positions = damSide.positions + sireSide.positions;
    // A walk for generation g raises the counters to g, never above maxGen + 1.
    const auto counter = [&](const Side &side) { return side.deepest == 0 ? 1u : std::min(side.deepest, walked) + 1; };
    m_damDepth = counter(damSide);
    m_sireDepth = counter(sireSide);
    m_deepest = std::max(m_damDepth, m_sireDepth);

    // Every animal with a position is met; the others keep a share of 0.
    std::vector<char> listed(size_t(graph.size()), 0);
    m_distinctAt.clear();
    m_distinctAt.reserve(size_t(graph.size()));
    firstMet(graph, sireIndex, lastGeneration, m_distinctAt, listed);
    firstMet(graph, damIndex, lastGeneration, m_distinctAt, listed);
    m_distinct.clear();
    m_distinct.reserve(qsizetype(m_distinctAt.size()));
    for (const int animal : m_distinctAt)
        m_distinct.append(graph.node(animal).key);
}

double AhnenCalc::bloodShare(const QString &key) const
{
    const int animal = m_graph->indexOf(key);
    return animal == PedigreeGraph::None ? 0.0 : m_shareOf[size_t(animal)];
}

void AhnenCalc::reorderDistinct(const std::vector<int> &order)
{
    QStringList keys;
    keys.reserve(m_distinct.size());
    std::vector<int> at;
    at.reserve(order.size());
    for (const int item : order) {
        keys.append(m_distinct[item]);
        at.push_back(m_distinctAt[size_t(item)]);
    }
    m_distinct = std::move(keys);
    m_distinctAt = std::move(at);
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
    // By key, the views sorted beside their places in the list.
    const qsizetype count = m_distinct.size();
    std::vector<std::pair<QStringView, int>> keys(static_cast<size_t>(count));
    for (qsizetype i = 0; i < count; ++i)
        keys[size_t(i)] = {m_distinct[i], int(i)};
    const auto keyLess = [](const std::pair<QStringView, int> &left, const std::pair<QStringView, int> &right) {
        return left.first < right.first;
    };
    if (!std::is_sorted(keys.begin(), keys.end(), keyLess)) {
        std::sort(keys.begin(), keys.end(), keyLess);
        std::vector<int> byKey(static_cast<size_t>(count));
        for (qsizetype i = 0; i < count; ++i)
            byKey[size_t(i)] = keys[size_t(i)].second;
        reorderDistinct(byKey);
    }

    // Ranked by the printed share, equal ones by key: the keys are in order
    // already, so a stable sort by the printed share gives both.
    ShareTexts texts;
    std::vector<const ShareTexts::Texts *> shareText(static_cast<size_t>(count));
    for (qsizetype i = 0; i < count; ++i)
        shareText[size_t(i)] = &texts.of(m_shareOf[size_t(m_distinctAt[size_t(i)])]);
    std::vector<int> ranking(static_cast<size_t>(count));
    std::iota(ranking.begin(), ranking.end(), 0);
    std::stable_sort(ranking.begin(), ranking.end(),
                     [&](int left, int right) { return shareText[size_t(left)]->ranked < shareText[size_t(right)]->ranked; });

    const QString head = tr("<html><table border=0><tr bgcolor=#FFF1D5><td colspan=3><h2><center>BLUTANTEIL</center></h2>"
                            "</td></tr><tr><td colspan=3></td></tr><tr><td colspan=3 align=\"right\"><i>(sortiert nach "
                            "Blutanteil)</i></td></tr>");
    const QString tableHead =
        tr("<table width 100% border=1 cellpadding=3 cellspacing=1><tr><td bgcolor=#CECECE><b>Ahne:</b></td><td "
           "bgcolor=#CECECE><b>Rasse/Farbe</b></td><td bgcolor=#CECECE><b>Blutanteil (%):</b></td></tr>");
    // The last row is green, however many there are.
    AlternatingRows rows(tr("<tr><td bgcolor=#B7FFC9><a href=\"AB:%0\">%1</a></td><td bgcolor=#B7FFC9>%2</td><td "
                            "bgcolor=#B7FFC9 align=\"right\"><b>%3 %</b></td></tr>"),
                         tr("<tr><td bgcolor=white><a href=\"AB:%0\">%1</a></td><td bgcolor=white>%2</td><td  "
                            "bgcolor=white align=\"right\"><b>%3 %</b></td></tr>"));
    rows.countBackFrom(count);
    const QLatin1String tail("</table></td></tr></table></html>");
    QString html;
    // Room for every row's markup and its values, the texts being short.
    html.reserve(head.size() + tableHead.size() + tail.size() + count * 240);
    html += head;
    html += tableHead;
    for (qsizetype i = count - 1; i >= 0; --i) {
        const int item = ranking[size_t(i)];
        const QString &key = m_distinct[item];
        rows.appendNext(html, {key, m_source.name(key), m_source.colorNames(key), shareText[size_t(item)]->percent});
    }
    html += tail;
    return html;
}

NAMEIDLISTEN_ AhnenCalc::blutanteilListen() const
{
    NAMEIDLISTEN_ lists;
    lists.names = m_distinct;
    lists.ids.reserve(m_distinct.size());
    ShareTexts texts;
    for (const int animal : m_distinctAt)
        lists.addId(texts.of(m_shareOf[size_t(animal)]).percent);
    return lists;
}
