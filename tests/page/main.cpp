// The page path's test program: GoogleTest with the toolkit's base library
// started, and no display, since the page path draws nothing.

#include "page/PageCharset.h"

#include <gtest/gtest.h>

#include <wx/init.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 1;
    PageCharset::FindSystemEncoding();
    return RUN_ALL_TESTS();
}
