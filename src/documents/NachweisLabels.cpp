/*
 * Holds the certificate captions in one instance for the whole program. The constructor sets the
 * English defaults and the path of the caption file, and instance() builds it and overlays the
 * file. save() writes the array back in the order load() reads it, so caption k sits on line k+1.
 */
#include "NachweisLabels.h"

#include "AppPaths.h"
#include "LegacyText.h"
#include "MessageBoxes.h"
#include "SingletonRegistry.h"
#include "StringTables.h"
#include "TextFilesWithTableNames.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// Gives save() a tr() with the translation context NachweisLabels, because the class itself is not
// a QObject.
struct LabelTexts
{
    Q_DECLARE_TR_FUNCTIONS(NachweisLabels)
};
} // namespace

NachweisLabels::NachweisLabels()
    : m_path(LegacyText::pathIn(AppPaths::instance().basePath(), textfiles::CertificateLabels))
{
    std::copy(CertLabelsEn.begin(), CertLabelsEn.end(), m_labels.begin());
    m_labels.at(RemarkLabel) = QStringLiteral("bad");
}

NachweisLabels &NachweisLabels::instance()
{
    return registeredInstance<NachweisLabels>([] {
        auto *labels = new NachweisLabels;
        // The result of load() is dropped, so a missing or unreadable file just leaves the English
        // defaults.
        labels->load();
        return labels;
    });
}

bool NachweisLabels::load()
{
    const Result<QString> text = LegacyText::readFile(m_path);
    if (!text)
        return false;
    // Lines after the 25th are never looked at.
    const QStringList lines = text->split(QLatin1Char('\n')).mid(0, Count);
    for (qsizetype k = 0; k < lines.size(); ++k) {
        QString line = lines.at(k);
        // Drops a trailing carriage return, so files with CRLF line ends give the same captions. A
        // line that held only "\r" keeps the default.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.isEmpty())
            m_labels.at(k) = line;
    }
    return true;
}

bool NachweisLabels::save() const
{
    QString text;
    // Each caption, the last one too, ends in a newline. The file therefore splits into 26 parts,
    // and load() cuts the empty 26th off with mid(0, Count).
    for (const QString &label : m_labels)
        text += label + QLatin1Char('\n');
    if (LegacyText::writeFile(m_path, text))
        return true;
    MessageBoxes::information(nullptr, LabelTexts::tr("Fehler"), LabelTexts::tr("Das Speichern war nicht möglich!"));
    return false;
}

QString NachweisLabels::labelText(int k) const
{
    return QLatin1Char(' ') + label(k) + QLatin1Char(':');
}
