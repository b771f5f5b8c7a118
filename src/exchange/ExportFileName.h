#pragma once

#include <QString>

// The exchange file's name: the proposal made from an animal's name, and the
// extension the chosen name must end in.
namespace ExportFileName {

// The name inside the folder: "/", "\", ":" and control characters become "_",
// and so do leading dots, so that no name leaves the folder or hides.
QString proposal(const QString &folder, const QString &animalName);
// The name with ".qex" appended unless it ends in exactly that (case counts).
QString withExtension(const QString &chosen);

} // namespace ExportFileName
