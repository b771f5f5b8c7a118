#pragma once

#include <QString>

#include <gtest/gtest.h>

// A text compared with its golden file under tests/ (the path relative to
// it). With QUIEK_UPDATE_GOLDEN=1 in the environment the file is written
// instead and the check passes, to record a deliberate change; review the
// difference before committing it.
::testing::AssertionResult matchesGolden(const QString &relativePath, const QString &text);
