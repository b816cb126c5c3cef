#pragma once
// A test with a scratch folder of its own, where m_file is the folder's
// voskel.sol, as the game finds it in its working directory.

#include "SolutionFileTestHelpers.h"

#include <gtest/gtest.h>

#include <string>

class CSolutionFolderTest : public ::testing::Test {
protected:
    CTempDir m_dir;
    std::string m_file;

    void SetUp() override
    {
        ASSERT_TRUE(m_dir.IsValid());
        m_file = m_dir.Path("voskel.sol");
    }
};
