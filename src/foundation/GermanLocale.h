#pragma once

// The interface is German whatever the desktop's language: Qt's own widgets
// (calendar pop-ups, spin boxes) name months and days and write numbers the
// German way.
namespace GermanLocale {
void install();
} // namespace GermanLocale
