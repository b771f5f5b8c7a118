/*
 * Puts a flat icon button or a vertical sunken rule at the end of the row. Both are made with the
 * bar as parent, and buttons take the row's icon size.
 */
#include "ToolBarRow.h"

#include "IconButton.h"
#include "SunkenLine.h"
#include "ThemeIcon.h"

#include <QBoxLayout>
#include <QFrame>

ToolBarRow::ToolBarRow(QWidget *bar, QBoxLayout *row, int iconSize) : m_bar(bar), m_row(row), m_iconSize(iconSize) {}

QToolButton *ToolBarRow::add(const char *icon, QStyle::StandardPixmap fallback, const QString &tip)
{
    QToolButton *button = IconButton::flat(m_bar, themeIcon(icon, fallback), m_iconSize, tip);
    m_row->addWidget(button);
    return button;
}

void ToolBarRow::addSeparator()
{
    m_row->addWidget(SunkenLine::create(m_bar, Qt::Vertical));
}
