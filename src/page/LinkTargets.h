// Link targets and anchor names as the view reads them. The view's file
// system takes ":" and "#" for its own syntax, so an anchor name that holds
// them is written in a form without them, the same in the page's anchors and
// in every link to them; and a path is read as a browser reads it.
#pragma once

#include <optional>
#include <string>

// The anchor name as the view's markup writes it: "%", ":" and "#" written
// "%25", "%3A" and "%23". Any other name stays as it is.
std::string ViewAnchorName(const std::string& name);

// The anchor name that ViewAnchorName wrote as written.
std::string AnchorNameOf(const std::string& written);

// The name of the anchor at the top of every page, which a link to "#"
// alone leads to; no author's anchor can be written so.
extern const char* const topAnchorName;

// A link's or picture's target as the view gets it: within the package (no
// protocol), a path's doubled slashes made one; the anchor, percent-decoded
// as a browser matches it to an id, written as ViewAnchorName writes it, and
// an empty anchor made the page's top. A target with a protocol stays as it
// is, and so does a location of the view's file system ("foliobox.bin#zip:x").
std::string ViewTarget(const std::string& target);

// Whether the target names a protocol ("https:", "mailto:"), which the
// package can't hold.
bool HasProtocol(const std::string& target);

// The entry that a reference inside the package names, relative to the entry
// base ("chapters/one.htm"), as JoinEntryPath (page/EntryNames.h) resolves
// it, with its anchor and query left out; nothing when it names a protocol
// or another host.
std::optional<std::string> ResolveEntry(const std::string& base, const std::string& reference);
