/*
 * Builds the breed half of a colour editor. One frame holds the choices: hair type, the breed
 * lists, the hairless type, satin and nine carrier boxes. A second frame holds the breed name, the
 * marks, the breed code and the hairless code. Each choice handler rewrites these fields from the
 * current selections, using ColorBase lookups and the GenTokens replace helpers, and then emits
 * changed; typing in a field emits changed directly. m_satin keeps the satin state in its own
 * numbering (1 carrier, 2 satin) and is read whenever a genotype is rebuilt from a breed term.
 */
#include "BreedSide.h"

#include "AGenLineEdit.h"
#include "AppFonts.h"
#include "BoldLabel.h"
#include "ButtonTexts.h"
#include "ChoicePanels.h"
#include "ColorBase.h"
#include "ColumnLimit.h"
#include "GenCodeMode.h"
#include "GenTokens.h"
#include "IconButton.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "RasseGenCheck.h"
#include "StoreColourTerms.h"
#include "StoreColumns.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// One row per carrier box: the dominant and recessive symbols, the genotype token written when the
// box is checked or unchecked, and the mark added to the marks field.
struct SimpleCarrier
{
    const char *dominant;
    const char *recessive;
    const char *checkedToken;
    const char *uncheckedToken;
    const char *mark;
};

// By carrier box id; Texel, Merino and Alpaka (4-6) follow their own rules.
const SimpleCarrier SimpleCarriers[] = {
    {"Fz", "fz", "Fzfz", "FzFz", " TdT"}, {"Ch", "ch", "Chch", "ChCh", " ChT"}, {"Rx", "rx", "Rxrx", "RxRx", " RT"},
    {"Lu", "lu", "Lulu", "LuLu", " GT"},  {},                                   {},
    {},                                   {"Sk", "sk", "Sksk", "SkSk", " SkT"}, {"Bd", "bd", "Bdbd", "BdBd", " BdT"}};

// Indexed by the same box ids, and used as the titles of the conflict messages.
const char *const CarrierNames[] = {"US-Teddy-Träger", "CH-Teddy-Träger", "Rex-Träger",
                                    "Glatthaar-Träger", "Texel-Träger",    "Merino-Träger",
                                    "Alpaka-Träger",   "Skinny-Träger",   "Baldwin-Träger"};

// Marks by box id, used where a carrier mark is added or removed without a SimpleCarrier row.
const char *const CarrierMarks[] = {" TdT", " ChT", " RT", " GT", " TT", " MT", " AT", " SkT", " BdT"};

QString removeMark(QString marks, const QString &mark)
{
    // Only the first occurrence is removed, and a missing mark leaves the text unchanged.
    const qsizetype at = marks.indexOf(mark);
    return at < 0 ? marks : marks.remove(at, mark.size());
}

} // namespace

const QColor BreedSide::BreedColour(255, 255, 187);

BreedSide::BreedSide(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *header = new QLabel(tr("Rasse-Auswahl"), this);
    header->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    header->setLineWidth(2);
    header->setAlignment(Qt::AlignCenter);
    header->setFont(headerFont());
    header->setFixedHeight(20);
    fillBackground(header, BreedColour);
    layout->addWidget(header);
    layout->addWidget(breedChoices());
    layout->addStretch();
    layout->addWidget(breedCodes());
}

QWidget *BreedSide::breedChoices()
{
    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Raised);
    frame->setMinimumWidth(400);
    auto *grid = new QGridLayout(frame);
    grid->setSpacing(10);
    grid->setColumnStretch(3, 10);

    // langkurzSelect and ohneClicked read ids 0 and 1 as short hair and long hair.
    m_hairType = new QButtonGroup(this);
    auto *shortButton = new QRadioButton(tr("Kurzhaar:"), frame);
    auto *longButton = new QRadioButton(tr("Langhaar:"), frame);
    shortButton->setObjectName(QStringLiteral("kurzhaar"));
    longButton->setObjectName(QStringLiteral("langhaar"));
    m_hairType->addButton(shortButton, 0);
    m_hairType->addButton(longButton, 1);
    shortButton->setChecked(true);
    m_shortHair = new QComboBox(frame);
    m_shortHair->setObjectName(QStringLiteral("shortHairList"));
    m_shortHair->addItems(ColorBase::instance().shortHairList());
    m_longHair = new QComboBox(frame);
    m_longHair->setObjectName(QStringLiteral("longHairList"));
    m_longHair->addItems(ColorBase::instance().longHairList());
    // The long-hair list starts disabled to match the checked short-hair button.
    m_longHair->setEnabled(false);
    m_hairless = new QCheckBox(tr("Haarlos:"), frame);
    m_hairless->setObjectName(QStringLiteral("haarlos"));
    m_hairlessList = new QComboBox(frame);
    m_hairlessList->setObjectName(QStringLiteral("hairlessList"));
    m_hairlessList->addItems({QStringLiteral("Skinny"), QStringLiteral("Baldwin")});
    m_hairlessList->setEnabled(false);
    for (QWidget *bold : {static_cast<QWidget *>(shortButton), static_cast<QWidget *>(longButton),
                          static_cast<QWidget *>(m_hairless)})
        bold->setFont(boldFont());
    grid->addWidget(shortButton, 1, 0);
    grid->addWidget(m_shortHair, 1, 1, 1, 2);
    grid->addWidget(longButton, 2, 0);
    grid->addWidget(m_longHair, 2, 1, 1, 2);
    grid->addWidget(m_hairless, 3, 0);
    grid->addWidget(m_hairlessList, 3, 1, 1, 2);

    // Button ids are 0 for none, 1 for satin and 2 for satin carrier; satinClicked maps them to
    // m_satin as 0, 2 and 1.
    m_satinGroup = new QButtonGroup(this);
    grid->addWidget(BoldLabel::create(tr("Satin:"), frame), 4, 0);
    const QStringList satinTexts = {tr("nein"), tr("Satin"), tr("Satin-Träger")};
    for (int id = 0; id < satinTexts.size(); ++id) {
        auto *button = new QRadioButton(satinTexts.at(id), frame);
        button->setObjectName(QStringLiteral("satin%1").arg(id));
        m_satinGroup->addButton(button, id);
        grid->addWidget(button, 4, 1 + id);
    }
    m_satinGroup->button(0)->setChecked(true);
    auto *line = new QFrame(frame);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    grid->addWidget(line, 5, 0, 1, 4);

    grid->addWidget(BoldLabel::create(tr("Träger:"), frame), 6, 0);
    m_carrierGroup = new QButtonGroup(this);
    // Not exclusive, so several carriers can be checked at once; longHairCarrier enforces its own
    // exclusions.
    m_carrierGroup->setExclusive(false);
    const QStringList labels = {tr("\"US-Teddy\"-Träger"), tr("\"CH-Teddy\"-Träger"), tr("Rex-Träger"),
                                tr("Glatthaar-Träger"),    tr("Texel-Träger"),        tr("Merino-Träger"),
                                tr("Alpaka-Träger"),       tr("Skinny-Träger"),       tr("Baldwin-Träger")};
    // Grid places, row by row: Rex, US-Teddy, CH-Teddy / Texel, Merino, Alpaka / Glatthaar, Skinny, Baldwin.
    const int places[] = {1, 2, 0, 6, 3, 4, 5, 7, 8};
    // Place p goes to row 6 + p / 3 and column 1 + p % 3. For example, Rex (id 2, place 0) lands
    // at row 6, column 1, and Glatthaar (id 3, place 6) at row 8, column 1.
    for (int id = 0; id < labels.size(); ++id) {
        auto *box = new QCheckBox(labels.at(id), frame);
        box->setObjectName(QStringLiteral("carrier%1").arg(id));
        m_carrierGroup->addButton(box, id);
        grid->addWidget(box, 6 + places[id] / 3, 1 + places[id] % 3);
    }

    // idClicked and textActivated fire only on user action, so the setChecked and setText calls
    // inside the handlers do not set them off again.
    connect(m_hairType, &QButtonGroup::idClicked, this, &BreedSide::langkurzSelect);
    connect(m_satinGroup, &QButtonGroup::idClicked, this, &BreedSide::satinClicked);
    connect(m_carrierGroup, &QButtonGroup::idClicked, this, &BreedSide::traegerClicked);
    connect(m_hairless, &QCheckBox::clicked, this, &BreedSide::ohneClicked);
    connect(m_shortHair, &QComboBox::textActivated, this, &BreedSide::kurzComboChanged);
    connect(m_longHair, &QComboBox::textActivated, this, &BreedSide::langComboChanged);
    connect(m_hairlessList, &QComboBox::textActivated, this, &BreedSide::ohneComboChanged);
    return frame;
}

QWidget *BreedSide::breedCodes()
{
    auto *frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    fillBackground(frame, BreedColour.darker(110));
    auto *grid = new QGridLayout(frame);
    grid->setColumnStretch(1, 20);
    m_breedName = new QLineEdit(frame);
    m_breedName->setObjectName(QStringLiteral("breedName"));
    m_marks = new QLineEdit(frame);
    m_marks->setObjectName(QStringLiteral("marks"));
    // Each code edit gets its own mode, which decides its genotype menus and how its setText
    // rewrites the text.
    m_breedCode = new AGenLineEdit(frame, BreedCode);
    m_breedCode->setObjectName(QStringLiteral("breedCode"));
    m_breedCode->setMinimumWidth(230);
    m_hairlessCode = new AGenLineEdit(frame, HairlessCode);
    m_hairlessCode->setObjectName(QStringLiteral("hairlessCode"));
    // A colour goes into the colour rows of every kind of animal: their columns are the narrowest.
    ColumnLimit::text(m_breedName, store::TableId::Colbas, col::RASSE);
    ColumnLimit::text(m_marks, store::TableId::Colbas, col::ZEICHNUNG);
    ColumnLimit::text(m_breedCode, store::TableId::Colbas, col::RCODE);
    ColumnLimit::text(m_hairlessCode, store::TableId::Staaddbas, col::SKIN);
    auto *favourite = IconButton::push(frame, QIcon::fromTheme(QStringLiteral("bookmark-new")), 0,
                                       tr("Überträgt diese Rasse in die Liste Ihrer persönlichen Favoriten!"));
    favourite->setObjectName(QStringLiteral("breedFavourite"));
    favourite->setFixedSize(18, 50);
    favourite->setIconSize(QSize(14, 46));
    QPalette buttonPalette = favourite->palette();
    buttonPalette.setColor(QPalette::Button, BreedColour.darker(120));
    favourite->setPalette(buttonPalette);
    grid->addWidget(BoldLabel::create(tr("Bezeichnung:"), frame), 0, 0);
    grid->addWidget(m_breedName, 0, 1);
    grid->addWidget(m_marks, 0, 2);
    grid->addWidget(favourite, 0, 3, 2, 1);
    grid->addWidget(BoldLabel::create(tr("Gencode:"), frame), 1, 0);
    grid->addWidget(m_breedCode, 1, 1);
    grid->addWidget(m_hairlessCode, 1, 2);

    connect(favourite, &QPushButton::clicked, this, &BreedSide::favouriteRequested);
    // A genotype picked from the breed code's menu may change the breed, so it goes to
    // rasseChangedByPop instead of plain changed.
    connect(m_breedCode, &AGenLineEdit::texterRasse, this, &BreedSide::rasseChangedByPop);
    // textEdited fires only for typing, not for the handlers' setText calls, which emit changed
    // themselves.
    connect(m_breedName, &QLineEdit::textEdited, this, &BreedSide::changed);
    connect(m_marks, &QLineEdit::textEdited, this, &BreedSide::changed);
    connect(m_breedCode, &QLineEdit::textEdited, this, &BreedSide::changed);
    connect(m_hairlessCode, &QLineEdit::textEdited, this, &BreedSide::changed);
    return frame;
}

void BreedSide::setBreedFromList(const QString &text)
{
    // The breed term's genotype gets the checked carriers applied, then the satin token for
    // m_satin is appended after a blank.
    const QString genotype = applyTraeger(ColorBase::instance().genotypeOfTerm(text));
    m_breedCode->setText(genotype + QLatin1Char(' ') + satinToken(m_satin));
}

bool BreedSide::carrierConflict(QString &genotype, Carrier box, const QString &homozygous, const QString &symbol,
                                 const QString &carrier, const QString &mark, QString &marks)
{
    // Returns true only when the box had to be unchecked; applyTraeger ignores the result.
    QAbstractButton *button = m_carrierGroup->button(box);
    if (!button->isChecked())
        return false;
    // A homozygous recessive genotype contradicts the carrier, for example US-Teddy checked while
    // the code holds "fzfz".
    if (genotype.contains(homozygous)) {
        const QString name = QString::fromUtf8(CarrierNames[box]);
        MessageBoxes::information(window(), name + QStringLiteral("..."),
                                  tr("Sie haben \"%1\" markiert!\nDies steht im Widerspruch zu Ihrer aktuellen "
                                     "Auswahl.\n\nDie Markierung für \"%1\" wird entfernt!")
                                      .arg(name));
        button->setChecked(false);
        return true;
    }
    // With no token of that locus, the genotype and the marks stay as they are. Otherwise "FzFz",
    // for example, becomes "Fzfz" and " TdT" is added.
    if (genTokenWith(genotype, symbol, Qt::CaseInsensitive).isEmpty())
        return false;
    genotype = replaceGenToken(genotype, symbol, carrier, Qt::CaseInsensitive);
    marks += mark;
    return false;
}

QString BreedSide::applyTraeger(QString genotype)
{
    QString marks;
    carrierConflict(genotype, UsTeddy, QStringLiteral("fzfz"), QStringLiteral("Fz"), QStringLiteral("Fzfz"),
                    QStringLiteral(" TdT"), marks);
    carrierConflict(genotype, ChTeddy, QStringLiteral("chch"), QStringLiteral("Ch"), QStringLiteral("Chch"),
                    QStringLiteral(" ChT"), marks);
    carrierConflict(genotype, Rex, QStringLiteral("rxrx"), QStringLiteral("Rx"), QStringLiteral("Rxrx"),
                    QStringLiteral(" RT"), marks);
    // Both homozygous forms contradict a smooth-hair carrier: "LuLu" is tested when it is present,
    // otherwise "lulu", so the box stays checked only when neither appears.
    const QString lu = genotype.contains(QStringLiteral("LuLu")) ? QStringLiteral("LuLu") : QStringLiteral("lulu");
    carrierConflict(genotype, Glatthaar, lu, QStringLiteral("Lu"), QStringLiteral("Lulu"), QStringLiteral(" GT"),
                    marks);
    // m_satin 1 (carrier) adds the " ST" mark; m_satin 2 (satin) appends " Satin" to the breed
    // name, but only once.
    if (m_satin == 1)
        marks += QStringLiteral(" ST");
    else if (m_satin == 2 && !m_breedName->text().contains(QStringLiteral("Satin")))
        m_breedName->setText(m_breedName->text() + QStringLiteral(" Satin"));

    QAbstractButton *texel = m_carrierGroup->button(Texel);
    if (texel->isChecked()) {
        // Long hair is recognised by "ll" anywhere in the genotype. A short-haired genotype or one
        // with "rxrx" cannot carry Texel, and the message adds its extra line only in the
        // short-hair case.
        const bool longHair = genotype.contains(QStringLiteral("ll"));
        if (!longHair || genotype.contains(QStringLiteral("rxrx"))) {
            const QString extra = longHair ? QString() : tr("Nur Langhaartiere können Texel-Träger sein.") + "\n";
            MessageBoxes::information(window(), tr("Texel-Träger..."),
                                      tr("Sie haben \"Texel-Träger\" markiert!\nDies steht im Widerspruch zu Ihrer "
                                         "aktuellen Auswahl.\n%1\nDie Markierung für \"Texel-Träger\" wird entfernt!")
                                          .arg(extra));
            texel->setChecked(false);
        } else {
            genotype = replaceGenToken(genotype, QStringLiteral("Rx"), QStringLiteral("Rxrx"), Qt::CaseInsensitive);
            marks += QStringLiteral(" TT");
        }
    }
    // The marks field is replaced by the marks built here, so any marks set before are dropped.
    m_marks->setText(marks);
    return genotype;
}

void BreedSide::presetTraeger(const QString &marks)
{
    // Marks are matched as substrings. Boxes are only checked here, never cleared, and Skinny and
    // Baldwin are not among them.
    const std::pair<const char *, int> boxes[] = {{"TdT", UsTeddy}, {"RT", Rex},    {"ChT", ChTeddy}, {"GT", Glatthaar},
                                                  {"AT", Alpaka},   {"TT", Texel}, {"MT", Merino}};
    for (const auto &[mark, id] : boxes) {
        if (marks.contains(QLatin1String(mark)))
            m_carrierGroup->button(id)->setChecked(true);
    }
    // " ST" marks a satin carrier, which is button 2.
    if (marks.contains(QStringLiteral("ST")))
        m_satinGroup->button(2)->setChecked(true);
}

void BreedSide::presetSatin(const QString &breedName)
{
    if (breedName.contains(QStringLiteral("Satin")))
        m_satinGroup->button(1)->setChecked(true);
}

void BreedSide::langkurzSelect(int id)
{
    // Id 1 is long hair: it enables the long list and the Texel, Merino and Alpaka boxes and
    // disables Rex. Id 0 does the reverse.
    m_longHair->setEnabled(id == 1);
    m_shortHair->setEnabled(id == 0);
    const QString text = (id == 1 ? m_longHair : m_shortHair)->currentText();
    m_breedName->setText(text);
    setBreedFromList(text);
    m_carrierGroup->button(Rex)->setEnabled(id == 0);
    for (int box : {Texel, Merino, Alpaka})
        m_carrierGroup->button(box)->setEnabled(id == 1);
    emit changed();
}

void BreedSide::kurzComboChanged(const QString &)
{
    // While hairless is checked, the name keeps the hairless type, but the breed code still
    // follows the list.
    if (!m_hairless->isChecked())
        m_breedName->setText(m_shortHair->currentText());
    setBreedFromList(m_shortHair->currentText());
    emit changed();
}

void BreedSide::langComboChanged(const QString &)
{
    if (!m_hairless->isChecked())
        m_breedName->setText(m_longHair->currentText());
    setBreedFromList(m_longHair->currentText());
    emit changed();
}

void BreedSide::ohneComboChanged(const QString &)
{
    const QString text = m_hairlessList->currentText();
    m_breedName->setText(text);
    // QLineEdit::setText skips the AGenLineEdit rewrite, so the token is stored as written.
    // "Skinny" contains "kin" and gets "sksk"; anything else gets "bdbd".
    m_hairlessCode->QLineEdit::setText(text.contains(QStringLiteral("kin")) ? QStringLiteral("sksk")
                                                                           : QStringLiteral("bdbd"));
    emit changed();
}

void BreedSide::ohneClicked()
{
    if (m_hairless->isChecked()) {
        m_hairlessList->setEnabled(true);
        ohneComboChanged(m_hairlessList->currentText());
        return;
    }
    m_hairlessList->setEnabled(false);
    // Unchecking puts back the name from whichever hair list the hair-type group has selected.
    m_breedName->setText((m_hairType->checkedId() == 1 ? m_longHair : m_shortHair)->currentText());
    m_hairlessCode->clear();
    emit changed();
}

void BreedSide::satinClicked(int id)
{
    // The old satin state is removed from the code, the name and the marks before the new one is
    // added, so repeated clicks do not pile up tokens.
    QString code = removeGenToken(m_breedCode->text(), QStringLiteral("Sn"), Qt::CaseInsensitive);
    QString name = m_breedName->text();
    const qsizetype satinAt = name.indexOf(QStringLiteral("Satin"));
    if (satinAt >= 0)
        name.remove(qMax<qsizetype>(0, satinAt - 1), satinAt > 0 ? 6 : 5);
    QString marks = removeMark(m_marks->text(), QStringLiteral(" ST"));
    const QString tokens[] = {QStringLiteral("SnSn"), QStringLiteral("snsn"), QStringLiteral("Snsn")};
    // id must be 0 to 2, the ids of m_satinGroup.
    code = code.trimmed() + QLatin1Char(' ') + tokens[id];
    if (id == 1)
        name += QStringLiteral(" Satin");
    else if (id == 2)
        marks += QStringLiteral(" ST");
    m_satin = id == 1 ? 2 : id == 2 ? 1 : 0;
    m_breedCode->setText(code);
    m_breedName->setText(name);
    m_marks->setText(marks);
    emit changed();
}

bool BreedSide::confirmBreedChange()
{
    // True only when the result is 0, the first of the two buttons.
    return MessageBoxes::information(window(), tr("Rasse..."), tr("Sie sind im Begriff die aktuelle Rasse zu ändern!"),
                                     {tr("&Ja, weiter"), ButtonTexts::cancel()})
           == 0;
}

void BreedSide::traegerClicked(int id)
{
    // Texel, Merino and Alpaka are the box ids without a SimpleCarriers row, so they must not
    // reach simpleCarrier.
    if (id >= Texel && id <= Alpaka)
        longHairCarrier(id);
    else
        simpleCarrier(id);
}

void BreedSide::simpleCarrier(int id)
{
    const SimpleCarrier &carrier = SimpleCarriers[id];
    QAbstractButton *box = m_carrierGroup->button(id);
    const bool checked = box->isChecked();
    const bool hairless = id == Skinny || id == Baldwin;
    AGenLineEdit *edit = hairless ? m_hairlessCode : m_breedCode;
    QString code = edit->text();
    // A checked box writes the heterozygous token and an unchecked box the homozygous dominant
    // one. For example, checking US-Teddy turns "FzFz" into "Fzfz", and unchecking it turns it
    // back.
    const QString token = QLatin1String(checked ? carrier.checkedToken : carrier.uncheckedToken);
    const QString dominant = QLatin1String(carrier.dominant);
    const QString recessive = QLatin1String(carrier.recessive);
    if (code.contains(dominant)) {
        code = replaceGenToken(code, dominant, token);
    } else if (code.contains(recessive)) {
        if (!confirmBreedChange()) {
            box->setChecked(false);
            return;
        }
        code = replaceGenToken(code, recessive, token);
    }
    QString marks = m_marks->text();
    const QString mark = QLatin1String(carrier.mark);
    // The mark is added or removed even when the code holds neither symbol.
    marks = checked ? marks + mark : removeMark(marks, mark);
    if (hairless) {
        // Hairless codes skip the AGenLineEdit rewrite. Breed codes go through it, and the breed
        // name is then looked up again from the rewritten code; it is empty when the lookup finds
        // nothing.
        m_hairlessCode->QLineEdit::setText(code);
    } else {
        m_breedCode->setText(code);
        m_breedName->setText(ColorBase::instance().breedNameByGenotype(m_breedCode->text()).value(0));
    }
    m_marks->setText(marks);
    emit changed();
}

void BreedSide::longHairCarrier(int id)
{
    // Each long-hair carrier clears the other two, as well as Glatthaar and Rex, together with
    // their marks.
    static const std::map<int, std::vector<int>> others = {{Texel, {Merino, Alpaka, Glatthaar, Rex}},
                                                           {Merino, {Texel, Alpaka, Glatthaar, Rex}},
                                                           {Alpaka, {Merino, Texel, Glatthaar, Rex}}};
    QString marks = m_marks->text();
    for (int other : others.at(id)) {
        QAbstractButton *box = m_carrierGroup->button(other);
        if (box->isChecked()) {
            box->setChecked(false);
            marks = removeMark(marks, QLatin1String(CarrierMarks[other]));
        }
    }
    const bool checked = m_carrierGroup->button(id)->isChecked();
    QString code = m_breedCode->text();
    const QString mark = QLatin1String(CarrierMarks[id]);
    if (checked) {
        // A Texel carrier with "rxrx" in the code is refused: the box is unchecked and nothing is
        // written.
        if (id == Texel && code.contains(QStringLiteral("rxrx"))) {
            m_carrierGroup->button(id)->setChecked(false);
            return;
        }
        // Merino and Alpaka replace the breed with Coronet or Peruaner and rebuild the code from
        // that breed's genotype and the satin state.
        if (id != Texel) {
            const QString breed = id == Merino ? QStringLiteral("Coronet") : QStringLiteral("Peruaner");
            m_breedName->setText(breed);
            code = ColorBase::instance().genotypeOfTerm(breed) + QLatin1Char(' ') + satinToken(m_satin);
        }
        // The Rx locus becomes heterozygous. The teddy carriers that are still checked are written
        // back, because the code may have been rebuilt.
        code = replaceGenToken(code, QStringLiteral("Rx"), QStringLiteral("Rxrx"), Qt::CaseInsensitive);
        if (m_carrierGroup->button(ChTeddy)->isChecked())
            code = replaceGenToken(code, QStringLiteral("Ch"), QStringLiteral("Chch"), Qt::CaseInsensitive);
        if (m_carrierGroup->button(UsTeddy)->isChecked())
            code = replaceGenToken(code, QStringLiteral("Fz"), QStringLiteral("Fzfz"), Qt::CaseInsensitive);
        marks += mark;
    } else {
        // Unchecking returns the Rx locus to "RxRx".
        code = replaceGenToken(code, QStringLiteral("Rx"), QStringLiteral("RxRx"), Qt::CaseInsensitive);
        marks = removeMark(marks, mark);
    }
    m_breedCode->setText(code);
    m_marks->setText(marks);
    emit changed();
}

void BreedSide::rasseChangedByPop()
{
    // An invalid code keeps the marks and the carrier boxes, but names the breed as undefined.
    if (!checkRasseCode(m_breedCode->text())) {
        m_breedName->setText(tr("undefinierte Rasse"));
        emit changed();
        return;
    }
    if (MessageBoxes::information(window(), tr("Gencode geändert..."),
                                  tr("Ihr Eingriff in den Gencode der Rassemerkmale führt zur Änderung der Rasse- "
                                     "oder Trägerbezeichnung!\n\nSoll die Bezeichnung geändert werden?"),
                                  {tr("&Ja"), tr("&Nein, beibehalten")})
        == 0) {
        // The first entry is the breed name and the second its marks; missing entries give empty
        // strings.
        const QStringList named = ColorBase::instance().breedNameByGenotype(m_breedCode->text());
        m_breedName->setText(named.value(0));
        m_marks->setText(named.value(1));
        presetTraeger(named.value(1));
        if (named.value(0).contains(QStringLiteral("Satin")))
            m_satinGroup->button(1)->setChecked(true);
    }
    emit changed();
}

void BreedSide::presetNew()
{
    const QString glatthaar = ObjectDataStore::instance().colourTerms().getTranslationByGer(QStringLiteral("Glatthaar"));
    // findText gives -1 when the translated term is missing, which leaves the list with no current
    // item.
    m_shortHair->setCurrentIndex(m_shortHair->findText(glatthaar, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // Applies the list choice as a user choice would, including emitting changed.
    kurzComboChanged(m_shortHair->currentText());
    m_carrierGroup->button(Rex)->setEnabled(true);
    for (int id : {Texel, Merino, Alpaka})
        m_carrierGroup->button(id)->setEnabled(false);
}

void BreedSide::presetExisting(const COLOR_ &current)
{
    m_breedName->setText(current.rasse);
    m_marks->setText(current.zeichnung);
    m_breedCode->setText(current.rcode);
    m_hairlessCode->setText(current.skin);
    // Long hair is read from "ll" in the breed code, as in applyTraeger.
    const bool longHair = current.rcode.contains(QStringLiteral("ll"));
    m_carrierGroup->button(Rex)->setEnabled(!longHair);
    for (int id : {Texel, Merino, Alpaka})
        m_carrierGroup->button(id)->setEnabled(longHair);
    // Skinny and Baldwin are checked from the heterozygous tokens in the hairless code.
    if (current.skin.contains(QStringLiteral("Sksk")))
        m_carrierGroup->button(Skinny)->setChecked(true);
    if (current.skin.contains(QStringLiteral("Bdbd")))
        m_carrierGroup->button(Baldwin)->setChecked(true);
    presetTraeger(current.zeichnung);
    presetSatin(current.rasse);
}

// Stored as given, skipping the AGenLineEdit rewrite.
void BreedSide::presetNacktCode(const QString &code) { m_hairlessCode->QLineEdit::setText(code); }

// Fills the four fields only: the boxes, the lists and m_satin keep their state, and changed is
// not emitted.
void BreedSide::takeFavourite(const COLOR_ &favourite)
{
    m_breedName->setText(favourite.rasse);
    m_marks->setText(favourite.zeichnung);
    m_breedCode->setText(favourite.rcode);
    m_hairlessCode->QLineEdit::setText(favourite.skin);
}

QString BreedSide::breedName() const { return m_breedName->text(); }
QString BreedSide::marks() const { return m_marks->text(); }
QString BreedSide::breedCode() const { return m_breedCode->text(); }
QString BreedSide::hairlessCode() const { return m_hairlessCode->text(); }

#include "moc_BreedSide.cpp"
