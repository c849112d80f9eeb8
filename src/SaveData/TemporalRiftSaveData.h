/*
 * Holds the temporal rift part of the save as two maps and a few plain values, and lists them with
 * their stored names for the visitor that writes or reads them.
 */
#pragma once

#include <map>
#include <string>

#include "src/SaveData/TemporalRiftUpgradeSaveData.h"
#include "src/TemporalRiftNamespace/EssenceSaveData.h"
#include "src/TemporalRiftNamespace/EssenceType.h"

namespace Corvanta::SaveData
{

class TemporalRiftSaveData
{
public:
    // Reading replaces each of the two maps whole once all its entries have been read. An entry
    // missing from the stored object is therefore absent afterwards, while a missing map leaves
    // the default, which is empty.
    std::map<TemporalRiftNamespace::EssenceType, TemporalRiftNamespace::EssenceSaveData> SavedEssenceConverters;
    std::map<std::string, TemporalRiftUpgradeSaveData> TemporalRiftUpgrades;
    double EternumEssence = 0.0;
    float RecalibrationTime = 0.0f;
    float CurrentRecalibrationTimeTotal = 0.0f;
    bool Recalibrating = false;
    double MatrixFragmentsStabilizing = 0.0;
    double StabilizedMatrixFragments = 0.0;

    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("SavedEssenceConverters", self.SavedEssenceConverters);
        visit("TemporalRiftUpgrades", self.TemporalRiftUpgrades);
        visit("EternumEssence", self.EternumEssence);
        visit("RecalibrationTime", self.RecalibrationTime);
        visit("CurrentRecalibrationTimeTotal", self.CurrentRecalibrationTimeTotal);
        visit("Recalibrating", self.Recalibrating);
        visit("MatrixFragmentsStabilizing", self.MatrixFragmentsStabilizing);
        visit("StabilizedMatrixFragments", self.StabilizedMatrixFragments);
    }
};

} // namespace Corvanta::SaveData
