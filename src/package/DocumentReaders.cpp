// Registering what reads a document.

#include "package/DocumentReaders.h"

#include "package/PackageFSHandler.h"
#include "package/PlainTextFilter.h"
#include "page/PageCharset.h"
#include "pictures/PictureDecoders.h"

void RegisterDocumentReaders(DocumentReader reader)
{
    RegisterPictureDecoders();
    // Found again at every start: the pages are read in it until the next.
    PageCharset::FindSystemEncoding();
    if (reader == DocumentReader::Check)
        return;
    // The package's entries are typed by the program's own table, whatever
    // the system's file-type database says (it may take .htm for
    // application/xhtml+xml, which the view would show as source text).
    PackageFSHandler::Register();
    PlainTextFilter::Register();
}
