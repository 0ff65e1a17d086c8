// What the program does differently on Linux and on Windows. Each platform's
// answers are in source files of its own, which the build chooses:
// PlatformLinux.cpp and PlatformLinuxResources.cpp, or PlatformWindows.cpp
// and PlatformWindowsResources.cpp. The rest of the program asks here.
#pragma once

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/iconbndl.h>
#include <wx/string.h>

#include <filesystem>
#include <string>

class wxTopLevelWindow;

namespace Platform
{
// The name of the system's 8-bit encoding, as the system spells it
// ("UTF-8", "ISO-8859-1", "windows-1252").
wxString SystemEncodingName();

// A file's name as people read it. isUtf8 tells whether its bytes are UTF-8;
// where they aren't (Linux allows any bytes), each byte that isn't part of a
// UTF-8 character is shown as \xNN, so that the name is still seen.
wxString ShownPath(const std::filesystem::path& path, bool& isUtf8);

// How many threads one task that splits into parts may share out between
// them, the styling of one page's elements: the machine's cores on Linux;
// one on Windows, where styling a large page on eight threads measured
// 1.7 to 3 times slower than on one (under Wine).
unsigned ThreadsForOneTask();

// The text in upper or lower case, letter by letter, by Unicode's case
// mappings of single characters, whatever the process's locale ("é" to
// "É"; "ß" stays), so that a page's text-transform writes the same on
// every system.
wxString UpperCase(const wxString& text);
wxString LowerCase(const wxString& text);

// Whether the system keeps a primary selection beside the clipboard, which
// X does (the text last selected, pasted with the middle button) and
// Windows doesn't: there the toolkit would put it on the clipboard itself.
bool HasPrimarySelection();

// The machine's face for the first of a page's font families (CSS's names,
// in lower case, joined by commas) that it has: fontconfig's face of that
// name on Linux, the system's on Windows. A generic family (serif,
// sans-serif, monospace, cursive, fantasy) gives the face that the system
// shows it in. Empty when the machine has none of them. Each list is looked
// up once in the process.
wxString FontFace(const std::string& families);

// The height in pixels of a browser's line of the font's text where the page
// sets none ("normal"): the font's ascent, descent and line gap, each rounded
// to a pixel, at the resolution the system draws text at: GTK's text is as
// tall as its hinted ascent and descent, each rounded up, and Windows's as
// its ascent and descent without the line gap, which set the lines of
// 16-pixel text a pixel further apart, or closer, than a browser's. 0 where
// the font can't be measured.
int NormalLineHeight(const wxFont& font);

// The bitmap that the program carries under name, found whatever its case,
// as Windows finds resources: on Windows one of the executable's bitmap
// resources, elsewhere one of the pictures that the build embeds. It has
// light grey (192, 192, 192) as its transparent colour, as the Windows
// toolkit gives its bitmap resources. A name that isn't there is logged as an
// error and gives an invalid bitmap.
wxBitmap ResourceBitmap(const wxString& name);

// Every image of the icon that the program carries under name; an empty
// bundle, and no message, when there is none.
wxIconBundle ResourceIcons(const wxString& name);

// Readies a window that has never been shown for its first showing, before
// the toolkit shows it. On Linux, under a window manager that tells the
// size of its frames, GTK's window is made before it is shown at the
// toolkit's stand-in size of 2 x 1 pixels, and its widgets laid out once at
// that size when it is shown, before the window system's answer with the
// real size: every widget gets less room than it needs and GTK says so on
// standard error (a toolbar's negative content width, a box's and a scroll
// bar's failed assertions). The window is made at its own size instead.
// Nothing on Windows.
void PrepareFirstShow(wxTopLevelWindow& window);
}
