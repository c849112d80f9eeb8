/*
 * Saves the count of one card, zero until set; ChronicleArchivesSaveData holds these by string
 * key.
 */
#pragma once

#include <cstdint>

namespace Corvanta::SaveData
{

class CardSaveDataClass
{
public:
    std::int64_t CardCount = 0;

    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("CardCount", self.CardCount);
    }
};

} // namespace Corvanta::SaveData
