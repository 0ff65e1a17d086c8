// The test program of the tools: GoogleTest with the toolkit started as the
// tools start it, without a display.

#include "package/DocumentReaders.h"

#include <gtest/gtest.h>

#include <wx/init.h>
#include <wx/log.h>

#include <stdlib.h>

int main(int argc, char** argv)
{
    // Without a display, here and in the tools that the tests run, so that a
    // tool that needed one would fail.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    ::testing::InitGoogleTest(&argc, argv);
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk())
        return 2;
    RegisterDocumentReaders(DocumentReader::Check);
    // The pictures that the tests encode register the decoders again, which
    // the toolkit's debug messages would mention each time.
    wxLog::SetLogLevel(wxLOG_Warning);
    return RUN_ALL_TESTS();
}
