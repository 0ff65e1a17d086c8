// The one way a page entry becomes what the view gets, for the viewer, the
// check and the fuzz targets alike: its character set found, parsed by the
// HTML5 parser, styled by its stylesheets, and written in the view's dialect
// within bounds.
#pragma once

#include "page/ViewMarkup.h"
#include "page/ViewMetrics.h"

#include <functional>
#include <optional>
#include <string>

// Gives the bytes of the package's entry of this name, or nothing.
using EntryReader = std::function<std::optional<std::string>(const std::string& entryName)>;
// Tells whether the package holds an entry of this name, without reading it.
using EntryProbe = std::function<bool(const std::string& entryName)>;

// What a page is prepared for: the width of the view that shows it, and the
// start of the locations its inline pictures are given, which the caller
// makes unique to the page so that no two pages name the same picture.
struct ViewContext
{
    int viewWidth = defaultViewWidth;
    std::string pictureLocations = "inline-svg:";
    // Up to this many threads style a large page's elements (PageStyles):
    // one where other threads already keep the cores busy, as the check's do.
    unsigned styleThreads = 1;
    // Whether the package holds an entry: a picture it lacks is shown as
    // its alt text, as a browser shows it. Without a probe every picture is
    // taken to be there.
    EntryProbe holdsEntry = {};
};

// The page entry entryName, whose bytes are these, as the view gets it;
// a reference in it is resolved against entryName;
// its stylesheets are read with readEntry. The markup is in UTF-8 and says so.
// The markup is the same for any number of style threads.
ViewMarkup PreparePage(const std::string& bytes, const std::string& entryName,
                       const EntryReader& readEntry, const ViewContext& target);

// The threads that a program preparing one page at a time, as the viewer
// does, may give its styles: as many as the platform shares one task
// between (Platform::ThreadsForOneTask), up to PageStyles' most.
unsigned StyleThreadsForOnePage();
