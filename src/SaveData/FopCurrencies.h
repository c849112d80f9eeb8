/*
 * Saves the eight Foundation currencies, all starting at zero. The record is part of
 * ResurgenceResets, so a Resurgence empties them together. As doubles they hold every whole number
 * exactly only up to 2^53; beyond that, adding 1 may change nothing.
 */
#pragma once

namespace Corvanta::SaveData
{

class FopCurrencies
{
public:
    double StellarParticles = 0.0;
    double NebulaDust = 0.0;
    double ForgeEssence = 0.0;
    double NovaCores = 0.0;
    double QuantumSeeds = 0.0;
    double TranscendentFilaments = 0.0;
    double EterniumSparks = 0.0;
    double TemporalShards = 0.0;

    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("StellarParticles", self.StellarParticles);
        visit("NebulaDust", self.NebulaDust);
        visit("ForgeEssence", self.ForgeEssence);
        visit("NovaCores", self.NovaCores);
        visit("QuantumSeeds", self.QuantumSeeds);
        visit("TranscendentFilaments", self.TranscendentFilaments);
        visit("EterniumSparks", self.EterniumSparks);
        visit("TemporalShards", self.TemporalShards);
    }
};

} // namespace Corvanta::SaveData
