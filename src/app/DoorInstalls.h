#pragma once

// Opens the doors that the lower libraries declare for windows of the higher
// ones, each to its window; only the program sees every library. A door whose
// window is not built yet stays closed and names, where it is declared, the
// library it waits for.
class DoorInstalls
{
public:
    static void installAll();
};
