#pragma once

// Installs the pedigree and genetics views that the breeding windows reach
// through their hooks (BreedingViews).
void installBreedingHooks();
