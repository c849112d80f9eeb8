/*
 * Builds a small source tree in the temporary directory and runs the repository's check-layers
 * script on it, judging the script by its exit code and printed messages. SetUp writes a tree that
 * passes; a test leaves it as it is or overwrites a file through Write, then calls Check.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace
{

namespace fs = std::filesystem;

// A small tree with its own layer table, checked by the repository's script.
class LayerCheckTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's tree.
        root = fs::temp_directory_path() / ("corvanta-layers-" + std::to_string(::getpid()));
        fs::remove_all(root);
        // Two layers share rank 2, so neither may include the other. A file under src/Shared/
        // matches the row of rank 3 and also `src/` of rank 4; the tests expect it to count as
        // shared.
        Write("README.md",
              "## Layout\n\n| rank | layer | files |\n| --- | --- | --- |\n"
              "| 1 | core | `engine/core/` |\n| 2 | ui | `engine/ui/` |\n| 2 | platform | `engine/platform/` |\n"
              "| 3 | shared | `src/Shared/`, `src/*/*StaticReferences.*` |\n| 4 | realms | `src/` |\n"
              "| 5 | scene | `scene/` |\n| 6 | app | `app/` |\n\nMore text.\n");
        Write("engine/core/Object.h", "#pragma once\n");
        Write("engine/ui/Text.h", "#include \"engine/core/Object.h\"\n");
        Write("engine/platform/Json.h", "#include \"engine/core/Object.h\"\n");
        Write("src/Shared/Keys.h", "#include \"engine/core/Object.h\"\n");
        Write("src/A/AStaticReferences.h", "#include \"src/Shared/Keys.h\"\n");
        // This file and src/A/Other.h include across each other's folders, which is allowed inside
        // realms. src/B/Tier.h is not written at all, so a passing run also shows that an include
        // is judged by its path.
        Write("src/B/Tier.cpp",
              "#include \"src/A/AStaticReferences.h\"\n#include \"src/A/Other.h\"\n#include <vector>\n");
        Write("src/A/Other.h", "#include \"src/B/Tier.h\"\n");
        Write("scene/Screen.cpp", "#include \"src/B/Tier.h\"\n#include \"engine/ui/Text.h\"\n");
        Write("app/main.cpp", "#include \"scene/Screen.h\"\n");
    }
    void TearDown() override { fs::remove_all(root); }

    void Write(const std::string& path, const std::string& text)
    {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }

    // The script's exit code, with its messages in `output`.
    int Check(std::string& output)
    {
        const fs::path log = root / "check.log";
        const std::string command = "bash '" + (fs::path(CORVANTA_DATA_ROOT) / "scripts/check-layers").string() +
                                    "' '" + root.string() + "' > '" + log.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(log);
        std::ostringstream text;
        text << in.rdbuf();
        output = text.str();
        // A shell ended by a signal gives -1, which can't be taken for the 0 or 1 the tests
        // expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path root;
};

TEST_F(LayerCheckTests, IncludesDownwardAndAmongRealmsPass)
{
    std::string output;
    EXPECT_EQ(Check(output), 0) << output;
}

TEST_F(LayerCheckTests, AWrongWayIncludeFailsNamingFileLineAndLayers)
{
    const struct
    {
        const char* file;
        const char* text;
        const char* fault;
    } cases[] = {
        {"src/Shared/Keys.h", "#pragma once\n#include \"src/B/Tier.h\"\n",
         "src/Shared/Keys.h:2: includes src/B/Tier.h (realms) from shared"},
        {"engine/ui/Text.h", "#include \"engine/platform/Json.h\"\n",
         "engine/ui/Text.h:1: includes engine/platform/Json.h (platform) from ui"},
        {"src/B/Tier.cpp", "  #  include \"scene/Screen.h\"\n",
         "src/B/Tier.cpp:1: includes scene/Screen.h (scene) from realms"},
        {"engine/core/Object.h", "#include \"app/main.h\"\n", "includes app/main.h (app) from core"},
    };
    for (const auto& c : cases)
    {
        // Start again from the passing tree; otherwise the fault of the case before would remain
        // and could give the exit code 1 by itself.
        SetUp();
        Write(c.file, c.text);
        std::string output;
        EXPECT_EQ(Check(output), 1) << c.file;
        EXPECT_NE(output.find(c.fault), std::string::npos) << output;
    }
}

TEST_F(LayerCheckTests, AFileOutsideEveryLayerFails)
{
    // With core alone in the table, the files under src/, scene/ and the rest belong to no row.
    Write("README.md", "| rank | layer | files |\n| --- | --- | --- |\n| 1 | core | `engine/core/` |\n");
    std::string output;
    EXPECT_EQ(Check(output), 1);
    EXPECT_NE(output.find("src/B/Tier.cpp: in no layer of the README's table"), std::string::npos) << output;
}

} // namespace
