// The test program: GoogleTest with the real toolkit, started once for the
// whole run against the X server named by DISPLAY.

#include "support/ToolkitEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ToolkitEnvironment(argc, argv));
    return RUN_ALL_TESTS();
}
