/*
 * Keeps one INI settings file in memory and writes it back whole by replacing it with a synced
 * temporary file. The constructor reads the file into ordered items and records its identity
 * (device, inode, size and modification time); a damaged file keeps only its sound lines, for
 * recovery. setValue marks keys as changed; save and saveSoon lead to write, which first merges in
 * a file another program changed since the read, then writes a temporary beside the link target,
 * renames it over the target and syncs the folder. Failures are reported through a replaceable
 * hook, and test hooks can watch or fail each step that changes a file.
 */
#include "SettingsFile.h"

#include "DiskSync.h"
#include "IniText.h"
#include "SystemFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QtDebug>

#include <algorithm>
#include <cerrno>
#include <tuple>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct SettingsFileTexts
{
    // Gives this namespace tr() under the translation context "SettingsFile".
    Q_DECLARE_TR_FUNCTIONS(SettingsFile)
};

// Plain pointers: a settings file saved at the program's very end still finds them.
SettingsFile::FailureHook *g_failureHook = nullptr;
// Called with the step's name and path before every file-changing step; held as a plain pointer
// like the failure hook.
std::function<void(const char *, const QString &)> *g_stepHook = nullptr;
// Counted down by step: 1 fails the next step, 2 the one after, and 0 turns the countdown off.
int g_stepsUntilFailure = 0;
bool g_failingOn = false; // every step fails from the first failed one on
// Set after a failure when failEveryStepFrom asked for every later step to fail too.
bool g_away = false;

constexpr int MaxLinkHops = 40; // as the system follows them

template<typename T>
void replaceHook(T *&slot, T hook)
{
    // The old hook is deleted first; an empty function leaves the slot null.
    delete slot;
    slot = hook ? new T(std::move(hook)) : nullptr;
}

using SystemFiles::nativePath;

// Every step that changes a file passes here first: a test may stop or fail it.
Result<void> step(const char *name, const QString &path)
{
    if (g_stepHook)
        (*g_stepHook)(name, path);
    // With failStepAfter(2) the first step counts down to 1 and passes, the second reaches 0 and
    // fails; g_away then keeps every following step failing only in failEveryStepFrom's mode.
    if (g_away || (g_stepsUntilFailure > 0 && --g_stepsUntilFailure == 0)) {
        g_away = g_failingOn;
        // Reported as a full disk, the way a real write failure would look.
        return SystemFiles::failure(QStringLiteral("Schreibfehler"), path, ENOSPC);
    }
    return {};
}

// As QSettings takes a key: without slashes at its ends or doubled ones ("/GQC//tit" is "GQC/tit").
QString normalizedKey(const QString &key)
{
    // The common case returns the key unchanged without splitting it.
    if (!key.startsWith(u'/') && !key.endsWith(u'/') && !key.contains(QLatin1String("//")))
        return key;
    // "/a//b/" becomes "a/b".
    return key.split(u'/', Qt::SkipEmptyParts).join(u'/');
}

QString damageText(const IniText::Damage &damage)
{
    switch (damage.kind) {
    case IniText::Damage::ControlByte:
        return SettingsFileTexts::tr("Zeile %1 enthält Steuerzeichen").arg(damage.line);
    case IniText::Damage::NotUtf8:
        return SettingsFileTexts::tr("Zeile %1 ist kein UTF-8-Text").arg(damage.line);
    case IniText::Damage::NotASetting:
    case IniText::Damage::None:
        break;
    }
    // NotASetting ends here through the fall-through, as would None, which load never passes in.
    return SettingsFileTexts::tr("Zeile %1 ist weder Abschnitt, Kommentar noch Einstellung").arg(damage.line);
}

} // namespace

SettingsFile::SettingsFile(const QString &path) : m_path(path)
{
    // Reading never fails the construction; its outcome stays in m_found and m_readFailure for the
    // callers to check.
    read();
    removeStaleTemporaries();
}

SettingsFile::~SettingsFile()
{
    // Nothing changed means nothing to write.
    if (m_changed.isEmpty())
        return;
    // write rather than save: at destruction a failure only becomes a warning, and the user is not
    // told.
    if (const auto written = write(); !written)
        qWarning().noquote() << "settings not saved:" << written.error().text << written.error().detail;
}

QString SettingsFile::userPath(const QString &organisation, const QString &application)
{
    // For organisation "Org" and application "App" this is "<config folder>/Org/App.ini".
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + organisation
           + QLatin1Char('/') + application + QStringLiteral(".ini");
}

SettingsFile::Identity SettingsFile::identityOf(const QString &path)
{
    struct stat info {};
    // A missing file gives the default Identity, equal to that of any other missing file.
    if (::stat(nativePath(path).constData(), &info) != 0)
        return {};
    // The modification time is kept in nanoseconds, so two saves within one second still differ.
    return {quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

SettingsFile::Contents SettingsFile::load(const QString &path)
{
    Contents contents;
    struct stat info {};
    if (::stat(nativePath(path).constData(), &info) != 0) {
        // A file that does not exist is no failure; any other stat error makes it unreadable.
        if (errno != ENOENT) {
            contents.found = Found::Unreadable;
            contents.failure = QString::fromLocal8Bit(std::strerror(errno));
        }
        return contents;
    }
    contents.identity = identityOf(path); // taken first: a change while reading shows at the next save
    QFile file(path);
    QByteArray text;
    if (file.open(QIODevice::ReadOnly))
        text = file.readAll();
    // Covers both a failed open and an error while reading.
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        contents.found = Found::Unreadable;
        contents.failure = file.errorString();
        return contents;
    }
    if (const IniText::Damage damage = IniText::check(text); damage.kind != IniText::Damage::None) {
        contents.found = Found::Damaged;
        contents.failure = damageText(damage);
        // Only the sound lines survive, as a lookup by key without their order.
        for (IniText::Entry &entry : IniText::soundLines(text))
            contents.soundLines.insert(entry.key, std::move(entry.raw));
        return contents;
    }
    for (IniText::Entry &entry : IniText::parse(text)) {
        // position is the key's index in file order, which entriesInQSettingsOrder later keeps.
        Item item{entry.raw, IniText::value(entry.raw), contents.order.size()};
        contents.order.append(entry.key);
        contents.items.insert(entry.key, std::move(item));
    }
    // A readable file holding no setting counts as Empty, not as Settings.
    contents.found = contents.order.isEmpty() ? Found::Empty : Found::Settings;
    return contents;
}

void SettingsFile::read()
{
    Contents contents = load(m_path);
    m_found = contents.found;
    m_readFailure = contents.failure;
    m_identity = contents.identity;
    m_order = std::move(contents.order);
    m_items = std::move(contents.items);
    m_soundLines = std::move(contents.soundLines);
}

QVariant SettingsFile::value(const QString &key, const QVariant &fallback) const
{
    // Keys are normalized on every access, so "/a/b" and "a/b" find the same item.
    const auto found = m_items.constFind(normalizedKey(key));
    return found == m_items.constEnd() ? fallback : found->value;
}

QString SettingsFile::asidePath() const
{
    return SystemFiles::asidePath(target());
}

QVariant SettingsFile::valueOnSoundLine(const QString &key) const
{
    const auto found = m_soundLines.constFind(normalizedKey(key));
    // An invalid QVariant when the key is on no sound line, which is every key once putAside has
    // run.
    return found == m_soundLines.constEnd() ? QVariant() : IniText::value(*found);
}

Result<QString> SettingsFile::putAside()
{
    // Only a file that could not be read or was damaged may be put aside.
    if (readable(m_found))
        return Error::user(SettingsFileTexts::tr("Die Datei ist lesbar und bleibt, wo sie ist."));
    // Through a link, the damaged file is its target: kept aside in its own
    // folder, and the link stays for the next save to write through.
    auto kept = SystemFiles::putAside(target());
    if (!kept)
        return kept;
    // What was set since the read stays set, for the next save.
    m_found = Found::Nothing;
    m_readFailure.clear();
    m_identity = {};
    m_soundLines.clear();
    // Lifted, so later save failures are told to the user again.
    m_refused = false;
    return kept;
}

void SettingsFile::putAsideWhenUnread()
{
    if (readable(m_found))
        return;
    const QString path = QDir::toNativeSeparators(m_path);
    QString text = m_found == Found::Damaged
                       ? SettingsFileTexts::tr("Die Einstellungsdatei\n%1\nist beschädigt oder keine "
                                               "Einstellungsdatei (%2).")
                             .arg(path, m_readFailure)
                       : SettingsFileTexts::tr("Die Einstellungsdatei\n%1\nkann nicht gelesen werden (%2).")
                             .arg(path, m_readFailure);
    text += QLatin1Char('\n')
            + SettingsFileTexts::tr("Ihre Einstellungen wurden nicht gelesen; Quiekbuch II verwendet die "
                                    "Standardwerte.")
            + QStringLiteral("\n\n");
    // The message reports either where the file was kept or why it could not be moved, and then
    // goes out once through tellFailure.
    if (const auto kept = putAside()) {
        text += SettingsFileTexts::tr("Die Datei ist unverändert aufbewahrt als\n%1")
                    .arg(QDir::toNativeSeparators(*kept));
    } else {
        text += SettingsFileTexts::tr("Sie kann nicht beiseitegelegt werden (%1) und bleibt, wie sie ist: "
                                      "Geänderte Einstellungen werden nicht in sie geschrieben.")
                    .arg(kept.error().detail);
        m_refused = true; // told here: a refused save says nothing more
    }
    tellFailure(text);
}

void SettingsFile::refresh()
{
    // Only a readable file is merged with what is on disk now; a merge failure is dropped here and
    // shows at the next write.
    if (readable(m_found))
        (void)mergeChangedFile();
}

// The value is kept as a read of the written file gives it back.
bool SettingsFile::contains(const QString &key) const
{
    return m_items.contains(normalizedKey(key));
}

void SettingsFile::setValue(const QString &name, const QVariant &value)
{
    const QString key = normalizedKey(name);
    QByteArray raw = IniText::raw(value);
    auto found = m_items.find(key);
    if (found == m_items.end()) {
        m_order.append(key);
        found = m_items.insert(key, {});
    }
    // The value is derived from the raw text, so value() returns here what a read of the saved
    // file would give back.
    found->value = IniText::value(raw);
    found->raw = std::move(raw);
    // Only changed keys override the file's own values when mergeChangedFile runs.
    m_changed.insert(key);
}

Result<void> SettingsFile::save(const QString &note)
{
    if (m_changed.isEmpty())
        return {};
    // A refusal the user was already told about is not told again: when m_refused was set before
    // and write leaves it set, the failure stays silent.
    const bool refusalTold = m_refused;
    auto written = write();
    if (!written && !(refusalTold && m_refused))
        tell(written.error(), note);
    return written;
}

void SettingsFile::saveSoon()
{
    // Without an application object there is no event loop to run the queued save, so it saves at
    // once.
    if (!QCoreApplication::instance()) {
        save();
        return;
    }
    if (m_saveQueued)
        return;
    m_saveQueued = true;
    // m_later is the timer's context, so the queued save is dropped if it is destroyed first.
    QTimer::singleShot(0, &m_later, [this] {
        m_saveQueued = false;
        save();
    });
}

// A file changed by another program since it was read is read again, and
// this object's changes go over it. One that went away or was emptied in
// the meantime gives nothing to keep: what this object holds is written whole.
Result<void> SettingsFile::mergeChangedFile()
{
    // An unchanged identity means no other program touched the file, and there is nothing to
    // merge.
    if (readable(m_found) && identityOf(m_path) == m_identity)
        return {};
    Contents now = load(m_path);
    if (now.found == Found::Unreadable)
        return Error::io(QStringLiteral("Datei kann nicht gelesen werden"), m_path + QStringLiteral(": ") + now.failure);
    if (now.found == Found::Damaged)
        return Error::corrupt(SettingsFileTexts::tr("Datei enthält keine lesbaren Einstellungen"),
                              m_path + QStringLiteral(": ") + now.failure);
    // An empty or vanished file leaves this object's items to be written as they are.
    if (now.found != Found::Settings)
        return {};
    // Walking in this object's order appends new keys to the file's order in the order they were
    // set.
    for (const QString &key : std::as_const(m_order)) {
        if (!m_changed.contains(key))
            continue;
        Item item = m_items.value(key);
        item.position = now.items.value(key).position; // -1 when the file no longer holds it
        if (!now.items.contains(key))
            now.order.append(key);
        now.items.insert(key, item);
    }
    m_order = std::move(now.order);
    m_items = std::move(now.items);
    // The identity just loaded becomes the base for the next merge.
    m_identity = now.identity;
    return {};
}

Result<void> SettingsFile::write()
{
    auto merged = mergeChangedFile();
    // m_refused follows only the merge; temporary or rename failures do not set it.
    m_refused = !merged;
    if (!merged)
        return merged;
    // Through links the real file is replaced, and the link itself stays in place.
    const QString written = target();
    const auto temporary = writeTemporary(written, IniText::compose(entriesInQSettingsOrder()));
    if (!temporary)
        return temporary.error();
    auto renamed = step("rename", m_path);
    // The temporary sits in the target's folder, so the rename replaces the file in one step: a
    // reader sees the old text or the new one, never a partial one.
    if (renamed && ::rename(nativePath(*temporary).constData(), nativePath(written).constData()) != 0)
        renamed = SystemFiles::failure(QStringLiteral("Datei kann nicht ersetzt werden"), written);
    if (!renamed) {
        ::unlink(nativePath(*temporary).constData());
        return renamed;
    }
    m_identity = identityOf(m_path); // the file is ours now, whatever follows
    m_found = m_order.isEmpty() ? Found::Empty : Found::Settings;
    // If the folder sync fails, m_changed stays set and the next save writes again, even though
    // the new file is already in place.
    if (auto synced = step("folder", m_path); !synced)
        return synced;
    if (auto synced = DiskSync::folderOf(written); !synced)
        return synced;
    // Only a save that got through the folder sync counts in saveCount.
    m_changed.clear();
    ++m_saves;
    return {};
}

// As QSettings orders them: the keys the file held where they stood, then the
// new ones by name, the general section's before the others.
QList<IniText::Entry> SettingsFile::entriesInQSettingsOrder() const
{
    struct Placed
    {
        size_t position;
        QString section;
        const QString *key;
    };
    QList<Placed> placed;
    placed.reserve(m_order.size());
    for (const QString &key : m_order) {
        const qsizetype slash = key.indexOf(u'/');
        // A key without a place in the file has position -1, which as size_t is the largest value,
        // so new keys sort after all kept ones.
        placed.append({size_t(m_items.value(key).position), slash < 0 ? QString() : key.left(slash), &key});
    }
    std::sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) {
        // Among new keys, which all share that position, the empty section of unsectioned keys
        // sorts before named sections, then each goes by name.
        return std::tie(a.position, a.section, *a.key) < std::tie(b.position, b.section, *b.key);
    });
    QList<IniText::Entry> entries;
    entries.reserve(placed.size());
    for (const Placed &p : std::as_const(placed))
        entries.append({*p.key, m_items.value(*p.key).raw});
    return entries;
}

// The whole text beside the file, synced; the file's permissions go with it.
// The temporary is a new file: a name that stands there already is never
// written through (a link planted there, say), but removed first.
Result<QString> SettingsFile::writeTemporary(const QString &file, const QByteArray &text) const
{
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder))
        return Error::io(QStringLiteral("Ordner kann nicht angelegt werden"), folder);
    // A name like ".App.ini.4242.new" beside the target, so the rename stays within one file
    // system and a stale one can be traced to its process.
    const QString temporary = temporaryPath(file, ::getpid());
    if (auto stepped = step("write", temporary); !stepped)
        return stepped.error();
    // O_EXCL and O_NOFOLLOW refuse any name that already exists and any link.
    constexpr int Flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(nativePath(temporary).constData(), Flags, 0666);
    // One retry, after removing whatever stood at that name.
    if (fd < 0 && errno == EEXIST && ::unlink(nativePath(temporary).constData()) == 0)
        fd = ::open(nativePath(temporary).constData(), Flags, 0666);
    if (fd < 0)
        return SystemFiles::failure(QStringLiteral("Datei kann nicht angelegt werden"), temporary);
    struct stat old {};
    Result<void> done;
    // Only the permission bits of the current file are copied, so a file readable only by its
    // owner stays so; a file that does not exist yet keeps the mode from open.
    if (::stat(nativePath(m_path).constData(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0)
        done = SystemFiles::failure(QStringLiteral("Datei kann nicht angelegt werden"), temporary);
    if (done)
        done = SystemFiles::writeAt(fd, 0, text.constData(), text.size(), temporary);
    if (done)
        done = step("sync", temporary);
    // The data are forced to disk only when DiskSync is enabled.
    if (done && DiskSync::enabled() && ::fsync(fd) != 0)
        done = SystemFiles::failure(QStringLiteral("Schreibfehler beim Sichern"), temporary);
    // A close error counts only when nothing failed before it, so the first failure is the one
    // reported.
    if (::close(fd) != 0 && done)
        done = SystemFiles::failure(QStringLiteral("Schreibfehler"), temporary);
    // On any failure the temporary is removed, so no partial file is left behind.
    if (!done) {
        ::unlink(nativePath(temporary).constData());
        return done.error();
    }
    return temporary;
}

void SettingsFile::tell(const Error &error, const QString &note) const
{
    QString text = SettingsFileTexts::tr("Die Einstellungen konnten nicht in die Datei\n%1\ngeschrieben werden.")
                       .arg(QDir::toNativeSeparators(m_path))
                   + QStringLiteral("\n\n") + error.text + QStringLiteral(" (") + error.detail + QLatin1Char(')');
    if (!note.isEmpty())
        text += QStringLiteral("\n\n") + note;
    tellFailure(text);
}

void SettingsFile::tellFailure(const QString &text)
{
    // The hook gets a title and the text; without one the text only goes to the warning log.
    if (g_failureHook)
        (*g_failureHook)(SettingsFileTexts::tr("Einstellungen"), text);
    else
        qWarning().noquote() << text;
}

// The file the path names, its links followed: what a save replaces.
QString SettingsFile::target() const
{
    QFileInfo info(m_path);
    // After 40 hops the search stops and the path reached so far is used.
    for (int hops = 0; hops < MaxLinkHops && info.isSymLink(); ++hops)
        info = QFileInfo(info.symLinkTarget());
    return info.absoluteFilePath();
}

QString SettingsFile::temporaryPath(const QString &file, qint64 pid)
{
    const QFileInfo info(file);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') + QString::number(pid)
           + QStringLiteral(".new");
}

// Only the temporaries of runs that ended: another program on another data
// folder may be saving the same file right now.
void SettingsFile::removeStaleTemporaries() const
{
    const QFileInfo info(target());
    // Matches only this file's temporaries with a process number of one to nine digits.
    const QRegularExpression ours(QStringLiteral("^\\.") + QRegularExpression::escape(info.fileName())
                                  + QStringLiteral("\\.([0-9]{1,9})\\.new$"));
    const QStringList names = info.dir().entryList({QStringLiteral(".") + info.fileName() + QStringLiteral(".*.new")},
                                                   QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = ours.match(name);
        const qint64 pid = match.hasMatch() ? match.captured(1).toLongLong() : 0;
        // Skipped: unparsable names, this process, processes that exist, and any whose state kill
        // cannot settle; only ESRCH proves the run has ended.
        if (pid <= 0 || pid == ::getpid() || ::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            continue;
        // The path is rebuilt from the process number, in the same form writeTemporary gives it.
        const QString stale = temporaryPath(info.absoluteFilePath(), pid);
        // A temporary that is already gone is no cause for a warning.
        if (::unlink(nativePath(stale).constData()) != 0 && errno != ENOENT) {
            const int error = errno;
            qWarning().noquote() << "settings temporary not removed:" << stale << std::strerror(error);
        }
    }
}

void SettingsFile::setFailureHook(FailureHook hook)
{
    // The hook decides how save failures reach the user.
    replaceHook(g_failureHook, std::move(hook));
}

void SettingsFile::setStepHook(std::function<void(const char *step, const QString &path)> hook)
{
    replaceHook(g_stepHook, std::move(hook));
}

void SettingsFile::failStepAfter(int steps)
{
    // One failure, after which steps succeed again.
    g_stepsUntilFailure = steps;
    g_failingOn = g_away = false;
}

void SettingsFile::failEveryStepFrom(int steps)
{
    g_stepsUntilFailure = steps;
    // A count of zero or less turns failing off altogether.
    g_failingOn = steps > 0;
    g_away = false;
}
