/*
 * Packs and unpacks cabinet backups. Packing hands the entries to CabWriter, which writes a
 * ".part" file beside the archive; that file is read back with libgcab and compared with the
 * entries, and only then does BackupFiles put it in the archive's place. Unpacking loads the
 * cabinet and refuses it whole if any member name is unsafe. It then extracts only the members of
 * the wanted kind and checks that the folder holds exactly those files at their stated sizes. GLib
 * objects and errors are released through GPtr and GErrorSlot on every return path, and a static
 * text set by setSimulatedFailure turns a successful write or extraction into a failure.
 */
#include "CabArchive.h"

#include "BackupFiles.h"
#include "CabWriter.h"
#include "SingletonRegistry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

// Qt's "signals" keyword would clash with a GLib member name.
#pragma push_macro("signals")
#undef signals
#include <libgcab.h>
#pragma pop_macro("signals")

#include <memory>

namespace {

struct GObjectUnref
{
    // Deleter for GLib objects; a null pointer is skipped, so a GPtr that was reset with the null
    // result of a failed call can still be destroyed.
    void operator()(gpointer object) const
    {
        if (object)
            g_object_unref(object);
    }
};
template<typename T>
using GPtr = std::unique_ptr<T, GObjectUnref>;

// Collects a library error and frees it.
class GErrorSlot
{
public:
    ~GErrorSlot()
    {
        if (m_error)
            g_error_free(m_error);
    }
    // The slot is handed to a library call as its error out-parameter. It may be reused for a
    // later call only while every earlier call succeeded, because GLib expects the error to be
    // unset when it is passed in.
    GError **out() { return &m_error; }
    QString text() const
    {
        // This fallback text is shown when a call failed without setting an error.
        return m_error ? QString::fromUtf8(m_error->message) : QStringLiteral("unbekannter Fehler");
    }

private:
    GError *m_error = nullptr;
};

// The text is created on first use. While it is empty, no failure is simulated.
QString &simulatedFailure()
{
    static QString text;
    return text;
}

// State passed to onUnpacking through libgcab's user-data pointer: the caller's progress callback,
// the files counted so far, the total and the kind to keep.
struct FileWalk
{
    const CabArchive::Progress *progress = nullptr;
    int done = 0;
    int total = 0;
    CabKind kind = CabKind::Tables;
};

void step(FileWalk &walk)
{
    ++walk.done;
    // The progress callback is held by pointer; an empty callback is skipped.
    if (*walk.progress)
        (*walk.progress)(walk.done, walk.total);
}

// Decides per file whether it is written, and writes it under its name with "/".
gboolean onUnpacking(GCabFile *file, gpointer data)
{
    auto &walk = *static_cast<FileWalk *>(data);
    const QString name = QString::fromUtf8(gcab_file_get_name(file));
    // Returning FALSE leaves the file out of the extraction, so members of another kind never
    // reach the disk.
    if (!CabArchive::isOfKind(name, walk.kind))
        return FALSE;
    QString plain = name;
    // Backslashes become "/" so that the folders in a stored name are created as folders under the
    // target.
    plain.replace(QLatin1Char('\\'), QLatin1Char('/'));
    gcab_file_set_extract_name(file, plain.toUtf8().constData());
    step(walk);
    return TRUE;
}

QByteArray local(const QString &path)
{
    // g_file_new_for_path takes a path in bytes, so the path is given native separators and the
    // file-system encoding.
    return QFile::encodeName(QDir::toNativeSeparators(path));
}

// A loaded cabinet and the stream it reads from; extraction needs both.
struct LoadedCabinet
{
    // The members are destroyed in reverse order of declaration: the cabinet first, then the
    // stream it reads from, then the file.
    GPtr<GFile> file;
    GPtr<GFileInputStream> stream;
    GPtr<GCabCabinet> cabinet;
};

Result<LoadedCabinet> load(const QString &archive)
{
    // This is checked first so that a missing archive gets its own message rather than the
    // library's text.
    if (!QFileInfo(archive).isFile())
        return Error::io(CabArchive::tr("Die Sicherungskopie %1 existiert nicht.").arg(archive), archive);
    LoadedCabinet loaded;
    GErrorSlot error;
    loaded.file.reset(g_file_new_for_path(local(archive).constData()));
    loaded.stream.reset(g_file_read(loaded.file.get(), nullptr, error.out()));
    if (!loaded.stream)
        return Error::io(CabArchive::tr("Die Sicherungskopie %1 kann nicht gelesen werden.").arg(archive),
                         error.text());
    loaded.cabinet.reset(gcab_cabinet_new());
    // A file that opens but does not load as a cabinet is reported as corrupt, not as an I/O
    // error.
    if (!gcab_cabinet_load(loaded.cabinet.get(), G_INPUT_STREAM(loaded.stream.get()), nullptr, error.out()))
        return Error::corrupt(CabArchive::tr("Die Sicherungskopie %1 ist beschädigt.").arg(archive), error.text());
    return loaded;
}

QList<CabMember> members(GCabCabinet *cabinet)
{
    QList<CabMember> found;
    // The folder array is not freed here. Each folder's file list is freed with g_slist_free,
    // which releases only the list cells and not the files they point to.
    GPtrArray *folders = gcab_cabinet_get_folders(cabinet);
    for (guint f = 0; f < folders->len; ++f) {
        auto *folder = static_cast<GCabFolder *>(g_ptr_array_index(folders, f));
        GSList *files = gcab_folder_get_files(folder);
        for (GSList *item = files; item; item = item->next) {
            auto *file = static_cast<GCabFile *>(item->data);
            found.append({QString::fromUtf8(gcab_file_get_name(file)), qint64(gcab_file_get_size(file))});
        }
        g_slist_free(files);
    }
    return found;
}

Result<void> write(const QString &target, const QList<CabEntry> &entries, const CabArchive::Progress &progress)
{
    // The simulated failure replaces only a successful write, so a real error still shows its own
    // text.
    Result<void> written = CabWriter::write(target, entries, progress);
    if (written && !simulatedFailure().isEmpty())
        return Error::io(CabArchive::tr("Die Sicherungskopie %1 konnte nicht geschrieben werden.").arg(target),
                         simulatedFailure());
    return written;
}

// The archive read back must hold exactly the entries, each with its size.
Result<void> verify(const QString &target, const QList<CabEntry> &entries, const QList<qint64> &sizes)
{
    const auto loaded = load(target);
    if (!loaded)
        return loaded.error();
    // The expected list is built in entry order with the sizes measured before writing. The
    // comparison is order-sensitive: names, sizes and order must all match what was read back.
    QList<CabMember> expected;
    for (int i = 0; i < entries.size(); ++i)
        expected.append({entries[i].name, sizes[i]});
    if (members(loaded->cabinet.get()) != expected)
        return Error::corrupt(CabArchive::tr("Die Sicherungskopie %1 enthält nicht alle Dateien.").arg(target),
                              target);
    return {};
}

// What unpacking wrote: every file of the kind, nothing else, no links.
Result<void> checkUnpacked(const QString &folder, const QList<CabMember> &wanted)
{
    QSet<QString> expected;
    for (const CabMember &member : wanted) {
        QString name = member.name;
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // Each wanted file must be a regular file, not a link, with the size the archive states.
        // Its absolute path is recorded so the walk below can spot anything extra.
        const QFileInfo info(folder + QLatin1Char('/') + name);
        if (info.isSymLink() || !info.isFile() || info.size() != member.size)
            return Error::corrupt(CabArchive::tr("Die Datei %1 wurde nicht vollständig entpackt.").arg(name), name);
        expected.insert(info.absoluteFilePath());
    }
    // Hidden and system entries are walked too, so no extra file escapes the check. Directories
    // are allowed, since picture names in sub-folders create them.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // A link fails the check even when it points to a directory.
        if (info.isSymLink() || (!info.isDir() && !expected.contains(info.absoluteFilePath())))
            return Error::corrupt(CabArchive::tr("Beim Entpacken entstand die unerwartete Datei %1.")
                                      .arg(info.fileName()),
                                  info.absoluteFilePath());
    }
    return {};
}

} // namespace

Result<void> CabArchive::pack(const QString &archive, const QList<CabEntry> &entries, const Progress &progress)
{
    const auto partial = packAside(archive, entries, progress);
    if (!partial)
        return partial.error();
    // If the replacement fails, the ".part" file is removed and the replacement's own error is
    // returned.
    if (auto replaced = BackupFiles::replaceWith(partial.value(), archive); !replaced) {
        QFile::remove(partial.value());
        return replaced;
    }
    return {};
}

Result<QString> CabArchive::packAside(const QString &archive, const QList<CabEntry> &entries,
                                      const Progress &progress)
{
    // CabWriter itself would accept an empty list and write a cabinet holding no files.
    if (entries.isEmpty())
        return Error::io(tr("Es gibt keine Dateien, die gesichert werden könnten."), archive);
    // These sizes, taken before writing, are the ones verify expects to read back from the written
    // archive.
    QList<qint64> sizes;
    for (const CabEntry &entry : entries)
        sizes.append(QFileInfo(entry.path).size());
    // For example, "backup.cab" is written as "backup.cab.part", and a stale ".part" file from an
    // earlier run is removed first.
    const QString partial = archive + QStringLiteral(".part");
    QFile::remove(partial);
    Result<void> done = write(partial, entries, progress);
    if (done)
        done = verify(partial, entries, sizes);
    if (!done) {
        QFile::remove(partial);
        return done.error();
    }
    return partial;
}

Result<QList<CabMember>> CabArchive::list(const QString &archive)
{
    const auto loaded = load(archive);
    if (!loaded)
        return loaded.error();
    return members(loaded->cabinet.get());
}

Result<QStringList> CabArchive::unpack(const QString &archive, CabKind kind, const QString &folder,
                                       const Progress &progress)
{
    const auto loaded = load(archive);
    if (!loaded)
        return loaded.error();
    QList<CabMember> wanted;
    QStringList refused;
    QStringList names;
    for (const CabMember &member : members(loaded->cabinet.get())) {
        // Every name is checked before any is filtered by kind, so a single unsafe name of another
        // kind still refuses the whole archive.
        if (!isSafeName(member.name))
            refused.append(member.name);
        else if (isOfKind(member.name, kind)) {
            wanted.append(member);
            names.append(QString(member.name).replace(QLatin1Char('\\'), QLatin1Char('/')));
        }
    }
    if (!refused.isEmpty())
        return Error::corrupt(tr("Die Sicherungskopie %1 enthält unzulässige Dateinamen und wird nicht entpackt.")
                                  .arg(archive),
                              refused.join(QStringLiteral(", ")));
    if (wanted.isEmpty())
        return Error::corrupt(tr("Die Sicherungskopie %1 enthält keine passenden Dateien.").arg(archive), archive);
    // A missing folder is refused just like a non-empty one. Because the folder starts empty,
    // checkUnpacked can treat any file it finds beyond the wanted ones as unexpected.
    if (!QDir(folder).exists() || !QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        return Error::io(tr("Der Ordner zum Entpacken ist nicht leer."), folder);

    GErrorSlot error;
    GPtr<GFile> target(g_file_new_for_path(local(folder).constData()));
    // The total counts only the wanted members, which is the number onUnpacking accepts.
    FileWalk walk{&progress, 0, int(wanted.size()), kind};
    if (!gcab_cabinet_extract(loaded->cabinet.get(), target.get(), onUnpacking, nullptr, &walk, nullptr,
                              error.out()))
        return Error::io(tr("Die Sicherungskopie %1 konnte nicht entpackt werden.").arg(archive), error.text());
    // The simulated failure comes after a real extraction, so the files are on disk while a
    // failure is still reported.
    if (!simulatedFailure().isEmpty())
        return Error::io(tr("Die Sicherungskopie %1 konnte nicht entpackt werden.").arg(archive), simulatedFailure());
    if (const auto checked = checkUnpacked(folder, wanted); !checked)
        return checked.error();
    return names;
}

bool CabArchive::isSafeName(const QString &name)
{
    QString plain = name;
    plain.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // For example, "pics\a.jpg" becomes "pics/a.jpg" and passes. "/x", "C:x" and "a//b" fail, the
    // last because it has an empty part.
    if (plain.isEmpty() || plain.startsWith(QLatin1Char('/')) || plain.contains(QLatin1Char(':')))
        return false;
    for (const QChar c : plain) {
        // Control characters below 0x20 make any name unsafe.
        if (c.unicode() < 0x20)
            return false;
    }
    const QStringList parts = plain.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        // A "." or ".." part fails anywhere in the path, so "a/../b.dbf" is refused even though it
        // would stay inside the folder.
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

bool CabArchive::isOfKind(const QString &name, CabKind kind)
{
    static const QSet<QString> tables{QStringLiteral("dbf"), QStringLiteral("cdx"), QStringLiteral("fpt")};
    static const QSet<QString> pictures{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                        QStringLiteral("bmp"),  QStringLiteral("mng"),  QStringLiteral("tiff"),
                                        QStringLiteral("svg")};
    if (!isSafeName(name))
        return false;
    QString plain = name;
    plain.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The suffix is compared in lower case, so "A.DBF" counts as a table.
    const QString suffix = QFileInfo(plain).suffix().toLower();
    // For example, "data.dbf" is a table but "sub/data.dbf" is not, while "sub/p.png" is a
    // picture.
    if (kind == CabKind::Tables)
        return !plain.contains(QLatin1Char('/')) && tables.contains(suffix);
    return pictures.contains(suffix);
}

void CabArchive::setSimulatedFailure(const QString &text)
{
    // Each non-empty text hands SingletonRegistry one more callback that clears the text again.
    if (!text.isEmpty())
        SingletonRegistry::add([] { simulatedFailure().clear(); });
    simulatedFailure() = text;
}
