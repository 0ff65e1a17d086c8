// The corpus entries whose fate is known.

#include "support/KnownCorpusEntries.h"

// Lists, by archive and entry name together, the error expected on reading, and PrintTo names a
// row by that same pair. An archive may have several rows, with one entry refused and another
// opening. The length stands in the header too: growing it without adding a row leaves null
// pointers, which PrintTo must not stream.
const KnownCorpusEntry knownCorpusEntries[11] = {
    {"libzip-zipcrypto.zip", "encrypted", "reading zip stream (entry encrypted): bad length"},
    {"libzip-zipcrypto.zip", "plain", nullptr},
    {"yauzl-valid-zipcrypto-deflate.zip", "a.bin",
     "Can't read from inflate stream: invalid distance too far back"},
    {"libzip-aes256.zip", "encrypted", "unsupported Zip compression method"},
    {"libzip-method12-bzip2.zip", "abac-repeat.txt", "unsupported Zip compression method"},
    {"libzip-broken-crc-and-zlib-errors.zip", "storedcrcerror",
     "reading zip stream (entry storedcrcerror): bad crc"},
    {"libzip-broken-crc-and-zlib-errors.zip", "deflatezliberror",
     "Can't read from inflate stream: invalid bit length repeat"},
    {"libzip-broken-crc-and-zlib-errors.zip", "deflateok", nullptr},
    {"libzip-bigzero-4GiB-entry.zip", "bigzero",
     "Can't read foliobox.bin#zip:bigzero: it is larger than the limit of 64 MiB for one entry."},
    {"bomb-overlap-251-entries-546GB.zip", "0",
     "Can't read foliobox.bin#zip:0: it is larger than the limit of 64 MiB for one entry."},
    {"yauzl-descriptor-sizes-wrong.zip", "b.txt",
     "Can't read foliobox.bin#zip:b.txt: it holds more data than its headers say."},
};

// GoogleTest finds this by argument type and prints it in place of the struct's raw bytes.
void PrintTo(const KnownCorpusEntry& known, std::ostream* os)
{
    *os << known.file << " " << known.entry;
}
