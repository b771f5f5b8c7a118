/*
 * Lays out the period choice and category filter above a tree of bookings, with a totals line
 * below. Every filter change goes to the subclass's fill, with either the chosen period or the
 * user's own range. Rows are built from one list of columns whose order must match the Column
 * numbers, and showRows replaces the whole model at once. New, change, show and delete act on the
 * booking whose ID sits in the current row's hidden column. The dialog, the deletion and the card
 * kind come from the subclass.
 */
#include "KassenBuchungListView.h"

#include "AnzeigeDataField.h"
#include "AppFonts.h"
#include "KassenKategorien.h"
#include "MessageBoxes.h"
#include "PeriodChoice.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialClickTreeView.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "TextWidth.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

KassenColumns<KassenBuchungListView::BookingRow> KassenBuchungListView::columns(const QString &partnerHeader)
{
    using Columns = KassenColumns<BookingRow>;
    // The order of these columns must follow the Column numbers, because showRows and currentId
    // address cells by those numbers; the ID must stay seventh.
    return Columns({
        {.caption = tr("Datum"),
         .cell =
             [](const BookingRow &row) {
                 // The day sorts by its number, whatever the date format.
                 auto *day = new SpecialItem(row.date.isValid() ? row.dateText : QString());
                 // A row with no valid date shows an empty cell and sorts with key 0.
                 day->setData(row.date.isValid() ? row.date.toJulianDay() : 0, SpecialItem::SortKeyRole);
                 return day;
             }},
        {.caption = tr("Kategorie"),
         .cell = Columns::text([](const BookingRow &row) { return row.category; }),
         .fitsContents = true},
        {.caption = tr("Artikel/Posten"),
         .cell = Columns::text([](const BookingRow &row) { return row.designation; }),
         .fitsContents = true},
        {.caption = tr("Menge"),
         .cell = Columns::text([](const BookingRow &row) { return row.quantity.simplified(); })},
        {.caption = tr("Preis [%1]").arg(ProgramSettings::instance().readString(SettingId::Curry)),
         .cell = Columns::text([](const BookingRow &row) { return row.price.simplified(); })},
        {.caption = partnerHeader, .cell = Columns::text([](const BookingRow &row) { return row.partner; })},
        {.caption = tr("ID"), .cell = Columns::text([](const BookingRow &row) { return row.id; }), .hidden = true},
    });
}

KassenBuchungListView::KassenBuchungListView(QWidget *parent, const QString &partnerHeader,
                                             const QString &totalsCaption, const QString &totalsStyle,
                                             bool leadingBlank)
    : KassenListView(parent), m_columns(columns(partnerHeader))
{
    PeriodChoice::Options options;
    options.leadingBlank = leadingBlank;
    m_period = new PeriodChoice(this, options);
    m_kat = new QComboBox(this);
    m_kat->addItem(tr("Alle"));
    // Alle heads the list; any entry whose text contains it loads every category.
    m_kat->addItems(KassenKategorien::bookable());
    auto *filters = new QHBoxLayout;
    filters->addWidget(m_period);
    filters->addSpacing(20);
    filters->addWidget(new QLabel(tr("Kategorie:"), this));
    filters->addWidget(m_kat);
    filters->addStretch(20);

    m_columns.shape(m_model, m_view);
    m_view->setIconSize(QSize(20, 12));
    setMenu({{.text = tr("Anzeigen"), .act = [this] { anzeigen(); }},
             {},
             {.text = tr("Neuer Eintrag"), .act = [this] { doInput(); }},
             {.text = tr("Daten bearbeiten"), .act = [this] { modInput(); }},
             {.text = tr("Eintrag löschen"), .act = [this] { delInput(); }}});

    auto *totalsFrame = new QFrame(this);
    totalsFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *totalsRow = new QHBoxLayout(totalsFrame);
    auto *caption = new QLabel(totalsCaption, totalsFrame);
    caption->setFont(boldFontSized(14));
    m_total = new QLabel(totalsFrame);
    m_total->setObjectName(QStringLiteral("totals"));
    m_total->setStyleSheet(totalsStyle);
    totalsRow->addSpacing(30);
    totalsRow->addWidget(caption);
    totalsRow->addSpacing(20);
    totalsRow->addWidget(m_total, 0, Qt::AlignBottom);
    totalsRow->addStretch(30);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(m_view, 20);
    layout->addWidget(totalsFrame);
    layout->addLayout(buttonRow(false,
                                {{tr("&Neuer Eintrag"), [this] { doInput(); }},
                                 {tr("Eintrag &bearbeiten"), [this] { modInput(); }},
                                 {tr("Eintrag &löschen"), [this] { delInput(); }}},
                                120));

    connect(m_period, &PeriodChoice::periodChosen, this, &KassenBuchungListView::newZeitraum);
    // A request for the user range loads with the box's current category.
    connect(m_period, &PeriodChoice::rangeRequested, this, qOverload<>(&KassenBuchungListView::loadDataUser));
    // textActivated fires only on the user's choice, so setting the box from code does not reload.
    connect(m_kat, &QComboBox::textActivated, this, &KassenBuchungListView::setKategorie);
}

// At least 600 x 400, and as wide as the totals line needs.
QSize KassenBuchungListView::minimumSizeHint() const
{
    return KassenListView::minimumSizeHint().expandedTo(QSize(600, 400));
}

bool KassenBuchungListView::allCategories(const QString &category) const
{
    return category.contains(tr("Alle"));
}

void KassenBuchungListView::loadData()
{
    const QString category = m_kat->currentText();
    // The user range and a fixed period take different paths. byRange is true only for the range,
    // and an empty category means all.
    if (m_period->choice() == BookingPeriod::UserDefined)
        allCategories(category) ? loadDataUser() : loadDataUser(category);
    else
        fill(m_period->period(), allCategories(category) ? QString() : category, false);
}

void KassenBuchungListView::setKategorie(const QString &category)
{
    // Alle goes back through loadData, which picks between period and range; any other category is
    // used directly.
    if (allCategories(category))
        loadData();
    else if (m_period->choice() == BookingPeriod::UserDefined)
        loadDataUser(category);
    else
        fill(m_period->period(), category, false);
}

void KassenBuchungListView::loadDataUser()
{
    const QString category = m_kat->currentText();
    if (!allCategories(category))
        loadDataUser(category);
    else
        fill(m_period->userRange(), QString(), true);
}

void KassenBuchungListView::loadDataUser(const QString &category)
{
    fill(m_period->userRange(), category, true);
}

// "Benutzerdefiniert" only shows the range row (PeriodChoice does); any other period loads.
void KassenBuchungListView::newZeitraum(int choice)
{
    if (choice != BookingPeriod::UserDefined)
        loadData();
}

void KassenBuchungListView::reload()
{
    // Reloads along the path that matches the period shown.
    if (m_period->choice() == BookingPeriod::UserDefined)
        loadDataUser();
    else
        loadData();
}

QString KassenBuchungListView::datePrefix(const BookingPeriod &period)
{
    // There is no prefix when the period has no dates, an end is invalid, or its ends are
    // reversed.
    if (period.isUndated() || !period.first().isValid() || !period.last().isValid() || period.first() > period.last())
        return QString();
    const QString first = period.first().toString(QStringLiteral("yyyyMMdd"));
    const QString last = period.last().toString(QStringLiteral("yyyyMMdd"));
    // The longest common head of the two yyyyMMdd strings. Two days of one month share year and
    // month, six characters, and a single day gives all eight.
    qsizetype common = 0;
    while (common < first.size() && first[common] == last[common])
        ++common;
    return first.left(common);
}

QList<QStandardItem *> KassenBuchungListView::rowCells(const QDate &date, const QString &dateText,
                                                        const QString &category, const QString &designation,
                                                        const QString &quantity, const QString &price,
                                                        const QString &partner, const QString &id) const
{
    // The BookingRow fields follow the parameters in order, and each column's cell reads its own
    // field.
    return m_columns.cells({date, dateText, category, designation, quantity, price, partner, id});
}

// Tens of thousands of rows told to the view one by one cost seconds: the
// model changes quietly and the view reads it anew once.
void KassenBuchungListView::showRows(const QList<QList<QStandardItem *>> &rows)
{
    // The current index is cleared first, so the view holds no index into rows about to be
    // removed.
    m_view->setCurrentIndex(QModelIndex());
    {
        const QSignalBlocker quiet(m_model);
        m_model->removeRows(0, m_model->rowCount());
        // The model takes the items. Each row must have at least ColumnCount cells, which rowCells
        // gives.
        m_model->setRowCount(int(rows.size()));
        for (int row = 0; row < rows.size(); ++row)
            for (int column = 0; column < ColumnCount; ++column)
                m_model->setItem(row, column, rows[row][column]);
    }
    // reset makes the view read the whole model once, since the blocked model sent no row signals.
    m_view->reset();
}

QString KassenBuchungListView::currentId() const
{
    const QModelIndex current = m_view->currentIndex();
    // Empty when no row is current; otherwise the simplified text of the row's hidden ID cell.
    return current.isValid() ? current.siblingAtColumn(Id).data().toString().simplified() : QString();
}

void KassenBuchungListView::doInput()
{
    runDialog(QString());
}

void KassenBuchungListView::modInput()
{
    const QString id = currentId();
    // Editing and deleting both need a chosen row, while a new entry runs the dialog with an empty
    // ID.
    if (id.isEmpty()) {
        MessageBoxes::information(this, tr("Welche Buchung..."),
                                  tr("Welche Buchung wollen Sie bearbeiten?\n\nBitte markieren Sie den Eintrag, den "
                                     "Sie bearbeiten wollen."));
        return;
    }
    runDialog(id);
}

void KassenBuchungListView::delInput()
{
    const QString id = currentId();
    if (id.isEmpty()) {
        MessageBoxes::information(this, tr("Welche Buchung..."),
                                  tr("Welche Buchung wollen Sie löschen?\n\nBitte markieren Sie den Eintrag, den Sie "
                                     "entfernen wollen."));
        return;
    }
    MessageRequest request;
    request.icon = QMessageBox::Warning;
    request.title = tr("Löschen");
    request.text = deleteQuestion(id);
    request.buttons = {tr("&Ja"), tr("&Nein")};
    // Button 0 is Ja; any other answer leaves the booking in place.
    if (MessageBoxes::show(this, request) != 0)
        return;
    deleteBooking(id);
}

// The default question does not use the ID; a subclass can override it to name the booking.
QString KassenBuchungListView::deleteQuestion(const QString &)
{
    return tr("Sie beabsichtigen eine Buchung zu löschen!\nDiese Daten sind unwiderruflich verloren!\nTrotzdem "
              "löschen?");
}

void KassenBuchungListView::anzeigen()
{
    const QString id = currentId();
    if (id.isEmpty()) {
        MessageBoxes::information(this, showMissingTitle(), showMissingText());
        return;
    }
    // The card is a child of the list, placed at a fixed offset and raised on top; its kind comes
    // from the subclass.
    auto *card = new AnzeigeDataField(this, id, cardKind());
    card->move(20, 20);
    card->show();
    card->raise();
}

#include "moc_KassenBuchungListView.cpp"
