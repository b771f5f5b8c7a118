#pragma once

// The field codes of a stock animal's single-field access
// (ObjectDataStore::getStammField, setStammField, setCurrentStammField).
namespace StammField {

inline constexpr int Name = 1;
inline constexpr int Linie = 3;
inline constexpr int Sex = 4;
inline constexpr int Birth = 5;
inline constexpr int Herkunft = 6;
inline constexpr int Species = 7;
inline constexpr int Pix = 8; // written only
inline constexpr int Status = 9;
inline constexpr int ColourNames = 10; // read only
inline constexpr int ColourCodes = 11; // read only
inline constexpr int Eyes = 13;
inline constexpr int BodySize = Eyes; // the condition page keeps the body size in the eye-colour column
inline constexpr int Becken = 14;
inline constexpr int Zl = 15;
inline constexpr int Wid = 20;       // read only: the key of the young the animal was taken over from
inline constexpr int SubStatus = 21; // written only

} // namespace StammField
