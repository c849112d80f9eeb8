#include <string>

#include <gtest/gtest.h>

#include "src/TextColourStrings.h"

using Corvanta::SaveData::TextColourStrings;

// The tags come from the palette; texts across the game and the saved screenshots depend on these exact bytes.
TEST(TextColourStringsTests, EveryTagKeepsItsText)
{
    const std::pair<const std::string&, const char*> tags[] = {
        {TextColourStrings::ColourHighlight, "<color=#B6FFFF>"}, {TextColourStrings::ColourGreen, "<color=#98C560>"},
        {TextColourStrings::ColourGreenAlt, "<color=#91CC95>"},  {TextColourStrings::ColourWhite, "<color=#CCCCCC>"},
        {TextColourStrings::ColourGrey, "<color=#A5A5A5>"},      {TextColourStrings::ColourOrange, "<color=#C69B60>"},
        {TextColourStrings::ColourRed, "<color=#C56260>"},       {TextColourStrings::EndColour, "</color>"},
    };
    for (const auto& [tag, text] : tags)
        EXPECT_EQ(tag, text);
}
