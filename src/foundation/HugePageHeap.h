#pragma once

#include <cstddef>

// Lets the heap's first megabytes lie on huge pages where the system allows
// them: a start on a large folder fills tens of megabytes of fresh heap, and
// on some systems every small page of it costs a slow fault. The program's
// threads share this heap. Call once at the start of main, before other
// threads exist.
namespace HugePageHeap {

// Address space only: memory is taken from the system as it is first used.
constexpr std::size_t ProgramReserve = std::size_t(256) << 20;

void reserve(std::size_t bytes);

} // namespace HugePageHeap
