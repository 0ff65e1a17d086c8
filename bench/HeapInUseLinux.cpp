// The heap in use as glibc's allocator counts it, its mapped blocks too.

#include "HeapInUse.h"

#include <malloc.h>

std::size_t HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}
