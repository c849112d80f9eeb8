/*
 * Checks that the shipped interface settings load, and that a broken text gives a null result with
 * a fault for each bad field.
 */
#include "src/Utilities/InterfaceContent.h"

#include "engine/core/Paths.h"
#include "tests/src/Utilities/ContentFaults.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using Corvanta::Utilities::InterfaceContent;

namespace
{

using ContentTests::HasFault;

TEST(InterfaceContentTest, TheShippedSettingsReadAndBrokenOnesNameEachFault)
{
    std::ifstream file(Engine::Paths::ContentDirectory() / InterfaceContent::InterfaceFile);
    std::stringstream text;
    text << file.rdbuf();
    std::vector<std::string> faults;
    const auto shipped = InterfaceContent::Read(text.str(), "content/interface.json", faults);
    // Stops the test before the pointer is used; the condition keeps front() off an empty list.
    ASSERT_NE(shipped, nullptr) << (faults.empty() ? "" : faults.front());
    EXPECT_FALSE(shipped->chatServerAddress.empty());

    // Faults from the first read must not count towards the second.
    faults.clear();
    // Two widths can each be valid and still clash: a maximum of 200 lies below the minimum of
    // 300.
    EXPECT_EQ(InterfaceContent::Read(R"({"chatServerAddress": "", "cardMinWidth": 300, "cardMaxWidth": 200,
                                        "panelMinWidth": -1, "cardSpacing": "wide", "chatServer": "x"})",
                                     "content/interface.json", faults),
              nullptr);
    const char* expected[] = {"'chatServerAddress': must not be empty", "'cardMaxWidth': must not be below",
                              "'panelMinWidth'", "'cardSpacing'", "'chatServer'"};
    for (const char* part : expected)
    {
        EXPECT_TRUE(HasFault(faults, part)) << part;
    }
}

} // namespace
