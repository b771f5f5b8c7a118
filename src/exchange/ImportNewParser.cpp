/*
 * Reads the exchange file whole into memory, up to a fixed maximum size, and hands the bytes to
 * the splitter to get its sections. On any failure the flag is set, the box is shown and the
 * sections stay as default-built.
 */
#include "ImportNewParser.h"

#include "ExchangeFormat.h"
#include "ExchangeSplitter.h"
#include "MessageBoxes.h"

#include <QFile>

ImportNewParser::ImportNewParser(const QString &fileName)
{
    QFile file(fileName);
    QByteArray bytes;
    // A file whose reported size is over the limit is refused before any reading.
    bool read = file.open(QIODevice::ReadOnly) && file.size() <= ExchangeFormat::MaxFileBytes;
    if (read) {
        // Reading one byte past the limit lets a stream that is too long show itself by its
        // length.
        bytes = file.read(ExchangeFormat::MaxFileBytes + 1);
        // A device that does not know its size (a pipe) is measured by what it gave.
        read = file.error() == QFileDevice::NoError && bytes.size() <= ExchangeFormat::MaxFileBytes;
    }
    if (!read) {
        m_failed = true;
        // The box is shown from within the constructor, without a parent window.
        reportUnreadable();
        return;
    }
    m_sections = ExchangeSplitter::split(bytes);
}

void ImportNewParser::reportUnreadable()
{
    MessageBoxes::information(nullptr, tr("Fehler"), tr("Die Importdatei konnte nicht eingelesen werden!"));
}

#include "moc_ImportNewParser.cpp"
