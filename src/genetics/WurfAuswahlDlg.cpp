#include "WurfAuswahlDlg.h"

#include "AGenLineEdit.h"
#include "AppFonts.h"
#include "CoatGeneCross.h"
#include "ColorBase.h"
#include "ColorGeneCross.h"
#include "DialogButtons.h"
#include "FarbGenCheck.h"
#include "GenCodeMode.h"
#include "GenTokens.h"
#include "LocusCross.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "RasseGenCheck.h"
#include "ThemeIcon.h"
#include "WaitCursor.h"
#include "SunkenLine.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Locus types of the breed positions Ch, Fz, L, Lu, M, Rh, Rx, Sn, St.
constexpr int ChoiceBreedLocusTypes[9] = {14, 12, 7, 13, 9, 8, 11, 15, 10};
constexpr int StoredCode = Qt::UserRole;

QLabel *stepIcon(QWidget *parent, const char *name, QStyle::StandardPixmap fallback)
{
    auto *label = new QLabel(parent);
    label->setFixedSize(25, 25);
    label->setPixmap(themeIcon(name, fallback).pixmap(25, 25));
    return label;
}

QString storedCode(const QListWidgetItem *item)
{
    const QVariant data = item->data(StoredCode);
    return data.isValid() ? data.toString() : item->text();
}

} // namespace

WurfAuswahlDlg::WurfAuswahlDlg(QWidget *parent, COLOR_ first, COLOR_ second)
    : QDialog(parent), m_first(std::move(first)), m_second(std::move(second))
{
    buildWindow();
    skinCase = hairlessCase(QStringLiteral("sksk"), QStringLiteral("Sksk"));
    baldCase = hairlessCase(QStringLiteral("bdbd"), QStringLiteral("Bdbd"));
    fillLists();
}

void WurfAuswahlDlg::buildWindow()
{
    setWindowTitle(tr("Theoretisch mögliche Rassen/Farbschläge..."));
    setMinimumSize(600, 500);
    const auto label = [this](const QString &text) {
        auto *l = new QLabel(text, this);
        l->setFont(boldFont());
        return l;
    };
    const auto list = [this](const char *name, int minimumHeight) {
        auto *l = new QListWidget(this);
        l->setObjectName(QString::fromLatin1(name));
        if (minimumHeight > 0)
            l->setMinimumHeight(minimumHeight);
        return l;
    };
    m_breedNames = list("breedNames", 0);
    m_colourNames = list("colourNames", 0);
    m_breedGenotypes = list("breedGenotypes", 70);
    m_colourGenotypes = list("colourGenotypes", 70);
    m_breedName = new QLineEdit(this);
    m_breedName->setObjectName(QStringLiteral("breedName"));
    m_colourName = new QLineEdit(this);
    m_colourName->setObjectName(QStringLiteral("colourName"));
    m_breedCode = new AGenLineEdit(this, BreedCode);
    m_breedCode->setObjectName(QStringLiteral("breedCode"));
    m_colourCode = new AGenLineEdit(this, ColourCode);
    m_colourCode->setObjectName(QStringLiteral("colourCode"));
    auto *standard = new QPushButton(tr("...&Standard-Rasse/Farbauswahl"), this);
    standard->setIconSize(QSize(32, 32));
    standard->setIcon(themeIcon("preferences-desktop-color", QStyle::SP_DialogResetButton));

    auto *grid = new QGridLayout;
    grid->addWidget(stepIcon(this, "go-first", QStyle::SP_ArrowRight), 0, 0);
    grid->addWidget(label(tr("Wählen Sie eine der mögliche Rassen bzw. Farbschläge:")), 0, 1, 1, 2);
    grid->addWidget(m_breedNames, 1, 1);
    grid->addWidget(m_colourNames, 1, 2);
    grid->addWidget(SunkenLine::create(this), 2, 0, 1, 3);
    grid->addWidget(stepIcon(this, "go-next", QStyle::SP_ArrowRight), 3, 0);
    grid->addWidget(label(tr("Wählen Sie einen der für Ihre Auswahl möglichen genetischen Codes:")), 3, 1, 1, 2);
    grid->addWidget(m_breedGenotypes, 4, 1);
    grid->addWidget(m_colourGenotypes, 4, 2);
    grid->addWidget(SunkenLine::create(this), 5, 0, 1, 3);
    grid->addWidget(stepIcon(this, "document-edit", QStyle::SP_FileDialogContentsView), 6, 0);
    grid->addWidget(label(tr("Bearbeiten Sie, falls nötig Rasse-/Farbschlagsbezeichnung sowie die Gencodes:")), 6, 1, 1,
                    2);
    grid->addWidget(m_breedName, 7, 1);
    grid->addWidget(m_colourName, 7, 2);
    grid->addWidget(m_breedCode, 8, 1);
    grid->addWidget(m_colourCode, 8, 2);
    grid->addWidget(SunkenLine::create(this), 9, 0, 1, 3);
    grid->addWidget(stepIcon(this, "dialog-question", QStyle::SP_MessageBoxQuestion), 10, 0);
    grid->addWidget(label(tr("Unzufrieden mit den Vorgaben? Gehen Sie zur...")), 10, 1);
    grid->addWidget(standard, 10, 2);
    grid->addWidget(SunkenLine::create(this), 11, 0, 1, 3);

    auto *buttons = DialogButtons::okCancel(this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    connect(m_colourNames, &QListWidget::itemClicked, this, &WurfAuswahlDlg::setFarbe);
    connect(m_breedNames, &QListWidget::itemClicked, this, &WurfAuswahlDlg::setRasse);
    connect(m_colourGenotypes, &QListWidget::itemClicked, this, &WurfAuswahlDlg::setGenFarbe);
    connect(m_breedGenotypes, &QListWidget::itemClicked, this, &WurfAuswahlDlg::setGenRasse);
    buttons->onOk(this, &WurfAuswahlDlg::okPressed);
    connect(standard, &QPushButton::clicked, this, &WurfAuswahlDlg::stanPressed);
    buttons->cancel()->setFocus();
}

int WurfAuswahlDlg::hairlessCase(const QString &recessive, const QString &carrier) const
{
    const QString &first = m_first.skin, &second = m_second.skin;
    if (first.isEmpty() || second.isEmpty())
        return 0;
    if (first.contains(recessive) && second.contains(recessive))
        return 2;
    if ((first.contains(carrier) && second.contains(recessive)) || (first.contains(recessive) && second.contains(carrier)))
        return 1;
    if (first.contains(recessive) || second.contains(recessive))
        return 3;
    return 0;
}

QString WurfAuswahlDlg::adjustedColourName(QString name) const
{
    if (name.isEmpty())
        return tr("unbekannte Farbe(n)");
    const QString parents = m_first.farbe + m_second.farbe;
    if (name == tr("Schwarz-Rot") && parents.count(QStringLiteral("Brindle")) == 2)
        name = tr("Brindle");
    if (name == tr("Schwarz-Rot") && parents.count(QStringLiteral("Japaner")) == 2)
        name = tr("Japaner");
    // The roan class is named for both of its kinds; a parent of one kind names it.
    const QString both = tr("Dalmatiner/Schimmel");
    const qsizetype at = name.indexOf(both);
    if (at >= 0) {
        const QString roan = tr("Schimmel"), dalmatian = tr("Dalmatiner");
        const auto either = [&](const QString &word) {
            return m_first.farbe.contains(word) || m_second.farbe.contains(word);
        };
        if (either(roan))
            name.replace(at, both.size(), roan);
        else if (either(dalmatian))
            name.replace(at, both.size(), dalmatian);
    }
    return name;
}

QString WurfAuswahlDlg::parentBreedTexts() const
{
    return m_first.rasse + m_second.rasse + m_first.zeichnung + m_second.zeichnung;
}

QString WurfAuswahlDlg::adjustedBreedName(QString name) const
{
    const QString parents = parentBreedTexts();
    if (name.contains(tr(" Crested")) && !name.contains(QLatin1Char('*')))
        name = tr("Crested");
    const QString mohair = tr("Mohair");
    if (name.contains(mohair) && parents.contains(tr("Alpaka")) && name.startsWith(mohair))
        name.replace(0, mohair.size(), tr("Alpaka"));
    if (name.contains(tr("Angora")) && parents.contains(tr("Peruaner"))) {
        const qsizetype at = name.indexOf(tr("Angora"));
        name.replace(at, tr("Angora").size(), tr("Peruaner"));
    }
    if (name.contains(mohair) && parents.contains(QStringLiteral("AT")) && name.startsWith(mohair))
        name.replace(0, mohair.size(), tr("Alpaka"));
    return name;
}

void WurfAuswahlDlg::fillLists()
{
    if (m_first.fcode.isEmpty() || m_second.fcode.isEmpty())
        return;
    m_firstColour = FarbGenCheck::locusTokens(m_first.fcode);
    m_secondColour = FarbGenCheck::locusTokens(m_second.fcode);
    const ColorBase &names = ColorBase::instance();
    const ColorGeneCross colours(m_first.fcode, m_second.fcode);
    for (const QString &code : colours.resultCodes) {
        const QString name = adjustedColourName(names.colorNameByCode(code));
        if (name == tr("unbekannte Farbe(n)"))
            continue;
        if (m_colourNames->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
            m_colourNames->addItem(name);
        codesByName[name].append(code);
    }
    if (m_first.rcode.isEmpty() || m_second.rcode.isEmpty())
        return;
    m_firstBreed = genTokens(m_first.rcode);
    m_secondBreed = genTokens(m_second.rcode);
    const CoatGeneCross breeds(m_first.rcode, m_second.rcode);
    for (const QString &code : breeds.resultCodes) {
        const QString name = adjustedBreedName(names.breedNameAmong(code, parentBreedTexts()));
        if (m_breedNames->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
            m_breedNames->addItem(name);
        codesByName[name].append(code);
    }
}

QStringList WurfAuswahlDlg::product(const QList<QStringList> &perLocus)
{
    QStringList combinations{QString()};
    for (const QStringList &genotypes : perLocus) {
        QStringList next;
        next.reserve(combinations.size() * genotypes.size());
        for (const QString &start : std::as_const(combinations)) {
            for (const QString &genotype : genotypes)
                next.append(start.isEmpty() ? genotype : start + QLatin1Char(' ') + genotype);
        }
        combinations = next;
    }
    return perLocus.isEmpty() ? QStringList() : combinations;
}

void WurfAuswahlDlg::goOnOpenSimpleColor(QList<uint> classes, bool)
{
    if (classes.size() < 7)
        return;
    QList<QStringList> perLocus;
    for (int k = 0; k < 7; ++k)
        perLocus.append(LocusCross(m_firstColour.value(k), m_secondColour.value(k), k, classes[k]).genotypes);
    for (const QString &code : product(perLocus)) {
        auto *item = new QListWidgetItem(ObjectDataStore::convertGenCodeNotation(code), m_colourGenotypes);
        item->setData(StoredCode, code);
    }
}

void WurfAuswahlDlg::goOnOpenSimpleTyp(QList<uint> classes, bool)
{
    if (classes.size() < 9)
        return;
    QList<QStringList> perLocus;
    for (int k = 0; k < 9; ++k)
        perLocus.append(
            LocusCross(m_firstBreed.value(k), m_secondBreed.value(k), ChoiceBreedLocusTypes[k], classes[k]).genotypes);
    for (const QString &code : product(perLocus)) {
        auto *item = new QListWidgetItem(code, m_breedGenotypes);
        item->setData(StoredCode, code);
    }
}

void WurfAuswahlDlg::choose(QListWidgetItem *item, QLineEdit *nameEdit, QListWidget *genotypes, AGenLineEdit *codeEdit,
                            bool colour)
{
    if (!item)
        return;
    nameEdit->setText(item->text());
    genotypes->clear();
    {
        WaitCursor wait;
        for (const QString &code : codesByName.value(item->text())) {
            QList<uint> classes;
            for (const QString &part : genTokens(code))
                classes.append(part.toUInt());
            if (colour)
                goOnOpenSimpleColor(classes, false);
            else
                goOnOpenSimpleTyp(classes, false);
        }
    }
    if (genotypes->count() > 0) {
        genotypes->setCurrentRow(0);
        codeEdit->setText(storedCode(genotypes->item(0)));
    }
}

void WurfAuswahlDlg::setFarbe(QListWidgetItem *item)
{
    choose(item, m_colourName, m_colourGenotypes, m_colourCode, true);
}

void WurfAuswahlDlg::setRasse(QListWidgetItem *item) { choose(item, m_breedName, m_breedGenotypes, m_breedCode, false); }

void WurfAuswahlDlg::setGenFarbe(QListWidgetItem *item)
{
    if (item)
        m_colourCode->setText(storedCode(item));
}

void WurfAuswahlDlg::setGenRasse(QListWidgetItem *item)
{
    if (item)
        m_breedCode->setText(storedCode(item));
}

void WurfAuswahlDlg::stanPressed()
{
    stanRequested = true;
    accept();
}

void WurfAuswahlDlg::okPressed()
{
    if (m_breedCode->text().isEmpty() || m_colourCode->text().isEmpty() || m_colourName->text().isEmpty() ||
        m_breedName->text().isEmpty()) {
        const int answer = MessageBoxes::information(
            this, tr("Unvollständig?!"),
            tr("Die Rasse/Farb-Daten sind unvollständig!\n\nBitte wählen Sie eine Rasse und einen Farbschlag durch "
               "Anklicken des Vorschlags in der Auswahlliste.\nIm Anschluß markieren Sie bitte den korrekten "
               "Gencode.\nSpezielle Anpassungen an Bezeichnung und Gencode sind im Wurfeingabefenster möglich.\n\n"
               "Wollen Sie erneut auswählen oder das Auswahlfenster schließen?"),
            {tr("&Erneut wählen"), tr("&Nein, schließen")});
        if (answer == 1)
            reject();
        return;
    }
    const QString hint = tr("\n\nBitte korrigieren Sie jeden fehlerhaften Locus per Hand\noder durch Doppelklicken "
                            "mit der Maus auf den Locus.");
    const FarbGenCheck colour(m_colourCode->text());
    if (!colour.countError().isEmpty()) {
        MessageBoxes::warning(this, tr("Farbgene..."), colour.countError());
        return;
    }
    if (!colour.errors().isEmpty()) {
        MessageBoxes::warning(this, tr("Farbgene..."), colour.errors().join(QLatin1Char('\n')) + hint);
        return;
    }
    const RasseGenCheck breed(m_breedCode->text());
    if (!breed.countError().isEmpty()) {
        MessageBoxes::warning(this, tr("Rassegene..."), breed.countError());
        return;
    }
    if (!breed.errors().isEmpty()) {
        MessageBoxes::warning(this, tr("Rassegene..."), breed.errors().join(QLatin1Char('\n')) + hint);
        return;
    }
    accept();
}

COLOR_ WurfAuswahlDlg::colorResult() const
{
    COLOR_ result;
    result.farbe = m_colourName->text();
    result.rasse = m_breedName->text();
    result.fcode = m_colourCode->text();
    result.rcode = m_breedCode->text();
    result.zcode = QStringLiteral("");

    const QListWidgetItem *current = m_breedGenotypes->currentItem();
    const QString genotype = current ? storedCode(current) : QString();
    const auto has = [&genotype](const char *text) { return genotype.contains(QLatin1String(text)); };
    QString marks = QStringLiteral("");
    if (has("Rxrx")) {
        if (has("ll"))
            marks += has("St") ? QStringLiteral("MT ") : has("Rh") ? QStringLiteral("AT ") : QStringLiteral("TT ");
        else
            marks += QStringLiteral("RT ");
    }
    if (has("Chch"))
        marks += QStringLiteral(" ChT");
    if (has("Fzfz"))
        marks += QStringLiteral(" TdT");
    if (has("Lulu"))
        marks += QStringLiteral(" GT");
    const bool skinny = result.rasse.contains(QLatin1String("Skinny"));
    const bool baldwin = result.rasse.contains(QLatin1String("Baldwin"));
    if ((skinCase == 1 || skinCase == 3) && !skinny)
        marks += QStringLiteral(" SkT");
    if ((baldCase == 1 || baldCase == 3) && !baldwin)
        marks += QStringLiteral(" BdT");
    result.zeichnung = marks;

    const auto token = [](int hairless, bool named, const QString &symbol) {
        const QString lower = symbol.toLower();
        if (hairless == 2 || named)
            return lower + lower;
        return hairless == 1 || hairless == 3 ? symbol + lower : symbol + symbol;
    };
    result.skin = token(skinCase, skinny, QStringLiteral("Sk")) + QLatin1Char(' ') +
                  token(baldCase, baldwin, QStringLiteral("Bd"));
    result.namesText = ObjectDataStore::getColorNamesText(result.rasse, result.farbe, result.zeichnung);
    result.codesText = ObjectDataStore::getColorCodesText(result.rcode, result.fcode, result.skin);
    return result;
}

#include "moc_WurfAuswahlDlg.cpp"
