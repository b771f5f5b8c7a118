/*
 * Provides a narrow dock with a column of checkable icon buttons, one for each view 0 to 6, each
 * with a small caption and a divider line below. The button group's ids are the view numbers, and
 * the group is exclusive, so checking one button unchecks the others. A user's click emits
 * sendNewView with that id; selectView checks a button from code and emits the same signal. The
 * first button starts checked without emitting anything.
 */
#include "MasterTool.h"

#include "AppIcons.h"
#include "IconButton.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MasterTool::MasterTool(QWidget *parent)
    : QDockWidget(parent), m_content(new QWidget(this)), m_group(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("MasterTool"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // The fixed width keeps the dock just wide enough for the icon buttons.
    setFixedWidth(42);

    auto *layout = new QVBoxLayout(m_content);
    layout->setAlignment(Qt::AlignTop);
    layout->setSpacing(2);
    layout->setContentsMargins(0, 2, 0, 2);
    // The ids passed here are the view numbers used by sendNewView and button(); they run 0 to 6,
    // matching ViewCount.
    addViewButton(0, tr("Basis"), tr("Die Basis-/Stammdaten des Tiers"), QStringLiteral("document-properties"));
    addViewButton(1, tr("Kondition"), tr("Daten zu Größe, Gewicht und Kondition des Tiers"),
                  QStringLiteral("office-chart-line"));
    addViewButton(2, tr("Ahnen"), tr("Der Stammbaum, Stammbaumerstellung und -verwaltung"),
                  QStringLiteral("view-list-tree"));
    addViewButton(3, tr("Photos"), tr("Bildergalerie für das Tier"), QStringLiteral("folder-pictures"));
    addViewButton(4, tr("Würfe"), tr("Würfe und Verpaarungsdaten des Tiers"),
                  QStringLiteral("view-calendar-birthday"));
    addViewButton(5, tr("Verwandt"), tr("Listen aller Verwandten (Vor- und Nachfahren)"),
                  QStringLiteral("system-users"));
    addViewButton(6, tr("Preise"), tr("Auszeichnungen und Preise"), QStringLiteral("games-highscores"));
    // Hides the divider under the last button, so lines appear only between buttons.
    m_lines.last()->hide();
    layout->addStretch(20);
    setWidget(m_content);

    // setChecked does not emit idClicked, so the start-up selection sends no sendNewView.
    m_buttons.first()->setChecked(true);
    connect(m_group, &QButtonGroup::idClicked, this, &MasterTool::theButtonClicked);
}

// Needs the QVBoxLayout that the constructor installs on m_content before the first call, as the
// cast below relies on it.
void MasterTool::addViewButton(int id, const QString &caption, const QString &toolTip, const QString &iconName)
{
    auto *button = IconButton::push(m_content, AppIcons::themeIcon(iconName), 41, toolTip, 45);
    button->setFlat(true);
    button->setCheckable(true);
    m_group->addButton(button, id);
    m_buttons.append(button);

    auto *label = new QLabel(caption, m_content);
    label->setAlignment(Qt::AlignCenter);
    // Small enough that the longest caption fits the narrow dock.
    QFont small = label->font();
    small.setPointSizeF(6.5);
    label->setFont(small);
    auto *line = new QFrame(m_content);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    m_lines.append(line);

    auto *layout = static_cast<QVBoxLayout *>(m_content->layout());
    layout->addWidget(button);
    layout->addWidget(label);
    layout->addWidget(line);
}

// The signal is emitted explicitly because setChecked does not fire idClicked. An unknown view has
// no button, as QList::value returns null, so only the signal is sent.
void MasterTool::selectView(int view)
{
    if (QPushButton *b = button(view))
        b->setChecked(true);
    emit sendNewView(view);
}

void MasterTool::setViewAvailable(int view, bool available)
{
    if (QPushButton *b = button(view))
        b->setEnabled(available);
}

// Returns -1 when no button is checked.
int MasterTool::checkedView() const
{
    return m_group->checkedId();
}

// Forwards the button group's id, which is the view number.
void MasterTool::theButtonClicked(int id)
{
    emit sendNewView(id);
}

#include "moc_MasterTool.cpp"
