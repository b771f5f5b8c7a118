/*
 * Shows one notebook note read-only: a heading with an icon, title and short-text fields, a date
 * and a description browser, laid out in a five-column grid. It starts out labelled for the
 * medicine category. setBook relabels the panel for another category and empties it. showNote
 * fetches a note from the store's calendar by its title and fills every field. clearNote empties
 * the fields and the date again.
 */
#include "NZWidget.h"

#include "AppFonts.h"
#include "DateEdit.h"
#include "NOTIZ_.h"
#include "NoteText.h"
#include "NotizBooks.h"
#include "ObjectDataStore.h"
#include "StoreCalendar.h"
#include "ThemeIcon.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>

NZWidget::NZWidget(QWidget *parent) : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    auto *headRow = new QHBoxLayout;
    auto *picture = new QLabel(this);
    picture->setPixmap(themeIcon("knotes", QStyle::SP_FileIcon).pixmap(16, 16));
    headRow->addWidget(picture);
    // Until setBook is called, the heading and both field labels show the medicine category.
    m_heading = new QLabel(NotizBooks::menuText(NotizBooks::Medicine), this);
    m_heading->setFont(boldFontSized(14));
    headRow->addWidget(m_heading, 20);
    grid->addLayout(headRow, 0, 0, 1, 5);
    m_titleLabel = new QLabel(NotizBooks::titleLabel(NotizBooks::Medicine), this);
    grid->addWidget(m_titleLabel, 1, 0);
    m_title = new QLineEdit(this);
    m_title->setReadOnly(true);
    m_title->setMinimumWidth(150);
    grid->addWidget(m_title, 1, 1, 1, 3);
    m_shortLabel = new QLabel(NotizBooks::shortLabel(NotizBooks::Medicine), this);
    grid->addWidget(m_shortLabel, 2, 0);
    m_short = new QLineEdit(this);
    m_short->setReadOnly(true);
    grid->addWidget(m_short, 2, 1, 1, 3);
    grid->addWidget(new QLabel(tr("Datum:"), this), 3, 0);
    m_date = new DateEdit(this, 0, false);
    grid->addWidget(m_date, 3, 1);
    // The description gets row 4 to itself across all five columns.
    m_description = new QTextBrowser(this);
    grid->addWidget(m_description, 4, 0, 1, 5);
    // Row 4 and column 3 take the spare space, so the description grows with the window and the
    // title and short fields widen with it.
    grid->setRowStretch(4, 20);
    grid->setColumnStretch(3, 20);
}

// The labels follow the category's index, whatever its name reads in the translation.
void NZWidget::setBook(int book, const QString &name)
{
    m_heading->setText(name);
    m_titleLabel->setText(NotizBooks::titleLabel(book));
    m_shortLabel->setText(NotizBooks::shortLabel(book));
    // Emptying the fields keeps a note of the previous category from showing under the new
    // heading.
    clearNote();
}

void NZWidget::showNote(const QString &title)
{
    // The note is looked up by its title alone; the category is not passed.
    const NOTIZ_ note = ObjectDataStore::instance().calendar().getNotiz(title);
    m_title->setText(note.chapter);
    m_short->setText(note.small);
    // NoteText chooses between HTML and plain-text display of the stored text.
    NoteText::show(m_description, note.bem);
    m_date->setDateText(note.dateText);
}

void NZWidget::clearNote()
{
    m_title->clear();
    m_short->clear();
    m_description->clear();
    m_date->clearDate();
}

#include "moc_NZWidget.cpp"
