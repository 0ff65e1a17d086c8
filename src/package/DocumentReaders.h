// What every program that reads a document registers at its start, in one
// place for the viewer, the tools, their tests and the fuzz targets, so that
// they all read a document alike.
#pragma once

// Who reads the document.
enum class DocumentReader
{
    // The view, through the toolkit's file system: the package's handler and
    // the view's filter for plain text are registered too.
    View,
    // foliobox-check and foliobox-pack, which read the package through a
    // handler of their own and look entries up with a file system of their
    // own: a package handler on the toolkit's list would be tried for every
    // lookup that fails, and open the working folder's foliobox.bin.
    Check,
};

// Registers the picture decoders, in the viewer's order, and finds the
// system's encoding again, which pages are read in from then on; for the
// view, the package's file-system handler and the view's filter for plain
// text too. Each handler is registered once a process, however often this
// is called.
void RegisterDocumentReaders(DocumentReader reader);
