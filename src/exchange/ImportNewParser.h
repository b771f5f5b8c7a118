#pragma once

#include "ExchangeSections.h"

#include <QObject>
#include <QString>

// Reads an exchange file and cuts it into its six sections. A file that cannot
// be read, or one far beyond any real size, gives the box "Fehler" and six
// empty sections.
class ImportNewParser : public QObject
{
    Q_OBJECT
public:
    explicit ImportNewParser(const QString &fileName);

    const ExchangeSections &sections() const { return m_sections; }
    const QString &stamm() const { return m_sections.stamm; }
    const QString &baum() const { return m_sections.baum; }
    const QString &litter() const { return m_sections.litter; }
    const QString &krank() const { return m_sections.krank; }
    const QString &prausz() const { return m_sections.prausz; }
    const QString &weight() const { return m_sections.weight; }
    bool readFailed() const { return m_failed; }
    // The box "Fehler": the file gives nothing to import.
    static void reportUnreadable();

private:
    ExchangeSections m_sections;
    bool m_failed = false;
};
