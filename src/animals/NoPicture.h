#pragma once

#include <QPixmap>

// The placeholder for a missing picture: a red "no" sign with a grey shadow
// on a transparent ground, 32 x 32.
QPixmap noPicturePixmap();
