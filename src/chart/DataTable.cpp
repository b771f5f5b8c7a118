/*
 * Edits a chart document in a frame. Line edits for the title, subtitle, footer and the two axis
 * units sit above a table whose row 0 holds the series names and column 0 the row labels. loadText
 * fills the widgets from chart text, and composeText writes them back in the same form.
 * refreshDias saves that text to the shared temporary file before it asks the charts to redraw.
 * Edits emit enableRefresh and original with true; loading and refreshing emit them with false.
 */
#include "DataTable.h"

#include "AppFonts.h"
#include "ChartPaths.h"
#include "ChartText.h"
#include "FileDialogs.h"
#include "LegacyText.h"
#include "MessageBoxes.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const QString names = QStringLiteral("Bez.");
} // namespace

DataTable::DataTable(QWidget *parent, const QString &source)
    : QFrame(parent), m_layout(new QVBoxLayout(this))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);

    auto *grid = new QGridLayout;
    m_title = addField(grid, 0, 0, tr("Titel:"), 3);
    m_subTitle = addField(grid, 1, 0, tr("Untertitel:"), 3);
    m_footer = addField(grid, 2, 0, tr("Fußzeile:"), 3);
    auto *units = new QLabel(tr("Einheit der Achsen:"));
    units->setFont(boldFont());
    grid->addWidget(units, 3, 0, 1, 2);
    m_xAxis = addField(grid, 4, 0, tr("x-Achse:"), 1);
    m_yAxis = addField(grid, 4, 2, tr("y-Achse:"), 1);
    grid->setColumnStretch(4, 20);
    m_layout->addLayout(grid);
    // A table stands below the fields even when the source is empty or fails to read, because
    // loadFile then returns before loadText replaces anything.
    newTable();

    loadFile(source);
    m_source = source;
    emit enableRefresh(false);
}

QLineEdit *DataTable::addField(QGridLayout *grid, int row, int column, const QString &label, int span)
{
    auto *caption = new QLabel(label);
    caption->setFont(boldFont());
    auto *field = new QLineEdit;
    grid->addWidget(caption, row, column);
    grid->addWidget(field, row, column + 1, 1, span);
    connect(field, &QLineEdit::textChanged, this, &DataTable::tChanged);
    return field;
}

void DataTable::newTable()
{
    // Replacing the whole widget drops every item, header and size from the last load. The new
    // table joins the layout below the field grid.
    delete m_table;
    m_table = new QTableWidget(this);
    m_table->setFont(boldFont());
    m_table->setPalette(QApplication::palette());
    m_layout->addWidget(m_table);
    connect(m_table, &QTableWidget::cellChanged, this, &DataTable::tableChanged);
}

void DataTable::setCell(int row, int column, const QString &text)
{
    // The table grows to fit: setCell(5, 2, ...) on a table of 1 row by 2 columns leaves it 6 rows
    // by 3 columns.
    if (row >= m_table->rowCount())
        m_table->setRowCount(row + 1);
    if (column >= m_table->columnCount())
        m_table->setColumnCount(column + 1);
    m_table->setItem(row, column, new QTableWidgetItem(text));
}

QString DataTable::cellText(int row, int column) const
{
    const QTableWidgetItem *item = m_table->item(row, column);
    return item ? item->text() : QString();
}

void DataTable::load(const QString &source, bool isFile)
{
    if (isFile)
        loadFile(source);
    else
        loadText(source);
    // These are cleared after loading because the field texts set while loading fire tChanged.
    // That marks the data modified and emits true.
    m_source = source;
    m_table->show();
    m_modified = false;
    emit enableRefresh(false);
    emit original(false);
}

bool DataTable::loadFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    const Result<QString> text = LegacyText::readFile(path);
    return text && loadText(*text);
}

void DataTable::applyHeader(const QStringList &fields)
{
    // A header of one field or none gives a single series: that field's text, if any, goes to row
    // 0, column 1.
    if (fields.size() <= 1) {
        m_table->setColumnCount(2);
        setCell(0, 1, fields.value(0));
        return;
    }
    m_table->setColumnCount(int(fields.size()));
    // For "Jahr/Euro\tA\tB" the table gets 3 columns, the axis edits Jahr and Euro, and row 0
    // reads empty, A, B. A first field that doesn't split into two pieces leaves the axis edits as
    // they were.
    if (const auto axis = ChartText::axisTexts(fields.first())) {
        m_xAxis->setText(axis->first);
        m_yAxis->setText(axis->second);
        m_table->setHorizontalHeaderItem(0, new QTableWidgetItem(axis->first));
        m_table->setHorizontalHeaderItem(1, new QTableWidgetItem(axis->second));
    }
    setCell(0, 0, QString());
    for (int column = 1; column < fields.size(); ++column)
        setCell(0, column, fields.at(column));
}

bool DataTable::loadText(const QString &text)
{
    const QStringList lines = ChartText::textLines(text);
    // Lines are counted without the empty ones, so the keyword lines are the first three lines
    // that have text and the header is the fourth.
    if (lines.size() < 4)
        return false;
    // Every load starts from an empty table, so that loading again gives the same rows.
    newTable();
    const std::pair<QLineEdit *, QLatin1StringView> keywords[] = {
        {m_title, ChartText::titleKey}, {m_subTitle, ChartText::subTitleKey}, {m_footer, ChartText::footerKey}};
    for (int i = 0; i < 3; ++i) {
        const auto kept = ChartText::keywordText(lines.at(i), keywords[i].second);
        if (!kept)
            return false;
        keywords[i].first->setText(*kept);
    }

    // Signals stay blocked while the table fills, so the cells set here don't reach tableChanged.
    // The line edits are not blocked.
    m_table->blockSignals(true);
    m_table->setRowCount(1);
    applyHeader(ChartText::fields(lines.at(3)));
    QStringList rowHeaders{names};
    bool complete = true;
    // Rows are numbered from the table's current count, so the first data line becomes row 1 with
    // the header "1", under the names row "Bez.".
    for (qsizetype i = 4; i < lines.size() && complete; ++i) {
        const QStringList fields = ChartText::fields(lines.at(i));
        if (fields.isEmpty())
            continue;
        const int row = m_table->rowCount();
        rowHeaders.append(QString::number(row));
        setCell(row, 0, fields.first());
        for (int column = 1; column < fields.size(); ++column) {
            // The first field that isn't a number stops the whole load. "2001\t3.5\tx" keeps 2001
            // and 3.5 in its row, no later line is read, and false comes back.
            if (!ChartText::number(fields.at(column))) {
                complete = false;
                break;
            }
            setCell(row, column, fields.at(column));
        }
    }
    m_table->setVerticalHeaderLabels(rowHeaders);
    m_table->blockSignals(false);
    return complete;
}

QString DataTable::composeText() const
{
    // Writes the form loadText reads: three keyword lines, then the header (the axis edits joined
    // by "/" and the names from row 0), then one tab-joined line per row. Unset cells give empty
    // text.
    QString text = ChartText::titleKey + m_title->text() + QLatin1Char('\n');
    text += ChartText::subTitleKey + m_subTitle->text() + QLatin1Char('\n');
    text += ChartText::footerKey + m_footer->text() + QLatin1Char('\n');
    text += m_xAxis->text() + QLatin1Char('/') + m_yAxis->text();
    for (int column = 1; column < m_table->columnCount(); ++column)
        text += QLatin1Char('\t') + cellText(0, column);
    text += QLatin1Char('\n');
    for (int row = 1; row < m_table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < m_table->columnCount(); ++column)
            cells.append(cellText(row, column));
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

bool DataTable::write(const QString &path) const
{
    return bool(LegacyText::writeFile(path, composeText()));
}

bool DataTable::writeTemp() const
{
    return write(ChartPaths::instance().tempChartFile());
}

void DataTable::refreshDias()
{
    // The temporary file must be written before refresh, because the charts are redrawn from it.
    // If writing fails, nothing is emitted.
    if (!writeTemp())
        return;
    emit refresh();
    emit enableRefresh(false);
}

void DataTable::saveDataAs()
{
    QString name = FileDialogs::getSaveFileName(this, tr("Speichern unter..."), ChartPaths::instance().graphicsDir(),
                                                tr("Flitzgraf-Diagramm (*.adg)"));
    if (name.isEmpty())
        return;
    // Only the end of the name is checked, so "chart" becomes "chart.adg", while a name that
    // already ends in "adg" is kept as it is.
    if (!name.endsWith(QLatin1String("adg")))
        name += QLatin1String(".adg");
    write(name);
}

void DataTable::setPrevious()
{
    if (!loadFile(m_source))
        return;
    emit original(false);
    const int answer = MessageBoxes::information(this, tr("Diagramme anpassen?"),
                                                 tr("Sollen auch die Diagramme wiederhergestellt werden?"),
                                                 {tr("&Ja"), tr("&Nein, so belassen")}, 0);
    if (answer != 0)
        return;
    emit enableRefresh(false);
    emit reload(m_source, true);
}

void DataTable::tableChanged(int, int)
{
    m_modified = true;
    emit enableRefresh(true);
    emit original(true);
}

void DataTable::tChanged(const QString &)
{
    m_modified = true;
    emit enableRefresh(true);
    emit original(true);
}

void DataTable::remCol()
{
    emit enableRefresh(true);
}

void DataTable::remRow()
{
    emit enableRefresh(true);
}

void DataTable::sortCol(int)
{
}

#include "moc_DataTable.cpp"
