// What every fuzz target shares: libFuzzer's entry points, and the start-up
// that LLVMFuzzerInitialize does for all of them.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C"
{
int LLVMFuzzerInitialize(int* argc, char*** argv);
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
}
