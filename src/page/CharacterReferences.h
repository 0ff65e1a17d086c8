// Numeric character references that name no character, such as "&#xD800;"
// or "&#x110000;": the view's entity parser turns them into the code they
// give, and the toolkit asserts when it converts such a code to draw it.
#pragma once

#include <string>

// Returns the page with every numeric character reference that gives a code
// outside Unicode or a surrogate made to give U+FFFD, as a browser shows
// them; references are read as the view reads them (a run of letters,
// digits, "_" and "#" after "&", its number up to the first character that
// isn't one of its digits, the ";" optional). Every other byte stays.
std::string ReplaceBadCharacterReferences(const std::string& page);
