#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <unistd.h>

namespace TestSupport
{

// An empty directory of the running test's own under the system's temporary directory, named by `purpose`, the
// process and the test, so tests running side by side never share one: whatever stood there is removed, and the
// directory is made again unless `create` is false (for a test that wants to see it made).
inline std::filesystem::path FreshDirectory(std::string_view purpose, bool create = true)
{
    const std::filesystem::path directory = std::filesystem::temp_directory_path() /
                                            ("corvanta-" + std::string(purpose) + "-" + std::to_string(::getpid()) +
                                             "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(directory);
    if (create)
        std::filesystem::create_directories(directory);
    return directory;
}

} // namespace TestSupport
