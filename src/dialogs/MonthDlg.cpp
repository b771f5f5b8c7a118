/*
 * Builds a dialog with a table of the date-format letters, a table of examples, an editable box of
 * preset formats and a preview label. Every edit of the box redraws the preview through preview,
 * which converts the program's notation with DatePicture and formats a fixed date in a German
 * locale. With ownStore the constructor loads the format from the tree design or the pedigree
 * setting, and ok_pressed writes it back before accepting; otherwise the opener reads format().
 */
#include "MonthDlg.h"

#include "BaumDesign.h"
#include "ColumnLimit.h"
#include "DatePicture.h"
#include "DialogButtons.h"
#include "ProgramSettings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace {

// The thirteen-character limit that the examples text names; within applies it because the box is
// bound to no column.
constexpr int MaxFormatLength = 13;

// Marked so that lupdate lists them; the dialog translates them when shown.
const char *const Explanation = QT_TRANSLATE_NOOP(
    "MonthDlg",
    "<qt><b>Erläuterung:</b><p><table border=1 bgcolor=#D7E1DB>"
    "<tr><td>Tag (ohne vorgest. Null):</td><td><b>d</b></td><td>z.B. 1</td></tr>"
    "<tr><td>Tag (Numerisch):</td><td><b>dd</b></td><td>z.B. 01</td></tr>"
    "<tr><td>Monat (ohne vorgest. Null):</td><td><b>M</b></td><td>z.B. 9</td></tr>"
    "<tr><td>Monat (Numerisch):</td><td><b>MM</b></td><td>z.B. 09</td></tr>"
    "<tr><td>Monat (Abk.):</td><td><b>MMM</b></td><td>z.B. Sep</td></tr>"
    "<tr><td>Monat (Name):</td><td><b>MMMM</b></td><td>z.B. September</td></tr>"
    "<tr><td>Jahr (vollständig):</td><td><b>CCYY</b></td><td>z.B. 1967</td></tr>"
    "<tr><td>Jahr (ohne Jahrhundert):</td><td><b>YY</b></td><td>z.B. 67</td></tr></table></qt>");

const char *const Examples = QT_TRANSLATE_NOOP(
    "MonthDlg",
    "<br>Kombinieren Sie sich Ihr eigenes Datumsformat.<br>Hier einige Beispiele:<p>"
    "<table border=1 bgcolor=#D9D8E0>"
    "<tr><td><b>dd</b>.<b>MM</b>.<b>CCYY</b></td><td>01.09.1967</td></tr>"
    "<tr><td><b>d</b>. <b>MMM</b> `<b>YY</b></td><td>1 Sep `67</td></tr>"
    "<tr><td><b>CCYY</b>-<b>MM</b>-<b>dd</b></td><td>1967-09-01</td></tr>"
    "<tr><td><b>M</b>/<b>d</b>/<b>YY</b></td><td>9/1/67</td></tr>"
    "<tr><td><b>MMM</b> <b>dd</b>, <b>CCYY</b></td><td>Sep 01, 1967</td></tr>"
    "<tr><td><b>MMMM</b> <b>d</b>, <b>CCYY</b></td><td>September 1, 1967</td></tr></table>"
    "<br><b>Hinweis:<b><br><table >"
    "<tr><td>a)</td><td>Füllende Zeichen oder Leerzeichen sind frei wählbar,<br>solange eine Gesamtlänge von 13 "
    "Zeichen für<br>das Format nicht überschritten wird</td></tr>"
    "<tr><td>b)</td><td>Das Platzangebot für ein Datumsfeld ist eingeschränkt</td></tr>"
    "<tr><td>c)</td><td>Am besten einfach ausprobieren!</td></tr></table></qt>");

} // namespace

MonthDlg::MonthDlg(QWidget *parent, bool treeDesign, bool ownStore, const QString &format)
    : QDialog(parent)
    , m_treeDesign(treeDesign)
    , m_ownStore(ownStore)
{
    setWindowTitle(tr("Datumsformat..."));
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr(Explanation), this), 0, 0, 1, 3);
    grid->addWidget(new QLabel(tr(Examples), this), 0, 3, 4, 2);

    m_format = new QComboBox(this);
    m_format->setEditable(true);
    m_format->setMinimumWidth(120);
    // noColumn must come first: within asserts that the field is already bound, and with no table
    // it sets the length to exactly 13.
    ColumnLimit::noColumn(m_format); // a setting
    ColumnLimit::within(m_format->lineEdit(), MaxFormatLength);
    m_format->addItems({QStringLiteral("dd.MM.CCYY"), QStringLiteral("MM/dd/CCYY"), QStringLiteral("CCYY-MM-dd"),
                        QStringLiteral("dd/MM/CCYY")});
    auto *newButton = new QPushButton(tr("Neu"), this);
    grid->addWidget(new QLabel(tr("Format:"), this), 1, 0);
    grid->addWidget(m_format, 1, 1);
    grid->addWidget(newButton, 1, 2);

    m_preview = new QLabel(this);
    m_preview->setAutoFillBackground(true);
    QPalette palette = m_preview->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_preview->setPalette(palette);
    m_preview->setAlignment(Qt::AlignCenter);
    m_preview->setMinimumHeight(25);
    grid->addWidget(new QLabel(tr("Vorschau:"), this), 2, 0);
    grid->addWidget(m_preview, 2, 1, 1, 2);
    grid->setRowStretch(3, 1);

    auto *buttons = DialogButtons::okCancel(this);
    buttons->onOk(this, &MonthDlg::ok_pressed);
    grid->addWidget(buttons, 5, 0, 1, 5);

    connect(m_format, &QComboBox::editTextChanged, this, &MonthDlg::setNewPreview);
    connect(newButton, &QPushButton::clicked, this, &MonthDlg::clear);

    // Without ownStore the format passed in is shown; with it, the stored value replaces it, taken
    // from the tree design or the pedigree setting as treeDesign chooses.
    QString shown = format;
    if (ownStore) {
        shown = treeDesign ? BaumDesign::instance().stringValue(BaumDesign::DateFormatKey)
                           : ProgramSettings::instance().readString(SettingId::PedDdmm);
    }
    m_format->setEditText(shown);
    // The cursor goes to the start so that the format shows from its beginning; the focus goes to
    // Cancel, not to the format box.
    m_format->lineEdit()->setCursorPosition(0);
    buttons->cancel()->setFocus();
    // Draws the preview for the starting format directly rather than relying on the edit signal.
    setNewPreview(m_format->currentText());
}

QString MonthDlg::format() const
{
    return m_format->currentText();
}

QString MonthDlg::previewText() const
{
    return m_preview->text();
}

QString MonthDlg::preview(const QString &format)
{
    // A German locale and one fixed date, so MMM and MMMM give German month names, and every
    // preview can be compared with the rows of the example table.
    return QLocale(QLocale::German).toString(QDate(1967, 9, 1), DatePicture::qtFormat(format));
}

void MonthDlg::setNewPreview(const QString &format)
{
    m_preview->setText(preview(format));
}

void MonthDlg::ok_pressed()
{
    // The same treeDesign choice as in the constructor picks the store that is written, so the
    // format goes back to where it was read from.
    if (m_ownStore) {
        if (m_treeDesign)
            BaumDesign::instance().setString(BaumDesign::DateFormatKey, format());
        else
            ProgramSettings::instance().writeString(SettingId::PedDdmm, format());
    }
    accept();
}

void MonthDlg::clear()
{
    // Emptying the text emits editTextChanged, so the preview is redrawn for the empty format.
    m_format->setEditText(QString());
}

#include "moc_MonthDlg.cpp"
