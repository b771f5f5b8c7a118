#pragma once

#include <QString>

#include <array>

// The loci of the gene-code notation: the seven colour loci, the nine breed loci
// and the two hairless loci, each in the positional order of its code.
enum class Locus { A, B, C, E, P, Rn, S, Ch, Fz, L, Lu, M, Rh, Rx, Sn, St, Sk, Bd };

inline constexpr int LocusCount = 18;

inline constexpr std::array<Locus, 7> ColourLoci{Locus::A, Locus::B, Locus::C, Locus::E,
                                                 Locus::P, Locus::Rn, Locus::S};
inline constexpr std::array<Locus, 9> BreedLoci{Locus::Ch, Locus::Fz, Locus::L, Locus::Lu, Locus::M,
                                                Locus::Rh, Locus::Rx, Locus::Sn, Locus::St};

// The dominant allele's symbol ("A", "Rn", "Ch" ...).
QString locusSymbol(Locus locus);
