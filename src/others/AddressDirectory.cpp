#include "AddressDirectory.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

AddressDirectory::AddressDirectory(QWidget *parent, const QString &windowTitle, const QString &heading,
                                   const QString &listName, const QColor &panel)
    : QDialog(parent)
    , m_panel(panel)
{
    setWindowTitle(windowTitle);
    setMinimumSize(920, 500);

    auto *title = new QLabel(heading, this);
    title->setFrameStyle(QFrame::Panel | QFrame::Raised);
    title->setFixedHeight(30);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    QPalette titleColours = title->palette();
    titleColours.setColor(QPalette::Window, m_panel);
    title->setPalette(titleColours);
    title->setAutoFillBackground(true);
    m_heading = title;

    m_list = new QListWidget(this);
    m_list->setObjectName(listName);

    m_information = new QFrame(this);
    m_information->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_information->setLineWidth(1);
    m_information->setPalette(QPalette(m_panel));
    m_information->setAutoFillBackground(true);
    m_column = new QVBoxLayout(m_information);
    m_column->setContentsMargins(2, 2, 2, 2);
    m_address = new QTextBrowser(m_information);
    m_address->setObjectName(QStringLiteral("address"));
    m_address->setOpenLinks(false);
    m_address->setMaximumHeight(150);
    connect(m_address, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) { openLink(url); });
    m_column->addWidget(m_address);
}

void AddressDirectory::arrange(QWidget *buttonBar)
{
    auto *grid = new QGridLayout(this);
    grid->addWidget(m_heading, 0, 0);
    grid->addWidget(buttonBar, 0, 1, 1, 2);
    grid->addWidget(m_list, 1, 0, 2, 1);
    grid->addWidget(m_information, 1, 1, 2, 2);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(1, 1);
}
