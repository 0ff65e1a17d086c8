// The heap in use as the C runtime's heap walk finds it: its blocks in use.

#include "HeapInUse.h"

#include <malloc.h>

std::size_t HeapInUse()
{
    std::size_t used = 0;
    _HEAPINFO entry{};
    while (_heapwalk(&entry) == _HEAPOK)
        if (entry._useflag == _USEDENTRY)
            used += entry._size;
    return used;
}
