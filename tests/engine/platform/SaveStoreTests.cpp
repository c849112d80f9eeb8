/*
 * Checks a key store for JSON files that works through a memory cache: Save changes the cached
 * copy, StoreCachedFile writes it out, CacheFile reads a file in, and Load looks in the cache.
 * With SaveLocation::File, saving and loading go straight to the file. Further tests cover
 * backups, unreadable files set aside, leftover temporaries and a read-only mode for the whole
 * process. The fixture's Write and Read go around the cache, to plant damaged files and to see
 * what reached the disk.
 */
#include "engine/platform/SaveStore.h"

#include "FileSizeLimit.h"
#include "tests/ScratchDirectory.h"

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
    void SetUp() override { dir = TestSupport::FreshDirectory("savestore"); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    void Write(const std::string& name, const std::string& bytes)
    {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the store looks at it. Earlier content is replaced.
        std::ofstream(dir / name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name)
    {
        std::string bytes;
        // A failed read marks the test as failed but lets it go on with whatever the string holds.
        EXPECT_TRUE(SaveStore::ReadFile(dir / name, bytes));
        return bytes;
    }

    std::filesystem::path dir;
    // Names just the file and leaves the location at its default, which is the cache.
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

    // A second store has a cache of its own, so what it loads must have come from the disk.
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
    // Every Load below fails, and the check at the end shows that none of them wrote to this
    // value.
    nlohmann::json value = "kept";
    std::string error;
    EXPECT_FALSE(store.Load("Data", value, settings, &error)) << "nothing cached";

    // After this attempt the store knows that the file is missing, and Load says so. Damaged files
    // below give a different text, so a caller can tell absence from damage.
    store.CacheFile("Sd.json");
    EXPECT_FALSE(store.Load("Data", value, settings, &error));
    EXPECT_NE(error.find("not found"), std::string::npos) << error;

    // Besides empty, broken and cut-off text, this holds valid JSON whose top level is an array or
    // a string. Keys need an object there, so those count as unreadable too.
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
    // A new store with nothing cached finds the key, so this location needs no CacheFile first.
    // That A is still there also shows that saving B kept the file's other keys.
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
    // The last good copy has to survive an attempt whose source turns out to be unreadable.
    EXPECT_EQ(Read("Sd.json.bac"), "old backup");
}

TEST_F(SaveStoreTests, FailedWriteKeepsTheOldFileAndLeavesNoTemporary)
{
    Write("Sd.json", "{\"Data\": 1}");
    SaveStore store(dir);
    // Must be larger than the 20000 byte limit set below, or the write would finish and nothing
    // would fail.
    store.Save("Data", std::string(40000, 'x'), settings);
    std::string error;
    {
        // Lives to the end of this block, so that the store at the end of the test can write all
        // 40000 characters.
        const FileSizeLimit limit(20000); // the write stops mid-way
        EXPECT_FALSE(store.StoreCachedFile("Sd.json", &error));
    }
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
    EXPECT_NE(error.find((dir / "Sd.json").string()), std::string::npos) << "names the file: " << error;
    EXPECT_EQ(Read("Sd.json"), "{\"Data\": 1}");
    // Counts the directory's entries up to a default-made end iterator. The one left is the old
    // save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "no temporary left";

    // The cache still holds the value: the next store writes it.
    ASSERT_TRUE(store.StoreCachedFile("Sd.json", &error)) << error;
    EXPECT_EQ(nlohmann::json::parse(Read("Sd.json"))["Data"].get<std::string>().size(), 40000u);
}

TEST_F(SaveStoreTests, CreatesTheDataDirectoryOnFirstWrite)
{
    // Two levels are missing, and building the store on them is no error; they are made by the
    // first write.
    SaveStore store(dir / "a" / "b");
    store.Save("Data", 1, settings);
    ASSERT_TRUE(store.StoreCachedFile("Sd.json"));
    EXPECT_TRUE(store.FileExists("Sd.json"));
}

TEST_F(SaveStoreTests, UnreadableFilesAreMovedAsideAndOnlyTheNewestKept)
{
    SaveStore store(dir);
    // Stamps of earlier incidents, one from a clock that ran ahead.
    const std::string old[] = {"Sd.json.unreadable-20200101T000000Z", "Sd.json.unreadable-20210101T000000Z",
                               "Sd.json.unreadable-20990101T000000Z"};
    // Each file holds its own name, so no two have equal bytes and none matches the broken save.
    // Equal bytes would count as already kept.
    for (const std::string& name : old)
        Write(name, name);
    Write("Sd.json", "broken save");

    SaveStore::KeptFile kept;
    std::string error;
    // The first name is the file to move, the second the one its kept copy is named after. They
    // differ for the backup further down.
    ASSERT_TRUE(store.KeepUnreadable("Sd.json", "Sd.json", kept, &error)) << error;
    EXPECT_FALSE(kept.AlreadyKept);
    // The sample serves for its length alone, as the time of the run can't be known here.
    ASSERT_EQ(kept.Name.size(), std::string("Sd.json.unreadable-20261227T193000Z").size()) << kept.Name;
    EXPECT_EQ(Read(kept.Name), "broken save");
    EXPECT_FALSE(store.FileExists("Sd.json"));
    // The oldest goes, never the one just kept, though the clock that ran ahead makes it sort older.
    EXPECT_EQ(kept.Removed, std::vector<std::string>{old[0]});
    // Three earlier files and the new one make four; one goes and three stay.
    EXPECT_FALSE(store.FileExists(old[0]));
    EXPECT_TRUE(store.FileExists(old[1]) && store.FileExists(old[2]));

    // The same bytes again (a start killed before its first write) are not kept twice.
    Write("Sd.json", "broken save");
    SaveStore::KeptFile again;
    ASSERT_TRUE(store.KeepUnreadable("Sd.json", "Sd.json", again));
    EXPECT_TRUE(again.AlreadyKept);
    EXPECT_EQ(again.Name, kept.Name);
    // A duplicate adds no file, so there is nothing to make room for.
    EXPECT_TRUE(again.Removed.empty());

    // Other bytes in the same second take the next free second; the backup is kept under the save's name.
    Write("Sd.json.bac", "broken backup");
    SaveStore::KeptFile backup;
    ASSERT_TRUE(store.KeepUnreadable("Sd.json.bac", "Sd.json", backup));
    EXPECT_NE(backup.Name, kept.Name);
    EXPECT_EQ(backup.Name.rfind("Sd.json.unreadable-", 0), 0u) << backup.Name;
    EXPECT_EQ(Read(backup.Name), "broken backup");
    // With the first stamp gone, the second is now the oldest. Left are the one dated ahead and
    // the two kept in this test.
    EXPECT_EQ(backup.Removed, std::vector<std::string>{old[1]});
    EXPECT_TRUE(store.FileExists(kept.Name));
}

TEST_F(SaveStoreTests, OnlyTemporaryFilesCountAsStale)
{
    // A temporary name is a non-empty base followed by .tmp, alone or with two groups of digits,
    // each after a dash. A missing or lettered group rules it out, so that files with merely
    // similar names are not deleted.
    const std::pair<const char*, bool> names[] = {
        {"Sd.json.tmp-123-0", true},
        {"preferences.json.tmp-9-41", true},
        {"Sd.json.tmp", true}, // an older writer's fixed name
        {"Sd.json", false},
        {"Sd.json.bac", false},
        {"Sd.json.unreadable-20261227T193000Z", false},
        {"corvanta.lock", false},
        {".tmp", false},
        {"Sd.json.tmp-12", false},
        {"Sd.json.tmp-a-1", false},
        {"Sd.json.tmp-1-", false},
    };
    for (const auto& [name, temporary] : names)
    {
        EXPECT_EQ(SaveStore::IsTemporaryName(name), temporary) << name;
        // Puts every name on disk, so the removal below meets the same cases as the name check.
        Write(name, "x");
    }
    std::filesystem::create_directories(dir / "kept.tmp-1-1"); // not a file: left alone
    const std::vector<std::string> removed = SaveStore::RemoveStaleTemporaries(dir);
    // The list comes sorted by byte value: a capital S precedes a small p, and the bare .tmp
    // precedes its longer form.
    EXPECT_EQ(removed, (std::vector<std::string>{"Sd.json.tmp", "Sd.json.tmp-123-0", "preferences.json.tmp-9-41"}));
    for (const auto& [name, temporary] : names)
        EXPECT_EQ(std::filesystem::exists(dir / name), !temporary) << name;
    EXPECT_TRUE(std::filesystem::is_directory(dir / "kept.tmp-1-1"));
}

TEST_F(SaveStoreTests, ProvingWritableLeavesNothingAndNamesTheReason)
{
    std::string error;
    // Proving makes the missing directories, and they stay; whatever was written to try them must
    // be gone.
    EXPECT_TRUE(SaveStore::ProveWritable(dir / "new" / "data", &error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(dir / "new" / "data"));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "new" / "data"));

    Write("file", "a file, not a directory");
    EXPECT_FALSE(SaveStore::ProveWritable(dir / "file" / "data", &error));
    EXPECT_EQ(error, "Not a directory");
}

TEST_F(SaveStoreTests, ReadOnlyStoreKeepsEveryChangeInMemory)
{
    Write("Sd.json", "{\"Data\": 1}");
    Write("Sd.json.bac", "{\"Data\": 0}");
    // Static, so it affects every store in the process. It is switched off again before the final
    // reads, which are meant to show the real files.
    SaveStore::SetReadOnly(true);
    {
        SaveStore store(dir);
        ASSERT_TRUE(store.CacheFile("Sd.json"));
        store.Save("Data", 2, settings);
        ASSERT_TRUE(store.StoreCachedFile("Sd.json"));
        ASSERT_TRUE(store.CreateBackup("Sd.json"));
        ASSERT_TRUE(store.Save("Key", 3, SaveSettings{"Prefs.json", SaveLocation::File}));
        SaveStore::KeptFile kept;
        // Succeeds with an empty name, because no file was set aside.
        EXPECT_TRUE(store.KeepUnreadable("Sd.json", "Sd.json", kept));
        EXPECT_TRUE(kept.Name.empty());

        // This process reads its own changes back.
        SaveStore other(dir);
        ASSERT_TRUE(other.CacheFile("Sd.json"));
        nlohmann::json value;
        ASSERT_TRUE(other.Load("Data", value, settings));
        EXPECT_EQ(value, 2);
        EXPECT_TRUE(other.FileExists("Prefs.json"));
        ASSERT_TRUE(other.DeleteFile("Sd.json"));
        EXPECT_FALSE(other.FileExists("Sd.json"));
        // The file is still on disk, but the deletion made in memory has to hide it from CacheFile
        // as well.
        EXPECT_FALSE(other.CacheFile("Sd.json"));
        ASSERT_TRUE(other.RestoreBackup("Sd.json"));
        ASSERT_TRUE(other.CacheFile("Sd.json"));
    }
    SaveStore::SetReadOnly(false);
    EXPECT_EQ(Read("Sd.json"), "{\"Data\": 1}");
    // The backup made above would have put the changed data here, so the old 0 proves that it
    // stayed in memory.
    EXPECT_EQ(Read("Sd.json.bac"), "{\"Data\": 0}");
    // Just the two files planted at the start; Prefs.json exists in memory alone, although its
    // location is the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);
}
