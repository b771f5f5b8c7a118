/*
 * Writes a key's text only when the key was never remembered or its field now shows something
 * else.
 */
#include "VShownKeys.h"

#include "VertragDesign.h"

void VShownKeys::write(int key, const QString &shownNow, const QString &text) const
{
    const auto shown = m_shown.constFind(key);
    if (shown == m_shown.cend() || *shown != shownNow)
        VertragDesign::instance().setString(key, text);
}
