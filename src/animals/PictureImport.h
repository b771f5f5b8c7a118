#pragma once

#include "Result.h"

#include <QString>

// Copies a chosen picture into the picture folder. A file of the same name is
// reused only when it holds the same bytes; a different picture of that name
// stays as it is and the new one is copied under a free name ("tier_2.jpg").
namespace PictureImport {

struct Imported
{
    QString name;        // bare file name in the picture folder
    bool reused = false; // a file with the same contents was there already
    bool sameFile = false; // the chosen file is that file itself
};

Result<Imported> import(const QString &source);

} // namespace PictureImport
