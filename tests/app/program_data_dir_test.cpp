// One run per data directory: while a run holds it, a second one is refused with a clear
// message and touches nothing; once the first is gone the directory is free again.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/program/DataDirLock.h"
#include "program_test_support.h"

namespace {

using namespace program_test;

TEST(ProgramDataDirTest, ASecondRunOnTheSameDataDirectoryIsRefused) {
    TempDir dir;
    std::optional<bloomhold::DataDirLock> first;
    first.emplace(dir.Path());  // what a running program holds
    ASSERT_TRUE(first->Held()) << first->Problem();

    RunResult second = Autoplay(dir.Path(), 5, 1);
    EXPECT_EQ(second.code, 1);
    EXPECT_TRUE(second.out.empty()) << second.out;
    EXPECT_NE(second.err.find("another bloomhold is running on the data directory " + dir.Path().string()),
              std::string::npos)
        << second.err;
    EXPECT_FALSE(fs::exists(dir / "prefs.sqlite")) << "the refused run must not touch the saved game";

    first.reset();
    RunResult later = Autoplay(dir.Path(), 5, 1);
    EXPECT_EQ(later.code, 0) << later.err;
}

}  // namespace
