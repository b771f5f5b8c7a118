#pragma once

#include <QString>

#include <array>

// The 25 captions printed on the certificates: the English defaults, overlaid
// once by the user's own wording from the text file "transgemini.dbf" in the
// data folder (one caption a line; an empty line keeps the default), which the
// label translation dialog writes back. Made on first use, lives for the run.
class NachweisLabels
{
public:
    static constexpr int Count = 25;
    // The label of the remark row; the translation dialog does not offer it.
    static constexpr int RemarkLabel = 24;

    static NachweisLabels &instance();

    // Overlays the file on the captions; false when it could not be read.
    bool load();
    // Writes all 25 captions, one a line; tells the user when that failed.
    bool save() const;

    const QString &label(int k) const { return m_labels.at(k); }
    // " " + caption + ":", as the data rows print it.
    QString labelText(int k) const;
    // In memory only; save() writes the file.
    void setLabel(int k, const QString &text) { m_labels.at(k) = text; }

    const QString &path() const { return m_path; }

private:
    NachweisLabels();

    QString m_path;
    std::array<QString, Count> m_labels;
};
