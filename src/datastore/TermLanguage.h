#pragma once

#include <QString>

struct TRANSLATION_;

// The list language in which breed and colour terms are shown (setting
// "WHICHLIST"): 0 German, 1 US English, 2 English, 3 the user's own wording.
namespace termlanguage {

int listLanguage(); // any stored value but 0 to 2 is the own wording
QString wording(const TRANSLATION_ &term, int language);

} // namespace termlanguage
