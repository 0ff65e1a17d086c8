// The one way a page entry becomes what the view gets, for the viewer, the
// check and the fuzz targets alike: its character set found, parsed by the
// HTML5 parser, styled by its stylesheets, and written in the view's dialect
// within bounds.
#pragma once

#include "package/ViewMarkup.h"

#include <functional>
#include <optional>
#include <string>

// Gives the bytes of the package's entry of this name, or nothing.
using EntryReader = std::function<std::optional<std::string>(const std::string& entryName)>;

// The page entry entryName, whose bytes are these, as the view gets it;
// its stylesheets are read with readEntry. The markup is in UTF-8 and says so.
// Up to styleThreads threads style a large page's elements (PageStyles): one
// where other threads already keep the cores busy, as the check's do. The
// markup is the same for any number.
ViewMarkup PreparePage(const std::string& bytes, const std::string& entryName,
                       const EntryReader& readEntry, unsigned styleThreads = 1);

// The threads that a program preparing one page at a time, as the viewer
// does, may give its styles: the machine's cores, up to PageStyles' most.
unsigned StyleThreadsForOnePage();

// The width of the screen that pages are styled for: the view's, once the
// main window knows it; 1280 pixels until then.
void SetPageViewWidth(int pixels);
