/*
 * Builds a multi-coloured name from up to three combo boxes and derives its colour gene code as
 * the choices change. The first box lists single colours in the shown language. Choosing one fills
 * the second box with its partners from the bicolour table, or disables that box for SingleOnly
 * colours. The third box offers only white. updateCode takes the genotype of the single colour or
 * of the bicolour pair and sets the white-spotting pair from the third box. Names are translated
 * to German for lookups and back for display, because the bicolour rows are matched by German
 * name.
 */
#include "MultiColorDlg.h"

#include "AGenLineEdit.h"
#include "AppFonts.h"
#include "ColorBase.h"
#include "DialogButtons.h"
#include "GenCodeMode.h"
#include "GenotypeTables.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "StoreColourTerms.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The term store's answer for a name with no translation; in that case shown and german return
// their input unchanged.
const QString UnknownName = QStringLiteral("unknown");

// Colours that take no second colour, only white.
const QStringList SingleOnly = {QStringLiteral("Gold p.e."), QStringLiteral("Gold d.e."), QStringLiteral("Safran"),
                                QStringLiteral("Buff"),      QStringLiteral("Creme"),     QStringLiteral("Rot"),
                                QStringLiteral("Orange")};

} // namespace

MultiColorDlg::MultiColorDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Mehrfarbigkeit über Namen..."));
    auto *grid = new QGridLayout(this);

    auto *help = new QLabel(
        tr("<html>Wählen Sie mehrfarbige Farbschläge nach den Namen aus!<br>Zum Beispiel <b>Schwarz-Rot-Weiß</b>:<br>"
           "<table cellpadding=3 cellspacing=3><tr><td>Erstes Feld:</td><td bgcolor=#FFFFC6><b>Schwarz</b></td></tr>"
           "<tr><td>Zweites Feld:</td><td bgcolor=#FFFFC6><b>Rot</b></td></tr><tr><td>Drittes Feld:</td>"
           "<td bgcolor=#FFFFC6><b>Weiß</b></td></tr></table></html>"),
        this);
    help->setObjectName(QStringLiteral("instruction"));
    help->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    help->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    help->setMaximumHeight(120);
    grid->addWidget(help, 0, 0, 1, 2);

    m_first = new QComboBox(this);
    m_first->setObjectName(QStringLiteral("first"));
    QStringList names;
    // A colour whose shown name comes out empty is left out of the list.
    for (const QString &colour : GenotypeTables::instance().singleColours()) {
        const QString name = shown(colour);
        if (!name.isEmpty())
            names.append(name);
    }
    names.sort();
    // The leading empty item lets the user go back to no first colour, which disables the other
    // two boxes.
    m_first->addItem(QString());
    m_first->addItems(names);
    m_second = new QComboBox(this);
    m_second->setObjectName(QStringLiteral("second"));
    m_second->setEnabled(false);
    m_third = new QComboBox(this);
    m_third->setObjectName(QStringLiteral("third"));
    m_third->addItems({QString(), tr("Weiß")});
    m_third->setEnabled(false);
    m_code = new AGenLineEdit(this, ColourCode);
    m_code->setObjectName(QStringLiteral("code"));

    grid->addWidget(new QLabel(tr("Erste Farbe:"), this), 1, 0);
    grid->addWidget(m_first, 1, 1);
    grid->addWidget(new QLabel(tr("Zweite Farbe:"), this), 2, 0);
    grid->addWidget(m_second, 2, 1);
    grid->addWidget(new QLabel(tr("Dritte Farbe:"), this), 3, 0);
    grid->addWidget(m_third, 3, 1);
    auto *line = new QFrame(this);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    grid->addWidget(line, 4, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Gencode:"), this), 6, 0);
    grid->addWidget(m_code, 6, 1);

    auto *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &MultiColorDlg::ok_pressed);
    grid->addWidget(buttons, 7, 0, 1, 2);

    connect(m_first, &QComboBox::textActivated, this, &MultiColorDlg::oneClicked);
    connect(m_second, &QComboBox::textActivated, this, &MultiColorDlg::twoClicked);
    connect(m_third, &QComboBox::textActivated, this, &MultiColorDlg::threeClicked);
}

QString MultiColorDlg::shown(const QString &german)
{
    const QString term = ObjectDataStore::instance().colourTerms().getTranslationByGer(german);
    return term == UnknownName ? german : term;
}

QString MultiColorDlg::german(const QString &shownName)
{
    const QString term = ObjectDataStore::instance().colourTerms().getTranslationGer(shownName);
    return term == UnknownName ? shownName : term;
}

QString MultiColorDlg::colorName() const
{
    QString name = m_first->currentText();
    for (const QComboBox *list : {m_second, m_third}) {
        if (!list->currentText().isEmpty())
            name += QLatin1Char('-') + list->currentText();
    }
    return name;
}

QString MultiColorDlg::geneCode() const { return m_code->text(); }

void MultiColorDlg::oneClicked(const QString &name)
{
    m_second->clear();
    bool singleOnly = false;
    // SingleOnly holds German names while name is in the shown language, so each entry is
    // translated before the comparison.
    for (const QString &colour : SingleOnly)
        singleOnly = singleOnly || shown(colour) == name;
    if (name.isEmpty()) {
        m_second->setEnabled(false);
        m_third->setEnabled(false);
    } else if (singleOnly) {
        m_second->setEnabled(false);
        m_third->setEnabled(true);
    } else {
        // Bicolour rows are named first-second in German; for example, a row Schwarz-Rot matches
        // the prefix Schwarz- and offers Rot, translated for display.
        const QString prefix = german(name) + QLatin1Char('-');
        QStringList seconds;
        for (const GenotypeRow &row : GenotypeTables::instance().bicolours()) {
            if (row.name.startsWith(prefix))
                seconds.append(shown(row.name.mid(prefix.size())));
        }
        seconds.sort();
        // Resetting to the empty entry means a new first colour never keeps a partner picked for
        // the previous one.
        m_second->addItem(QString());
        m_second->addItems(seconds);
        m_second->setCurrentIndex(0);
        m_second->setEnabled(true);
        m_third->setEnabled(true);
    }
    // Runs on every branch, so clearing the first colour also clears the code.
    updateCode();
}

void MultiColorDlg::twoClicked(const QString &) { updateCode(); }
void MultiColorDlg::threeClicked(const QString &) { updateCode(); }

void MultiColorDlg::updateCode()
{
    if (m_first->currentText().isEmpty()) {
        m_code->clear();
        return;
    }
    QString code;
    // A pair takes the genotype of the bicolour row with exactly that German name. If no row
    // matches, code stays empty before the spotting step.
    if (!m_second->currentText().isEmpty()) {
        const QString combination = german(m_first->currentText()) + QLatin1Char('-') + german(m_second->currentText());
        for (const GenotypeRow &row : GenotypeTables::instance().bicolours()) {
            if (row.name == combination) {
                code = row.genotype;
                break;
            }
        }
    } else {
        code = ColorBase::instance().colorGenotypeOfTerm(m_first->currentText(), false);
    }
    // The spotting pair is ss when white is chosen and SS otherwise.
    const bool white = m_third->currentText() == tr("Weiß");
    const QString spotting = white ? QStringLiteral("ss") : QStringLiteral("SS");
    // If the last two characters contain a capital S, they are replaced by the spotting pair.
    // Otherwise a rn pair and the spotting pair are appended. For example, with white chosen, a
    // code ending in SS ends in ss instead.
    if (code.right(2).contains(QLatin1Char('S')))
        code = code.left(code.size() - 2) + spotting;
    else
        code += QStringLiteral(" rnrn ") + spotting;
    m_code->setText(code);
}

void MultiColorDlg::ok_pressed()
{
    // Accepting needs both a first colour and a non-empty code. Otherwise the user is asked:
    // answer 0 (Ja) rejects, and Nein keeps the dialog open.
    if (!m_first->currentText().isEmpty() && !geneCode().isEmpty()) {
        accept();
        return;
    }
    if (MessageBoxes::question(this, tr("Unvollständig..."),
                               tr("Die Angaben sind unvollständig!\nWollen Sie die Eingabe verlassen?"),
                               {tr("&Ja"), tr("&Nein")}) == 0)
        reject();
}

#include "moc_MultiColorDlg.cpp"
