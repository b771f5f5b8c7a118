/*
 * Shows a dialog for a young whose gene codes conflict with its parents' codes, and lets each
 * conflicting locus be resolved one at a time. The parents' and young's records are loaded once
 * into m_parents and m_young; LitterGeneCheck compares them and one button is shown per
 * conflicting locus. Each button opens GeneticSolutionDlg, and its answer is written into the
 * read-only code fields of both parents or of the young, with proposed new names beside them.
 * Reset restores every field from the records; OK asks before saving the parents through
 * ParentColourSave and before copying the young's edits into m_young.
 */
#include "RedirectGeneticCheck.h"

#include "AnimalKey.h"
#include "AppFonts.h"
#include "ColorBase.h"
#include "DialogButtons.h"
#include "FarbGenCheck.h"
#include "GenTokens.h"
#include "GeneticSolutionDlg.h"
#include "LitterGeneCheck.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ParentColourSave.h"
#include "RasseGenCheck.h"
#include "STAMMTIER_.h"
#include "StoreAnimals.h"
#include "StoreStock.h"
#include "TemplateText.h"
#include "ThemeIcon.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The yellow-enhancer mark that withToken skips when it counts colour loci.
const QString GvMark = QStringLiteral("+GV");

QLabel *markLabel(QWidget *parent, const QIcon &icon, const QSize &size, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(icon.pixmap(size));
    label->setFixedSize(size);
    return label;
}

// A QFrame paints its Window colour only when auto-fill is on.
void fillBackground(QWidget *widget, const QColor &colour)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

} // namespace

RedirectGeneticCheck::RedirectGeneticCheck(QWidget *parent, QString firstId, QString secondId, COLORDATA_ young)
    : QDialog(parent), m_firstId(std::move(firstId)), m_secondId(std::move(secondId)), m_young(std::move(young))
{
    setWindowTitle(tr("Gencodekonflikt..."));
    // Both parents' records are read once here; the conflicts, the solver's tokens and the Reset
    // state all come from these copies, not from the edited fields.
    m_parents = {LitterGeneCheck::parentColour(m_firstId), LitterGeneCheck::parentColour(m_secondId)};
    const QFont heading = boldFontSized(14);

    auto *layout = new QVBoxLayout(this);
    auto *parents = new QGridLayout;
    auto *parentsTitle = new QLabel(tr("Elterntiere"), this);
    parentsTitle->setFont(heading);
    parentsTitle->setAlignment(Qt::AlignCenter);
    parents->addWidget(parentsTitle, 0, 0, 1, 2);
    parents->addWidget(animalFrame(First, ObjectDataStore::instance().animals().getTierName(m_firstId), 340, QColor(228, 208, 171)), 1, 0);
    parents->addWidget(animalFrame(Second, ObjectDataStore::instance().animals().getTierName(m_secondId), 340, QColor(210, 249, 219)), 1, 1);
    layout->addLayout(parents);

    auto *conflicts = new QHBoxLayout;
    conflicts->addStretch(10);
    // Button ids are the positions in these lists, and LitterGeneCheck's conflict numbers are used
    // directly as those ids, so the list order must follow the locus order of the breed tokens.
    conflicts->addWidget(conflictGroup(tr("Rasse:"), {QStringLiteral("Ch"), QStringLiteral("Fz"), QStringLiteral("L"),
                                                     QStringLiteral("Lu"), QStringLiteral("M"), QStringLiteral("Rh"),
                                                     QStringLiteral("Rx"), QStringLiteral("Sn"), QStringLiteral("St")},
                                       true),
                         0, Qt::AlignRight);
    auto *conflictTitle = new QLabel(tr("-  Konflikt(e)  -"), this);
    conflictTitle->setFont(heading);
    conflicts->addWidget(conflictTitle);
    // The seven colour loci are numbered the same way against the colour tokens.
    conflicts->addWidget(conflictGroup(tr("Farbe:"), {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                                     QStringLiteral("E"), QStringLiteral("P"), QStringLiteral("Rn"),
                                                     QStringLiteral("S")},
                                       false),
                         0, Qt::AlignLeft);
    conflicts->addStretch(10);
    layout->addLayout(conflicts);

    auto *youngRow = new QHBoxLayout;
    youngRow->addStretch(10);
    youngRow->addWidget(animalFrame(Young, QString(), 280, QColor(244, 235, 111)));
    youngRow->addStretch(10);
    layout->addLayout(youngRow);
    auto *youngTitle = new QLabel(tr("Jungtier"), this);
    youngTitle->setFont(heading);
    youngTitle->setAlignment(Qt::AlignCenter);
    layout->addWidget(youngTitle);

    auto *buttons = new DialogButtons(this);
    buttons->addLeft(new QLabel(tr("Zur Problemlösung klicken Sie bitte auf die Konfliktknöpfe!"), this));
    QPushButton *reset = buttons->addButton(tr("&Reset"));
    reset->setToolTip(tr("Setzt alle Loci auf die Ausgangswerte zurück!"));
    buttons->addSpacing(15);
    QPushButton *take = buttons->addOk();
    buttons->addClose();
    layout->addWidget(buttons);

    fillFromRecords();
    showConflicts();
    // idClicked passes the button id, which the handlers use as the locus index.
    connect(m_colourButtons, &QButtonGroup::idClicked, this, &RedirectGeneticCheck::farbKonflikt);
    connect(m_breedButtons, &QButtonGroup::idClicked, this, &RedirectGeneticCheck::rasseKonflikt);
    connect(reset, &QPushButton::clicked, this, &RedirectGeneticCheck::backToTheRoots);
    buttons->onOk(this, &RedirectGeneticCheck::okPressed);
    take->setFocus();
}

QWidget *RedirectGeneticCheck::animalFrame(Animal animal, const QString &name, int width, const QColor &colour)
{
    // Indexed by Animal, so First, Second and Young must stay 0, 1 and 2; the prefix names every
    // child widget.
    static const char *const Prefixes[] = {"first", "second", "young"};
    const QString prefix = QString::fromLatin1(Prefixes[animal]);
    auto *frame = new QFrame(this);
    frame->setFixedWidth(width);
    fillBackground(frame, colour);
    auto *grid = new QGridLayout(frame);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 10);
    grid->setColumnStretch(2, 10);
    // The names text and both gene codes are read-only, so codes change only through conflict
    // solutions; the new-name edits stay editable.
    const auto edit = [frame, &prefix](const char *suffix, bool readOnly) {
        auto *line = new QLineEdit(frame);
        line->setObjectName(prefix + QString::fromLatin1(suffix));
        line->setReadOnly(readOnly);
        return line;
    };
    const QIcon changed = themeIcon("document-edit", QStyle::SP_FileDialogContentsView);
    Side &side = m_sides[animal];
    side.names = edit("Names", true);
    side.newBreed = edit("NewBreed", false);
    side.newColour = edit("NewColour", false);
    side.breedCode = edit("BreedCode", true);
    side.colourCode = edit("ColourCode", true);
    side.nameMark = markLabel(frame, changed, QSize(16, 16), prefix + QStringLiteral("NameMark"));
    side.breedMark = markLabel(frame, changed, QSize(16, 16), prefix + QStringLiteral("BreedMark"));
    side.colourMark = markLabel(frame, changed, QSize(16, 16), prefix + QStringLiteral("ColourMark"));
    int row = 0;
    // Only the parents get a bold name heading; the young's grid starts with its names line.
    if (animal != Young) {
        auto *label = new QLabel(name, frame);
        label->setObjectName(prefix + QStringLiteral("Name"));
        label->setFont(boldFont());
        label->setAlignment(Qt::AlignCenter);
        grid->addWidget(label, row++, 1, 1, 2);
    }
    // Column 0 holds the change marks beside the new-name, breed-code and colour-code rows;
    // columns 1 and 2 hold the fields.
    grid->addWidget(side.names, row++, 1, 1, 2);
    grid->addWidget(side.nameMark, row, 0);
    grid->addWidget(side.newBreed, row, 1);
    grid->addWidget(side.newColour, row++, 2);
    grid->addWidget(side.breedMark, row, 0);
    grid->addWidget(side.breedCode, row++, 1, 1, 2);
    grid->addWidget(side.colourMark, row, 0);
    grid->addWidget(side.colourCode, row, 1, 1, 2);
    return frame;
}

QWidget *RedirectGeneticCheck::conflictGroup(const QString &title, const QStringList &labels, bool breed)
{
    auto *box = new QGroupBox(title, this);
    auto *row = new QHBoxLayout(box);
    auto *group = new QButtonGroup(box);
    const QString prefix = breed ? QStringLiteral("breedConflict") : QStringLiteral("colourConflict");
    for (int id = 0; id < labels.size(); ++id) {
        auto *button = new QPushButton(labels[id], box);
        button->setObjectName(prefix + QString::number(id));
        button->setFixedSize(24, 20);
        QPalette colours = button->palette();
        colours.setColor(QPalette::Button, Qt::darkRed);
        colours.setColor(QPalette::ButtonText, QColor(255, 251, 222));
        button->setPalette(colours);
        button->setToolTip(fillTemplate(tr("Konflikt auf dem Locus: <b>%1</b><br>Zur Lösung des Konflikts anklicken!"),
                                        {labels[id]}));
        row->addWidget(button);
        group->addButton(button, id);
    }
    // This tick beside the buttons is shown once the group has no conflict left.
    QLabel *clear = markLabel(box, themeIcon("dialog-ok", QStyle::SP_DialogApplyButton), QSize(16, 14),
                              breed ? QStringLiteral("breedClear") : QStringLiteral("colourClear"));
    row->addWidget(clear);
    (breed ? m_breedButtons : m_colourButtons) = group;
    (breed ? m_breedClear : m_colourClear) = clear;
    return box;
}

// Restores every field from the records and hides the new-name edits and change marks; the new
// names are cleared so that parentEdited and correctedParent see no rename.
void RedirectGeneticCheck::fillFromRecords()
{
    for (int i = 0; i < 2; ++i) {
        const COLOR_ &parent = m_parents[size_t(i)];
        Side &side = m_sides[size_t(i)];
        side.names->setText(parent.namesText);
        side.breedCode->setText(parent.rcode);
        side.colourCode->setText(parent.fcode);
    }
    Side &young = m_sides[Young];
    young.names->setText(m_young.namesText);
    young.breedCode->setText(m_young.rcode);
    young.colourCode->setText(m_young.fcode);
    for (Side &side : m_sides) {
        for (QLineEdit *edit : {side.newBreed, side.newColour}) {
            edit->clear();
            edit->hide();
        }
        for (QLabel *mark : {side.nameMark, side.breedMark, side.colourMark})
            mark->hide();
        // The names fields are enabled again, because showNewName disables them for a rename.
        side.names->setEnabled(true);
    }
}

void RedirectGeneticCheck::showConflicts()
{
    // Conflicts are computed from the loaded records, so after a Reset the same buttons come back.
    const LitterGeneCheck check(m_parents[0], m_parents[1], m_young);
    for (QAbstractButton *button : m_breedButtons->buttons())
        button->hide();
    for (QAbstractButton *button : m_colourButtons->buttons())
        button->hide();
    for (int locus : check.breedConflicts)
        m_breedButtons->button(locus)->show();
    for (int locus : check.colorConflicts)
        m_colourButtons->button(locus)->show();
    // Each solved conflict lowers its count by one, and at zero the group's tick shows.
    m_breedCount = int(check.breedConflicts.size());
    m_colourCount = int(check.colorConflicts.size());
    m_breedClear->setVisible(m_breedCount == 0);
    m_colourClear->setVisible(m_colourCount == 0);
}

QString RedirectGeneticCheck::tokenAt(const QString &code, int locus, bool breed)
{
    // value() gives an empty token when the code has no token at locus.
    return (breed ? LitterGeneCheck::breedTokens(code) : LitterGeneCheck::colourTokens(code)).value(locus);
}

// Blanks are normalised to one; the yellow-enhancer mark keeps its place and
// does not count as a locus.
QString RedirectGeneticCheck::withToken(const QString &code, int locus, const QString &token, bool breed)
{
    // Example: colour code "Aa bb +GV Cc" with locus 2 and token "cc" gives "Aa bb +GV cc", since
    // "+GV" is passed over; a locus past the last token returns code unchanged.
    QStringList tokens = genTokens(code);
    int position = 0;
    for (QString &current : tokens) {
        // Breed codes count every token, "+GV" included.
        if (!breed && current == GvMark)
            continue;
        if (position++ == locus) {
            current = token;
            return tokens.join(QLatin1Char(' '));
        }
    }
    return code;
}

QString RedirectGeneticCheck::parentColourName(Animal animal, const QString &code) const
{
    // Argente is judged from this animal's own names text; any lower-case "s" in the code appends
    // the white suffix, and "Rn" puts "Dalmatiner/Schimmel " in front.
    const bool argente = m_sides[animal].names->text().contains(tr("Argente"));
    QString name = ColorBase::instance().colorNameByGenotype(code, argente);
    if (code.contains(QLatin1Char('s')))
        name += tr(" - Weiß");
    if (code.contains(QLatin1String("Rn")))
        name = tr("Dalmatiner/Schimmel ") + name;
    return name;
}

QString RedirectGeneticCheck::youngColourName(const QString &code) const
{
    // For the young, Argente is judged from the first parent's names text.
    const bool argente = m_sides[First].names->text().contains(tr("Argente"));
    QString name = ColorBase::instance().colorNameByGenotype(code, argente);
    if (code.contains(QLatin1Char('s')))
        name += tr(" - Weiß");
    if (code.contains(QLatin1String("Rn"))) {
        // With "Rn", the parents' recorded colours choose the prefix: Schimmel if either names it,
        // else Dalmatiner, else both.
        const QString parents = m_parents[0].farbe + QLatin1Char('\n') + m_parents[1].farbe;
        if (parents.contains(tr("Schimmel")))
            name = tr("Schimmel ") + name;
        else if (parents.contains(tr("Dalmatiner")))
            name = tr("Dalmatiner ") + name;
        else
            name = tr("Dalmatiner/Schimmel ") + name;
    }
    return name;
}

void RedirectGeneticCheck::showNewName(Animal animal, QLineEdit *edit, const QString &name, const QString &recorded)
{
    // A proposed name equal to the recorded one counts as no rename: its edit is cleared and
    // hidden and the names field is enabled. Otherwise the edit and the mark show and the names
    // field is disabled.
    Side &side = m_sides[animal];
    edit->setText(name);
    const bool same = name == recorded;
    side.names->setEnabled(same);
    side.nameMark->setVisible(!same);
    edit->setVisible(!same);
    if (same)
        edit->clear();
}

void RedirectGeneticCheck::farbKonflikt(int locus)
{
    // The solver is shown the recorded tokens at this locus, together with both parents' names.
    GeneticSolutionDlg solver(this, tokenAt(m_parents[0].fcode, locus, false), tokenAt(m_parents[1].fcode, locus, false),
                              tokenAt(m_young.fcode, locus, false), locus, false, ObjectDataStore::instance().animals().getTierName(m_firstId),
                              ObjectDataStore::instance().animals().getTierName(m_secondId));
    // Cancelling, or an empty answer, leaves everything as it was, the button included.
    if (solver.exec() != QDialog::Accepted || solver.solution.isEmpty())
        return;
    const QString solution = solver.solution;
    // A solution with "+" changes both parents: its parts, split by Separator, are the first and
    // second parent's tokens, and a missing part becomes empty. Otherwise the whole solution is
    // the young's token.
    if (solution.contains(QLatin1Char('+'))) {
        const QStringList tokens = solution.split(GeneticSolutionDlg::Separator);
        for (int i = 0; i < 2; ++i) {
            const Animal animal = Animal(i);
            Side &side = m_sides[animal];
            // withToken works on the field's current text, so solutions at other loci are kept.
            side.colourCode->setText(withToken(side.colourCode->text(), locus, tokens.value(i), false));
            side.colourMark->show();
            showNewName(animal, side.newColour, parentColourName(animal, side.colourCode->text()),
                        m_parents[size_t(i)].farbe);
        }
        parentsChanged = true;
    } else {
        Side &side = m_sides[Young];
        side.colourCode->setText(withToken(side.colourCode->text(), locus, solution, false));
        side.colourMark->show();
        showNewName(Young, side.newColour, youngColourName(side.colourCode->text()), m_young.farbe);
        youngChanged = true;
    }
    // A solved locus's button is hidden and the count drops; the tick shows once the count reaches
    // zero.
    m_colourButtons->button(locus)->hide();
    m_colourClear->setVisible(--m_colourCount == 0);
}

void RedirectGeneticCheck::rasseKonflikt(int locus)
{
    GeneticSolutionDlg solver(this, tokenAt(m_parents[0].rcode, locus, true), tokenAt(m_parents[1].rcode, locus, true),
                              tokenAt(m_young.rcode, locus, true), locus, true, ObjectDataStore::instance().animals().getTierName(m_firstId),
                              ObjectDataStore::instance().animals().getTierName(m_secondId));
    if (solver.exec() != QDialog::Accepted || solver.solution.isEmpty())
        return;
    const QString solution = solver.solution;
    // The first name that breedNameByGenotype gives, or empty when it gives none.
    const auto breedNameOf = [](const QString &code) { return ColorBase::instance().breedNameByGenotype(code).value(0); };
    // Branches the same way as farbKonflikt, on the breed codes and breed names.
    if (solution.contains(QLatin1Char('+'))) {
        const QStringList tokens = solution.split(GeneticSolutionDlg::Separator);
        for (int i = 0; i < 2; ++i) {
            const Animal animal = Animal(i);
            Side &side = m_sides[animal];
            side.breedCode->setText(withToken(side.breedCode->text(), locus, tokens.value(i), true));
            side.breedMark->show();
            showNewName(animal, side.newBreed, breedNameOf(side.breedCode->text()), m_parents[size_t(i)].rasse);
        }
        parentsChanged = true;
    } else {
        Side &side = m_sides[Young];
        side.breedCode->setText(withToken(side.breedCode->text(), locus, solution, true));
        side.breedMark->show();
        showNewName(Young, side.newBreed, breedNameOf(side.breedCode->text()), m_young.rasse);
        youngChanged = true;
    }
    m_breedButtons->button(locus)->hide();
    m_breedClear->setVisible(--m_breedCount == 0);
}

void RedirectGeneticCheck::backToTheRoots()
{
    fillFromRecords();
    // The change flags are cleared along with the fields, so OK after Reset asks nothing.
    parentsChanged = false;
    youngChanged = false;
    showConflicts();
}

bool RedirectGeneticCheck::parentEdited(Animal animal) const
{
    const Side &side = m_sides[animal];
    const COLOR_ &parent = m_parents[animal];
    // The new-name edits are non-empty only for a real rename, because showNewName clears them
    // otherwise.
    return side.colourCode->text() != parent.fcode || side.breedCode->text() != parent.rcode ||
           !side.newBreed->text().isEmpty() || !side.newColour->text().isEmpty();
}

// A changed parent's codes must pass their checks before anything is written.
bool RedirectGeneticCheck::parentCodesValid(Animal animal)
{
    const QString name = ObjectDataStore::instance().animals().getTierName(animal == First ? m_firstId : m_secondId);
    // Colour is checked before breed, and only the first message is shown, headed by the animal's
    // name.
    const FarbGenCheck colour(m_sides[animal].colourCode->text());
    const QString colourMessage = colour.message();
    if (!colourMessage.isEmpty()) {
        MessageBoxes::warning(this, tr("Farbgene..."), name + QStringLiteral(":\n") + colourMessage);
        return false;
    }
    const RasseGenCheck breed(m_sides[animal].breedCode->text());
    const QString breedMessage = breed.message();
    if (!breedMessage.isEmpty()) {
        MessageBoxes::warning(this, tr("Rassegene..."), name + QStringLiteral(":\n") + breedMessage);
        return false;
    }
    return true;
}

COLOR_ RedirectGeneticCheck::correctedParent(Animal animal) const
{
    const Side &side = m_sides[animal];
    // A copy of the record with the new codes and any pending new names. The marking is the second
    // entry breedNameByGenotype gives for the new breed code, empty when there is none, and the
    // names text is rebuilt from the three names.
    COLOR_ colour = m_parents[animal];
    if (!side.newColour->text().isEmpty())
        colour.farbe = side.newColour->text();
    if (!side.newBreed->text().isEmpty())
        colour.rasse = side.newBreed->text();
    colour.fcode = side.colourCode->text();
    colour.rcode = side.breedCode->text();
    colour.zeichnung = ColorBase::instance().breedNameByGenotype(colour.rcode).value(1);
    colour.namesText = ObjectDataStore::getColorNamesText(colour.rasse, colour.farbe, colour.zeichnung);
    return colour;
}

void RedirectGeneticCheck::okPressed()
{
    // Only an answer of 0 applies the parents' changes; any other answer goes on to the young's
    // question.
    if (parentsChanged &&
        MessageBoxes::information(this, tr("Änderungen..."),
                                  tr("Sie haben die Rasse/Farbdaten eines oder beider Elterntiere verändert.\n"
                                     "Wollen Sie die Änderungen übernehmen?"),
                                  {tr("&Ja"), tr("&Nein")}) == 0) {
        QList<Animal> edited;
        // Only edited parents are kept; a foreign key is reported and left out.
        for (Animal animal : {First, Second}) {
            if (!parentEdited(animal))
                continue;
            const QString id = animal == First ? m_firstId : m_secondId;
            if (AnimalKey::isForeign(id)) {
                // A foreign-bred parent's colour is no row of the own stock.
                MessageBoxes::information(
                    this, tr("Änderungen..."),
                    fillTemplate(tr("%1 ist kein eigenes Tier: seine Rasse/Farbdaten werden hier nicht geändert.\n"
                                    "Bitte ändern Sie sie bei den Fremdtieren."),
                                 {ObjectDataStore::instance().animals().getTierName(id)}));
                continue;
            }
            edited.append(animal);
        }
        // Every kept parent is checked before anything is saved, so one bad code writes nothing
        // and the dialog stays open.
        for (Animal animal : std::as_const(edited)) {
            if (!parentCodesValid(animal))
                return;
        }
        // The current animal's id is trimmed, like the keys ParentColourSave compares it with.
        const QString currentId = ObjectDataStore::instance().stock().getCurrentStammtier().id.trimmed();
        QList<std::pair<QString, COLOR_>> colours;
        for (Animal animal : std::as_const(edited))
            colours.append({animal == First ? m_firstId : m_secondId, correctedParent(animal)});
        // A write that failed has been told by the store: the dialog stays with the edits.
        const Result<bool> saved = ParentColourSave(ObjectDataStore::instance()).save(colours, currentId);
        if (!saved)
            return;
        // Once set, currentColorWritten stays true.
        currentColorWritten = currentColorWritten || *saved;
    }
    if (youngChanged &&
        MessageBoxes::information(this, tr("Änderungen..."),
                                  tr("Sie haben die Rasse/Farbdaten des Jungtiers verändert.\n"
                                     "Wollen Sie die Änderungen übernehmen?"),
                                  {tr("&Ja"), tr("&Nein")}) == 0) {
        // The young's edits only update m_young here; this method writes nothing of the young to
        // the store.
        const Side &side = m_sides[Young];
        if (!side.newColour->text().isEmpty())
            m_young.farbe = side.newColour->text();
        if (!side.newBreed->text().isEmpty())
            m_young.rasse = side.newBreed->text();
        // The codes are taken from the fields even when unchanged, and the marking is derived from
        // the new breed code, as for the parents.
        m_young.fcode = side.colourCode->text();
        m_young.rcode = side.breedCode->text();
        m_young.zeichnung = ColorBase::instance().breedNameByGenotype(m_young.rcode).value(1);
        m_young.namesText = ObjectDataStore::getColorNamesText(m_young.rasse, m_young.farbe, m_young.zeichnung);
    }
    // The dialog is accepted whatever was answered to either question.
    accept();
}

#include "moc_RedirectGeneticCheck.cpp"
