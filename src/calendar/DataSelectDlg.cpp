/*
 * Builds a dialog with one checkbox per calendar category, laid out in a two-column grid and
 * preset from the stored flags, with OK and cancel buttons. selection reads the boxes back as 1 or
 * 0 in category order. OK accepts the dialog and cancel leaves it; storing the choice is left to
 * the caller.
 */
#include "DataSelectDlg.h"

#include "CalendarCategories.h"
#include "DialogButtons.h"
#include "SunkenLine.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>

DataSelectDlg::DataSelectDlg(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Datenauswahl"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Welche Inhalte sollen im Kalenderblatt angezeigt werden?"), this));
    layout->addWidget(SunkenLine::create(this));
    auto *grid = new QGridLayout;
    // A flag missing from the list counts as unticked, because value returns 0 past the list's
    // end.
    const QList<int> flags = CalendarCategories::readFlags();
    // Row and column of each category in the grid.
    static constexpr std::array<std::pair<int, int>, 8> places{
        std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1},
        std::pair{2, 0}, std::pair{3, 0}, std::pair{2, 1}, std::pair{3, 1}};
    for (int category = 0; category < CalendarCategoryCount; ++category) {
        m_boxes[category] = new QCheckBox(CalendarCategories::names()[category], this);
        m_boxes[category]->setChecked(flags.value(category) != 0);
        // Categories 0 to 3 fill rows 0 and 1 across two columns, and 4 to 7 fill rows 2 and 3;
        // for example, category 2 sits at row 0, column 1.
        grid->addWidget(m_boxes[category], places[category].first, places[category].second);
    }
    layout->addLayout(grid);
    layout->addWidget(SunkenLine::create(this));
    layout->addSpacing(10);
    layout->addWidget(new QLabel(tr("<qt><b>ACHTUNG</b>: Die Auswahl an Inhalten, die angezeigt werden sollen,<br>wird "
                                    "sowohl auf die Monats- als auch die Jahresübersicht angewendet</qt>"),
                                 this));
    layout->addSpacing(10);
    auto *buttons = new DialogButtons(this);
    QPushButton *ok = buttons->addButton(tr("&Ok"));
    buttons->addCancel();
    connect(ok, &QPushButton::clicked, this, &DataSelectDlg::ok_pressed);
    layout->addWidget(buttons);
}

QList<int> DataSelectDlg::selection() const
{
    QList<int> flags;
    // Every box is read in array order, so the list has one entry per element of m_boxes.
    for (const QCheckBox *box : m_boxes)
        flags.append(box->isChecked() ? 1 : 0);
    return flags;
}

void DataSelectDlg::ok_pressed()
{
    accept();
}

#include "moc_DataSelectDlg.cpp"
