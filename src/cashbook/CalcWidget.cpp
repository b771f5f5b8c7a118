/*
 * Builds the calculation page: a title row with the statement kind, a period row with output
 * buttons, an options row, a table of money-moving rows and a totals panel. loadData is the only
 * place the table and totals are refilled: it reads the chosen period and check boxes, lets
 * CalcRows gather rows and sums, rebuilds the model while its signals are blocked and hands the
 * sums to showTotals. A period choice, the kind combo, the check boxes and store changes seen by
 * the follower all lead to loadData. m_loading stops a second load from starting while events run
 * during the first. m_kind decides whether the consumption total or the gain-or-loss line is
 * shown.
 */
#include "CalcWidget.h"

#include "AppFonts.h"
#include "CalcRows.h"
#include "Clock.h"
#include "DateEdit.h"
#include "FollowStore.h"
#include "HtmlTemplate.h"
#include "KassenAmount.h"
#include "KassenIcons.h"
#include "KassenListOutput.h"
#include "KassenMainView.h"
#include "ObjectDataStore.h"
#include "PeriodChoice.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialClickTreeView.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SunkenLine.h"
#include "TextWidth.h"
#include "WaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The setting is read on every call, so a changed currency shows the next time a label or total is
// built.
QString calcCurrency()
{
    return ProgramSettings::instance().readString(SettingId::Curry);
}

// Builds a sunken value box whose border takes the colour name given, such as "green" or "red".
// The caller sets the text.
QLabel *calcValueLabel(QWidget *parent, const char *colour)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::RichText); // the totals are HTML with the currency escaped
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    // The colour name is put straight into the style sheet, so it must be a name or value the
    // style sheet syntax accepts.
    label->setStyleSheet(QStringLiteral("color: black;background-color: white;border: 2px solid %1;border-radius: "
                                        "4px;padding: 4px;")
                             .arg(QLatin1String(colour)));
    return label;
}

} // namespace

// The helper rows set m_kindCombo and the four check boxes, so they must be built before the
// connect calls below use those pointers.
CalcWidget::CalcWidget(QWidget *parent)
    : QFrame(parent), m_model(new SpecialItemModel(this)), m_view(new SpecialClickTreeView(this))
{
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(createTitleRow());
    layout->addWidget(SunkenLine::create(this));

    auto *periodRow = new QHBoxLayout;
    PeriodChoice::Options options;
    // With the leading blank option, the period combo starts with an empty entry before the real
    // periods.
    options.leadingBlank = true;
    m_period = new PeriodChoice(this, options);
    periodRow->addWidget(m_period);
    periodRow->addStretch(20);
    // The buttons are kept in m_outputButtons so that setOptionsEnabled can lock them while a load
    // runs. Each button calls writeList with its print flag.
    for (QPushButton *button : KassenListOutput::buttons(this, [this](bool print) { writeList(print); })) {
        periodRow->addWidget(button);
        m_outputButtons.append(button);
    }
    layout->addLayout(periodRow);
    layout->addWidget(createOptionsRow());

    // The eight labels follow the Column enum from Datum to Idd. ColumnCount is one past the last
    // column and gets no header.
    m_model->setHorizontalHeaderLabels({tr("Datum"), tr("Kategorie"), tr("Artikel"), tr("Menge"), tr("Einnahmen"),
                                        tr("Ausgaben"), tr("Verbrauch"), tr("IDD")});
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(false);
    m_view->setAlternatingRowColors(true);
    m_view->setIconSize(QSize(20, 12));
    m_view->header()->setSectionResizeMode(Kategorie, QHeaderView::ResizeToContents);
    m_view->header()->setSectionResizeMode(Artikel, QHeaderView::ResizeToContents);
    // The hidden Idd column holds the key that the context menu and gotoTier read. Rows with a
    // blank key offer no menu.
    m_view->setColumnHidden(Idd, true);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(m_view, 20);
    layout->addWidget(createTotals());

    // A user-defined period is not loaded on choice. It comes through rangeRequested once the
    // range is known.
    connect(m_period, &PeriodChoice::periodChosen, this, &CalcWidget::newZeitraum);
    connect(m_period, &PeriodChoice::rangeRequested, this, &CalcWidget::loadData);
    connect(m_kindCombo, &QComboBox::activated, this, &CalcWidget::setCalcArt);
    connect(m_posten, &QCheckBox::clicked, this, &CalcWidget::loadData);
    connect(m_tiere, &QCheckBox::clicked, this, &CalcWidget::loadData);
    connect(m_kategorien, &QCheckBox::clicked, this, &CalcWidget::nurClicked);
    connect(m_artikel, &QCheckBox::clicked, this, &CalcWidget::postClicked);
    connect(m_view, &QWidget::customContextMenuRequested, this, &CalcWidget::popTheContextMenu);
    // Any change in these table groups reloads the page through the same loadData path that the
    // options use.
    m_follower = followStore(this, ObjectDataStore::instance(),
                             {store::TableGroup::Kassen, store::TableGroup::Stamm, store::TableGroup::StammStatus,
                              store::TableGroup::Wurf, store::TableGroup::Herkunft, store::TableGroup::Nachfrage},
                             [this] { loadData(); });
}

// Holds the page icon, the bold title and the kind combo. Index 0 of the combo is the plain
// statement and index 1 is the income-surplus statement that setCalcArt checks for.
QWidget *CalcWidget::createTitleRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *icon = new QLabel(row);
    icon->setPixmap(kassenIcon(KassenMainView::Calculation).pixmap(32, 32));
    layout->addWidget(icon);
    auto *title = new QLabel(tr("Kalkulation"), row);
    title->setFont(boldFontSized(14));
    layout->addWidget(title);
    layout->addSpacing(30);
    m_kindCombo = new QComboBox(row);
    m_kindCombo->addItems({tr("Einnahme/Ausgabe/eigener Verbrauch"), tr("Einahme/Überschuß-Rechnung")});
    layout->addWidget(m_kindCombo);
    layout->addStretch(20);
    return row;
}

// Items and animals start checked. The two grouping boxes start unchecked, and nurClicked and
// postClicked keep them from being on together.
QWidget *CalcWidget::createOptionsRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("anzeigen von: "), row));
    m_posten = new QCheckBox(tr("Posten/Artikel"), row);
    m_posten->setChecked(true);
    m_tiere = new QCheckBox(tr("verk./gek. Tiere"), row);
    m_tiere->setChecked(true);
    m_kategorien = new QCheckBox(tr("Kategorien zusammenfassen"), row);
    m_artikel = new QCheckBox(tr("Artikel/Posten zusammenfassen"), row);
    layout->addWidget(m_posten);
    layout->addWidget(m_tiere);
    layout->addSpacing(80);
    // The grouping boxes are given at least the width of their text.
    TextWidth::atLeast(m_kategorien);
    TextWidth::atLeast(m_artikel);
    layout->addWidget(m_kategorien);
    layout->addWidget(m_artikel);
    layout->addStretch(20);
    return row;
}

// All three totals start as zero in the current currency. The result label stays hidden until
// setCalcArt picks kind 1.
QFrame *CalcWidget::createTotals()
{
    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *layout = new QHBoxLayout(frame);
    const QString currency = calcCurrency();
    const auto caption = [frame](const QString &text) {
        auto *label = new QLabel(text, frame);
        label->setFont(boldFontSized(14));
        return label;
    };
    m_incomeLabel = calcValueLabel(frame, "green");
    // The zero text goes through the same HtmlTemplate fill as the later totals, so the currency
    // is inserted the same way from the start.
    const QString zero = HtmlTemplate(QStringLiteral("0.00 %1")).fill({currency}).html();
    m_incomeLabel->setText(zero);
    m_expenseLabel = calcValueLabel(frame, "red");
    m_expenseLabel->setText(zero);
    m_consumptionLabel = calcValueLabel(frame, "black");
    m_consumptionLabel->setText(zero);
    // The consumption caption is kept in a member because setCalcArt hides it together with its
    // value in kind 1.
    m_consumptionCaption = caption(tr("        eigener Verbrauch:  "));
    layout->addWidget(caption(tr("Einnahmen:  ")));
    layout->addWidget(m_incomeLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    layout->addWidget(caption(tr("        Ausgaben:  ")));
    layout->addWidget(m_expenseLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    layout->addWidget(m_consumptionCaption);
    layout->addWidget(m_consumptionLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    layout->addStretch(30);
    m_resultLabel = new QLabel(frame);
    m_resultLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_resultLabel->hide();
    layout->addWidget(m_resultLabel);
    return frame;
}

// Locks the kind combo, the period, all four check boxes and the output buttons together, so no
// new load can be asked for during a load.
void CalcWidget::setOptionsEnabled(bool enabled)
{
    for (QWidget *control : QList<QWidget *>{m_kindCombo, m_period, m_posten, m_tiere, m_kategorien, m_artikel})
        control->setEnabled(enabled);
    for (QWidget *button : m_outputButtons)
        button->setEnabled(enabled);
}

// The young-animal walk lets events run: a load asked for meanwhile is
// ignored, and the options stay disabled until this one has ended.
void CalcWidget::loadData()
{
    // The event processing inside CalcRows can deliver clicks or store changes. Those calls return
    // here without effect, and no second load is queued.
    if (m_loading)
        return;
    m_loading = true;
    setOptionsEnabled(false);
    WaitCursor wait;
    // Only a user-defined choice takes the typed range. Every other choice gives its own period.
    const BookingPeriod period =
        m_period->choice() == BookingPeriod::UserDefined ? m_period->userRange() : m_period->period();
    // The callback keeps the window responsive during the walk, and it is the reason for the
    // m_loading guard.
    CalcRows calc(period, [] { QCoreApplication::processEvents(); });
    CalcRows::Sources sources;
    sources.bookings = m_posten->isChecked();
    sources.animals = m_tiere->isChecked();
    sources.byCategory = m_kategorien->isChecked();
    // Grouping by category wins. Article grouping is used only when category grouping is off, even
    // if both boxes were checked.
    sources.byArticle = !sources.byCategory && m_artikel->isChecked();
    calc.load(sources);

    // The selection is cleared before the rows go away, so the view holds no index into removed
    // rows.
    m_view->setCurrentIndex(QModelIndex());
    {
        // The model sends no signals during the bulk fill. m_view->reset() below makes the view
        // read it again once.
        const QSignalBlocker quiet(m_model);
        m_model->removeRows(0, m_model->rowCount());
        // Each row from CalcRows has ColumnCount + 1 strings: the shown date, its numeric sort
        // key, then one string per further column.
        m_model->setRowCount(int(calc.rows().size()));
        for (int row = 0; row < calc.rows().size(); ++row) {
            const QStringList &cells = calc.rows()[row];
            auto *day = new SpecialItem(cells[0]);
            // The second string is read as a base-10 number for date sorting. Text that does not
            // parse gives 0.
            day->setData(cells[1].toLongLong(nullptr, 10), SpecialItem::SortKeyRole);
            m_model->setItem(row, Datum, day);
            // Columns after the date are shifted by one because of the sort key. For example,
            // Kategorie (1) reads cells[2] and Idd (7) reads cells[8].
            for (int column = Kategorie; column < ColumnCount; ++column)
                m_model->setItem(row, column, new QStandardItem(cells[column + 1]));
        }
    }
    // The view must be told to re-read the model, because the fill above ran while the model's
    // signals were blocked.
    m_view->reset();
    m_view->header()->setSortIndicator(Datum, Qt::AscendingOrder);
    showTotals(calc.income(), calc.expense(), calc.consumption());
    // The wait cursor ends before the options are unlocked and the guard is cleared.
    wait.end();
    setOptionsEnabled(true);
    m_loading = false;
}

// The value of a total as its label and the printout show it.
HtmlFragment CalcWidget::totalHtml(int column, qint64 value) const
{
    // Expenses are red, consumption dark green, and income and all other columns blue. The amount
    // and currency are filled in through HtmlTemplate instead of being pasted into the pattern.
    const QString pattern = column == Ausgaben  ? tr("<nobr><font color=red><b>%1</b></font>  %2</nobr>")
                            : column == Verbrauch ? tr("<nobr><font color=#005300><b>%1</b></font>  %2</nobr>")
                                                  : tr("<nobr><font color=#1C1FA6><b>%1</b></font>  %2</nobr>");
    return HtmlTemplate(pattern).fill({KassenAmount::text(value), calcCurrency()});
}

// Gain or loss: income less expenses; own consumption takes no part.
HtmlFragment CalcWidget::resultHtml(qint64 result) const
{
    // Zero counts as gain. For example, income 100.00 and expenses 120.00 give -20.00, which is
    // shown under Verlust in red.
    return HtmlTemplate(result >= 0 ? tr("<nobr><font size=+1><b>Erlös:</b></font>    <font "
                                         "color=#1F2989><b>%1</b></font> %2</nobr>")
                                    : tr("<nobr><font size=+1><b>Verlust:</b></font>    <font "
                                         "color=red><b>%1</b></font> %2</nobr>"))
        .fill({KassenAmount::text(result), calcCurrency()});
}

// The sums are stored in members, as well as shown, so they stay available to the class after this
// call.
void CalcWidget::showTotals(qint64 income, qint64 expense, qint64 consumption)
{
    m_income = income;
    m_expense = expense;
    m_consumption = consumption;
    m_expenseLabel->setText(totalHtml(Ausgaben, expense).html());
    m_incomeLabel->setText(totalHtml(Einnahmen, income).html());
    m_consumptionLabel->setText(totalHtml(Verbrauch, consumption).html());
    // In the plain statement the result label is hidden and is not updated, so it keeps its last
    // text until kind 1 loads again.
    if (m_kind == 1)
        m_resultLabel->setText(resultHtml(income - expense).html());
}

// A kind change during a load is dropped. The controls are locked then anyway.
void CalcWidget::setCalcArt(int kind)
{
    if (m_loading)
        return;
    m_kind = kind;
    // Kind 1 swaps the consumption total and the Verbrauch column for the gain-or-loss line. Kind
    // 0 does the reverse. The reload that follows fills in the right totals.
    m_resultLabel->setVisible(kind == 1);
    m_consumptionCaption->setVisible(kind != 1);
    m_consumptionLabel->setVisible(kind != 1);
    m_view->setColumnHidden(Verbrauch, kind == 1);
    loadData();
}

void CalcWidget::newZeitraum(int choice)
{
    // For a user-defined choice the load waits for rangeRequested, which carries the range.
    if (choice != BookingPeriod::UserDefined)
        loadData();
}

// The box clicked last wins. With Artikel on, checking Kategorien turns Artikel off before the
// reload.
void CalcWidget::nurClicked()
{
    if (m_kategorien->isChecked() && m_artikel->isChecked())
        m_artikel->setChecked(false);
    loadData();
}

// The mirror of nurClicked: checking Artikel while Kategorien is on turns Kategorien off.
void CalcWidget::postClicked()
{
    if (m_kategorien->isChecked() && m_artikel->isChecked())
        m_kategorien->setChecked(false);
    loadData();
}

// The menu acts on the current row, not on the row under the click position.
void CalcWidget::popTheContextMenu(const QPoint &pos)
{
    const QModelIndex current = m_view->currentIndex();
    // Only rows with a non-blank key in the hidden Idd column offer the jump to an animal.
    if (!current.isValid() || current.siblingAtColumn(Idd).data().toString().simplified().isEmpty())
        return;
    // The menu and its single action are created on first use and reused after that.
    if (!m_menu) {
        m_menu = new QMenu(this);
        m_gotoAction = m_menu->addAction(tr("Zum Tier wechseln"), this, &CalcWidget::gotoTier);
    }
    m_gotoAction->setEnabled(true);
    // The position is mapped from the viewport, the coordinate space that a scroll area's custom
    // context menu request reports in.
    m_menu->popup(m_view->viewport()->mapToGlobal(pos));
}

void CalcWidget::gotoTier()
{
    const QModelIndex current = m_view->currentIndex();
    // The Idd text is sent as it stands, without the trimming that the menu check applied.
    if (current.isValid())
        emit callForCalcTier(current.siblingAtColumn(Idd).data().toString());
}

// printMe and textMe differ only in the flag they pass to writeList.
void CalcWidget::printMe()
{
    writeList(true);
}

void CalcWidget::textMe()
{
    writeList(false);
}

#include "moc_CalcWidget.cpp"
