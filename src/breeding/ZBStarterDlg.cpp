/*
 * Lays out a rule's pieces in columns, with what each piece gives in row 0 and the piece as
 * written in row 1. Counter and unknown tokens get an edit field filled with their current value.
 * Other tokens show their expansion with the sample birth date. ok_pressed() writes each field's
 * value into a copy of its piece and joins all pieces' text into the result rule.
 */
#include "ZBStarterDlg.h"

#include "DialogButtons.h"
#include "ZBSampleDate.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ZBStarterDlg::ZBStarterDlg(QWidget *parent, const QString &rule)
    : QDialog(parent)
    , m_rule(rule)
    , m_pieces(splitZBRule(rule))
{
    setWindowTitle(tr("Parameter anpassen..."));
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);

    // Upper row: what the piece gives; lower row: the piece as written.
    qsizetype lastToken = -1;
    // Plain text after the last token is shown only in the upper row; for example with text,
    // token, text the third piece, column 2, lies past lastToken 1 and gets no lower label.
    for (qsizetype i = 0; i < m_pieces.size(); ++i) {
        if (m_pieces[i].token)
            lastToken = i;
    }
    for (int column = 0; column < int(m_pieces.size()); ++column) {
        const ZBRulePiece &piece = m_pieces[column];
        if (!piece.token) {
            grid->addWidget(new QLabel(piece.text, this), 0, column);
            if (column < lastToken)
                grid->addWidget(new QLabel(piece.text, this), 1, column);
            continue;
        }
        const ZBTokenKind kind = zbTokenKind(piece.body);
        if (isZBCounter(kind) || kind == ZBTokenKind::Unknown) {
            auto *field = new QLineEdit(zbCounterValue(piece.body), this);
            field->setMaximumWidth(40);
            grid->addWidget(field, 0, column);
            m_fields.append(field);
            // m_fields and m_fieldPieces grow together, so index i of one matches index i of the
            // other.
            m_fieldPieces.append(column);
        } else {
            grid->addWidget(new QLabel(expandZBToken(piece.body, breeding::zbSampleBirthDate()), this), 0, column);
        }
        grid->addWidget(new QLabel(piece.text, this), 1, column);
    }

    auto *buttons = DialogButtons::okClose(this);
    buttons->onOk(this, &ZBStarterDlg::ok_pressed);
    buttons->preferCancel();
    layout->addWidget(buttons);
}

QString ZBStarterDlg::resultRule() const
{
    return m_resultRule;
}

// An empty field keeps the dialog open: a counter needs a value, and an
// unknown token's field asks to be looked at before the rule is taken.
void ZBStarterDlg::ok_pressed()
{
    // Working on a copy means an OK that stops at an empty field leaves m_pieces unchanged for the
    // next try.
    QList<ZBRulePiece> pieces = m_pieces;
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        const QString value = m_fields[i]->text();
        if (value.isEmpty())
            return;
        ZBRulePiece &piece = pieces[m_fieldPieces[i]];
        piece.body = withZBCounterValue(piece.body, value);
        // The text is rebuilt from the new body so the joined rule carries the new value.
        piece.text = u'<' + piece.body + u'>';
    }
    m_resultRule.clear();
    for (const ZBRulePiece &piece : pieces)
        m_resultRule += piece.text;
    accept();
}

#include "moc_ZBStarterDlg.cpp"
