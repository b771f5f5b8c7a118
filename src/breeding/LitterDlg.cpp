#include "LitterDlg.h"

#include "AnimalKey.h"
#include "AppFonts.h"
#include "BemseWidget.h"
#include "Clock.h"
#include "DateArithmetic.h"
#include "DateComparison.h"
#include "DateConfirmation.h"
#include "DateEdit.h"
#include "JUNGWAAGE_.h"
#include "JungWaageWidget.h"
#include "LitterIcons.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "TemplateText.h"
#include "ThemeIcon.h"
#include "WURFTEXT_.h"
#include "WURF_.h"
#include "YoungStatus.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int BirthField = 5; // BIRTH among the stock animal's fields

QFont headingFont()
{
    QFont font = boldFont();
    font.setPointSize(14);
    return font;
}

} // namespace

// The row's state icon, the first state that applies.
QIcon LitterDlg::youngIcon(const JUNGTIER_ &young)
{
    const bool handedOver = !young.abnehmer.simplified().isEmpty() || !young.handOverText.simplified().isEmpty();
    const bool dead = !young.deathText.simplified().isEmpty() || !young.cause.simplified().isEmpty();
    if (!young.sid.simplified().isEmpty())
        return LitterIcons::status(YoungStatus::InStock);
    if (handedOver && dead)
        return LitterIcons::status(YoungStatus::GivenAwayLost);
    if (handedOver)
        return LitterIcons::status(YoungStatus::GivenAway);
    if (young.cause.simplified() == LitterDlg::tr("Totgeburt"))
        return LitterIcons::stillborn();
    if (dead)
        return LitterIcons::status(YoungStatus::Lost);
    return LitterIcons::status(YoungStatus::Available);
}
LitterDlg::LitterDlg(QWidget *parent, const QString &litterId, const QString &youngId, int tabIndex)
    : QDialog(parent)
    , m_litterId(litterId.simplified())
{
    const STAMMTIER_ &current = ObjectDataStore::instance().getCurrentStammtier();
    m_isFemale = current.sex.simplified().startsWith(tr("w"));

    m_youngModel = new SpecialItemModel(this);
    m_youngModel->setHorizontalHeaderLabels({tr("Name"), tr("Geschlecht"), tr("Farbe"), tr("Farberbformel"),
                                             tr("Abgabe am"), tr("Abnehmer"), tr("Verlust am"), tr("Ursache"),
                                             tr("ID"), tr("ZB-Nr."), tr("Real ID"), tr("SID")});

    m_tabs = new QTabWidget(this);
    m_tabs->setIconSize(QSize(30, 30));
    m_tabs->setFont(headingFont());
    m_tabs->addTab(createBasePage(), themeIcon("document-properties", QStyle::SP_FileDialogInfoView),
                   tr("Basis-Daten"));
    m_tabs->addTab(createYoungPage(), LitterIcons::status(YoungStatus::Available), tr("Jungtiere"));
    m_waage = new JungWaageWidget(this, m_litterId);
    m_waage->setFont(appFont());
    m_tabs->addTab(m_waage, themeIcon("office-chart-line", QStyle::SP_FileDialogDetailedView), tr("Gewicht"));
    m_bemse = new BemseWidget(this, m_litterId);
    m_tabs->addTab(m_bemse, themeIcon("camera-photo", QStyle::SP_DirIcon), tr("Photos/Bemerkungen"));

    m_ok = new QPushButton(tr("...&Speichern und schließen"), this);
    m_cancel = new QPushButton(tr("&Abbrechen"), this);
    m_ok->setEnabled(false);
    QPalette palette = m_ok->palette();
    palette.setColor(QPalette::Window, QColor(214, 214, 214));
    m_ok->setPalette(palette);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);
    setMinimumWidth(800);
    resize(800, 700);

    fillPartnerList(stockPartners());
    m_partner->setEditText(QString());
    m_zbRule = ProgramSettings::instance().readString(SettingId::GeneaOver);
    m_storedRule = m_zbRule;

    for (SpecialTreeView *list : {m_fullList, m_shortList}) {
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &SpecialTreeView::clicked, this, &LitterDlg::modClicked);
    }
    connect(m_fullList, &SpecialTreeView::customContextMenuRequested, this, &LitterDlg::popTheContextMenu);
    connect(m_shortList, &SpecialTreeView::customContextMenuRequested, this, &LitterDlg::popTheContextMenuInput);
    clearEditor();
    setEditorState(EditorState::Idle);

    if (m_litterId.isEmpty()) {
        setWindowTitle(tr("Neuen Wurf anlegen..."));
        m_date->setDate(Clock::today());
    } else {
        loadWurf(youngId);
    }
    showPreview();

    connect(m_ok, &QPushButton::clicked, this, &LitterDlg::ok_pressed);
    connect(m_cancel, &QPushButton::clicked, this, &LitterDlg::rejected);
    connect(m_size, &QSpinBox::valueChanged, this, [this](int value) { globalChanged(QString::number(value)); });
    connect(m_designation, &QLineEdit::textChanged, this, &LitterDlg::globalChanged);
    connect(m_partner, &QComboBox::textActivated, this, &LitterDlg::papaChanged);
    connect(m_stockForeign, &QToolButton::clicked, this, &LitterDlg::setStammOldie);
    connect(m_former, &QToolButton::clicked, this, &LitterDlg::setABVERList);
    connect(m_waage, &JungWaageWidget::changes, this, &LitterDlg::waageIsChanged);
    connect(m_bemse, &BemseWidget::changes, this, &LitterDlg::bemseIsChanged);

    // Loading counts as no change.
    m_youngListChanged = m_baseChanged = m_remarksChanged = m_weightsChanged = false;
    if (tabIndex > 1 && tabIndex < m_tabs->count())
        m_tabs->setCurrentIndex(tabIndex);
    connect(m_date, &DateEdit::textChanged, this, &LitterDlg::globalDateChanged);
}

QWidget *LitterDlg::createBasePage()
{
    auto *page = new QWidget(this);
    page->setFont(appFont());
    auto *panel = new QFrame(page);
    panel->setFrameStyle(QFrame::Box | QFrame::Raised);
    panel->setLineWidth(2);
    auto *heading = new QLabel(tr("Basisdaten:"), panel);
    heading->setFont(headingFont());
    heading->setFixedWidth(100);

    m_date = new DateEdit(panel);
    m_date->setMaximumWidth(140);
    m_size = new QSpinBox(panel);
    m_size->setRange(0, MaxLitterSize);
    m_size->setMaximumWidth(50);
    m_partner = new QComboBox(panel);
    m_partner->setEditable(true);
    m_partner->setInsertPolicy(QComboBox::NoInsert);
    m_stockForeign = new QToolButton(panel);
    m_stockForeign->setFixedSize(20, 20);
    m_stockForeign->setText(QStringLiteral("S"));
    m_stockForeign->setToolTip(tr("Liste der Stammtiere (<b>S</b>) bzw. bekannter Tiere aus Fremdzucht (<b>F</b>)"));
    m_former = new QToolButton(panel);
    m_former->setFixedSize(20, 20);
    m_former->setCheckable(true);
    m_former->setIcon(themeIcon("user-trash", QStyle::SP_TrashIcon));
    m_former->setToolTip(tr("Gedrückt: Liste aller Stammtiere (<b>S</b>), die bereits abgegeben oder verstorben "
                            "sind.<br>Nicht gedrückt: Liste aller Stammtiere (<b>S</b>) mit Status: "
                            "Standard/Zucht!"));
    m_designation = new QLineEdit(panel);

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
    m_fullList = new SpecialTreeView(page);
    m_fullList->setModel(m_youngModel);
    m_fullList->setRootIsDecorated(false);
    m_fullList->setIconSize(QSize(LitterIcons::Width, LitterIcons::Height));
    m_fullList->header()->setSortIndicator(NameColumn, Qt::DescendingOrder);
    m_fullList->header()->setSortIndicatorShown(true);
    for (int column : {CodesColumn, NumberColumn, RealIdColumn, StockIdColumn})
        m_fullList->setColumnHidden(column, true);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(panel);
    layout->addSpacing(20);
    layout->addWidget(overview);
    layout->addWidget(m_fullList, 1);
    return page;
}

QStringList LitterDlg::stockPartners() const
{
    return m_isFemale ? ObjectDataStore::instance().zuchtMaennchenList() : ObjectDataStore::instance().zuchtWeibchenList();
}

void LitterDlg::fillPartnerList(const QStringList &names)
{
    const bool wasLoading = m_loading;
    m_loading = true;
    m_partner->clear();
    m_partner->addItems(names);
    m_loading = wasLoading;
}

void LitterDlg::loadWurf(const QString &youngId)
{
    const QString litterKey = m_litterId;
    const QString wantedYoung = youngId.simplified();
    const WURF_ litter = ObjectDataStore::instance().getWurf(litterKey);
    const QStringList youngIds = ObjectDataStore::instance().getJungtierIds(litterKey);
    m_loading = true;

    setWindowTitle(fillTemplate(tr("Wurf vom %1"), {litter.dateText}));
    m_date->setDateText(litter.dateText);
    m_loadedDate = litter.dateText;
    m_size->setValue(static_cast<int>(youngIds.size()));
    m_designation->setText(ObjectDataStore::instance().getWurfText(litterKey).bez);

    const QString partner = (m_isFemale ? litter.father : litter.mother).simplified();
    QString partnerText;
    if (AnimalKey::isForeign(partner)) {
        setStammOldie();
        partnerText = ObjectDataStore::instance().getFremdtierListText(partner);
    } else if (!partner.isEmpty()) {
        partnerText = ObjectDataStore::instance().getTierName(partner);
    }
    if (!partnerText.isEmpty()) {
        m_partner->addItem(partnerText);
        m_partner->setCurrentIndex(m_partner->findText(partnerText, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }

    int wantedRow = -1;
    for (const QString &id : youngIds) {
        appendYoungRow(id);
        if (wantedRow < 0 && !m_hasStockYoung && !wantedYoung.isEmpty() && id.simplified() == wantedYoung)
            wantedRow = m_youngModel->rowCount() - 1;
    }
    m_loading = false;
    if (wantedRow >= 0)
        modClicked(m_youngModel->index(wantedRow, NameColumn));
}

void LitterDlg::appendYoungRow(const QString &youngId)
{
    const QString id = youngId.simplified();
    const JUNGTIER_ young = ObjectDataStore::instance().getJungtier(id);
    const COLORDATA_ colour = ObjectDataStore::instance().getJungtierColor(id);
    const QString number = id.section(QLatin1Char('j'), 1);
    auto item = [](const QString &text) { return new QStandardItem(text.simplified()); };
    QList<QStandardItem *> row{item(young.name),
                               item(young.sex),
                               item(colour.namesText),
                               item(colour.codesText),
                               item(young.handOverText),
                               item(young.abnehmer),
                               item(young.deathText),
                               item(young.cause),
                               item(number),
                               item(young.colorAdd),
                               item(id),
                               item(young.sid)};
    row[NameColumn]->setIcon(youngIcon(young));
    m_youngModel->appendRow(row);
    m_pendingYoung.insert(number, young);
    m_pendingColours.insert(number, colour);
    YoungExtras extras;
    extras.price = young.ex3;
    extras.handOverRemark = young.remark;
    extras.defects = ObjectDataStore::instance().getBemerkung2(id + QStringLiteral("E"));
    extras.birthWeight = ObjectDataStore::instance().getJungWaage(id + young.ex1.simplified()).gramm;
    extras.castration = ObjectDataStore::instance().getInfo(id);
    m_pendingExtras.insert(number, extras);
    if (!young.sid.simplified().isEmpty())
        m_hasStockYoung = true;
}

void LitterDlg::appendEmptyYoung()
{
    const QString number = babysID();
    QList<QStandardItem *> row;
    for (int column = 0; column < YoungColumnCount; ++column)
        row.append(new QStandardItem(column == NumberColumn ? number : QString()));
    row[NameColumn]->setIcon(LitterIcons::status(YoungStatus::Available));
    m_youngModel->appendRow(row);
    if (!m_addedNumbers.contains(number))
        m_addedNumbers.append(number);
    COLORDATA_ colour;
    colour.setUnbekannt();
    m_pendingColours.insert(number, colour);
    m_pendingYoung.insert(number, JUNGTIER_());
    m_pendingExtras.insert(number, YoungExtras());
}

void LitterDlg::markChanged()
{
    m_ok->setEnabled(true);
    m_ok->setIcon(themeIcon("document-save", QStyle::SP_DialogSaveButton));
    m_ok->setIconSize(QSize(32, 32));
    m_ok->setAutoFillBackground(true);
    QPalette palette = m_ok->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 128));
    m_ok->setPalette(palette);
}

void LitterDlg::globalChanged(const QString &)
{
    markChanged();
    m_baseChanged = true;
}

void LitterDlg::globalDateChanged(const QString &text)
{
    markChanged();
    m_baseChanged = true;
    if (isValidDateText(text))
        m_waage->setBirthDate(text);
}

void LitterDlg::papaChanged(const QString &text)
{
    if (!m_loading)
        globalChanged(text);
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
    m_stockListShown = !m_stockListShown;
    if (m_stockListShown) {
        fillPartnerList(stockPartners());
        m_stockForeign->setText(QStringLiteral("S"));
    } else {
        fillPartnerList(m_isFemale ? ObjectDataStore::instance().getFremdtierMaennchenTexts() : ObjectDataStore::instance().getFremdtierWeibchenTexts());
        m_stockForeign->setText(QStringLiteral("F"));
    }
}

void LitterDlg::setABVERList()
{
    if (!m_stockListShown) {
        m_stockListShown = true;
        m_stockForeign->setText(QStringLiteral("S"));
    }
    if (m_former->isChecked())
        fillPartnerList(m_isFemale ? ObjectDataStore::instance().getFormerMaennchenNames() : ObjectDataStore::instance().getFormerWeibchenNames());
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
    event->ignore();
    rejected();
}

void LitterDlg::rejected()
{
    if (!m_baseChanged && !m_youngListChanged && !m_remarksChanged && !m_weightsChanged) {
        QDialog::reject();
        return;
    }
    auto row = [](bool set, const QString &text) { return set ? text : QString(); };
    const QString text = fillTemplate(
        tr("<qt>Sie haben Daten bearbeitet!<br>Wenn Sie das Fenster schließen, gehen diese Änderungen "
           "verloren:<br><table border=0 cellpadding=5 cellspacing=4>%1%2%3%4</table></qt>"),
        {row(m_baseChanged, tr("<tr><td bgcolor=#ffff00><b> # </b></td><td><b>Basis-Daten</b></td></tr>")),
         row(m_youngListChanged, tr("<tr><td bgcolor=#ffff00><b> # </b><td><b>Jungtier-Daten</b></td></tr>")),
         row(m_weightsChanged, tr("<tr><td bgcolor=#ffff00><b> # </b></td><td><b>Gewichtskontrolle</b></td></tr>")),
         row(m_remarksChanged,
             tr("<tr><td bgcolor=#ffff00><b> # </b></td><td><b>Photos/Bemerkungen</b></td></tr>"))});
    const int answer = MessageBoxes::information(
        this, tr("Änderungen..."), text, {tr("Änderungen &speichern"), tr("Alles V&erwerfen"), tr("&Abbrechen")});
    if (answer == 0) {
        if (m_youngEdited || m_buyerChanged)
            setBaby();
        ok_pressed();
    }
    else if (answer == 1)
        QDialog::reject();
}

QString LitterDlg::partnerId() const
{
    return ObjectDataStore::instance().getTierIdByName(m_partner->currentText()).simplified();
}

bool LitterDlg::checkDates()
{
    if (ProgramSettings::instance().readString(SettingId::Datecontrol) == QLatin1String("0"))
        return true;
    const QString day = m_date->dateText();
    DateConfirmation confirmation(this);
    // The current animal is compared under the mother's words, the partner under the father's.
    auto compare = [&](const QString &birth, const QString &older, const QString &early) {
        switch (checkDateSpan(day, birth, 35)) {
        case 0: confirmation.addFinding(older, QString(), m_date); return true;
        case 1: confirmation.addFinding(early, QString(), m_date); return true;
        default: return false;
        }
    };
    const QString ownBirth = ObjectDataStore::instance().getCurrentStammtier().birthText.simplified();
    const QString partnerStock = ObjectDataStore::instance().getStammIdByName(m_partner->currentText());
    const QString partnerBirth =
        partnerStock.isEmpty() ? QString() : ObjectDataStore::instance().getStammField(partnerStock, BirthField).simplified();
    if (!isDateNotInFuture(day)) {
        confirmation.addFutureDate(tr("Das Geburtsdatum"), m_date);
    } else if (isValidDateText(ownBirth) &&
               compare(ownBirth, tr("<qt>Das Tier ist älter als seine Mutter. Wollen Sie den Eintrag ändern?</qt>"),
                       tr("<qt>War zu diesem Zeitpunkt das Muttertier schon fortpflanzungsfähig?<br> Wollen Sie den "
                          "Eintrag ändern?</qt>"))) {
    } else if (isValidDateText(partnerBirth)) {
        compare(partnerBirth, tr("<qt>Das Tier ist älter als sein Vater. Wollen Sie den Eintrag ändern?</qt>"),
                tr("<qt>War zu diesem Zeitpunkt der Vater schon zeugungsfähig?<br> Wollen Sie den Eintrag "
                   "ändern?</qt>"));
    }
    return confirmation.ask() == DateConfirmation::Proceed;
}

void LitterDlg::ok_pressed()
{
    if (m_apply->isEnabled()) {
        MessageBoxes::information(this, tr("Jungtiere..."),
                                  tr("<qt>Sie bearbeiten aktuell Jungtierdaten.<p>Bitte speichern Sie die geänderten "
                                     "Jungtierdaten oder brechen Sie den Vorgang ab, bevor Sie dieses Fenster "
                                     "schließen.</qt>"));
        m_tabs->setCurrentIndex(YoungTab);
        return;
    }
    if (m_date->dateText().isEmpty()) {
        MessageBoxes::information(this, tr("Unvollständig"),
                                  tr("Ihre Eingabe ist unvollständig!\nBitte tragen Sie einen Geburtstermin ein."));
        return;
    }
    const int rows = m_youngModel->rowCount();
    if (m_size->value() < rows) {
        MessageBoxes::information(this, tr("Wurfstärke"),
                                  tr("Die Wurfstärkeangabe entspricht nicht der Zahl der eingetragenen Jungen!\nDie "
                                     "Wurfstärke wird automatisch angepaßt."));
        m_size->setValue(rows);
    } else if (m_size->value() > rows) {
        const int answer = MessageBoxes::question(
            this, tr("Wurfstärke"),
            tr("Die Wurfstärkeangabe ist größer als die Zahl der eingetragenen Jungen!\nWollen Sie noch weitere "
               "Jungtiere eintragen, leere Datensätze ergänzen oder einfach fortfahren?"),
            {tr("&Eintragen"), tr("E&rgänzen"), tr("&Fortfahren")});
        if (answer == 0 || answer < 0)
            return;
        if (answer == 1) {
            while (m_youngModel->rowCount() < m_size->value())
                appendEmptyYoung();
        }
    }
    if (!m_litterId.isEmpty() && m_hasStockYoung && m_date->dateText() != m_loadedDate) {
        const int answer = MessageBoxes::question(
            this, tr("Wurfdatum ändern?"),
            tr("Sie beabsichtigen das Wurfdatum zu ändern.\nDieser Wurf enthält allerdings bereits als Stammtiere "
               "übernommene Jungtiere,\nsollen deren Geburtsdaten automatisch angepasst werden?"),
            {tr("&Ja"), tr("&Zurück"), tr("&Altes Datum wiederherstellen")});
        if (answer == 0)
            m_adjustStockBirthDates = true;
        else if (answer == 2)
            m_date->setDateText(ObjectDataStore::instance().getWurf(m_litterId).dateText);
        else
            return;
    }
    if (!checkDates())
        return;

    m_presentNumbers.clear();
    for (int row = 0; row < m_youngModel->rowCount(); ++row)
        m_presentNumbers.append(m_youngModel->item(row, NumberColumn)->text());
    ProgramSettings &settings = ProgramSettings::instance();
    settings.writeString(SettingId::AbcTb, m_reduceColours->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    settings.writeString(SettingId::Abtoplevel, m_checkGenes->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));

    if (m_litterId.isEmpty()) {
        bool stay = false;
        m_litterId = createWurf();
        if (m_litterId.isEmpty()) {
            const int answer = MessageBoxes::question(
                this, tr("Problem..."),
                tr("Es scheint ein Problem beim Anlegen des Datensatzes aufgetreten zu sein.\nBeenden?"),
                {tr("&Ja"), tr("&Nein")});
            stay = answer != 0;
        }
        if (stay)
            return;
    } else {
        // A partner text that names no animal is entered as for a new litter, or the save is refused.
        QString partner;
        if (m_baseChanged && !m_partner->currentText().simplified().isEmpty() &&
            resolvePartner(partner) != PartnerOutcome::Found)
            return;
        updateWurf();
    }
    accept();
}
