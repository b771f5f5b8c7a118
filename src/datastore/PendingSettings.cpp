#include "PendingSettings.h"

#include "DiskFile.h"
#include "ProgramSettings.h"
#include "StoreCore.h"
#include "SystemFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtDebug>

namespace {
struct PendingSettingsTexts
{
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
};
} // namespace

PendingSettings::PendingSettings(StoreCore &core) : m_core(core) {}

QString PendingSettings::path() const
{
    return m_core.dataFolder() + fileName();
}

void PendingSettings::write(const SettingsChange &change)
{
    if (change.isEmpty())
        return;
    if (!m_core.inTransaction()) {
        (void)ProgramSettings::instance().apply(change); // told there when it fails
        return;
    }
    if (m_core.transactionFailed())
        return;
    dropObsolete();
    SettingsChange all = written(); // a failed apply's, or this transaction's earlier change
    all.merge(change);
    if (m_core.writeFolderFile(fileName(), all.toText()))
        m_core.whenCommitted([this] { applyFile(); });
}

SettingsChange PendingSettings::written() const
{
    if (!QFile::exists(path()))
        return {};
    auto file = xbase::DiskFile::openExisting(path());
    if (!file)
        return {};
    const auto text = file.value().read(0, 1 << 20);
    if (!text)
        return {};
    // A damaged file was put aside at the open; one damaged since owes nothing that can be trusted.
    const auto change = SettingsChange::fromText(*text);
    return change ? *change : SettingsChange();
}

void PendingSettings::applyFile()
{
    if (m_core.dataFolder().isEmpty())
        return; // no folder yet: nothing of it to apply
    QFile file(path());
    if (!SystemFiles::exists(path()))
        return;
    // A folder in its place, or a file that cannot be read, would refuse every later change of the settings.
    if (!file.open(QIODevice::ReadOnly))
        return putAside(PendingSettingsTexts::tr("Sie kann nicht gelesen werden (%1).").arg(file.errorString()));
    const QByteArray text = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return putAside(PendingSettingsTexts::tr("Sie kann nicht gelesen werden (%1).").arg(file.errorString()));
    file.close();
    const auto read = SettingsChange::fromText(text);
    if (!read)
        return putAside(PendingSettingsTexts::tr("Sie ist nicht vollständig oder beschädigt."));
    const SettingsChange &change = *read;
    ProgramSettings &settings = ProgramSettings::instance();
    const QString note = PendingSettingsTexts::tr("Die Änderung ist in der Datenbank gespeichert. Die Einstellungen werden beim "
                                   "nächsten Start von Quiekbuch II nachgetragen.");
    if (const auto applied = settings.apply(change, note); !applied) {
        for (const SettingsStore store : {SettingsStore::System, SettingsStore::User}) {
            if (change.touches(store))
                m_failedAt[store] = settings.saveCount(store);
        }
        return;
    }
    m_failedAt.clear();
    if (!file.remove())
        qWarning().noquote() << "pending settings not removed:" << path() << file.errorString();
}

void PendingSettings::dropObsolete()
{
    if (m_failedAt.isEmpty() || m_core.dataFolder().isEmpty())
        return;
    const ProgramSettings &settings = ProgramSettings::instance();
    for (auto it = m_failedAt.cbegin(); it != m_failedAt.cend(); ++it) {
        if (settings.saveCount(it.key()) <= it.value())
            return;
    }
    m_failedAt.clear();
    QFile::remove(path());
}

// A damaged file owes settings that cannot be told whole: none of them is
// applied, and the file stays beside the data under a name of its own, so that
// the user can read what was owed. Told once: a file put aside is not read again.
void PendingSettings::putAside(const QString &why)
{
    QString text = PendingSettingsTexts::tr("Die Datei\n%1\nhält Einstellungen, die eine gespeicherte Änderung der "
                                            "Datenbank noch nachtragen sollte.")
                       .arg(QDir::toNativeSeparators(path()))
                   + QLatin1Char(' ') + why + QLatin1Char(' ')
                   + PendingSettingsTexts::tr("Darum wurde keine davon übernommen.") + QStringLiteral("\n\n");
    if (const auto kept = SystemFiles::putAside(path())) {
        text += PendingSettingsTexts::tr("Sie ist aufbewahrt als\n%1\n\nBitte prüfen Sie Ihre persönlichen Daten und "
                                         "die Regel der Zuchtbuchnummern und geben Sie sie bei Bedarf erneut ein.")
                    .arg(QDir::toNativeSeparators(*kept));
    } else {
        text += PendingSettingsTexts::tr("Sie konnte nicht umbenannt werden (%1) und bleibt, wie sie ist.")
                    .arg(kept.error().detail);
    }
    m_core.warn(PendingSettingsTexts::tr("Einstellungen"), text);
}
