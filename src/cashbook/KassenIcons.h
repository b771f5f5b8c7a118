#pragma once

#include <QIcon>

// The picture of a cash-book page, the same on its side button and its overview entry.
QIcon kassenIcon(int page);
