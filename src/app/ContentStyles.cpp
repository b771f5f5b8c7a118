/*
 * Holds the single ContentStyles, created on first use and reset through SingletonRegistry. Each
 * style is read key by key from its own settings file, refreshed before every read, with the
 * defaults of a fresh installation as fallbacks. setStyle writes the four keys of one style and
 * saves the file at once.
 */
#include "ContentStyles.h"

#include "ProgramSettings.h"
#include "SingletonRegistry.h"

#include <memory>

namespace {
std::unique_ptr<ContentStyles> &holder()
{
    static std::unique_ptr<ContentStyles> styles;
    return styles;
}

// "#rrggbb": the mark is skipped whatever it is; missing digits count as 0.
QColor colourFromText(const QString &text)
{
    // Positions past the end of the text give 0, so a short text still yields a colour.
    auto digit = [&text](int pos) { return pos < text.size() ? hexDigitValue(text.at(pos)) : 0; };
    return QColor(16 * digit(1) + digit(2), 16 * digit(3) + digit(4), 16 * digit(5) + digit(6));
}
} // namespace

ContentStyles &ContentStyles::instance()
{
    std::unique_ptr<ContentStyles> &styles = holder();
    if (!styles) {
        styles.reset(new ContentStyles);
        // The registered reset destroys the instance; a later instance() call builds a new one.
        SingletonRegistry::add([] { holder().reset(); });
    }
    return *styles;
}

ContentStyles::ContentStyles()
    : m_store(SettingsFile::userPath(QStringLiteral("Nagerwerk"), QStringLiteral("CON_SETT")))
{
    m_store.putAsideWhenUnread();
    // Every style is read once so that m_styles is filled from the start.
    for (int n = 0; n < StyleCount; ++n)
        style(n);
}

QString ContentStyles::key(const char *pattern, int n) const
{
    // The key text passes through tr before the index is inserted, for example "BG%1" and 3 give
    // "BG3".
    return tr(pattern).arg(n);
}

QVariant ContentStyles::stored(const QString &key, const QVariant &fallback) const
{
    // Refreshed before each value, so one style's four reads all see the file as it is now.
    m_store.refresh();
    return m_store.value(key, fallback);
}

QColor ContentStyles::colour(const char *pattern, int n, const QString &fallback) const
{
    return colourFromText(stored(key(pattern, n), fallback).toString());
}

CellStyle ContentStyles::style(int n)
{
    if (n < 0 || n >= StyleCount)
        n = 1;
    CellStyle s;
    s.font = font(n);
    s.background = background(n);
    s.textColor = textColor(n);
    s.alignment = alignment(n);
    m_styles[n] = s;
    return s;
}

DesignFont ContentStyles::font(int n) const
{
    // Without a stored value the font text "Arial#8#0#0" is parsed.
    return DesignFont::parse(stored(key("CF%1", n), QStringLiteral("Arial#8#0#0")).toString());
}

QColor ContentStyles::background(int n) const
{
    return colour("BG%1", n, QStringLiteral("#ffffff"));
}

QColor ContentStyles::textColor(int n) const
{
    return colour("TC%1", n, QStringLiteral("#000000"));
}

int ContentStyles::alignment(int n) const
{
    return stored(key("CA%1", n), 129).toInt();
}

void ContentStyles::setStyle(int n, const CellStyle &style)
{
    m_store.setValue(key("BG%1", n), style.background.name());
    m_store.setValue(key("CA%1", n), style.alignment);
    m_store.setValue(key("CF%1", n), style.font.toText());
    m_store.setValue(key("TC%1", n), style.textColor.name());
    // All four values reach the file in one save.
    m_store.save();
}
