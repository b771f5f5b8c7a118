#pragma once
#include <QtCore>
#ifdef QT_WIDGETS_LIB
#include <QtWidgets>
#endif
