/*
 * Lets the user edit the eight column styles on a small sample animal list, built by
 * AnimalListRow::setUpView with one ContentDelegate per style. The column chooser picks which
 * delegate the panel buttons work on, and each edit copies that delegate's style, changes it and
 * sets it back, marking the dialog changed. OK writes every delegate's style to ContentStyles; a
 * dialog without changes is rejected instead. The samples are the first stored animals, or made-up
 * rows when the store has two or fewer.
 */
#include "ConOptionsDlg.h"
#include "StammListRow.h"

#include "AnimalListRow.h"
#include "AppIcons.h"
#include "ContentDelegate.h"
#include "ContentStyles.h"
#include "DialogButtons.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreStockNames.h"
#include "StringTables.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// At most six stored animals are shown as samples.
constexpr int SampleLimit = 6;
// Number of invented rows shown when the store has too few animals.
constexpr int MadeUpRows = 4;
} // namespace

ConOptionsDlg::ConOptionsDlg(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Einstellungen - Inhaltsverzeichnis"));
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Design für Spalte:"), this));
    m_columns = new QComboBox(this);
    m_columns->setEditable(false);
    // Eight entries, one per style: entry i selects delegate i and view column i + 1.
    m_columns->addItems({tr("Name"), tr("geboren"), tr("w/m"), tr("Status"), tr("Rasse/Farbe"), tr("Gencode"),
                         tr("Zuchtgruppe"), tr("Käfig")});
    m_columns->setCurrentIndex(0);
    top->addWidget(m_columns);
    top->addStretch();
    layout->addLayout(top);
    layout->addWidget(buildPanel());
    buildSampleList();
    layout->addWidget(m_view);
    // The radios start with the first delegate's alignment, matching the starting column 1.
    showAlignment(m_delegates[0]->style().alignment);

    auto *bottom = new DialogButtons(this);
    auto *reset = new QPushButton(AppIcons::themeIcon(QStringLiteral("edit-undo")), tr("Standard wiederherstellen"),
                                  bottom);
    connect(reset, &QPushButton::clicked, this, &ConOptionsDlg::resetAllEntries);
    bottom->addLeft(reset);
    bottom->addOk();
    bottom->onOk(this, &ConOptionsDlg::ok_pressed);
    // Cancel is the default button, so Enter leaves without storing.
    bottom->addCancel()->setDefault(true);
    layout->addWidget(bottom);

    fillSamples();
    // activated fires only for the user's own choice, not for the setCurrentIndex above.
    connect(m_columns, &QComboBox::activated, this, &ConOptionsDlg::colSelect);
    connect(m_alignments, &QButtonGroup::idClicked, this, &ConOptionsDlg::alignmentClicked);
}

QWidget *ConOptionsDlg::buildPanel()
{
    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(230, 230, 240));
    panel->setPalette(palette);
    auto *grid = new QGridLayout(panel);
    auto *box = new QGroupBox(tr("Spaltenausrichtung:"), panel);
    auto *boxLayout = new QHBoxLayout(box);
    // The button IDs 0, 1 and 2 are the ones showAlignment and alignmentClicked translate to and
    // from stored alignment values.
    m_alignments = new QButtonGroup(this);
    const QStringList texts = {tr("linksbündig"), tr("zentriert"), tr("rechtsbündig")};
    for (int id = 0; id < texts.size(); ++id) {
        auto *radio = new QRadioButton(texts[id], box);
        m_alignments->addButton(radio, id);
        boxLayout->addWidget(radio);
    }
    grid->addWidget(box, 0, 0, 1, 3);
    auto button = [&](const char *icon, const QString &text, int column, void (ConOptionsDlg::*slot)()) {
        auto *b = new QPushButton(AppIcons::themeIcon(QString::fromLatin1(icon)), text, panel);
        connect(b, &QPushButton::clicked, this, slot);
        grid->addWidget(b, 1, column);
    };
    button("fill-color", tr("Hintergrund"), 0, &ConOptionsDlg::setBgColor);
    button("format-text-color", tr("Text"), 1, &ConOptionsDlg::setTxtColor);
    button("preferences-desktop-font", tr("Schrift"), 2, &ConOptionsDlg::setLVFont);
    return panel;
}

void ConOptionsDlg::buildSampleList()
{
    m_model = new SpecialItemModel(this);
    m_view = new SpecialTreeView(this);
    m_delegates = AnimalListRow::setUpView(*m_view, *m_model);
    m_view->header()->setSortIndicator(AnimalListRow::Name, Qt::DescendingOrder);
    // At first only the columns before Birth are visible, so the Name column is shown for style 0.
    for (int column = AnimalListRow::Birth; column < AnimalListRow::ColumnCount; ++column)
        m_view->setColumnHidden(column, true);
}

void ConOptionsDlg::showAlignment(int flags)
{
    // Only the three values alignmentClicked writes are recognised; any other value leaves the
    // radios as they were.
    const int id = flags == 129 ? 0 : flags == 132 ? 1 : flags == 130 ? 2 : -1;
    if (id >= 0)
        m_alignments->button(id)->setChecked(true);
}

ContentDelegate &ConOptionsDlg::current() const
{
    // m_column counts view columns from 1, the delegate list from 0.
    return *m_delegates[m_column - 1];
}

void ConOptionsDlg::colSelect(int i)
{
    // An index outside the eight styles changes nothing.
    if (i < 0 || i >= ContentStyles::StyleCount)
        return;
    showAlignment(m_delegates[i]->style().alignment);
    m_column = i + 1;
    // Column 0 is never hidden here; of the other columns only the chosen one is shown.
    for (int column = 1; column < AnimalListRow::ColumnCount; ++column)
        m_view->setColumnHidden(column, column != m_column);
}

std::optional<QFont> ConOptionsDlg::chooseFont(const QFont &currentFont)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, currentFont, this, tr("Wählen Sie eine Schrift..."));
    // ok stays false when the font dialog is cancelled, which gives no font.
    return ok ? std::optional<QFont>(font) : std::nullopt;
}

QColor ConOptionsDlg::chooseColour(const QColor &currentColour)
{
    return QColorDialog::getColor(currentColour, this);
}

void ConOptionsDlg::setLVFont()
{
    // The delegate's style is copied, changed and set back; the view is only redrawn afterwards.
    CellStyle style = current().style();
    const std::optional<QFont> font = chooseFont(style.font.toQFont());
    if (!font)
        return;
    style.font = DesignFont::fromQFont(*font);
    current().setStyle(style);
    m_changed = true;
    m_view->viewport()->update();
}

void ConOptionsDlg::setBgColor()
{
    changeColour(&CellStyle::background);
}

void ConOptionsDlg::setTxtColor()
{
    changeColour(&CellStyle::textColor);
}

// Only a valid colour other than the present one counts as a change.
void ConOptionsDlg::changeColour(QColor CellStyle::*member)
{
    CellStyle style = current().style();
    const QColor colour = chooseColour(style.*member);
    if (!colour.isValid() || colour == style.*member)
        return;
    style.*member = colour;
    current().setStyle(style);
    m_changed = true;
    m_view->viewport()->update();
}

void ConOptionsDlg::alignmentClicked(int id)
{
    CellStyle style = current().style();
    // The reverse of showAlignment: 1 gives 132, 2 gives 130, any other ID gives 129.
    style.alignment = id == 1 ? 132 : id == 2 ? 130 : 129;
    current().setStyle(style);
    m_changed = true;
    // The sample rows are rebuilt so they are painted with the new alignment.
    fillSamples();
}

// The defaults of a fresh installation for every column; stored only by "&Übernehmen".
void ConOptionsDlg::resetAllEntries()
{
    // Each delegate gets a default-built CellStyle; nothing reaches ContentStyles until OK.
    for (ContentDelegate *delegate : m_delegates)
        delegate->setStyle(CellStyle());
    m_changed = true;
    // The radios follow the chosen column's new alignment.
    showAlignment(current().style().alignment);
    fillSamples();
    m_view->viewport()->update();
}

void ConOptionsDlg::ok_pressed()
{
    // An unchanged dialog is rejected, so the caller sees acceptance only when styles were
    // written.
    if (!m_changed) {
        reject();
        return;
    }
    // All eight styles are written, the unchanged ones too.
    for (int n = 0; n < ContentStyles::StyleCount; ++n)
        ContentStyles::instance().setStyle(n, m_delegates[n]->style());
    accept();
}

void ConOptionsDlg::fillSamples()
{
    // The sex colouring setting decides how AnimalListRow colours the sample rows.
    const bool colouring = ProgramSettings::instance().readInt(SettingId::ListSexColoring) != 0;
    m_model->removeRows(0, m_model->rowCount());
    const QList<StammListRow> rows = ObjectDataStore::instance().stockNames().getStammListRows();
    for (int i = 0; i < rows.size() && i < SampleLimit; ++i)
        m_model->appendRow(AnimalListRow::items(rows[i], colouring));
    // With two or fewer real rows, made-up rows replace them: for two real rows, rows 0 and 1 are
    // overwritten and rows 2 and 3 appended, giving four.
    if (m_model->rowCount() <= 2)
        fillMadeUpSamples();
}

void ConOptionsDlg::fillMadeUpSamples()
{
    const bool colouring = ProgramSettings::instance().readInt(SettingId::ListSexColoring) != 0;
    for (int i = 0; i < MadeUpRows; ++i) {
        const bool even = i % 2 == 0;
        StammListRow row;
        row.name = even ? tr("Jessy%1").arg(i) : tr("Tassilo%1").arg(i * i);
        row.status = even ? 1 : 0;
        row.sex = even ? tr("weiblich") : tr("männlich");
        row.colourNames = tr("Peruaner, Schwarz");
        row.colourCodes = QStringLiteral("aa ll mm RhRh");
        row.zuchtgruppe = tr("Peru...-Gruppe");
        // The cage text numbers the row by the model's current row count, not by i.
        row.becken = tr("Stall, Nr.%1, Hinterzimmer").arg(m_model->rowCount());
        QList<QStandardItem *> cells = AnimalListRow::items(row, colouring);
        // Birth text built from i, for example i = 3 gives "2007/03/19".
        cells[AnimalListRow::Birth]->setText(QStringLiteral("2007/0%1/1%2").arg(i).arg(i * i));
        // Even rows are marked female on the Name cell, which the delegate reads for the marker
        // and icon.
        cells[AnimalListRow::Name]->setData(even, ContentDelegate::FemaleRole);
        // Rows that already exist are overwritten cell by cell; the rest are appended.
        if (i < m_model->rowCount()) {
            for (int column = 0; column < AnimalListRow::ColumnCount; ++column)
                m_model->setItem(i, column, cells[column]);
        } else {
            m_model->appendRow(cells);
        }
    }
}

#include "moc_ConOptionsDlg.cpp"
