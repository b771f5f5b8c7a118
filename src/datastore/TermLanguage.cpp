/*
 * Reads the stored list language, folding any value outside 0 to 2 into 3, and picks a term's
 * wording for a given language code.
 */
#include "TermLanguage.h"

#include "ProgramSettings.h"
#include "TRANSLATION_.h"

namespace termlanguage {

int listLanguage()
{
    const int language = ProgramSettings::instance().readInt(SettingId::Whichlist);
    return language >= 0 && language <= 2 ? language : 3;
}

QString wording(const TRANSLATION_ &term, int language)
{
    switch (language) {
    case 0: return term.ger;
    case 1: return term.us;
    case 2: return term.en;
    default: return term.your;
    }
}

} // namespace termlanguage
