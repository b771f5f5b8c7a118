#pragma once

#include "CellStyle.h"
#include "SettingsFile.h"

#include <QObject>

#include <array>

// The eight cell styles of the animal list, style n for list column n + 1, kept
// in an INI store of their own apart from the numbered settings.
class ContentStyles : public QObject
{
public:
    static constexpr int StyleCount = 8;

    static ContentStyles &instance();

    // Read afresh from the store, as the file is now; an index above 7 stands for style 1.
    CellStyle style(int n);
    DesignFont font(int n) const;
    QColor background(int n) const;
    QColor textColor(int n) const;
    int alignment(int n) const;
    // Reaches the file at once (told when it fails).
    void setStyle(int n, const CellStyle &style);

private:
    ContentStyles();
    QString key(const char *pattern, int n) const;
    QVariant stored(const QString &key, const QVariant &fallback) const;
    QColor colour(const char *pattern, int n, const QString &fallback) const;

    mutable SettingsFile m_store; // read again when the file changed

    std::array<CellStyle, StyleCount> m_styles;
};
