#pragma once

#include "src/SaveData/FopBuildings.h"
#include "src/SaveData/FopCurrencies.h"

namespace Corvanta::SaveData
{

// Everything a Resurgence starts over: the whole record is replaced.
class ResurgenceResets
{
public:
    FopCurrencies Currencies;
    ::Corvanta::SaveData::FopBuildings FopBuildings;

    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("Currencies", self.Currencies);
        visit("FopBuildings", self.FopBuildings);
    }
};

} // namespace Corvanta::SaveData
