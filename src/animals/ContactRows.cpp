/*
 * Builds a flat, two-level Qt item model over plain rows: top-level rows are descendants, litters
 * and matings without a litter, and each litter may hold its matings as children. An index's
 * internal ID says which of the two levels it belongs to, and row(), index(), parent() and
 * rowCount() all decode it the same way. Cell texts come either from the row itself or, for stock
 * descendants, from the stock list that setRows keeps alongside the rows. Small coloured icons
 * mark each row's kind and each mating's outcome.
 */
#include "ContactRows.h"

#include "AnimalKindIcon.h"
#include "DatePicture.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include <utility>

namespace {
// Row-kind marks: a letter on a coloured square.
QIcon kindMark(const QColor &colour, QChar letter)
{
    // A 16×16 transparent pixmap with an antialiased filled circle inset by one pixel, and the
    // letter in bold white 10-pixel type centred over it.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1, 1, 14, 14));
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString(letter));
    return QIcon(pixmap);
}

// The marks are function-local statics, so they are painted once on first use and the returned
// references stay valid. Descendant, and any other kind, falls to the pedigree mark.
const QIcon &kindIcon(ContactRows::Kind kind)
{
    static const QIcon pedigree = kindMark(QColor(70, 110, 170), u'S');
    static const QIcon litter = kindMark(QColor(200, 130, 40), u'W');
    static const QIcon mating = kindMark(QColor(150, 80, 160), u'V');
    switch (kind) {
    case ContactRows::Kind::Litter:
        return litter;
    case ContactRows::Kind::Mating:
        return mating;
    default:
        return pedigree;
    }
}

QVariant outcomeIcon(ContactRows::Outcome outcome)
{
    static const QIcon success = kindMark(QColor(46, 160, 67), u'+');
    static const QIcon failure = kindMark(QColor(190, 50, 50), u'-');
    // None gives an empty QVariant, so a row without an outcome shows no decoration.
    switch (outcome) {
    case ContactRows::Outcome::Success:
        return success;
    case ContactRows::Outcome::Failure:
        return failure;
    default:
        return QVariant();
    }
}
} // namespace

ContactRows::ContactRows(QObject *parent) : QAbstractItemModel(parent) {}

void ContactRows::setRows(std::vector<Row> rows, QList<StammListRow> &&stock, const QString &picture)
{
    // The reset makes views and the sorting proxy drop every index at once, persistent ones
    // included, before the rows change under them.
    beginResetModel();
    m_rows = std::move(rows);
    m_stock = std::move(stock); // moved, not copied: the rows' pointers stay good
    m_picture = picture;
    endResetModel();
}

// A top-level row carries 0 as its internal ID, a mating below a litter the
// litter's row plus one.
const ContactRows::Row *ContactRows::row(const QModelIndex &index) const
{
    // Indexes of another model, the proxy's for example, are refused rather than decoded.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    const quintptr above = index.internalId();
    if (above == 0)
        return &m_rows[size_t(index.row())];
    // Example: a mating at row 2 under the litter at top-level row 5 carries ID 6 and resolves to
    // m_rows[5].children[2].
    return &m_rows[size_t(above - 1)].children[size_t(index.row())];
}

QModelIndex ContactRows::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    // hasIndex checks row and column against rowCount and columnCount of the parent, so no child
    // index is made below a mating or below a column other than 0.
    return createIndex(row, column, parent.isValid() ? quintptr(parent.row()) + 1 : quintptr(0));
}

QModelIndex ContactRows::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == 0)
        return QModelIndex();
    // A child's parent is always column 0 of its litter row.
    return createIndex(int(child.internalId() - 1), 0, quintptr(0));
}

int ContactRows::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(m_rows.size());
    // Only column 0 of a top-level row has children, which keeps the tree at two levels.
    if (parent.column() != 0 || parent.internalId() != 0)
        return 0;
    return int(m_rows[size_t(parent.row())].children.size());
}

int ContactRows::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QString ContactRows::text(const Row &row, int column) const
{
    // A stock row takes its animal columns from the stock record; link, info and key fall through
    // to the row's own texts below.
    if (row.stock) {
        switch (column) {
        case NameColumn:
            return row.stock->name;
        case SexColumn:
            return row.stock->sex;
        case ColourColumn:
            return row.stock->colourNames;
        case BornColumn:
            // As the animal's record shows it, through the program's date picture.
            return row.stock->birth.isValid()
                       ? DatePicture::format(DatePicture::fromDate(row.stock->birth), m_picture)
                       : QString();
        default:
            break;
        }
    }
    switch (column) {
    case LinkColumn:
        return row.link;
    case InfoColumn:
        return row.info;
    case NameColumn:
        return row.name;
    case SexColumn:
        return row.sex;
    case ColourColumn:
        return row.colour;
    case BornColumn:
        return row.born;
    case KeyColumn:
        return row.key;
    default:
        return QString();
    }
}

QVariant ContactRows::data(const QModelIndex &index, int role) const
{
    const Row *found = row(index);
    if (!found)
        return QVariant();
    // Edit gives the same text as Display, so a proxy sorting by either role sees the shown text.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return text(*found, index.column());
    if (role != Qt::DecorationRole)
        return QVariant();
    switch (index.column()) {
    case LinkColumn:
        return kindIcon(found->kind);
    case InfoColumn:
        return outcomeIcon(found->outcome);
    case NameColumn:
        // Only descendants get an animal-kind icon in the name column, derived from their key.
        return found->kind == Kind::Descendant ? QVariant(animalKindIcon(animalKindOf(found->key))) : QVariant();
    default:
        return QVariant();
    }
}

QVariant ContactRows::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Sections with no label fall back to the base class numbering.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_labels.size())
        return m_labels[section];
    return QAbstractItemModel::headerData(section, orientation, role);
}

Qt::ItemFlags ContactRows::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // No editing, ticking, dragging or dropping.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

#include "moc_ContactRows.cpp"
