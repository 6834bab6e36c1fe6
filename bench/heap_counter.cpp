#include "bench/heap_counter.h"

#include <cstdlib>
#include <new>

namespace {

size_t liveBytes = 0;
size_t peakBytes = 0;
size_t allocations = 0;
constexpr size_t Header = alignof(std::max_align_t);

void* CountedNew(size_t size) {
    void* block = std::malloc(size + Header);
    if (!block) {
        throw std::bad_alloc();
    }
    *static_cast<size_t*>(block) = size;
    liveBytes += size;
    ++allocations;
    if (liveBytes > peakBytes) {
        peakBytes = liveBytes;
    }
    return static_cast<char*>(block) + Header;
}

void CountedDelete(void* p) {
    if (!p) {
        return;
    }
    void* block = static_cast<char*>(p) - Header;
    liveBytes -= *static_cast<size_t*>(block);
    std::free(block);
}

}  // namespace

void* operator new(size_t size) {
    return CountedNew(size);
}
void* operator new[](size_t size) {
    return CountedNew(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedNew(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedNew(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    CountedDelete(p);
}
void operator delete[](void* p) noexcept {
    CountedDelete(p);
}
void operator delete(void* p, size_t) noexcept {
    CountedDelete(p);
}
void operator delete[](void* p, size_t) noexcept {
    CountedDelete(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    CountedDelete(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    CountedDelete(p);
}

size_t LiveHeapBytes() {
    return liveBytes;
}
size_t PeakHeapBytes() {
    return peakBytes;
}
size_t HeapAllocations() {
    return allocations;
}
void RestartHeapPeak() {
    peakBytes = liveBytes;
}
