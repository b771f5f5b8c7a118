#pragma once

#include <QIcon>

// The state pictures of the pedigree assignment, drawn by the program: a yellow
// tick (decided), a red question mark (open), a green N (mark all as new) and
// a red disc with a white cross (import no pedigree). The letters S and F of a
// stock or foreign-bred animal are the list-kind letters.
namespace PedigreeIcons {

QIcon decided();
QIcon open();
QIcon markNew();
QIcon noPedigree();

} // namespace PedigreeIcons
