// The names of the document package's entries and the locations that name
// them, written once for the page path, the package reader, the check and
// the fuzz targets: how a location names an entry, how the toolkit's
// archive handler spells the name it looks up, how a reference in a page
// resolves against the page, and which names no location can reach.
#pragma once

#include <wx/string.h>

#include <string>

// The prefix that separates a package from the entry in a location of the
// view's file system ("foliobox.bin#zip:chapters/one.htm").
extern const char* const entryPrefix;

// The entry that a location of the package names, written without an
// anchor: "chapters/one.htm" of "foliobox.bin#zip:chapters/one.htm"; of a
// location of another protocol, what follows its last ':'.
wxString EntryNameOfLocation(const wxString& location);

// The entry name that the toolkit's archive handler looks up for the part of
// a location after "#zip:": its "." and ".." folders resolved, when it has
// any, and its leading '/' left out.
wxString ArchiveEntryName(const wxString& rightLocation);

// The path written in the entry base ("chapters/one.htm") as a path from the
// package's top, as a browser resolves it: relative to base's folder unless
// it begins with '/', its "." folders, empty folders and ".." folders with
// the one before them left out. above counts the ".." folders that would
// climb out of the package, which a browser leaves out too.
std::string JoinEntryPath(const std::string& base, const std::string& path, unsigned& above);

// Why no location can name this entry, or an empty string when one can: the
// view's file system reads '#' as the start of an anchor, ':' as the end of a
// protocol and '\' as '/', and resolves "." and ".." folders away.
wxString WhyUnlocatable(const wxString& name);
