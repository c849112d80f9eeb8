#include "src/EnginesOfExpansionNamespace/EnginesOfExpansionStaticReferences.h"

#include "src/StaticReferences.h"

#include <algorithm>

namespace EnginesOfExpansionNamespace
{

namespace
{
::Corvanta::SaveData::EnginesOfExpansionSaveData& Record()
{
    return ::Corvanta::SaveData::StaticReferences::LiveTree().EnginesOfExpansionSaveDataData;
}
::Corvanta::SaveData::EoeResetOnPrestige& Engines()
{
    return Record().ResetOnPrestige;
}
} // namespace

double EnginesOfExpansionStaticReferences::Chronotons()
{
    return Engines().Chronotons;
}
void EnginesOfExpansionStaticReferences::SetChronotons(double value)
{
    Engines().Chronotons = std::max(value, 0.0);
}
bool EnginesOfExpansionStaticReferences::EnergyAmplifierUnlocked()
{
    return Engines().EnergyAmplifierUnlocked;
}
void EnginesOfExpansionStaticReferences::SetEnergyAmplifierUnlocked(bool value)
{
    Engines().EnergyAmplifierUnlocked = value;
}
bool EnginesOfExpansionStaticReferences::TemporalAcceleratorUnlocked()
{
    return Engines().TemnporalAcceleratorUnlocked;
}
void EnginesOfExpansionStaticReferences::SetTemporalAcceleratorUnlocked(bool value)
{
    Engines().TemnporalAcceleratorUnlocked = value;
}
bool EnginesOfExpansionStaticReferences::PerfectResonanceScore()
{
    return Record().PerfectResonanceScore;
}
void EnginesOfExpansionStaticReferences::SetPerfectResonanceScore(bool value)
{
    Record().PerfectResonanceScore = value;
}

} // namespace EnginesOfExpansionNamespace
