/*
 * Translates between unlock keys and their text names through one table indexed by key value. The
 * position of a name is the mapping itself, so moving a line changes both Name and TryParse, and
 * the table must follow the order of the UnlockKeys values.
 */
#include "src/UnlockNexus/UnlockKeyNames.h"

namespace UnlockNexus
{

namespace
{

// Indexed by the key's value, which runs from 0 without gaps.
constexpr std::array<std::string_view, UnlockKeyNames::Count> Names = {
    "FoundationOfResearch",
    "FopPrestige",
    "FopAscend",
    "CelestialFoundry",
    "NovaSpire",
    "GalacticNexus",
    "SingularityLoom",
    "EternityBeacon",
    "InfinityCrucible",
    "DarkArchitect",
    "CollapseEngine",
    "SingularityVault",
    "ChronoAperture",
    "OfflineTime",
    "Introduction",
    "Tutorial1",
    "Tutorial2",
    "AutoPrestige",
    "EnginesOfExpansion",
    "EnergyAmplifier",
    "TemporalAccelerator",
    "ResonanceChamber",
    "CollapseOfTime",
    "ChronicleArchives",
    "TemporalRifts",
    "Tutorial3",
    "Tutorial4",
    "Lore2",
    "Lore2P2",
    "Lore3",
    "Lore4",
    "Lore5",
    "Lore6",
    "Lore7",
    "Lore7Trigger",
};

std::array<UnlockKeys, UnlockKeyNames::Count> MakeAll()
{
    std::array<UnlockKeys, UnlockKeyNames::Count> all{};
    for (int i = 0; i < UnlockKeyNames::Count; ++i)
        all[i] = static_cast<UnlockKeys>(i);
    return all;
}

} // namespace

const std::array<UnlockKeys, UnlockKeyNames::Count>& UnlockKeyNames::All()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::array<UnlockKeys, Count> all = MakeAll();
    return all;
}

std::string UnlockKeyNames::Name(UnlockKeys key)
{
    const int value = static_cast<int>(key);
    // A value outside the table becomes its number: 4 gives "NovaSpire", -1 gives "-1".
    if (value < 0 || value >= Count)
        return std::to_string(value);
    return std::string(Names[value]);
}

// Matches the whole name, case included; on failure `key` keeps its old value.
bool UnlockKeyNames::TryParse(std::string_view name, UnlockKeys& key)
{
    for (int i = 0; i < Count; ++i)
    {
        if (Names[i] == name)
        {
            key = static_cast<UnlockKeys>(i);
            return true;
        }
    }
    return false;
}

} // namespace UnlockNexus
