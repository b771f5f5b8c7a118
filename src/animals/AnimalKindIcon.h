#pragma once

#include <QIcon>
#include <QString>

// The 14 x 14 marks of hit and relative lists: blue for stock animals, brown
// for foreign-bred animals, green for young animals of a litter.
enum class AnimalKind { Stock, Foreign, Young };

QIcon animalKindIcon(AnimalKind kind);
// A "u" key is foreign-bred, a key containing "j" a young animal, any other stock.
AnimalKind animalKindOf(const QString &key);
