/*
 * Builds one HTML text. The constructor opens a heading and a list, each add appends an item, and
 * finish closes the list with the closing question and puts it into the label. Items are taken
 * unescaped.
 */
#include "DateMultiControlDlg.h"

#include <QLabel>
#include <QPushButton>

DateMultiControlDlg::DateMultiControlDlg(QWidget *parent)
    : DateQuestionDlg(parent)
    , m_text(tr("<qt><center><h3>Achtung Datumskonflikte!!!</h3></center><br><p><ul>"))
{
    // Cancel rejects directly, unlike the base's other two buttons, which both accept.
    connect(cancelButton(), &QPushButton::clicked, this, &QDialog::reject);
}

void DateMultiControlDlg::addDate(const QString &description)
{
    addText(tr("<li>%1 liegt in der Zukunft. Ist das korrekt oder wollen Sie den Eintrag ändern?</li>")
                .arg(description));
}

void DateMultiControlDlg::addText(const QString &item)
{
    m_text += item;
    // Captions are set again with each item; repeated calls only set the same texts.
    setCaptions();
}

void DateMultiControlDlg::finish()
{
    m_text += tr("</ul></p><br><p>Wollen Sie den Eintrag ändern?</p></qt>");
    label()->setText(m_text);
}

#include "moc_DateMultiControlDlg.cpp"
