// Entries of the corpus of damaged ZIP files whose fate in the viewer is
// known: what the package reader logs when it refuses one, or nullptr for an
// entry that opens. The viewer's corpus test and foliobox-check's both hold
// to it.
#pragma once

#include <ostream>

struct KnownCorpusEntry
{
    const char* file;
    const char* entry;
    const char* error;
};

extern const KnownCorpusEntry knownCorpusEntries[11];

// Names the entry in a test's messages.
void PrintTo(const KnownCorpusEntry& known, std::ostream* os);
