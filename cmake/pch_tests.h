// Precompiled once and shared by every test program.
#include "pch_widgets.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
