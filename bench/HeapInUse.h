// The bytes that the process's heap has handed out and not taken back.
#pragma once

#include <cstddef>

std::size_t HeapInUse();
