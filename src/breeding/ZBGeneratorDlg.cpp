/*
 * Edits the studbook-number rule as a line of text built from tokens and shows two previews of it.
 * Each token row has an insert button and a format label; the number and letter rows also have a
 * start field and a step-mode combo. doEinf() turns a row's current settings into a token in angle
 * brackets and appends it to the syntax line. Every change of that line runs synChanged(), which
 * refreshes both previews. The format buttons cycle the row's format, or open a date-format dialog
 * for the birth row.
 */
#include "ZBGeneratorDlg.h"

#include "AppFonts.h"
#include "DialogButtons.h"
#include "MessageBoxes.h"
#include "MonthDlg.h"
#include "ProgramSettings.h"
#include "StudbookRule.h"
#include "ThemeIcon.h"
#include "ZBSampleDate.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Row numbers follow the order of the token arrays in the header and index m_insert and m_format;
// only NumberRow and LetterRow, 0 and 1, are valid indices of m_start and m_mode.
enum Row { NumberRow, LetterRow, YearRow, MonthRow, DayRow, BirthRow, SexRow };

const char *const HelpTitle = "Wie erstelle ich meine Zuchtbuchnummern automatisch?";
const char *const HelpText =
    "<html>In diesem Fenster können Sie die Regeln vorgeben, nach denen Quiekbuch II die Zuchtbuchnummern für Ihre "
    "Tiere in Zukunft automatisch erstellt. Die Regeln werden in die Syntaxzeile eingegeben. Die darunterliegenden "
    "Zeilen zeigen eine Vorschau auf die erste und die darauffolgende automatisch erstellte Zuchtbuchnummer. So sehen "
    "Sie auf einen Blick, ob die ZBNR korrekt erhöht wird.<br>Grundregeln:<ul><li><b>Fixe Textbausteine</b>: Damit "
    "ist der Teil Ihrer ZBNR gemeint, der immer vorkommt (z.B. ein Kürzel aus Ihrem Zuchtnamen: QHT) und nicht "
    "verändert wird. Fixe Texte tragen Sie bitte einfach per Hand in die Syntaxzeile ein</li><li><b>Sich Steigernde "
    "Bausteine</b>: Das sind solche Komponenten die sich mit jeder neuen ZBNR erhöhen. Quiekbuch II unterscheidet "
    "hier zwischen Zahlen und Buchstaben, wobei bei den Buchstaben die Erhöhung alphabetisch erfolgt. Sie können das "
    "Format der Buchstaben verändern (Groß- oder Kleinbuchstaben). Legen Sie für diese Bausteine bitte einen "
    "Anfangswert fest. Um den Baustein in die Syntaxzeile einzufügen, klicken Sie bitte einfach auf den "
    "Einfügeknopf</li><li><b>Modulare Bausteine</b>: Klicken Sie auf den Einfügeknopf, um diese Module in die Syntax "
    "einzufügen. Legen Sie zuvor das von Ihnen gewünschte Format fest</li><li><b>Tipps/Tricks</b>: Sie können "
    "natürlich die Syntaxzeile auch direkt editieren und die Bausteine bearbeiten. Sie erkennen an den "
    "Vorschau-Zeilen, wie sich Ihre Bearbeitung bemerkbar macht. WICHTIG! Zerstören Sie bitte nicht die "
    "Baustein-Einheit bestehend aus dem Spitze-Klammerausdruck. Wollen Sie einen Baustein entfernen, so löschen Sie "
    "bitte den kompletten Baustein.</li></ul></html>";

const QColor PanelColour(205, 224, 211);

QLabel *headerLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(boldFont());
    return label;
}

QFrame *separatorLine(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// The next of a cycle of formats; anything not in it starts the cycle again.
QString nextInCycle(const QString &format, const QStringList &cycle)
{
    // For example "MMM" in the month cycle is index 1 and gives "MMMM", "MMMM" wraps round to
    // "MM", and a text not in the cycle gives index -1 and so "MM".
    const qsizetype i = cycle.indexOf(format);
    return cycle.at(i < 0 ? 0 : (i + 1) % cycle.size());
}

} // namespace

ZBGeneratorDlg::ZBGeneratorDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Zuchtbuchnummerngenerator...."));
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    buildTokenGrid(grid);
    layout->addLayout(grid);
    layout->addWidget(buildSyntaxPanel());
    layout->addWidget(separatorLine(this));
    auto *buttons = DialogButtons::okClose(this);
    buttons->onOk(this, &ZBGeneratorDlg::ok_pressed);
    buttons->preferCancel();
    layout->addWidget(buttons);

    // The syntax line is connected before this setText, so a non-empty stored rule already
    // refreshes the previews; the explicit call also fills them when the stored rule is empty and
    // the text does not change.
    m_syntax->setText(ProgramSettings::instance().readString(SettingId::GeneaOver));
    synChanged(m_syntax->text());
}

void ZBGeneratorDlg::buildTokenGrid(QGridLayout *grid)
{
    grid->addWidget(headerLabel(tr("Zum Einfügen anklicken:"), this), 0, 0, 1, 2, Qt::AlignCenter);
    grid->addWidget(headerLabel(tr("Format:"), this), 0, 2);
    grid->addWidget(headerLabel(tr("Startwert:"), this), 0, 4);
    grid->addWidget(headerLabel(tr("erhöhen:"), this), 0, 5);

    for (int row = 0; row < int(zbTokenLabels.size()); ++row) {
        const int line = row + 1;
        grid->addWidget(new QLabel(QString::fromUtf8(zbTokenLabels[row]), this), line, 0, Qt::AlignRight);

        m_insert[row] = new QPushButton(themeIcon("list-add", QStyle::SP_ArrowRight),
                                        QString::fromUtf8(zbTokenButtons[row]), this);
        m_insert[row]->setObjectName(QStringLiteral("insert%1").arg(row));
        m_insert[row]->setFixedSize(70, 24);
        m_insert[row]->setIconSize(QSize(16, 16));
        // Turning off auto-default keeps a focused grid button from becoming the dialog's default
        // button for Enter.
        m_insert[row]->setAutoDefault(false);
        // The row is captured by value, so each button reports its own row to doEinf.
        connect(m_insert[row], &QPushButton::clicked, this, [this, row] { doEinf(row); });
        grid->addWidget(m_insert[row], line, 1);

        m_format[row] = new QLabel(QString::fromUtf8(zbTokenFormats[row]), this);
        m_format[row]->setObjectName(QStringLiteral("format%1").arg(row));
        m_format[row]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        grid->addWidget(m_format[row], line, 2);

        // The running number has no format choice, so only rows 1 to 6 get a cycle button in
        // column 3.
        if (row != NumberRow) {
            auto *cycle = new QPushButton(themeIcon("view-refresh", QStyle::SP_BrowserReload), QString(), this);
            cycle->setObjectName(QStringLiteral("formatButton%1").arg(row));
            cycle->setFixedSize(20, 20);
            cycle->setIconSize(QSize(16, 16));
            cycle->setAutoDefault(false);
            connect(cycle, &QPushButton::clicked, this, [this, row] { doFormat(row); });
            grid->addWidget(cycle, line, 3);
        }
        if (row == NumberRow || row == LetterRow) {
            // The start field begins with the row's shown format, "1" or "A", as the first value.
            m_start[row] = new QLineEdit(QString::fromUtf8(zbTokenFormats[row]), this);
            m_start[row]->setObjectName(QStringLiteral("start%1").arg(row));
            m_start[row]->setMaximumWidth(45);
            grid->addWidget(m_start[row], line, 4);
            m_mode[row] = new QComboBox(this);
            m_mode[row]->setObjectName(QStringLiteral("mode%1").arg(row));
            // The combo's index, 0 for the first item and 1 for the second, is written after the
            // '#' of the inserted token.
            m_mode[row]->addItems({tr("bei jedem Tier"), tr("bei jedem Wurf")});
            grid->addWidget(m_mode[row], line, 5);
        }
    }

    // Below the mode combos: the question and under it the help button.
    grid->addWidget(new QLabel(tr("Wie funktioniert das?\nKnopf drücken:"), this), YearRow + 1, 5, Qt::AlignBottom);
    auto *help = new QPushButton(themeIcon("help-contents", QStyle::SP_DialogHelpButton), QString(), this);
    help->setObjectName(QStringLiteral("help"));
    help->setIconSize(QSize(24, 24));
    help->setAutoDefault(false);
    connect(help, &QPushButton::clicked, this, &ZBGeneratorDlg::doHelp);
    // Column 5 is free from the year row down because only the first two rows have mode combos;
    // the button spans the month and day lines.
    grid->addWidget(help, MonthRow + 1, 5, 2, 1, Qt::AlignLeft | Qt::AlignTop);
}

QFrame *ZBGeneratorDlg::buildSyntaxPanel()
{
    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, PanelColour);
    panel->setPalette(palette);
    auto *grid = new QGridLayout(panel);

    m_syntax = new QLineEdit(panel);
    m_syntax->setObjectName(QStringLiteral("syntax"));
    auto *clear = new QPushButton(themeIcon("edit-clear", QStyle::SP_LineEditClearButton), QString(), panel);
    clear->setObjectName(QStringLiteral("clear"));
    clear->setFixedSize(24, 24);
    clear->setAutoDefault(false);
    clear->setToolTip(tr("Löscht die aktuelle Syntaxzeile"));
    grid->addWidget(new QLabel(tr("Syntax basteln: "), panel), 0, 0);
    grid->addWidget(m_syntax, 0, 1);
    grid->addWidget(clear, 0, 2);
    grid->addWidget(separatorLine(panel), 1, 0, 1, 3);

    m_firstPreview = new QLineEdit(panel);
    m_firstPreview->setObjectName(QStringLiteral("firstPreview"));
    m_nextPreview = new QLineEdit(panel);
    m_nextPreview->setObjectName(QStringLiteral("nextPreview"));
    // Both previews are computed text, so the user cannot edit them.
    for (QLineEdit *preview : {m_firstPreview, m_nextPreview})
        preview->setReadOnly(true);
    grid->addWidget(new QLabel(tr("Erste autom. ZBNr. (Vorschau): "), panel), 2, 0);
    grid->addWidget(m_firstPreview, 2, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Nächste autom. ZBNr. (Vorschau): "), panel), 3, 0);
    grid->addWidget(m_nextPreview, 3, 1, 1, 2);
    grid->setColumnStretch(1, 1);

    connect(m_syntax, &QLineEdit::textChanged, this, &ZBGeneratorDlg::synChanged);
    connect(clear, &QPushButton::clicked, this, &ZBGeneratorDlg::clearSynLine);
    return panel;
}

QString ZBGeneratorDlg::syntax() const
{
    return m_syntax->text();
}

void ZBGeneratorDlg::ok_pressed()
{
    accept();
}

void ZBGeneratorDlg::doFormat(int row)
{
    QLabel *format = m_format[row];
    switch (row) {
    case LetterRow: {
        // The button text tells the current case: "<ABC>" means upper case now, so a click
        // switches to lower case, and "<abc>" switches back.
        const bool lower = !m_insert[LetterRow]->text().contains(QLatin1String("abc"));
        const QString letter = lower ? QStringLiteral("a") : QStringLiteral("A");
        m_insert[LetterRow]->setText(lower ? QStringLiteral("<abc>") : QStringLiteral("<ABC>"));
        format->setText(letter);
        // Switching case also resets the start value to the first letter of the new case,
        // overwriting what the user typed.
        m_start[LetterRow]->setText(letter);
        break;
    }
    // Only the label changes here; the new format takes effect at the next click of the row's
    // insert button.
    case YearRow: format->setText(nextInCycle(format->text(), {"yyyy", "yy"})); break;
    case MonthRow: format->setText(nextInCycle(format->text(), {"MM", "MMM", "MMMM"})); break;
    case DayRow: format->setText(nextInCycle(format->text(), {"d", "dd", "ddd", "dddd"})); break;
    case BirthRow: chooseBirthFormat(); break;
    case SexRow: format->setText(nextInCycle(format->text(), {"0,1", "w"})); break;
    default: break;
    }
}

// The date-format dialog writes years as "CCYY"/"YY"; the rule takes Qt's "yyyy"/"yy".
void ZBGeneratorDlg::chooseBirthFormat()
{
    // The dialog opens with the current birth format; a cancelled run leaves the format as it is.
    MonthDlg formats(this, false, false, m_format[BirthRow]->text());
    if (formats.exec() != QDialog::Accepted)
        return;
    QString format = formats.format();
    // Every 'Y' and 'C' becomes 'y', so for example "MM.CCYY" becomes "MM.yyyy" and "YY" becomes
    // "yy".
    format.replace(u'Y', u'y').replace(u'C', u'y');
    m_format[BirthRow]->setText(format);
}

void ZBGeneratorDlg::doEinf(int row)
{
    QString token;
    switch (row) {
    case NumberRow:
    case LetterRow: {
        // Letter case is read from the insert button's text, the same flag doFormat toggles.
        const bool lower = row == LetterRow && m_insert[LetterRow]->text().contains(QLatin1String("abc"));
        const QString marker = row == NumberRow ? QStringLiteral("123:") : lower ? QStringLiteral("abc:")
                                                                                : QStringLiteral("ABC:");
        // For example the number row with start "1" and the second mode item gives "<123:1#1>";
        // the lower-case letter row with start "a" and the first item gives "<abc:a#0>".
        token = QStringLiteral("<%1%2#%3>").arg(marker, m_start[row]->text(),
                                               QString::number(m_mode[row]->currentIndex()));
        break;
    }
    // The other rows give their tag and the row's format, for example "<y:yy>" or
    // "<geb:dd.MM.yyyy>".
    case YearRow: token = QStringLiteral("<y:%1>").arg(m_format[row]->text()); break;
    case MonthRow: token = QStringLiteral("<m:%1>").arg(m_format[row]->text()); break;
    case DayRow: token = QStringLiteral("<d:%1>").arg(m_format[row]->text()); break;
    case BirthRow: token = QStringLiteral("<geb:%1>").arg(m_format[row]->text()); break;
    case SexRow: token = QStringLiteral("<sex:%1>").arg(m_format[row]->text()); break;
    default: return;
    }
    // Replacing the whole text emits textChanged, which refreshes the previews through synChanged.
    m_syntax->setText(m_syntax->text() + token); // at the end, not at the cursor
}

void ZBGeneratorDlg::synChanged(const QString &rule)
{
    // Birth-date tokens in both previews use the same sample date, so they show a fixed date
    // rather than a real animal's.
    const QDate birth = breeding::zbSampleBirthDate();
    m_firstPreview->setText(expandZBRule(rule, 0, birth));
    // Both previews use the same rule and date, so any difference between them comes from
    // expandZBRule with 0 versus walkZBRule with expandSteppedZBToken.
    m_nextPreview->setText(
        walkZBRule(rule, [&birth](const QString &body) { return expandSteppedZBToken(body, birth); }));
}

void ZBGeneratorDlg::clearSynLine()
{
    // Clearing emits textChanged, so the previews are refreshed for the empty rule.
    m_syntax->clear();
}

void ZBGeneratorDlg::doHelp()
{
    // tr() is applied to the stored source texts, so a translation can replace them at run time.
    MessageBoxes::information(this, tr(HelpTitle), tr(HelpText));
}

#include "moc_ZBGeneratorDlg.cpp"
