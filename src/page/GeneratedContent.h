// The text that a page's stylesheets generate before and after an element,
// the content of its ::before and ::after, as the CSS engine reads it.
#pragma once

#include <litehtml/litehtml.h>
#include <string>

// A browser shows generated text of any length; labels and quotation marks
// are a few characters, so a longer text is cut, at a character's start.
constexpr std::size_t maxGeneratedBytes = 256;

// The text, in UTF-8, that the content property of pseudo (the style of
// element's ::before or ::after) generates: its strings and attr() values.
// Empty for none, and for a pseudo-element that isn't shown. Counters,
// quotes and pictures generate nothing.
std::string GeneratedText(const litehtml::style& pseudo, const litehtml::element::ptr& element);
