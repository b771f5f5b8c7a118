/*
 * A proxy over the Windows style that, after the usual polish, installs AccentRoomDelegate on the
 * list view of each combo box.
 */
#include "ProgramStyle.h"

#include "AccentRoomDelegate.h"

#include <QAbstractItemView>
#include <QComboBox>

ProgramStyle::ProgramStyle() : QProxyStyle(QStringLiteral("Windows")) {}

void ProgramStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    if (auto *combo = qobject_cast<QComboBox *>(widget))
        AccentRoomDelegate::install(*combo->view());
}
