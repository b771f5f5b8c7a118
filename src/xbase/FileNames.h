#pragma once

#include <QString>

// Table files copied from Windows may carry upper-case names (BASIS.DBF,
// BASIS.FPT): names are matched without regard to case.
namespace xbase::FileNames {

// The existing file whose name equals the one asked for, case ignored; the
// exact name wins. Empty when there is none.
QString findExisting(const QString &path);

// The companion file (memo or index) of a table: an existing one in any case,
// else the table's name with the extension in the case of the table's own.
QString companion(const QString &tablePath, const QString &lowerExtension);
// The table's name with the extension in the case of the table's own.
QString companionName(const QString &tablePath, const QString &lowerExtension);
// An existing companion in any case; empty when there is none.
QString existingCompanion(const QString &tablePath, const QString &lowerExtension);

// "name.cdx.XXXXXX": a temporary the former index writer left behind a kill
// (six random letters and digits; a word such as "backup" or "Backup" is not one).
bool isFormerIndexTemporary(const QString &fileName);

// A folder as one name: absolute, clean, without a trailing slash. The last
// folders asked for are remembered, as every write of a table asks for its own.
QString cleanFolder(const QString &folder);
// The clean folder a file lies in.
QString folderOf(const QString &path);
// The name after the last slash.
QString plainName(const QString &path);

} // namespace xbase::FileNames
