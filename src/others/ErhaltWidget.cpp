/*
 * Builds and fills the status page section on how a stock animal arrived. There are two exclusive
 * frames: a purchase frame (date, price, currency, birth weight, remark) and an own-breeding frame
 * (jump to the litter, birth weight, remark); showOwnView switches between them. loadData picks
 * the frame by the current stock animal's wid, fills it with m_filling set, and then snapshots the
 * fields in m_fields through keepAsLoaded. edited() and changedSinceLoad compare the fields
 * against that snapshot, and m_weightChanged records whether the birth weight was typed by the
 * user. Every edit emits exChanged(5), and the jump button emits callWurf with the young animal's
 * key.
 */
#include "ErhaltWidget.h"

#include "AppFonts.h"
#include "AppPaths.h"
#include "BackDirectDlg.h"
#include "BodyData.h"
#include "BoldLabel.h"
#include "ColumnLimit.h"
#include "DateEdit.h"
#include "HERKUNFTTIER_.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGE_.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "StoreAddresses.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "WeighingDay.h"
#include "STAMMTIER_.h"
#include "StoreColumns.h"
#include "ThemeIcon.h"
#include "WAAGE_.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// Builds a birth-weight field limited through ColumnLimit::wholeNumber by the GRAMM column of the
// given table and by BodyData::MaxBirthWeightG; the purchase frame uses the Waa table and the
// own-breeding frame the Juwati table.
QLineEdit *weightField(QWidget *parent, const char *name, store::TableId table)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    ColumnLimit::wholeNumber(field, table, col::GRAMM, BodyData::MaxBirthWeightG);
    field->setMaximumWidth(60);
    return field;
}

QTextEdit *remarkField(QWidget *parent, const char *name)
{
    auto *field = new QTextEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    // Capped at 30 pixels high, a remark field stays about one line tall.
    field->setMaximumHeight(30);
    return field;
}
} // namespace

ErhaltWidget::ErhaltWidget(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setLineWidth(1);
    setAutoFillBackground(true);
    const QString icons = AppPaths::instance().iconsDir();
    m_buyPicture = new QLabel(this);
    m_buyPicture->setPixmap(QPixmap(icons + QStringLiteral("gek.png")));
    m_ownPicture = new QLabel(this);
    m_ownPicture->setPixmap(QPixmap(icons + QStringLiteral("mio.png")));
    m_buyFrame = buildPurchase();
    m_ownFrame = buildOwnBreeding();
    // The six fields are registered only after both build functions have created them; KeptFields
    // then tracks them for edited() and changedSinceLoad.
    m_fields.add(m_got);
    m_fields.add(m_price);
    m_fields.add(m_weight);
    m_fields.add(m_remark);
    m_fields.add(m_ownWeight);
    m_fields.add(m_ownRemark);

    auto *row = new QHBoxLayout;
    row->addWidget(m_buyPicture);
    row->addWidget(m_ownPicture);
    row->addSpacing(10);
    row->addWidget(m_buyFrame);
    row->addWidget(m_ownFrame);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 5, 6, 5);
    layout->addLayout(row);

    // The widget starts in the purchase view, with the price visibility and currency text taken
    // from the settings.
    setOptions();
    setCurrency();
    showOwnView(false);
}

// Each view gets its own take-back button, hidden until loadData finds a take-back for the animal;
// a click opens the take-back dialog through backOrdered.
QPushButton *ErhaltWidget::takeBackButton(QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setIcon(themeIcon("edit-undo", QStyle::SP_ArrowBack));
    button->setToolTip(tr("Das Tier wurde nach der Abgabe zurückgenommen oder -gekauft.\nKlicken Sie hier für mehr Infos..."));
    button->hide();
    connect(button, &QPushButton::clicked, this, &ErhaltWidget::backOrdered);
    return button;
}

QFrame *ErhaltWidget::buildPurchase()
{
    auto *frame = new QFrame(this);
    m_got = new DateEdit(frame);
    m_got->setObjectName(QStringLiteral("got"));
    m_priceLabel = BoldLabel::create(tr("Preis:"), frame);
    m_price = new QLineEdit(frame);
    m_price->setObjectName(QStringLiteral("boughtPrice"));
    ColumnLimit::amount(m_price, store::TableId::Originanim, col::EURO);
    m_price->setMaximumWidth(40);
    m_price->setAlignment(Qt::AlignRight);
    m_currency = BoldLabel::create(QString(), frame);
    m_buyBack = takeBackButton(frame);
    m_buyBack->setObjectName(QStringLiteral("boughtTakeBack"));
    m_weight = weightField(frame, "birthWeight", store::TableId::Waa);
    m_remark = remarkField(frame, "boughtRemark");
    auto *grams = BoldLabel::create(tr("g"), frame);
    grams->setMaximumWidth(17);

    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(BoldLabel::create(tr("erhalten am:"), frame), 0, 0);
    grid->addWidget(m_got, 0, 1);
    grid->addWidget(m_priceLabel, 0, 4);
    grid->addWidget(m_price, 0, 5);
    grid->addWidget(m_currency, 0, 6);
    // Columns 3 and 7 are spacers of at least 10 pixels, and column 8 stretches, which pushes the
    // weight to the right; the remark spans columns 1 to 9 of the second row.
    grid->addWidget(m_buyBack, 0, 7, Qt::AlignCenter);
    grid->addWidget(BoldLabel::create(tr("Geburtsgewicht:"), frame), 0, 8, Qt::AlignRight);
    grid->addWidget(m_weight, 0, 9);
    grid->addWidget(grams, 0, 10);
    grid->addWidget(BoldLabel::create(tr("Bemerkungen:"), frame), 1, 0);
    grid->addWidget(m_remark, 1, 1, 1, 9);
    grid->setColumnStretch(8, 1);
    grid->setColumnMinimumWidth(3, 10);
    grid->setColumnMinimumWidth(7, 10);

    connect(m_got, &DateEdit::textChanged, this, &ErhaltWidget::setNewDate);
    // A typed text that is no date is a change too: the save then says what is wrong with it.
    connect(m_got, &DateEdit::textEdited, this, &ErhaltWidget::setNewDate);
    // qOverload picks the changed overload whose parameters match each signal: a QString for
    // QLineEdit::textChanged, none for QTextEdit::textChanged.
    connect(m_price, &QLineEdit::textChanged, this, qOverload<const QString &>(&ErhaltWidget::changed));
    // The purchase weight goes through changedWeight so that a typed weight can be told from a
    // loaded one.
    connect(m_weight, &QLineEdit::textChanged, this, &ErhaltWidget::changedWeight);
    connect(m_remark, &QTextEdit::textChanged, this, qOverload<>(&ErhaltWidget::changed));
    return frame;
}

QFrame *ErhaltWidget::buildOwnBreeding()
{
    auto *frame = new QFrame(this);
    auto *jump = new QPushButton(frame);
    jump->setObjectName(QStringLiteral("jumpToLitter"));
    jump->setFixedSize(24, 20);
    jump->setIconSize(QSize(22, 12));
    jump->setIcon(themeIcon("go-jump", QStyle::SP_ArrowForward));
    m_ownBack = takeBackButton(frame);
    m_ownBack->setObjectName(QStringLiteral("ownTakeBack"));
    // The own-breeding weight is bound to the Juwati table and only emits changed; it never sets
    // m_weightChanged.
    m_ownWeight = weightField(frame, "ownBirthWeight", store::TableId::Juwati);
    m_ownRemark = remarkField(frame, "ownRemark");
    auto *grams = BoldLabel::create(tr("g"), frame);
    grams->setMaximumWidth(17);

    auto *grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(BoldLabel::create(tr("übernommen aus eigener Zucht. Gehe zum Wurf...  "), frame), 0, 0, 1, 2);
    grid->addWidget(jump, 0, 2);
    grid->addWidget(m_ownBack, 0, 3, Qt::AlignCenter);
    grid->addWidget(BoldLabel::create(tr("Geburtsgewicht:"), frame), 0, 4);
    grid->addWidget(m_ownWeight, 0, 5);
    grid->addWidget(grams, 0, 6);
    grid->addWidget(BoldLabel::create(tr("Bemerkungen:"), frame), 1, 0);
    grid->addWidget(m_ownRemark, 1, 1, 1, 5);
    // Columns 1 and 3 share the spare width, so the take-back button sits centred between the
    // label and the weight.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    connect(jump, &QPushButton::clicked, this, &ErhaltWidget::jumpToWurf);
    connect(m_ownWeight, &QLineEdit::textChanged, this, qOverload<const QString &>(&ErhaltWidget::changed));
    connect(m_ownRemark, &QTextEdit::textChanged, this, qOverload<>(&ErhaltWidget::changed));
    return frame;
}

void ErhaltWidget::setOptions()
{
    // A nonzero Cooking setting hides the price label, the price field and the currency.
    const bool hidden = ProgramSettings::instance().readInt(SettingId::Cooking) != 0;
    m_priceLabel->setHidden(hidden);
    m_price->setHidden(hidden);
    m_currency->setHidden(hidden);
}

void ErhaltWidget::setCurrency()
{
    // The currency label shows the Curry setting's text as stored.
    m_currency->setText(ProgramSettings::instance().readString(SettingId::Curry));
}

void ErhaltWidget::showOwnView(bool own)
{
    // Exactly one frame with its picture is visible: own breeding or purchase.
    m_buyFrame->setVisible(!own);
    m_buyPicture->setVisible(!own);
    m_ownFrame->setVisible(own);
    m_ownPicture->setVisible(own);
}

void ErhaltWidget::setNewDate(const QString &)
{
    // Every change of this section emits the same value 5.
    emit exChanged(5);
}

void ErhaltWidget::changed()
{
    emit exChanged(5);
}

void ErhaltWidget::changed(const QString &)
{
    emit exChanged(5);
}

void ErhaltWidget::changedWeight(const QString &)
{
    // m_filling is set during loads and during checkData's clearing, so only the user's typing
    // marks the weight as typed.
    if (!m_filling)
        m_weightChanged = true;
    emit exChanged(5);
}

void ErhaltWidget::backOrdered()
{
    // The take-back dialog is opened for the trimmed id of the current stock animal.
    BackDirectDlg dialog(this, ObjectDataStore::instance().stock().getCurrentStammtier().id.trimmed());
    dialog.exec();
}

void ErhaltWidget::jumpToWurf()
{
    // m_young is the key set by the last loadData, and it is empty for a bought animal.
    emit callWurf(m_young);
}

void ErhaltWidget::clearData()
{
    // Price and weight fields and m_young are left as they are; the empty loaded key makes
    // edited() true until the next load or save.
    m_got->clearDate();
    m_remark->clear();
    m_ownRemark->clear();
    m_weighingId.clear();
    m_loadedKey.clear();
}

void ErhaltWidget::loadData(const QString &key)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // A non-empty wid of the current stock animal marks an animal of an own litter; an empty one
    // marks a bought animal.
    m_young = store.stock().getCurrentStammtier().wid.trimmed();
    m_filling = true;
    if (m_young.isEmpty())
        loadPurchase(key);
    else
        loadOwn(key);
    const bool takenBack = store.sales().hasRuecknahmeOfTier(key);
    // The take-back button is shown only in the view that is visible.
    m_buyBack->setVisible(takenBack && m_young.isEmpty());
    m_ownBack->setVisible(takenBack && !m_young.isEmpty());
    // What a load shows is no edit: only a typed weight is written as the birth weighing.
    m_weightChanged = false;
    m_filling = false;
    // The snapshot is taken after the fields are filled, so what was loaded counts as unchanged.
    keepAsLoaded(store, key);
}

void ErhaltWidget::keepAsLoaded(ObjectDataStore &store, const QString &key)
{
    // The key is trimmed here because writeData compares it with the trimmed key of a save.
    m_loadedKey = key.trimmed();
    // The stored arrival record supplies the values a save writes back for the fields the user
    // left untouched.
    m_loadedArrival = store.addresses().getHerkunftTier(m_loadedKey);
    m_fields.keep();
}

// Without a loaded animal every field counts as edited.
bool ErhaltWidget::edited() const { return m_loadedKey.isEmpty() || m_fields.changed(); }

bool ErhaltWidget::changedSinceLoad(const QObject *field) const
{
    // Same rule for one field: always changed without a loaded animal, else compared with the
    // snapshot.
    return m_loadedKey.isEmpty() || m_fields.changed(field);
}

void ErhaltWidget::loadOwn(const QString &key)
{
    showOwnView(true);
    ObjectDataStore &store = ObjectDataStore::instance();
    const JUNGTIER_ young = store.litters().getJungtier(m_young);
    // The litter weighing key is the young key with every blank removed, joined with the young's
    // trimmed ex1; for example "W 12" becomes "W12".
    QString weighingKey = m_young;
    weighingKey.remove(QLatin1Char(' '));
    const JUNGWAAGE_ weight = store.husbandry().getJungWaage(JUNGWAAGE_::keyOf(weighingKey, young.ex1.trimmed()));
    m_ownWeight->setText(weight.gramm);
    // The remark comes from the stock animal's arrival record, the same record a purchase uses.
    m_ownRemark->setPlainText(store.addresses().getHerkunftTier(key).bem);
}

void ErhaltWidget::loadPurchase(const QString &key)
{
    showOwnView(false);
    ObjectDataStore &store = ObjectDataStore::instance();
    const HERKUNFTTIER_ bought = store.addresses().getHerkunftTier(key);
    // Only a stored date text starting with a digit is shown; any other stored text shows as no
    // date.
    m_got->setDateText(!bought.got.isEmpty() && bought.got.at(0).isDigit() ? bought.got : QString());
    m_remark->setPlainText(bought.bem);
    m_price->setText(bought.euro);
    const QString birth = store.stock().getCurrentStammtier().birthText;
    // The weighing on the day weighingDay derives from the birth text is shown as the birth
    // weight, and its id is kept for the save.
    const WAAGE_ weighing = store.husbandry().getWaageOfDate(key, weighingDay(birth));
    m_weight->setText(weighing.gramm);
    m_weighingId = weighing.id.trimmed();
}

#include "moc_ErhaltWidget.cpp"
