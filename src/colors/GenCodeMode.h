#pragma once

// What a gene-code text holds; the values are those the edits are built with.
enum GenCodeMode : int { BreedCode = 1, ColourCode = 2, HairlessCode = 100 };
