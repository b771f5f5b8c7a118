#pragma once

#include <QColor>
#include <QPixmap>

// The status markers of the animal list, drawn here: one icon per status code
// 0-5 (also on the list's filter buttons), sex variants of 0 and 1 for the
// coloured mode, and a small fallback for any other code.
namespace StatusIcons {

QPixmap icon(int status);
// Statuses 0 and 1 in their sex colour when colouring is on; otherwise icon(status).
QPixmap listIcon(int status, bool colouring, bool female);
// The fill of the Name cell's marker.
QColor markerColour(int status, bool colouring, bool female);

} // namespace StatusIcons
