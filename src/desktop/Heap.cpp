#include "desktop/Heap.h"

#include <climits>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace kf::desktop {

void tuneHeap()
{
    // More than the game ever uses. What is never touched costs nothing.
    constexpr std::size_t reserved = 256 << 20;

    // One heap for all threads and all sizes, which never shrinks.
    const bool tuned = mallopt(M_ARENA_MAX, 1) && mallopt(M_MMAP_MAX, 0) && mallopt(M_TRIM_THRESHOLD, INT_MAX);
    void* room = nullptr;
    if (tuned && posix_memalign(&room, getpagesize(), reserved) == 0) {
        madvise(room, reserved, MADV_HUGEPAGE);
        std::free(room);
    }
}

} // namespace kf::desktop
