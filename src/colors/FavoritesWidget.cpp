/*
 * Lets the user pick a stored favourite breed and colour and adjust the codes they bring. Picking
 * a breed or colour fills the code edits from the store. updateSummary then builds the summary
 * name and combined code from current() and emits setFavSum. The carrier dialog rewrites the breed
 * code, breed and marks through setSatin and setTrEigenschaften. Deleting a favourite asks first,
 * removes it from the store and clears the fields.
 */
#include "FavoritesWidget.h"

#include "AGenLineEdit.h"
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
#include "ProgramSettings.h"
#include "StoreColourTerms.h"
#include "StoreColumns.h"
#include "TraegerDlg.h"
#include "WriteCheck.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Background of the title label; the summary panel uses a darker shade of it.
const QColor PanelColour(230, 230, 255);

// Icon-only push button built from a theme icon name with a tooltip, used for the delete and
// carrier buttons.
QPushButton *smallButton(const QString &icon, const QString &tip, QWidget *parent)
{
    return IconButton::push(parent, QIcon::fromTheme(icon), 0, tip, 24);
}

// Removes the first occurrence of word and the character before it (only the
// word at the start of the text).
QString removeWithCharBefore(QString text, const QString &word)
{
    const qsizetype at = text.indexOf(word);
    if (at < 0)
        return text;
    // "Rex Satin" without "Satin" gives: at 4, so characters 3 to 8 are removed, leaving "Rex".
    // "Satin Rex" gives " Rex", because at 0 only the word is removed.
    return at == 0 ? text.remove(0, word.size()) : text.remove(at - 1, word.size() + 1);
}

} // namespace

FavoritesWidget::FavoritesWidget(QWidget *parent)
    : QWidget(parent)
{
    setMinimumWidth(500);
    auto *layout = new QVBoxLayout(this);

    auto *title = new QLabel(tr("Favoriten-Auswahl"), this);
    title->setAlignment(Qt::AlignCenter);
    title->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    title->setLineWidth(2);
    title->setFont(headerFont());
    title->setFixedHeight(20);
    fillBackground(title, PanelColour);
    layout->addWidget(title);
    layout->addWidget(breedPanel());
    layout->addWidget(colourPanel());
    layout->addStretch();
    auto *help = new QPushButton(QIcon::fromTheme(QStringLiteral("help-contents")),
                                 tr("&Wo bekomme ich die Favoriten her?"), this);
    layout->addWidget(help);
    layout->addStretch();
    layout->addWidget(summaryPanel());
    connect(help, &QPushButton::clicked, this, &FavoritesWidget::helpMe);
}

QWidget *FavoritesWidget::breedPanel()
{
    auto *panel = new QFrame(this);
    auto *grid = new QGridLayout(panel);
    m_breeds = new QComboBox(panel);
    m_breeds->setObjectName(QStringLiteral("favBreeds"));
    // The empty first entry stands for no breed; picking it clears the breed code.
    m_breeds->addItem(QString());
    m_breeds->addItems(ObjectDataStore::instance().colourTerms().getFavoritRassen());
    auto *deleteBreed = smallButton(QStringLiteral("edit-delete"),
                                    tr("Löscht die angezeigte Rasse\naus der Liste der Favoriten"), panel);
    deleteBreed->setObjectName(QStringLiteral("favDeleteBreed"));
    m_marks = new QLineEdit(panel);
    m_marks->setObjectName(QStringLiteral("favMarks"));
    auto *carriers = smallButton(QStringLiteral("list-add"), tr("Trägereigenschaften ergänzen"), panel);
    carriers->setObjectName(QStringLiteral("favCarriers"));
    auto *spacer = new QLabel(panel);
    spacer->setFixedWidth(40);
    m_breedCode = new AGenLineEdit(panel, BreedCode);
    m_breedCode->setObjectName(QStringLiteral("favBreedCode"));
    m_hairlessCode = new AGenLineEdit(panel, HairlessCode);
    m_hairlessCode->setObjectName(QStringLiteral("favHairlessCode"));
    // The favourite fills the colour's own fields: it takes what their columns hold.
    ColumnLimit::text(m_marks, store::TableId::Colbas, col::ZEICHNUNG);
    ColumnLimit::text(m_breedCode, store::TableId::Colbas, col::RCODE);
    // The hairless code is limited by a column of a different table (Staaddbas) than the other
    // fields.
    ColumnLimit::text(m_hairlessCode, store::TableId::Staaddbas, col::SKIN);

    grid->addWidget(BoldLabel::create(tr("Rasse:"), panel), 0, 0);
    grid->addWidget(m_breeds, 0, 1, 1, 2);
    grid->addWidget(deleteBreed, 0, 3);
    grid->addWidget(BoldLabel::create(tr("Träger:"), panel), 1, 0);
    grid->addWidget(m_marks, 1, 1, 1, 2);
    grid->addWidget(carriers, 1, 3);
    grid->addWidget(spacer, 1, 4);
    grid->addWidget(BoldLabel::create(tr("Gencode:"), panel), 2, 0);
    grid->addWidget(m_breedCode, 2, 1);
    grid->addWidget(m_hairlessCode, 2, 2);

    connect(m_breeds, &QComboBox::textActivated, this, &FavoritesWidget::rasseSelected);
    // textChanged also fires on setText, so every write to a code edit recomputes the summary
    // code. The text it passes is not used.
    connect(m_breedCode, &QLineEdit::textChanged, this, &FavoritesWidget::setNewGenSum);
    connect(deleteBreed, &QPushButton::clicked, this, &FavoritesWidget::deleteRasse);
    connect(carriers, &QPushButton::clicked, this, &FavoritesWidget::setTraeger);
    return panel;
}

QWidget *FavoritesWidget::colourPanel()
{
    auto *panel = new QFrame(this);
    auto *grid = new QGridLayout(panel);
    m_colours = new QComboBox(panel);
    m_colours->setObjectName(QStringLiteral("favColours"));
    m_colours->setMinimumWidth(140);
    m_colours->addItem(QString());
    m_colours->addItems(ObjectDataStore::instance().colourTerms().getFavoritFarben());
    auto *deleteColour = smallButton(QStringLiteral("edit-delete"),
                                     tr("Löscht die angezeigte Farbe\naus der Liste der Favoriten"), panel);
    deleteColour->setObjectName(QStringLiteral("favDeleteColour"));
    m_colourCode = new AGenLineEdit(panel, ColourCode);
    m_colourCode->setObjectName(QStringLiteral("favColourCode"));
    ColumnLimit::text(m_colourCode, store::TableId::Colbas, col::FCODE);
    grid->addWidget(BoldLabel::create(tr("Farbe:"), panel), 0, 0);
    grid->addWidget(m_colours, 0, 1);
    grid->addWidget(deleteColour, 0, 2);
    grid->addWidget(BoldLabel::create(tr("Gencode:"), panel), 1, 0);
    grid->addWidget(m_colourCode, 1, 1, 1, 2);

    connect(m_colours, &QComboBox::textActivated, this, &FavoritesWidget::colorSelected);
    connect(m_colourCode, &QLineEdit::textChanged, this, &FavoritesWidget::setNewGenSum);
    connect(deleteColour, &QPushButton::clicked, this, &FavoritesWidget::deleteFarbe);
    return panel;
}

QWidget *FavoritesWidget::summaryPanel()
{
    auto *panel = new QFrame(this);
    fillBackground(panel, PanelColour.darker(120));
    auto *grid = new QGridLayout(panel);
    m_sumNames = new QLineEdit(panel);
    m_sumNames->setObjectName(QStringLiteral("favSumNames"));
    ColumnLimit::noColumn(m_sumNames); // a summary of the fields above
    m_sumCodes = new QLineEdit(panel);
    m_sumCodes->setObjectName(QStringLiteral("favSumCodes"));
    // Read-only because its text is always derived from the three code edits.
    m_sumCodes->setReadOnly(true);
    grid->addWidget(BoldLabel::create(tr("Bezeichnung:"), panel), 0, 0);
    grid->addWidget(m_sumNames, 0, 1);
    grid->addWidget(BoldLabel::create(tr("Gencode:"), panel), 1, 0);
    grid->addWidget(m_sumCodes, 1, 1);
    return panel;
}

// Appends at the end of the list without checking for a duplicate.
void FavoritesWidget::addRasseItem(const QString &name) { m_breeds->addItem(name); }
void FavoritesWidget::addFarbeItem(const QString &name) { m_colours->addItem(name); }

// Breed and colour come from the list texts, the rest from the edits. Any other COLOR_ field keeps
// its default.
COLOR_ FavoritesWidget::current() const
{
    COLOR_ colour;
    colour.farbe = m_colours->currentText();
    colour.rasse = m_breeds->currentText();
    colour.zeichnung = m_marks->text();
    colour.fcode = m_colourCode->text();
    colour.rcode = m_breedCode->text();
    colour.skin = m_hairlessCode->text();
    return colour;
}

void FavoritesWidget::updateSummary()
{
    const COLOR_ colour = current();
    // Breed "Rex", colour "Goldagouti" and marks "RT" give "Rex, Goldagouti RT". Empty parts still
    // leave the ", " and the space.
    m_sumNames->setText(colour.rasse + QStringLiteral(", ") + colour.farbe + QLatin1Char(' ') + colour.zeichnung);
    setNewGenSum(QString());
    emit setFavSum(colour);
}

void FavoritesWidget::setNewGenSum(const QString &)
{
    const QString rcode = m_breedCode->text();
    const QString fcode = m_colourCode->text();
    const QString skin = m_hairlessCode->text();
    // A nonzero Genreducer setting chooses the alternative code text of ObjectDataStore.
    const bool reduced = ProgramSettings::instance().readInt(SettingId::Genreducer) != 0;
    m_sumCodes->setText(reduced ? ObjectDataStore::getColorCodesTextAlt(rcode, fcode, skin)
                                : ObjectDataStore::getColorCodesText(rcode, fcode, skin));
}

void FavoritesWidget::rasseSelected(const QString &name)
{
    // An empty breed clears only the breed code. Marks and hairless code keep their values.
    if (name.isEmpty()) {
        m_breedCode->clear();
    } else {
        // The flag is true for breed favourites and false for colour favourites, the same way
        // delFavorit is called below.
        const COLOR_ favourite = ObjectDataStore::instance().colourTerms().getFavorit(name, true);
        m_breedCode->setText(favourite.rcode);
        m_marks->setText(favourite.zeichnung);
        // The hairless edit is filled from zcode, while current() reports that edit as skin.
        m_hairlessCode->setText(favourite.zcode);
    }
    updateSummary();
}

void FavoritesWidget::colorSelected(const QString &name)
{
    if (name.isEmpty())
        m_colourCode->clear();
    else
        m_colourCode->setText(ObjectDataStore::instance().colourTerms().getFavorit(name, false).fcode);
    updateSummary();
}

void FavoritesWidget::deleteRasse()
{
    const QString name = m_breeds->currentText();
    if (name.isEmpty()) {
        MessageBoxes::information(this, tr("Welche Rasse?"),
                                  tr("Sie müssen die Rasse zuerst auswählen, die gelöscht werden soll!"));
        return;
    }
    const QString question = tr("<qt>Sie beabsichtigen die Rasse<br><br><p><h2>%1</h2><br><br><p>aus Ihrer "
                                "Favoritenliste zu streichen?</qt>")
                                 .arg(name.toHtmlEscaped());
    // question returns the index of the chosen button; only 0 ("Ja") goes on to delete.
    if (MessageBoxes::question(this, tr("Löschen?"), question, {tr("&Ja"), tr("&Nein")}) != 0)
        return;
    // The WriteCheck is created before the delete, so it can tell a store write failure apart from
    // a plain false return.
    const WriteCheck check;
    if (!ObjectDataStore::instance().colourTerms().delFavorit(name, true)) {
        if (!check.ok())
            return; // the store has told why
        MessageBoxes::critical(this, tr("Fehler"), tr("Die Rasse konnte nicht gelöscht werden!"));
        return;
    }
    // The blank entry is selected and the breed code and marks are cleared. The hairless code
    // stays as it is.
    m_breeds->setCurrentIndex(0);
    m_breedCode->clear();
    m_marks->clear();
    updateSummary();
    MessageBoxes::information(this, tr("Rasse gelöscht"),
                              tr("Die Rasse wurde erfolgreich aus der Liste der Favoriten gelöscht!"));
}

void FavoritesWidget::deleteFarbe()
{
    const QString name = m_colours->currentText();
    if (name.isEmpty()) {
        MessageBoxes::information(this, tr("Welche Farbe?"),
                                  tr("Sie müssen die Farbe zuerst auswählen, die gelöscht werden soll!"));
        return;
    }
    const QString question = tr("<qt>Sie beabsichtigen die Farbe<br><br><p><h2>%1</h2><br><br><p>aus Ihrer "
                                "Favoritenliste zu streichen?</qt>")
                                 .arg(name.toHtmlEscaped());
    if (MessageBoxes::question(this, tr("Löschen?"), question, {tr("&Ja"), tr("&Nein")}) != 0)
        return;
    const WriteCheck check;
    // Same flow as deleteRasse, with the flag false for colour favourites.
    if (!ObjectDataStore::instance().colourTerms().delFavorit(name, false)) {
        if (!check.ok())
            return; // the store has told why
        MessageBoxes::critical(this, tr("Fehler"), tr("Die Farbe konnte nicht gelöscht werden!"));
        return;
    }
    m_colours->setCurrentIndex(0);
    m_colourCode->clear();
    updateSummary();
    MessageBoxes::information(this, tr("Farbe gelöscht"),
                              tr("Die Farbe wurde erfolgreich aus der Liste der Favoriten gelöscht!"));
}

void FavoritesWidget::helpMe()
{
    MessageBoxes::information(
        this, tr("Wo kommen die Favoriten her?"),
        tr("<qt><ol><li>Öffnen Sie bitte die Standard-Farbauswahl</li><li>Wählen Sie Ihre favorisierte Rasse bzw. "
           "Farbe aus</li><li>Passen Sie den Namen/Bezeichung und den Gencode Ihren Vorstellungen an</li><li>Klicken "
           "Sie auf den Knopf mit dem kleinen grünen Männchen zur Linken der Rasse- bzw. Farbbezeichnung</li><li>Fertig! "
           "Diese Rasse oder Farbe wird jetzt unter den Favoriten geführt</li></ol><ul><li><b>WICHTIG</b>: Bei den "
           "Rassen werden ebenfalls die Trägereigenschaften übernommen</li><li><b>WICHTIG</b>: Es wird der Gencode "
           "übernommen, den Sie aktuell eingestellt haben, also auch inkl. aller versteckten rezessiven Gene wie "
           "\"Aa[r] Bb...\"</li><li><b>TIP</b>: Über diesen Weg können Sie auch bequem Rassen und Farben erstellen, "
           "die Quiekbuch II nicht von sich aus zur Verfügung stellt!</li></ul></qt>"));
}

void FavoritesWidget::setTraeger()
{
    // Modal and deleted after exec. The carrier results apply only on Accepted.
    auto *dialog = new TraegerDlg(this);
    if (dialog->exec() == QDialog::Accepted) {
        // Satin is applied first, so the carrier changes work on the satin-adjusted code, breed
        // and marks.
        setSatin(dialog->satinState());
        setTrEigenschaften(dialog->marks());
    }
    delete dialog;
}

void FavoritesWidget::selectBreed(const QString &name)
{
    m_breeds->setCurrentIndex(m_breeds->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void FavoritesWidget::setSatin(int state)
{
    QString code = m_breedCode->text();
    const QString withoutSn = removeGenToken(code, QStringLiteral("Sn"));
    // Removes the satin token: "Sn" is tried first, and "sn" only if that left the code unchanged.
    code = withoutSn != code ? withoutSn : removeGenToken(code, QStringLiteral("sn"));
    // Any "Satin" in the breed name and "ST" in the marks are removed before the new state adds
    // them back.
    QString name = removeWithCharBefore(m_breeds->currentText(), QStringLiteral("Satin"));
    QString marks = removeWithCharBefore(m_marks->text(), QStringLiteral("ST"));
    // State 1 appends " snsn" and " Satin" to the breed name. State 2 appends " Snsn" and the "
    // ST" mark. Any other state appends " SnSn". m_satin records a value for satinToken in
    // longHairCarrierCode.
    if (state == 1) {
        name += QStringLiteral(" Satin");
        code += QStringLiteral(" snsn");
        m_satin = 2;
    } else if (state == 2) {
        marks += QStringLiteral(" ST");
        code += QStringLiteral(" Snsn");
        m_satin = 1;
    } else {
        code += QStringLiteral(" SnSn");
        m_satin = 0;
    }
    m_breedCode->setText(code);
    // A name missing from the list makes findText return -1, which leaves the breed list with no
    // item shown.
    selectBreed(name);
    m_marks->setText(marks);
    updateSummary();
}

// If the dominant token is present, it becomes the carrier token without asking. If neither token
// is present, the code stays as it is. If only the recessive token is there, the breed changes, so
// the user must confirm. Cancel returns false, and the caller writes nothing.
bool FavoritesWidget::applySingleCarrier(QString &code, const QString &dominant, const QString &recessive,
                                         const QString &carrier)
{
    if (code.contains(dominant)) {
        code = replaceGenToken(code, dominant, carrier);
        return true;
    }
    if (!code.contains(recessive))
        return true;
    if (MessageBoxes::information(this, tr("Rasse..."), tr("Sie sind im Begriff die aktuelle Rasse zu ändern!"),
                                  {tr("&Ja, weiter"), ButtonTexts::cancel()}) != 0)
        return false;
    code = replaceGenToken(code, recessive, carrier);
    return true;
}

QString FavoritesWidget::longHairCarrierCode(const QString &breed, const QString &received) const
{
    // Starts from the breed's genotype plus the satin token for m_satin, and always makes Rx a
    // carrier. Ch and Fz become carriers only when "ChT" or "TdT" was received.
    QString code = ColorBase::instance().genotypeOfTerm(breed) + QLatin1Char(' ') + satinToken(m_satin);
    code = replaceGenToken(code, QStringLiteral("Rx"), QStringLiteral("Rxrx"));
    if (received.contains(QStringLiteral("ChT")))
        code = replaceGenToken(code, QStringLiteral("Ch"), QStringLiteral("Chch"));
    if (received.contains(QStringLiteral("TdT")))
        code = replaceGenToken(code, QStringLiteral("Fz"), QStringLiteral("Fzfz"));
    return code;
}

void FavoritesWidget::setTrEigenschaften(QString received)
{
    QString code = m_breedCode->text();
    QString marks = m_marks->text();
    // Marks are matched as substrings of the dialog's text.
    const auto has = [&received](const char *mark) { return received.contains(QLatin1String(mark)); };
    const auto dropMarks = [&marks, &has](std::initializer_list<const char *> codes) {
        for (const char *mark : codes) {
            if (has(mark))
                marks = removeWithCharBefore(marks, QLatin1String(mark));
        }
    };

    // Each row is a carrier mark with the dominant, recessive and carrier tokens of its locus.
    struct Single { const char *mark, *dominant, *recessive, *carrier; };
    static const Single singles[] = {{"TdT", "Fz", "fz", "Fzfz"}, {"ChT", "Ch", "ch", "Chch"},
                                     {"RT", "Rx", "rx", "Rxrx"},  {"GT", "Lu", "lu", "Lulu"}};
    for (const Single &single : singles) {
        if (!has(single.mark))
            continue;
        if (!applySingleCarrier(code, QLatin1String(single.dominant), QLatin1String(single.recessive),
                                QLatin1String(single.carrier)))
            return;
        // A mark is added for every received single mark, including ones whose locus token was not
        // in the code.
        marks += QLatin1Char(' ') + QLatin1String(single.mark);
    }
    if (has("TT")) {
        // The TT mark replaces the other long-hair carrier marks. A code that already has "rxrx"
        // stops the whole update without writing anything.
        dropMarks({"MT", "AT", "GT", "RT"});
        if (code.contains(QStringLiteral("rxrx")))
            return;
        code = replaceGenToken(code, QStringLiteral("Rx"), QStringLiteral("Rxrx"));
        if (has("ChT"))
            code = replaceGenToken(code, QStringLiteral("Ch"), QStringLiteral("Chch"));
        if (has("TdT"))
            code = replaceGenToken(code, QStringLiteral("Fz"), QStringLiteral("Fzfz"));
        marks += QStringLiteral(" TT");
    }
    // MT and AT each rebuild the code for their breed and select it. If both are received, AT runs
    // last and its breed, code and mark win.
    if (has("MT")) {
        dropMarks({"TT", "AT", "GT", "RT"});
        selectBreed(QStringLiteral("Coronet"));
        code = longHairCarrierCode(QStringLiteral("Coronet"), received);
        marks += QStringLiteral(" MT");
    }
    if (has("AT")) {
        dropMarks({"MT", "TT", "GT", "RT"});
        selectBreed(QStringLiteral("Peruaner"));
        code = longHairCarrierCode(QStringLiteral("Peruaner"), received);
        marks += QStringLiteral(" AT");
    }
    // SkT and BdT only add marks; the code stays as it is.
    if (has("SkT"))
        marks += QStringLiteral(" SkT");
    if (has("BdT"))
        marks += QStringLiteral(" BdT");
    // Code and marks are written once at the end, and the summary is rebuilt from them.
    m_breedCode->setText(code);
    m_marks->setText(marks);
    updateSummary();
}

#include "moc_FavoritesWidget.cpp"
