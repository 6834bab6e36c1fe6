#pragma once

#include <cstddef>

// The live heap of the process, counted by a global operator new/delete with a size header:
// linking heap_counter.cpp into a benchmark replaces the allocation functions of the whole
// program.
size_t LiveHeapBytes();
size_t PeakHeapBytes();
size_t HeapAllocations();
// Starts a new peak from the live bytes of now.
void RestartHeapPeak();
