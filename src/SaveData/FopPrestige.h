#pragma once

#include "src/SaveData/ResurgenceResets.h"

namespace Corvanta::SaveData
{

// State kept across Resurgences; an Ascendancy replaces the whole record.
class FopPrestige
{
public:
    ::Corvanta::SaveData::ResurgenceResets ResurgenceResets;
    double ResurgenceEnergy = 0.0;
    double ProductionMultiplier = 0.0;

    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("ResurgenceResets", self.ResurgenceResets);
        visit("ResurgenceEnergy", self.ResurgenceEnergy);
        visit("ProductionMultiplier", self.ProductionMultiplier);
    }
};

} // namespace Corvanta::SaveData
