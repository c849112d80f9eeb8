#include "engine/platform/SaveStore.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using Engine::SaveLocation;
using Engine::SaveSettings;
using Engine::SaveStore;

namespace
{

class SaveStoreTests : public testing::Test
{
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() / ("corvanta-savestore-" + std::to_string(::getpid()) + "-" +
                                                        testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    void Write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name)
    {
        std::string bytes;
        EXPECT_TRUE(SaveStore::ReadFile(dir / name, bytes));
        return bytes;
    }

    std::filesystem::path dir;
    SaveSettings settings{"Sd.json"};
};

} // namespace

TEST_F(SaveStoreTests, CacheIsWrittenOnlyWhenStored)
{
    SaveStore store(dir);
    EXPECT_FALSE(store.CacheFile("Sd.json"));
    ASSERT_TRUE(store.Save("Data", {{"PlayTime", 1.5}}, settings));
    EXPECT_FALSE(store.FileExists("Sd.json"));

    ASSERT_TRUE(store.StoreCachedFile("Sd.json"));
    EXPECT_FALSE(std::filesystem::exists(dir / "Sd.json.tmp"));

    SaveStore other(dir);
    ASSERT_TRUE(other.CacheFile("Sd.json"));
    nlohmann::json value;
    ASSERT_TRUE(other.Load("Data", value, settings));
    EXPECT_EQ(value["PlayTime"], 1.5);

    // A save replaces the key's value in the cache and leaves other keys alone.
    other.Save("Other", 3, settings);
    other.Save("Data", 7, settings);
    ASSERT_TRUE(other.Load("Data", value, settings));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(other.HasKey("Other", settings));
}

TEST_F(SaveStoreTests, LoadFailsForMissingFileKeyOrUnreadableFile)
{
    SaveStore store(dir);
    nlohmann::json value = "kept";
    std::string error;
    EXPECT_FALSE(store.Load("Data", value, settings, &error)) << "nothing cached";

    store.CacheFile("Sd.json");
    EXPECT_FALSE(store.Load("Data", value, settings, &error));
    EXPECT_NE(error.find("not found"), std::string::npos) << error;

    const std::string unreadable[] = {"", "junk", "[1,2]", "{\"Data\": {\"a\": 1", "\"Data\"", std::string(200, '{')};
    for (const std::string& bytes : unreadable)
    {
        Write("Sd.json", bytes);
        EXPECT_FALSE(store.CacheFile("Sd.json", &error)) << bytes;
        EXPECT_FALSE(store.Load("Data", value, settings, &error)) << bytes;
        EXPECT_NE(error.find("unreadable"), std::string::npos) << error;
    }
    EXPECT_EQ(value, "kept");
}

TEST_F(SaveStoreTests, FileLocationReadsAndWritesThrough)
{
    SaveStore store(dir);
    const SaveSettings direct{"Prefs.json", SaveLocation::File};
    ASSERT_TRUE(store.Save("A", 1, direct));
    ASSERT_TRUE(store.Save("B", 2, direct));
    nlohmann::json value;
    ASSERT_TRUE(SaveStore(dir).Load("A", value, direct));
    EXPECT_EQ(value, 1);
    EXPECT_EQ(nlohmann::json::parse(Read("Prefs.json")), (nlohmann::json{{"A", 1}, {"B", 2}}));
}

TEST_F(SaveStoreTests, BackupIsCreatedAndRestoredAsCopies)
{
    SaveStore store(dir);
    std::string error;
    EXPECT_FALSE(store.CreateBackup("Sd.json", &error)) << "no file to copy";
    EXPECT_FALSE(store.RestoreBackup("Sd.json")) << "no backup";

    Write("Sd.json", "{\"Data\": 1}");
    ASSERT_TRUE(store.CreateBackup("Sd.json", &error)) << error;
    EXPECT_EQ(Read("Sd.json.bac"), "{\"Data\": 1}");

    Write("Sd.json", "garbage");
    ASSERT_TRUE(store.RestoreBackup("Sd.json"));
    EXPECT_EQ(Read("Sd.json"), "{\"Data\": 1}");
    EXPECT_TRUE(store.FileExists("Sd.json.bac")) << "restoring keeps the backup";

    EXPECT_TRUE(store.DeleteFile("Sd.json"));
    EXPECT_FALSE(store.FileExists("Sd.json"));
    EXPECT_TRUE(store.DeleteFile("Sd.json")) << "deleting a missing file is no failure";
}

TEST_F(SaveStoreTests, FailedBackupKeepsTheOldOne)
{
    SaveStore store(dir);
    Write("Sd.json.bac", "old backup");
    // The source cannot be read: a directory in its place.
    std::filesystem::create_directories(dir / "Sd.json");
    std::string error;
    EXPECT_FALSE(store.CreateBackup("Sd.json", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Read("Sd.json.bac"), "old backup");
}

TEST_F(SaveStoreTests, FailedWriteKeepsTheOldFile)
{
    Write("Sd.json", "{\"Data\": 1}");
    // A directory where the temporary file would go makes the write fail before anything is replaced.
    std::filesystem::create_directories(dir / "Sd.json.tmp");
    SaveStore store(dir);
    store.Save("Data", 2, settings);
    std::string error;
    EXPECT_FALSE(store.StoreCachedFile("Sd.json", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Read("Sd.json"), "{\"Data\": 1}");
}

TEST_F(SaveStoreTests, CreatesTheDataDirectoryOnFirstWrite)
{
    SaveStore store(dir / "a" / "b");
    store.Save("Data", 1, settings);
    ASSERT_TRUE(store.StoreCachedFile("Sd.json"));
    EXPECT_TRUE(store.FileExists("Sd.json"));
}
