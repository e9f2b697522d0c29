#include "platform/application/MemoryReuse.h"

#include <cstdlib>  // defines __GLIBC__ where glibc is the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

// Past this much free memory at the heap's top, glibc gives the rest back to the system.
constexpr int kFreeMemoryKept = 512 << 20;

void ReuseFreedMemory() {
#if defined(__GLIBC__)
    // glibc maps each block above a threshold of its own and unmaps it when freed.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, kFreeMemoryKept);
#endif
}

}  // namespace platform
