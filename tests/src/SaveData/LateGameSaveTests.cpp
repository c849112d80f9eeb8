#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/SaveSettings.h"
#include "engine/platform/SaveStore.h"
#include "src/SaveData/SaveData.h"
#include "src/SaveData/SaveDataSerializer.h"

using Corvanta::SaveData::SaveData;
using Corvanta::SaveData::SaveDataSerializer;

namespace
{

// A late game (every realm's records filled, two Ascendancies, research bought) as the client wrote it to disk.
const std::filesystem::path Fixture =
    std::filesystem::path(CORVANTA_DATA_ROOT) / "tests/src/SaveData/fixtures/LateGameSd.json";

std::string Bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace

// The client's path: the store caches the file, the tree is read from its "Data" entry, stored back and written.
TEST(LateGameSaveTests, ReadingAndWritingTheFileGivesTheSameBytes)
{
    const std::string original = Bytes(Fixture);
    ASSERT_FALSE(original.empty()) << Fixture;

    const auto dir = std::filesystem::temp_directory_path() / ("corvanta-late-game-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(Fixture, dir / "Sd.json");

    const Engine::SaveSettings settings{"Sd.json", Engine::SaveLocation::Cache, 8192};
    Engine::SaveStore store(dir);
    std::string error;
    ASSERT_TRUE(store.CacheFile("Sd.json", &error)) << error;
    nlohmann::json stored;
    ASSERT_TRUE(store.Load("Data", stored, settings, &error)) << error;
    auto read = SaveDataSerializer::FromJson(stored);
    ASSERT_TRUE(read) << read.Error;

    const SaveData& tree = *read.Tree;
    EXPECT_EQ(tree.FoundationOfProgressSaveDataData.TimesAscended, 3);
    EXPECT_TRUE(tree.FoundationOfProgressSaveDataData.Ascendancy.AutobuyInfinityCrucible);
    EXPECT_EQ(tree.RealmOfResearchSaveDataData.UpgradesOwned.size(), 4u);
    EXPECT_EQ(tree.TemporalRiftSaveData.SavedEssenceConverters.size(), 2u);
    EXPECT_EQ(tree.CollapseOfTimeSaveDataData.EntropyTier, 2);

    ASSERT_TRUE(store.Save("Data", SaveDataSerializer::ToJson(tree), settings, &error)) << error;
    ASSERT_TRUE(store.StoreCachedFile("Sd.json", &error)) << error;
    EXPECT_EQ(Bytes(dir / "Sd.json"), original);

    // The export text reads back to the same tree.
    auto exported = SaveDataSerializer::FromText(SaveDataSerializer::ToText(tree));
    ASSERT_TRUE(exported) << exported.Error;
    EXPECT_EQ(SaveDataSerializer::ToJson(*exported.Tree), stored);
    std::filesystem::remove_all(dir);
}
