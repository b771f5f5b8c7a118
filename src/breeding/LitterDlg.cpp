/*
 * The dialog that creates or edits one litter: a base page with date, size, partner and
 * designation above the full young list, and tabs for the young, the weights and the photos with
 * remarks. The constructor builds the pages, fills the partner list with the other sex's breeding
 * animals, loads a stored litter when it has a key, and only then connects the change signals and
 * records the field values, so loading counts as no change. Each later change enables and
 * highlights the save button. Close button, Escape and cancel all run rejected, which asks before
 * discarding anything changed.
 */
#include "LitterDlg.h"

#include "AnimalKey.h"
#include "AppFonts.h"
#include "BemseWidget.h"
#include "Clock.h"
#include "ColumnLimit.h"
#include "DateArithmetic.h"
#include "DateComparison.h"
#include "DateEdit.h"
#include "DialogButtons.h"
#include "JungWaageWidget.h"
#include "LitterIcons.h"
#include "LitterYoungForm.h"
#include "LitterYoungPage.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreAnimals.h"
#include "StoreColumns.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "TemplateText.h"
#include "ThemeIcon.h"
#include "WURFTEXT_.h"
#include "WURF_.h"
#include "YoungStatus.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The headings' font: the bold font at 14 points.
QFont headingFont()
{
    QFont font = boldFont();
    font.setPointSize(14);
    return font;
}

// A tab keeps room for the size its icon tells, and a theme icon that has only
// smaller pictures tells a smaller one than it paints: drawn at the tab's size,
// the icon tells what it paints, and stays off the label.
QIcon tabIcon(const QIcon &icon, const QSize &size) { return QIcon(icon.pixmap(size)); }
} // namespace

LitterDlg::LitterDlg(QWidget *parent, const QString &litterId, const QString &youngId, int tabIndex)
    : QDialog(parent)
    , m_litterId(litterId.simplified())
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const STAMMTIER_ &current = store.stock().getCurrentStammtier();
    // The current animal counts as female when its sex text starts with the translated "w"; this
    // picks which sex the partner lists offer and whether the partner is read from the litter's
    // father or mother.
    m_isFemale = current.sex.simplified().startsWith(tr("w"));

    m_tabs = new QTabWidget(this);
    m_tabs->setIconSize(QSize(30, 30));
    m_tabs->setFont(headingFont());
    QWidget *base = createBasePage();
    m_waage = new JungWaageWidget(this, m_litterId);
    m_waage->setFont(appFont());
    m_bemse = new BemseWidget(this, m_litterId);
    m_young = new LitterYoungPage(*this);
    // The young page's full list goes below the base data with stretch 1, so it takes the spare
    // height of the base page.
    static_cast<QVBoxLayout *>(base->layout())->addWidget(m_young->fullList(), 1);
    m_storedRule = m_young->zbRule();
    const QSize iconSize = m_tabs->iconSize();
    m_tabs->addTab(base, tabIcon(themeIcon("document-properties", QStyle::SP_FileDialogInfoView), iconSize),
                   tr("Basis-Daten"));
    m_tabs->addTab(m_young, tabIcon(LitterIcons::status(YoungStatus::Available), iconSize), tr("Jungtiere"));
    m_tabs->addTab(m_waage, tabIcon(themeIcon("office-chart-line", QStyle::SP_FileDialogDetailedView), iconSize),
                   tr("Gewicht"));
    m_tabs->addTab(m_bemse, tabIcon(themeIcon("camera-photo", QStyle::SP_DirIcon), iconSize), tr("Photos/Bemerkungen"));

    auto *buttons = new DialogButtons(this);
    m_ok = buttons->addButton(tr("...&Speichern und schließen"));
    m_cancel = buttons->addCancel();
    connect(m_ok, &QPushButton::clicked, this, &LitterDlg::ok_pressed);
    buttons->onCancel(this, &LitterDlg::rejected);
    // The save button starts disabled on a grey background; markChanged enables it and turns it
    // yellow.
    m_ok->setEnabled(false);
    QPalette palette = m_ok->palette();
    palette.setColor(QPalette::Window, QColor(214, 214, 214));
    m_ok->setPalette(palette);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    setMinimumWidth(800);
    resize(800, 700);

    fillPartnerList(stockPartners());
    // The edit text is cleared so no partner is preselected; loadWurf adds and selects a stored
    // litter's partner.
    m_partner->setEditText(QString());
    if (m_litterId.isEmpty()) {
        setWindowTitle(tr("Neuen Wurf anlegen..."));
        m_date->setDate(Clock::today());
    } else {
        loadWurf(youngId);
    }
    m_young->showPreview();

    // Size changes pass through globalChanged as text only to mark the dialog changed.
    connect(m_size, &QSpinBox::valueChanged, this, [this](int value) { globalChanged(QString::number(value)); });
    connect(m_designation, &QLineEdit::textChanged, this, &LitterDlg::globalChanged);
    // A partner picked from the list or typed, an emptied one too.
    connect(m_partner, &QComboBox::editTextChanged, this, &LitterDlg::papaChanged);
    connect(m_stockForeign, &QToolButton::clicked, this, &LitterDlg::setStammOldie);
    connect(m_former, &QToolButton::clicked, this, &LitterDlg::setABVERList);
    connect(m_waage, &JungWaageWidget::changes, this, &LitterDlg::waageIsChanged);
    connect(m_bemse, &BemseWidget::changes, this, &LitterDlg::bemseIsChanged);
    connect(m_young, &LitterYoungPage::listChanged, this, &LitterDlg::youngListEdited);

    // Loading counts as no change.
    m_fields.add(m_date);
    m_fields.add(m_size, [this] { return QString::number(m_size->value()); });
    m_fields.add(m_partner);
    m_fields.add(m_designation);
    // keep records the current values of all added fields as the unchanged state; for a stored
    // litter the date's kept value is then the store's date text.
    m_fields.keep();
    if (!m_litterId.isEmpty())
        m_fields.keep(m_date, store.litters().getWurf(m_litterId).dateText);
    m_waage->keep();
    m_youngListChanged = m_remarksChanged = m_weightsChanged = false;
    // Only the weights and photos tabs, indices 2 and 3, can be opened directly; 0, 1 and
    // out-of-range values leave the base page current.
    if (tabIndex > 1 && tabIndex < m_tabs->count())
        m_tabs->setCurrentIndex(tabIndex);
    // Connected last, so the dates set for a new or loaded litter above mark nothing changed.
    connect(m_date, &DateEdit::textChanged, this, &LitterDlg::globalDateChanged);
    // A typed text that is no date is a change too: saving then says what is wrong with it.
    connect(m_date, &DateEdit::textEdited, this, &LitterDlg::globalDateChanged);
}

// The base data and, below them, the full young list, which the young page adds.
QWidget *LitterDlg::createBasePage()
{
    auto *page = new QWidget(this);
    page->setFont(appFont());
    auto *panel = new QFrame(page);
    panel->setFrameStyle(QFrame::Box | QFrame::Raised);
    panel->setLineWidth(2);
    auto *heading = new QLabel(tr("Basisdaten:"), panel);
    heading->setFont(headingFont());
    // 100 pixels or what the heading needs in its large font.
    heading->setMinimumWidth(100);

    m_date = new DateEdit(panel);
    m_date->setObjectName(QStringLiteral("litterDay"));
    m_date->setMaximumWidth(140);
    m_size = new QSpinBox(panel);
    // The size spin box ranges from 0 to MaxLitterSize.
    m_size->setRange(0, MaxLitterSize);
    m_size->setMaximumWidth(50);
    m_partner = new QComboBox(panel);
    m_partner->setEditable(true);
    m_partner->setInsertPolicy(QComboBox::NoInsert);
    m_partner->setObjectName(QStringLiteral("partner"));
    ColumnLimit::noColumn(m_partner); // a partner is found by the name chosen or typed
    m_stockForeign = new QToolButton(panel);
    m_stockForeign->setFixedSize(20, 20);
    m_stockForeign->setText(QStringLiteral("S"));
    m_stockForeign->setToolTip(tr("Liste der Stammtiere (<b>S</b>) bzw. bekannter Tiere aus Fremdzucht (<b>F</b>)"));
    m_former = new QToolButton(panel);
    m_former->setFixedSize(20, 20);
    // Checkable: its checked state chooses between former and current stock animals in
    // setABVERList.
    m_former->setCheckable(true);
    m_former->setIcon(themeIcon("user-trash", QStyle::SP_TrashIcon));
    m_former->setToolTip(tr("Gedrückt: Liste aller Stammtiere (<b>S</b>), die bereits abgegeben oder verstorben "
                            "sind.<br>Nicht gedrückt: Liste aller Stammtiere (<b>S</b>) mit Status: "
                            "Standard/Zucht!"));
    m_designation = new QLineEdit(panel);
    m_designation->setObjectName(QStringLiteral("designation"));
    // The designation field is tied to the BEZ column of the Littername table.
    ColumnLimit::text(m_designation, store::TableId::Littername, col::BEZ);

    auto label = [panel](const QString &text) {
        auto *l = new QLabel(text, panel);
        l->setFont(boldFont());
        return l;
    };
    auto *grid = new QGridLayout(panel);
    grid->addWidget(heading, 0, 0, 1, 2);
    grid->addWidget(label(tr("Wurftag:")), 1, 0);
    grid->addWidget(m_date, 1, 1, Qt::AlignLeft);
    grid->addWidget(label(tr("Wurfstärke:")), 2, 0);
    grid->addWidget(m_size, 2, 1, Qt::AlignLeft);
    grid->addWidget(label(tr("Zuchtpartner:")), 3, 0);
    auto *partnerRow = new QHBoxLayout;
    partnerRow->addWidget(m_partner, 1);
    partnerRow->addWidget(m_stockForeign);
    partnerRow->addWidget(m_former);
    grid->addLayout(partnerRow, 3, 1);
    grid->addWidget(label(tr("Wurfbezeichnug:")), 4, 0);
    grid->addWidget(m_designation, 4, 1);
    grid->setColumnStretch(1, 1);

    auto *overview = new QLabel(tr("Jungtier-Übersicht:"), page);
    overview->setFont(headingFont());
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(panel);
    layout->addSpacing(20);
    layout->addWidget(overview);
    return page;
}

// Weights count as changed only when a change signal came and the widget still reports an edit, so
// a weighing taken back is not asked about.
bool LitterDlg::weightsChanged() const { return m_weightsChanged && m_waage->edited(); }

bool LitterDlg::currentAnimalChanged() const
{
    return m_young->currentAnimalChanged();
}

QStringList LitterDlg::stockPartners() const
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // A female current animal is offered the breeding males, any other the breeding females.
    return m_isFemale ? store.zuchtMaennchenList() : store.zuchtWeibchenList();
}

void LitterDlg::fillPartnerList(const QStringList &names)
{
    // The previous m_loading is restored rather than cleared, so a refill during loadWurf keeps
    // the partner signal quiet until loading ends.
    const bool wasLoading = m_loading;
    m_loading = true;
    m_partner->clear();
    m_partner->addItems(names);
    m_loading = wasLoading;
}

void LitterDlg::loadWurf(const QString &youngId)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString wantedYoung = youngId.simplified();
    const WURF_ litter = store.litters().getWurf(m_litterId);
    const QStringList youngIds = store.litters().getJungtierIds(m_litterId);
    m_loading = true;

    setWindowTitle(fillTemplate(tr("Wurf vom %1"), {litter.dateText}));
    m_date->setDateText(litter.dateText);
    // The size shows the count of stored young.
    m_size->setValue(static_cast<int>(youngIds.size()));
    m_designation->setText(store.litters().getWurfText(m_litterId).bez);

    // The partner is the father when the current animal is female, else the mother.
    const QString partner = (m_isFemale ? litter.father : litter.mother).simplified();
    QString partnerText;
    if (AnimalKey::isForeign(partner)) {
        // setStammOldie flips the list between stock and foreign animals; it runs before the
        // foreign partner's list text is added.
        setStammOldie();
        partnerText = store.foreign().getFremdtierListText(partner);
    } else if (!partner.isEmpty()) {
        partnerText = store.animals().getTierName(partner);
    }
    if (!partnerText.isEmpty()) {
        // The partner's text is added even when the list holds it already, then the first exact,
        // case-sensitive match is selected.
        m_partner->addItem(partnerText);
        m_partner->setCurrentIndex(m_partner->findText(partnerText, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }

    int wantedRow = -1;
    for (const QString &id : youngIds) {
        if (m_young->appendYoungRow(id))
            m_hasStockYoung = true;
        // A row is picked only for the first matching young, and only while every young so far,
        // this one included, made appendYoungRow return false; the row is the young model's last
        // row after the append.
        if (wantedRow < 0 && !m_hasStockYoung && !wantedYoung.isEmpty() && id.simplified() == wantedYoung)
            wantedRow = m_young->model()->rowCount() - 1;
    }
    m_loading = false;
    // The wanted young opens in the young form only after m_loading is cleared.
    if (wantedRow >= 0)
        m_young->modClicked(m_young->model()->index(wantedRow, LitterYoungPage::NameColumn));
}

void LitterDlg::markChanged()
{
    // Safe to run repeatedly: it only sets the enabled state, the save icon and a yellow
    // background.
    m_ok->setEnabled(true);
    m_ok->setIcon(themeIcon("document-save", QStyle::SP_DialogSaveButton));
    m_ok->setIconSize(QSize(32, 32));
    m_ok->setAutoFillBackground(true);
    QPalette palette = m_ok->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 128));
    m_ok->setPalette(palette);
}

void LitterDlg::youngListEdited()
{
    m_youngListChanged = true;
    markChanged();
}

void LitterDlg::globalChanged(const QString &)
{
    markChanged();
}

void LitterDlg::globalDateChanged(const QString &text)
{
    markChanged();
    // Only a valid date moves the weights' birth date; an invalid text still marks the dialog
    // changed.
    if (isValidDateText(text))
        m_waage->setBirthDate(text);
}

void LitterDlg::papaChanged(const QString &text)
{
    // Partner text changes during loading are ignored.
    if (m_loading)
        return;
    // Any partner edit withdraws an earlier acceptance of having no partner, so that question is
    // asked again.
    m_noPartnerAccepted = false;
    globalChanged(text);
}

void LitterDlg::acceptNoPartner()
{
    // The acceptance holds only while the partner text is blank.
    m_noPartnerAccepted = m_partner->currentText().simplified().isEmpty();
}

void LitterDlg::bemseIsChanged()
{
    m_remarksChanged = true;
    markChanged();
}

void LitterDlg::waageIsChanged()
{
    m_weightsChanged = true;
    markChanged();
}

void LitterDlg::setStammOldie()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Each press flips between the stock list, button "S", and the foreign animals of the other
    // sex, button "F".
    m_stockListShown = !m_stockListShown;
    if (m_stockListShown) {
        fillPartnerList(stockPartners());
        m_stockForeign->setText(QStringLiteral("S"));
    } else {
        fillPartnerList(m_isFemale ? store.foreign().getFremdtierMaennchenTexts() : store.foreign().getFremdtierWeibchenTexts());
        m_stockForeign->setText(QStringLiteral("F"));
    }
}

void LitterDlg::setABVERList()
{
    StoreStockNames &names = ObjectDataStore::instance().stockNames();
    // The former list is a stock list, so a shown foreign list switches back to "S" first; checked
    // shows the other sex's former stock animals, unchecked the breeding ones.
    if (!m_stockListShown) {
        m_stockListShown = true;
        m_stockForeign->setText(QStringLiteral("S"));
    }
    if (m_former->isChecked())
        fillPartnerList(m_isFemale ? names.getFormerMaennchenNames() : names.getFormerWeibchenNames());
    else
        fillPartnerList(stockPartners());
}

void LitterDlg::reject()
{
    // Escape asks as the close button does: one key must not throw away a litter.
    rejected();
}

void LitterDlg::closeEvent(QCloseEvent *event)
{
    // The close is ignored here; rejected decides whether QDialog::reject closes the dialog.
    event->ignore();
    rejected();
}

// Edits typed or taken back to what was loaded leave nothing to ask; a young's
// input typed but not applied is asked about as OK does.
void LitterDlg::rejected()
{
    const bool baseChanged = this->baseChanged();
    const bool youngChanged = m_youngListChanged || m_young->form()->holdsInput();
    // Photos and remarks count as changed only when a change signal came and the widget still
    // reports an edit.
    const bool remarksChanged = m_remarksChanged && m_bemse->edited();
    const bool weightsChanged = this->weightsChanged();
    if (!baseChanged && !youngChanged && !remarksChanged && !weightsChanged) {
        QDialog::reject();
        return;
    }
    // Each changed part adds one table row; an unchanged part fills its placeholder with an empty
    // text.
    auto row = [](bool set, const QString &text) { return set ? text : QString(); };
    const QString text = fillTemplate(
        tr("<qt>Sie haben Daten bearbeitet!<br>Wenn Sie das Fenster schließen, gehen diese Änderungen "
           "verloren:<br><table border=0 cellpadding=5 cellspacing=4>%1%2%3%4</table></qt>"),
        {row(baseChanged, tr("<tr><td bgcolor=#ffff00><b> # </b></td><td><b>Basis-Daten</b></td></tr>")),
         row(youngChanged, tr("<tr><td bgcolor=#ffff00><b> # </b><td><b>Jungtier-Daten</b></td></tr>")),
         row(weightsChanged, tr("<tr><td bgcolor=#ffff00><b> # </b></td><td><b>Gewichtskontrolle</b></td></tr>")),
         row(remarksChanged,
             tr("<tr><td bgcolor=#ffff00><b> # </b></td><td><b>Photos/Bemerkungen</b></td></tr>"))});
    const int answer = MessageBoxes::information(
        this, tr("Änderungen..."), text, {tr("Änderungen &speichern"), tr("Alles V&erwerfen"), tr("&Abbrechen")});
    // The first button saves, after applying any young input still open in the form; the second
    // discards everything; any other answer keeps the dialog open.
    if (answer == 0) {
        if (m_young->applyOpenInput())
            ok_pressed(); // a refused young has said why and stays in its form
    } else if (answer == 1) {
        QDialog::reject();
    }
}

QString LitterDlg::partnerId() const
{
    // The partner's key is looked up from the shown partner text among the store's animal names,
    // simplified.
    return ObjectDataStore::instance().animals().getTierIdByName(m_partner->currentText()).simplified();
}

#include "moc_LitterDlg.cpp"
