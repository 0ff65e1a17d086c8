// The test program: GoogleTest with the real toolkit, started once for the
// whole run against the X server named by DISPLAY, and ended by the
// platform's own EndProcess.

#include "support/Platform.h"
#include "support/ToolkitEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ToolkitEnvironment(argc, argv));
    Platform::EndProcess(RUN_ALL_TESTS());
}
