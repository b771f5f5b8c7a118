#pragma once

#include <span>

// Which settings store a numbered setting lives in.
enum class SettingsStore { System, User };

// One numbered setting: the name its value is stored under, its store and the
// text read while nothing is stored. The stored names are a persisted format.
struct SettingsKey
{
    int number;
    const char *name;          // nullptr: the number is not part of the catalogue
    SettingsStore store;
    const char *defaultValue;  // every default is a text, also for numbers and lists
    bool translatedDefault;    // the default is passed through the translator (context "ProgramSettings")
};

namespace SettingsKeys {

inline constexpr int Count = 207;

// All key numbers 0 to Count - 1, in order.
std::span<const SettingsKey> all();

// The entry of a key number; nullptr outside 0 to Count - 1 and for the
// numbers without a stored name.
const SettingsKey *find(int number);

} // namespace SettingsKeys
