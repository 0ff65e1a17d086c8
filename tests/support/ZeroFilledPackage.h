// Packages with one very large entry: deflated zero bytes, which shrink about
// a thousandfold, written piece by piece so that the test never holds the
// inflated entry in memory.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// The archive's bytes: the small entries (name, bytes) first, then zerosName
// holding zerosSize zero bytes.
std::string ZeroFilledPackage(const std::vector<std::pair<std::string, std::string>>& entries,
                              const std::string& zerosName, std::size_t zerosSize);
