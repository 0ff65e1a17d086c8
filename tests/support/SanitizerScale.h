// How much more memory a build with the sanitizers holds.
#pragma once

// A build with AddressSanitizer holds about three times the memory of a
// normal one (shadow memory, red zones, freed blocks held back to catch late
// use), so bounds on the peak are scaled by this.
#if defined(__SANITIZE_ADDRESS__)
constexpr double sanitizerMemoryScale = 3;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr double sanitizerMemoryScale = 3;
#else
constexpr double sanitizerMemoryScale = 1;
#endif
#else
constexpr double sanitizerMemoryScale = 1;
#endif
