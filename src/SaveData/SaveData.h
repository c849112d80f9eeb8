/*
 * Declares the persistent state as plain nested records with no logic beyond one sum. Each record
 * has a static Fields that passes its members, with their stored names, to a visitor. Self is
 * deduced const when a tree is written and mutable when it is read, so one list serves both
 * directions. A member left out of Fields is not saved, and the initialisers here are the values a
 * member keeps when stored data lacks it. The quoted names are the file format: changing one makes
 * existing saves lose that value without an error.
 */
#pragma once

#include <map>
#include <string>

#include "src/SaveData/ChronicleArchivesSaveData.h"
#include "src/SaveData/CollapseOfTimeSaveData.h"
#include "src/SaveData/EnginesOfExpansionSaveData.h"
#include "src/SaveData/FoundationOfProgressSaveData.h"
#include "src/SaveData/RealmOfResearchSaveData.h"
#include "src/SaveData/TemporalRiftSaveData.h"
#include "src/UnlockNexus/UnlockKeys.h"

namespace Corvanta::SaveData
{

// The root of the persistent state. A new object is a complete new-game tree.
class SaveData
{
public:
    // Enumerations are stored as their numbers, so every value is fixed.
    enum class Tab : int
    {
        Zero = 0,
        RealmOfResearch = 1,
        FoundationOfProduction = 2,
        CollapseOfTime = 3,
        EnginesOfExpansion = 4,
        TemporalRifts = 5,
        ChronicleArchives = 6,
    };

    // The numbers are positions, not amounts: Buy50 is stored as 2. Code that needs the amount
    // must map the value, not cast it.
    enum class BuyMode : int
    {
        Buy1 = 0,
        Buy10 = 1,
        Buy50 = 2,
        Buy100 = 3,
        BuyMax = 4,
    };

    enum class NumberTypes : int
    {
        Standard = 0,
        Scientific = 1,
        Engineering = 2,
    };

    enum class SideSetting : int
    {
        Left = 0,
        Right = 1,
    };

    // Unset holds zero, so a value-initialised SaveFile names no file kind by accident.
    enum class SaveFile : int
    {
        Unset = 0,
        Standard = 1,
        Hardcore = 2,
        Duplicator = 3,
        Replicator = 4,
    };

    // Each number is one below its name: Tier1 is 0 and Tier6 is 5. Casting a tier number taken
    // from a name is therefore off by one.
    enum class Tier : int
    {
        Tier1 = 0,
        Tier2 = 1,
        Tier3 = 2,
        Tier4 = 3,
        Tier5 = 4,
        Tier6 = 5,
    };

    // Here the numbers match the chapter names, with Prologue at 0 and End at 9. A further chapter
    // needs an unused number such as 10; moving End up to make room would turn every stored 9 into
    // that chapter.
    enum class StoryState : int
    {
        Prologue = 0,
        Chapter1 = 1,
        Chapter2 = 2,
        Chapter3 = 3,
        Chapter4 = 4,
        Chapter5 = 5,
        Chapter6 = 6,
        Chapter7 = 7,
        Chapter8 = 8,
        End = 9,
    };

    // The reader keeps enumeration numbers that match no enumerator, so LayerTab, Notation and
    // BuyMode can hold such a value after a load. A switch over them needs to cope with that.
    class Preferences
    {
    public:
        Tab LayerTab = Tab::Zero;
        bool ExtraBuyOptions = true;
        NumberTypes Notation = NumberTypes::Standard;
        ::Corvanta::SaveData::SaveData::BuyMode BuyMode = ::Corvanta::SaveData::SaveData::BuyMode::BuyMax;
        bool RoundedBulkBuy = true;
        bool OfflineTimeActive = false;
        bool OfflineTimeAutoDisable = false;
        bool UseScaledTimeForValues = false;
        bool ShortLongCurrencyDisplay = false;
        bool TransparentUi = false;
        bool InvertMenu = false;
        bool Tutorial = false;
        bool Music = true;
        bool StatsFoldout = false;
        bool SettingsFoldout = false;
        // Stored as one object whose member names are the map's keys. A read replaces the whole
        // map, so entries absent from the stored object are gone afterwards rather than kept.
        std::map<std::string, bool> Foldouts;

        template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
        {
            visit("LayerTab", self.LayerTab);
            visit("ExtraBuyOptions", self.ExtraBuyOptions);
            visit("Notation", self.Notation);
            visit("BuyMode", self.BuyMode);
            visit("RoundedBulkBuy", self.RoundedBulkBuy);
            visit("OfflineTimeActive", self.OfflineTimeActive);
            visit("OfflineTimeAutoDisable", self.OfflineTimeAutoDisable);
            visit("UseScaledTimeForValues", self.UseScaledTimeForValues);
            visit("ShortLongCurrencyDisplay", self.ShortLongCurrencyDisplay);
            visit("TransparentUi", self.TransparentUi);
            visit("InvertMenu", self.InvertMenu);
            visit("Tutorial", self.Tutorial);
            visit("Music", self.Music);
            visit("StatsFoldout", self.StatsFoldout);
            visit("SettingsFoldout", self.SettingsFoldout);
            visit("Foldouts", self.Foldouts);
        }
    };

    class Devoptions
    {
    public:
        bool DevSpeed = false;

        template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
        {
            visit("DevSpeed", self.DevSpeed);
        }
    };

    // Seconds per realm; VoidLull is time on a realm tab while the clock stands still.
    class TimeSpentInRealms
    {
    public:
        float EventHorizon = 0.0f;
        float FoundationOfProduction = 0.0f;
        float RealmOfResearch = 0.0f;
        float EnginesOfExpansion = 0.0f;
        float CollapseOfTime = 0.0f;
        float ChronicleArchives = 0.0f;
        float TemporalRifts = 0.0f;
        float VoidLull = 0.0f;

        // Sums all eight members, VoidLull included. The result is worked out on each call and is
        // not passed to the visitor, so it is never stored. A new realm must be added both to this
        // sum and to Fields.
        float Total() const
        {
            return EventHorizon + FoundationOfProduction + RealmOfResearch + EnginesOfExpansion + CollapseOfTime +
                   ChronicleArchives + TemporalRifts + VoidLull;
        }

        template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
        {
            visit("EventHorizon", self.EventHorizon);
            visit("FoundationOfProduction", self.FoundationOfProduction);
            visit("RealmOfResearch", self.RealmOfResearch);
            visit("EnginesOfExpansion", self.EnginesOfExpansion);
            visit("CollapseOfTime", self.CollapseOfTime);
            visit("ChronicleArchives", self.ChronicleArchives);
            visit("TemporalRifts", self.TemporalRifts);
            visit("VoidLull", self.VoidLull);
        }
    };

    // Two sets of totals with the same shape. Each member carries the name of its type, so the
    // type is spelled from the global namespace; the bare name would change its meaning inside the
    // class.
    class Statistics
    {
    public:
        ::Corvanta::SaveData::SaveData::TimeSpentInRealms TimeSpentInRealms;
        ::Corvanta::SaveData::SaveData::TimeSpentInRealms ScaledTimeSpentInRealms;

        template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
        {
            visit("TimeSpentInRealms", self.TimeSpentInRealms);
            visit("ScaledTimeSpentInRealms", self.ScaledTimeSpentInRealms);
        }
    };

    double PlayTime = 0.0;
    // Date stamps; empty means none.
    std::string DateStarted;
    std::string DateQuitString;
    double OfflineTime = 0.0;
    double OfflineTimeScaleMultiplier = 2.0;
    double OfflineTimeCap = 3600.0;
    // A new tree starts at 0, not 1, and stays there until something sets another value or a
    // stored one is read.
    float TimeScale = 0.0f;
    float CurrentTime = 0.0f;
    Preferences SavedPreferences;
    // The type is spelled Devoptions, the member and its stored name DevOptions.
    Devoptions DevOptions;
    // The doubled ending is part of the stored name as well, so renaming such a member must leave
    // its string in Fields alone.
    FoundationOfProgressSaveData FoundationOfProgressSaveDataData;
    RealmOfResearchSaveData RealmOfResearchSaveDataData;
    EnginesOfExpansionSaveData EnginesOfExpansionSaveDataData;
    CollapseOfTimeSaveData CollapseOfTimeSaveDataData;
    ChronicleArchivesSaveData ChronicleArchivesSaveDataData;
    ::Corvanta::SaveData::TemporalRiftSaveData TemporalRiftSaveData;
    // Looking up an absent key with operator[] inserts false here and 0 in UpgradeLevels, and the
    // inserted entry is saved with the rest. Use find to look without changing the tree.
    std::map<UnlockNexus::UnlockKeys, bool> Unlocks;
    std::map<std::string, int> UpgradeLevels;
    Statistics Stats;

    // The order of the calls does not affect the stored text, since the JSON object sorts its
    // member names. It only decides which of several bad members is met first, and so reported, on
    // reading.
    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("PlayTime", self.PlayTime);
        visit("DateStarted", self.DateStarted);
        visit("DateQuitString", self.DateQuitString);
        visit("OfflineTime", self.OfflineTime);
        visit("OfflineTimeScaleMultiplier", self.OfflineTimeScaleMultiplier);
        visit("OfflineTimeCap", self.OfflineTimeCap);
        visit("TimeScale", self.TimeScale);
        visit("CurrentTime", self.CurrentTime);
        visit("SavedPreferences", self.SavedPreferences);
        visit("DevOptions", self.DevOptions);
        visit("FoundationOfProgressSaveDataData", self.FoundationOfProgressSaveDataData);
        visit("RealmOfResearchSaveDataData", self.RealmOfResearchSaveDataData);
        visit("EnginesOfExpansionSaveDataData", self.EnginesOfExpansionSaveDataData);
        visit("CollapseOfTimeSaveDataData", self.CollapseOfTimeSaveDataData);
        visit("ChronicleArchivesSaveDataData", self.ChronicleArchivesSaveDataData);
        visit("TemporalRiftSaveData", self.TemporalRiftSaveData);
        visit("Unlocks", self.Unlocks);
        visit("UpgradeLevels", self.UpgradeLevels);
        visit("Stats", self.Stats);
    }
};

} // namespace Corvanta::SaveData
