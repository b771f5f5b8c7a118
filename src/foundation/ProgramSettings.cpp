/*
 * Reads and writes the numbered settings through two SettingsFile stores owned by one registered
 * instance. Each key number is looked up in SettingsKeys for its stored name, and a value the file
 * lacks falls back to the default text built once in the constructor. Writes to the system store
 * save at once, while user-store writes queue a save through saveSoon or wait for sync. apply sets
 * every entry of a SettingsChange first and then saves only the stores it touches, System before
 * User. The date and colour readers derive their values from stored texts in fixed layouts.
 */
#include "ProgramSettings.h"

#include "DatePicture.h"
#include "NumberList.h"
#include "SettingsChange.h"
#include "SettingsFile.h"
#include "SingletonRegistry.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>

#include <utility>

namespace {

// The data folder is read and carried by this stored name, not by a key number.
const QString InstallPathKey = QStringLiteral("InstallPath");

// What a damaged system file still says on a sound line and the new file
// keeps when it is put aside: the data folder, and whether the last run ended
// cleanly (without that line the start asks about the last end, as at a first
// start).
QStringList carriedOverFromDamagedFile()
{
    return {InstallPathKey, QString::fromUtf8(SettingsKeys::find(int(SettingId::Pfclose))->name)};
}

std::unique_ptr<SettingsFile> openStore(const QString &organisation)
{
    // Both stores share the application file name and differ only by organisation folder under the
    // user configuration location.
    return std::make_unique<SettingsFile>(SettingsFile::userPath(organisation, QStringLiteral("Sqbk2")));
}

// Base 10; anything that is not a decimal integer gives 0.
int toInt(const QString &text)
{
    return text.toInt(nullptr, 10);
}

// The first "CCYY" as Qt's "yyyy".
QString withQtYear(QString format)
{
    // Only the first occurrence is replaced: "CCYY/CCYY" becomes "yyyy/CCYY".
    const qsizetype year = format.indexOf(QLatin1String("CCYY"));
    if (year >= 0)
        format.replace(year, 4, QStringLiteral("yyyy"));
    return format;
}

// The number at pos..pos+length; 0 when the part is missing or not numeric.
int numberAt(const QString &text, int pos, int length)
{
    // A pos of -1 is what dateFieldPositions gives for a missing field; toUInt also rejects a sign
    // or a non-digit, so "-5" or "1a" gives 0.
    return pos < 0 ? 0 : static_cast<int>(text.mid(pos, length).toUInt(nullptr, 10));
}

} // namespace

ProgramSettings &ProgramSettings::instance()
{
    // The private constructor is handed over as the factory, so the object is made at most once.
    return registeredInstance<ProgramSettings>([] { return new ProgramSettings; });
}

ProgramSettings::ProgramSettings()
{
    // One default per catalogue entry in catalogue order; read indexes this list by key number, so
    // a key's number must equal its position in the catalogue.
    m_defaults.reserve(SettingsKeys::Count);
    for (const SettingsKey &key : SettingsKeys::all()) {
        // Translation happens only here, so a translator installed after the first instance() call
        // does not change these defaults.
        m_defaults.append(key.translatedDefault
                              ? QCoreApplication::translate("ProgramSettings", key.defaultValue)
                              : QString::fromUtf8(key.defaultValue));
    }
    m_system = openStore(QStringLiteral("Quiekverein"));
    m_user = openStore(QStringLiteral("Nagerwerk"));
    // Only the user file is handled here; the system file's state stays for systemFile and
    // putAsideSystemFile.
    m_user->putAsideWhenUnread(); // the start tells of the system file, which names the data folder
}

ProgramSettings::~ProgramSettings() = default;

SettingsFile &ProgramSettings::file(SettingsStore store) const
{
    return store == SettingsStore::System ? *m_system : *m_user;
}

const SettingsFile &ProgramSettings::systemFile() const
{
    return *m_system;
}

QString ProgramSettings::installPathOfDamagedFile() const
{
    return m_system->valueOnSoundLine(InstallPathKey).toString();
}

Result<QString> ProgramSettings::putAsideSystemFile()
{
    QList<std::pair<QString, QVariant>> carried;
    // The values are taken before putAside, which clears the sound lines they come from.
    for (const QString &key : carriedOverFromDamagedFile()) {
        // A key that is missing or empty on the sound lines is not carried.
        if (QVariant value = m_system->valueOnSoundLine(key); !value.toString().isEmpty())
            carried.append({key, std::move(value)});
    }
    auto kept = m_system->putAside();
    // If the file could not be put aside nothing is written into it, and with nothing carried no
    // save happens here.
    if (!kept || carried.isEmpty())
        return kept;
    for (const auto &[key, value] : std::as_const(carried))
        m_system->setValue(key, value);
    (void)m_system->save(); // told there when it fails; the run goes on with what was carried
    return kept;
}

QString ProgramSettings::read(const SettingsFile &store, int key) const
{
    const SettingsKey *entry = SettingsKeys::find(key);
    // An unknown number reads as the empty text, not as any default.
    if (!entry)
        return QString();
    return store.value(QString::fromUtf8(entry->name), m_defaults.at(key)).toString();
}

void ProgramSettings::write(SettingsFile &store, int key, const QVariant &value)
{
    const SettingsKey *entry = SettingsKeys::find(key);
    if (!entry) {
        qWarning("ProgramSettings: key %d is not a setting; nothing written", key);
        return;
    }
    store.setValue(QString::fromUtf8(entry->name), value);
}

int ProgramSettings::readSystemInt(int key) const
{
    // An unset key parses its default text; a non-numeric text gives 0.
    return toInt(read(*m_system, key));
}

QString ProgramSettings::readSystemString(int key) const
{
    return read(*m_system, key);
}

QString ProgramSettings::readOwnerString(int key) const
{
    // Reads the system store, exactly as readSystemString does.
    return read(*m_system, key);
}

// The stored text is read at the day, month and year positions of the user date format.
QDate ProgramSettings::readSystemDate(int key) const
{
    const QString text = read(*m_system, key);
    const QList<int> p = dateFieldPositions();
    // QDate takes year, month, day, so the positions are used in reverse: for "dd.MM.CCYY" the
    // text is read at 6 (four digits), 3 and 0 (two each). Any missing field gives 0 and so an
    // invalid date.
    return QDate(numberAt(text, p[2], 4), numberAt(text, p[1], 2), numberAt(text, p[0], 2));
}

void ProgramSettings::writeSystemString(int key, const QString &text)
{
    write(*m_system, key, text);
    // Each write saves the whole system file; a failure is reported by the save itself.
    m_system->save();
}

void ProgramSettings::writeSystemInt(int key, int value)
{
    write(*m_system, key, value);
    m_system->save();
}

QString ProgramSettings::installPath() const
{
    // The fallback is used only when the system file has no line for the install path.
    const QString fallback = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                             + QStringLiteral("/Quiekhaus");
    return m_system->value(InstallPathKey, fallback).toString();
}

int ProgramSettings::readInt(int key) const
{
    return toInt(read(*m_user, key));
}

QString ProgramSettings::readString(int key) const
{
    return read(*m_user, key);
}

QString ProgramSettings::readColorString(int key) const
{
    return read(*m_user, key);
}

// Position 0 (normally "#") is skipped whatever it holds; missing digits count as 0.
QColor ProgramSettings::readColor(int key) const
{
    const QString text = read(*m_user, key);
    // Past the end a digit counts as 0, so "#12" gives red 0x12 and green and blue 0; alpha is
    // always 255.
    auto digit = [&text](int pos) { return pos < text.size() ? hexDigitValue(text.at(pos)) : 0; };
    return QColor(16 * digit(1) + digit(2), 16 * digit(3) + digit(4), 16 * digit(5) + digit(6), 255);
}

QList<int> ProgramSettings::readIntList(int key, int minimumCount) const
{
    // The list is stored as text, "1$0$12" giving {1, 0, 12}.
    return NumberList::parse(read(*m_user, key), QLatin1Char('$'), minimumCount);
}

void ProgramSettings::writeIntList(int key, const QList<int> &values)
{
    write(*m_user, key, NumberList::join(values, QLatin1Char('$')));
    // saveSoon coalesces any number of writes before the next event-loop turn into one save.
    m_user->saveSoon();
}

void ProgramSettings::writeString(int key, const QString &text)
{
    write(*m_user, key, text);
    m_user->saveSoon();
}

void ProgramSettings::writeInt(int key, int value)
{
    write(*m_user, key, value);
    m_user->saveSoon();
}

void ProgramSettings::sync()
{
    // Writes any pending user changes now; a save already queued still runs later but finds
    // nothing changed and returns.
    m_user->save();
}

Result<void> ProgramSettings::apply(const SettingsChange &change, const QString &note)
{
    // Every value is set before any save, so a failed System save leaves the User values set in
    // memory but unsaved.
    for (const SettingsChange::Entry &entry : change.entries())
        file(entry.store).setValue(entry.name, entry.value);
    for (const SettingsStore store : {SettingsStore::System, SettingsStore::User}) {
        if (!change.touches(store))
            continue;
        // The save is given the note, so the failure message the user sees carries it.
        if (auto saved = file(store).save(note); !saved)
            return saved;
    }
    return {};
}

quint64 ProgramSettings::saveCount(SettingsStore store) const
{
    return file(store).saveCount();
}

QByteArray ProgramSettings::dateFormatLatin1() const
{
    // The raw format from key 91, which may still hold "CCYY".
    return readString(SettingId::Ddmmccyy).toLatin1();
}

QByteArray ProgramSettings::qtDateFormatLatin1() const
{
    return withQtYear(readString(SettingId::Ddmmccyy)).toLatin1();
}

QString ProgramSettings::pedigreeDateFormat() const
{
    return DatePicture::qtFormat(readString(SettingId::PedDdmm));
}

QList<int> ProgramSettings::dateFieldPositions() const
{
    const QString format = readString(SettingId::Ddmmccyy);
    // -1 marks a missing field; "MM/dd/CCYY" gives {3, 0, 6}.
    return {static_cast<int>(format.indexOf(QLatin1String("dd"))),
            static_cast<int>(format.indexOf(QLatin1String("MM"))),
            static_cast<int>(format.indexOf(QLatin1String("CCYY")))};
}

QProcess *ProgramSettings::pedigreeCompanion() const
{
    // Being a QPointer, this reads null once the process object has been destroyed.
    return m_pedigreeCompanion;
}

void ProgramSettings::setPedigreeCompanion(QProcess *process)
{
    // The process is only watched here, not owned.
    m_pedigreeCompanion = process;
}

QString formatPedigreeDate(const QDate &date)
{
    if (!date.isValid())
        return QString();
    // German month names whatever the machine's locale.
    return QLocale(QLocale::German).toString(date, ProgramSettings::instance().pedigreeDateFormat());
}

int hexDigitValue(QChar digit)
{
    const char16_t c = digit.unicode();
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    return 0;
}
