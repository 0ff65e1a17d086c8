// Starts the toolkit with the program's own application object before the
// first test and shuts it down after the last one.
#pragma once

#include <gtest/gtest.h>

class ToolkitEnvironment : public ::testing::Environment
{
public:
    ToolkitEnvironment(int argc, char** argv);

    void SetUp() override;
    void TearDown() override;

private:
    int m_argc;
    char** m_argv;
};
