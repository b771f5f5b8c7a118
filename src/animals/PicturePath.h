#pragma once

#include <QString>

// Where a stored picture path is found. A path that exists is taken as it is;
// otherwise its file name (after the last "\" or "/", so that paths stored on
// Windows work) is looked for in the picture folder, exactly first and then
// ignoring case, since folders copied from Windows hold names like "Tier.JPG".
namespace PicturePath {

// The existing file, or the picture-folder candidate when none exists.
QString resolve(const QString &path);
// The part after the last "\" or "/".
QString fileName(const QString &path);

} // namespace PicturePath
