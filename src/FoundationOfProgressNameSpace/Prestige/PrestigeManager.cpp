/*
 * Trades Star Cradles for Resurgence Energy and Temporal Shards for Continuum Shards, each at the
 * cost of a reset, and sells permanent unlocks for energy. Prestige and Ascend take their gain
 * first, replace the save records, then refresh the stored multipliers before raising their event.
 * Unlock buttons reach BuyUnlock through one small method per table row, and ShowOrHideUpgrades
 * then decides from the flags and unlock keys which entries stay on screen. Update keeps buttons
 * and texts in step with the live stocks and can start a Resurgence by itself.
 */
#include "src/FoundationOfProgressNameSpace/Prestige/PrestigeManager.h"

#include <cmath>
#include <limits>

#include "src/EventHandler.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionEvents.h"
#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/FoundationOfProgressNameSpace/Prestige/ResurgenceUnlockReferences.h"
#include "src/StaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/UnlockNexus/UnlockKeys.h"
#include "src/Utilities/CalcUtils.h"
#include "src/Utilities/Format.h"
#include "src/Utilities/TextPieces.h"

namespace FoundationOfProgressNameSpace::Prestige
{

using ::Corvanta::EventHandler;
using ::Corvanta::SaveData::ResurgenceResets;
using ::Corvanta::SaveData::StaticReferences;
using ::Corvanta::SaveData::TextColourStrings;
using ::Corvanta::Utilities::CalcUtils;
using ::Corvanta::Utilities::Format;
using ::Corvanta::Utilities::TextPieces;
using UnlockNexus::UnlockKeys;
using Refs = FoundationOfProductionStaticReferences;

namespace
{

// The gain a stock buys on a reset price list. An infinite stock buys the most there is: the affordable count would
// otherwise come back as the negative marker and block the reset for good.
double GainFrom(double stock, double firstPrice, double ratio)
{
    if (std::isinf(stock) && stock > 0.0)
        return std::numeric_limits<int>::max();
    return CalcUtils::MaxAffordable(stock, firstPrice, ratio, 0.0, 1.0);
}

bool KeyUnlocked(UnlockKeys key)
{
    // Looked up with find, so asking about a missing key does not add it to the save data.
    const auto& unlocks = StaticReferences::LiveTree().Unlocks;
    const auto found = unlocks.find(key);
    // A key the unlock manager has not written yet reads as locked.
    return found != unlocks.end() && found->second;
}

// An unassigned entry is passed over, which lets ShowOrHideUpgrades walk the whole table without
// testing.
void Show(const Engine::Ref<ResurgenceUnlockReferences>& entry, bool shown)
{
    if (ResurgenceUnlockReferences* e = entry.Get())
        e->GetGameObject().SetActive(shown);
}

} // namespace

// Depends on the cradles owned now and not on the energy already held.
double PrestigeManager::ResurgenceEnergyToGain() const
{
    return GainFrom(Refs::StarCradles(), minCradles, prestigeExponent);
}

// The price of the next point less what is left over after paying for the points already counted.
// If the gain is 3, those three cost 700 and the fourth costs 400, then 800 cradles leave 100 over
// and 300 more are needed.
double PrestigeManager::AdditionalCradlesRequired() const
{
    const double gain = ResurgenceEnergyToGain();
    return CalcUtils::BuyXCost(1.0, minCradles, prestigeExponent, gain, 1.0) -
           (Refs::StarCradles() - CalcUtils::BuyXCost(gain, minCradles, prestigeExponent, 0.0, 1.0));
}

// Temporal Shards belong to the records a Resurgence replaces, so a Resurgence also takes away the
// Ascendancy gain built up so far.
double PrestigeManager::ContinuumShardsToGain() const
{
    return GainFrom(Refs::FopCurrencies().TemporalShards, minShards, ascendancyExponent);
}

// Same sum as AdditionalCradlesRequired, on the Temporal Shards and the Ascendancy price list.
double PrestigeManager::AdditionalShardsRequired() const
{
    const double gain = ContinuumShardsToGain();
    return CalcUtils::BuyXCost(1.0, minShards, ascendancyExponent, gain, 1.0) -
           (Refs::FopCurrencies().TemporalShards - CalcUtils::BuyXCost(gain, minShards, ascendancyExponent, 0.0, 1.0));
}

// Grows by one each time shards plus one doubles: 0 shards give 1, 1 gives 2 and 7 give 4.
double PrestigeManager::ContinuumProductionCalculation() const
{
    return std::log2(Refs::ContinuumShards() + 1.0) + 1.0;
}

// One percent per shard, without a cap: 50 shards give 1.5.
double PrestigeManager::ContinuumRealmOfResearchCalculation() const
{
    return Refs::ContinuumShards() * 0.01 + 1.0;
}

// Counts unspent energy only: 250 gives 3.5, and buying an unlock lowers it.
double PrestigeManager::ResurgenceProductionCalculation() const
{
    return Refs::ResurgenceEnergy() * 0.01 + 1.0;
}

// Stores the three multipliers in the save record, where the accessors read them. It has to run
// after every change to shards or energy. The formulas are written out again here, so a change to
// one of the calculation methods above must be made here too.
void PrestigeManager::CalculateModifiers()
{
    Refs::SetContinuumProductionBuff(std::log2(Refs::ContinuumShards() + 1.0) + 1.0);
    Refs::SetContinuumRealmOfResearchMultiplier(Refs::ContinuumShards() * 0.01 + 1.0);
    Refs::SetResurgenceProductionMultiplier(Refs::ResurgenceEnergy() * 0.01 + 1.0);
}

void PrestigeManager::Prestige()
{
    // Taken before the cradles it is counted from are reset below. The negated test that follows
    // also turns away a gain that is not a number.
    const double gain = ResurgenceEnergyToGain();
    // Nothing to gain: a second press in the same frame, or automatic Resurgence at a threshold of 0, would
    // otherwise throw the run away and count a reset.
    if (!(gain > 0.0))
        return;
    Refs::SetPrestiged(true);
    Refs::SetTimesPrestiged(Refs::TimesPrestiged() + 1);
    Refs::SetResurgenceEnergy(Refs::ResurgenceEnergy() + gain);
    // Returns buildings and currencies to their defaults; the energy just added lies one level
    // higher and is kept.
    Refs::SetResurgenceResetData(ResurgenceResets{});
    // Must come after the new energy total and before the event, so subscribers find the new
    // multiplier.
    CalculateModifiers();
    FoundationOfProductionEvents::OnPrestigeOne();
}

void PrestigeManager::Ascend()
{
    // Read first, because the Temporal Shards vanish with the Prestige record.
    const double gain = ContinuumShardsToGain();
    // As for a Resurgence: a reset that gains nothing does nothing.
    if (!(gain > 0.0))
        return;
    Refs::SetAscended(true);
    Refs::SetTimesAscended(Refs::TimesAscended() + 1);
    Refs::SetContinuumShards(Refs::ContinuumShards() + gain);
    // Clears Resurgence Energy and its multiplier along with buildings and currencies. Continuum
    // Shards and the bought unlock flags sit beside this record and survive, as do the Prestiged
    // flag and the counters on the realm root.
    Refs::Ascendancy().Prestige = ::Corvanta::SaveData::FopPrestige{};
    CalculateModifiers();
    FoundationOfProductionEvents::OnPrestigeTwo();
}

// Energy equal to the cost is enough. Without an assigned entry there is no cost to read, so
// nothing is bought.
void PrestigeManager::BuyUnlock(const ResurgenceEntryRow& row)
{
    const ResurgenceUnlockReferences* e = (this->*row.entry).Get();
    if (!e || Refs::ResurgenceEnergy() < e->cost)
        return;
    Refs::Ascendancy().*row.flag = true;
    // Spending lowers the production multiplier: with 42 energy and a cost of 10, 32 remain and
    // the multiplier falls from 1.42 to 1.32. The recalculation below makes that take effect at
    // once.
    Refs::SetResurgenceEnergy(Refs::ResurgenceEnergy() - e->cost);
    CalculateModifiers();
    // Runs after the flag is set, so the entry just bought is hidden.
    ShowOrHideUpgrades();
}

// This method and the seven after it give the buttons a listener without arguments. Each picks its
// row by position, so reordering ResurgenceEntries means changing these indexes as well.
void PrestigeManager::UnlockAdditionalBuildings()
{
    BuyUnlock(ResurgenceEntries[0]);
}

void PrestigeManager::UnlockAutoBuyNebulaGenerator()
{
    BuyUnlock(ResurgenceEntries[1]);
}

void PrestigeManager::UnlockAutoBuyCelestialFoundry()
{
    BuyUnlock(ResurgenceEntries[2]);
}

void PrestigeManager::UnlockAutoBuyNovaSpire()
{
    BuyUnlock(ResurgenceEntries[3]);
}

void PrestigeManager::UnlockAutoBuyGalacticNexus()
{
    BuyUnlock(ResurgenceEntries[4]);
}

void PrestigeManager::UnlockAutoBuySingularityLoom()
{
    BuyUnlock(ResurgenceEntries[5]);
}

void PrestigeManager::UnlockAutoBuyEternityBeacon()
{
    BuyUnlock(ResurgenceEntries[6]);
}

void PrestigeManager::UnlockAutoBuyInfinityCrucible()
{
    BuyUnlock(ResurgenceEntries[7]);
}

void PrestigeManager::ShowOrHideUpgrades()
{
    // Held by reference, so the loop reads the live flags, including one BuyUnlock has just set.
    const auto& a = Refs::Ascendancy();
    for (const ResurgenceEntryRow& row : ResurgenceEntries)
    {
        // The key is read only while the entry is not bought yet.
        const bool bought = a.*row.flag;
        // Stays false for a row whose Offered value matches neither case, which hides that entry.
        bool offered = false;
        if (row.offered == ResurgenceEntryRow::Offered::UntilBought)
            offered = !bought;
        else if (row.offered == ResurgenceEntryRow::Offered::WithKeyUntilBought)
            offered = !bought && KeyUnlocked(row.key);
        Show(this->*row.entry, offered);
    }

    // Raised on every call, even if no entry changed.
    FoundationOfProductionEvents::OnAutomatedBuildingsHideShow();
}

// Adds to the caller's string without clearing it. Gain and the distance to the next point are
// worked out from the live cradle count on each call.
std::string& PrestigeManager::AppendResurgenceInfo(std::string& out) const
{
    TextPieces::Append(out, "<b>Resurgence Energy</b> | ", TextColourStrings::ColourGreen);
    CalcUtils::AppendNumber(out, Refs::ResurgenceEnergy());
    TextPieces::Append(out, "</color>\n<b>Gain</b> | ", TextColourStrings::ColourGreenAlt);
    CalcUtils::AppendNumber(out, ResurgenceEnergyToGain());
    TextPieces::Append(out, "</color>\n<b>Next In</b> | ", TextColourStrings::ColourOrange);
    CalcUtils::AppendNumber(out, AdditionalCradlesRequired());
    return TextPieces::Append(out, "</color> ", TextColourStrings::ColourGrey, "Star Cradles</color>");
}

// Shows the stored multiplier, so it is only as fresh as the last CalculateModifiers.
std::string& PrestigeManager::AppendResurgenceMultiplier(std::string& out) const
{
    Format::AppendComposite(out, "<b>Production Multiplier</b> | {0}{1}", TextColourStrings::ColourGreen,
                            Refs::ResurgenceProductionMultiplier());
    return out;
}

std::string& PrestigeManager::AppendAscendancyInfo(std::string& out) const
{
    TextPieces::Append(out, "<b>Continuum Shards</b> | ", TextColourStrings::ColourGreen);
    CalcUtils::AppendNumber(out, Refs::ContinuumShards());
    TextPieces::Append(out, "</color>\n<b>Gain</b> | ", TextColourStrings::ColourGreenAlt);
    CalcUtils::AppendNumber(out, ContinuumShardsToGain());
    TextPieces::Append(out, "</color>\n<b>Next In</b> | ", TextColourStrings::ColourGreen);
    CalcUtils::AppendNumber(out, AdditionalShardsRequired());
    return TextPieces::Append(out, "</color> ", TextColourStrings::ColourGrey, "Temporal Shards</color>");
}

std::string& PrestigeManager::AppendAscendancyExponent(std::string& out) const
{
    TextPieces::Append(out, "<b>Continuum Multiplier</b> | ", TextColourStrings::ColourGreen);
    CalcUtils::AppendNumber(out, Refs::ContinuumProductionBuff());
    return out;
}

std::string& PrestigeManager::AppendRealmOfResearch(std::string& out) const
{
    TextPieces::Append(out, "<b>Realm of Research Multiplier</b> | ", TextColourStrings::ColourGreen);
    CalcUtils::AppendNumber(out, Refs::ContinuumRealmOfResearchMultiplier());
    return out;
}

// Paired with OnDisable, so a disabled manager no longer reacts to unlock changes. What it missed
// meanwhile is not caught up on here.
void PrestigeManager::OnEnable()
{
    EventHandler::OnUnlockNexusEvent.Subscribe(this, &PrestigeManager::ShowOrHideUpgrades);
}

void PrestigeManager::OnDisable()
{
    EventHandler::OnUnlockNexusEvent.Unsubscribe(this, &PrestigeManager::ShowOrHideUpgrades);
}

void PrestigeManager::Start()
{
    // Each row brings its own handler, so the button is tied to the same row as its cost and flag.
    // Rows without an entry or a button are skipped.
    for (const ResurgenceEntryRow& row : ResurgenceEntries)
        if (ResurgenceUnlockReferences* e = (this->*row.entry).Get(); e && e->unlockButton)
            e->unlockButton->onClick.AddListener(this, row.unlock);
    if (Engine::Button* button = resurgenceButton.Get())
        button->onClick.AddListener(this, &PrestigeManager::Prestige);
    if (Engine::Button* button = ascendancyButton.Get())
        button->onClick.AddListener(this, &PrestigeManager::Ascend);
    ShowOrHideUpgrades();
    // Rebuilds the multipliers from the saved shards and energy instead of relying on the stored
    // ones.
    CalculateModifiers();
}

void PrestigeManager::Update()
{
    // Used for the button and again for the automatic threshold at the end, where a gain of 250
    // meets a threshold of 250.
    const double energyGain = ResurgenceEnergyToGain();
    if (Engine::Button* button = resurgenceButton.Get())
        button->SetInteractable(energyGain > 0.0);
    if (!Refs::Ascendancy().AllOwned())
    {
        const double energy = Refs::ResurgenceEnergy();
        for (const ResurgenceEntryRow& row : ResurgenceEntries)
        {
            // Mirrors the test in BuyUnlock, so a button is enabled exactly when its purchase
            // would go through.
            if (ResurgenceUnlockReferences* e = (this->*row.entry).Get(); e && e->unlockButton)
                e->unlockButton->SetInteractable(energy >= e->cost);
        }
    }
    if (Engine::Button* button = ascendancyButton.Get())
        button->SetInteractable(ContinuumShardsToGain() > 0.0);

    // All five texts are built in turn in the one _text buffer, so each must clear it first and be
    // handed over before the next begins.
    if (Engine::Text* text = resurgenceInfoText.Get())
        text->SetText(AppendResurgenceInfo(TextPieces::Cleared(_text)));
    if (Engine::Text* text = resurgenceMultiplierText.Get())
        text->SetText(AppendResurgenceMultiplier(TextPieces::Cleared(_text)));
    if (Engine::Text* text = ascendancyInfoText.Get())
        text->SetText(AppendAscendancyInfo(TextPieces::Cleared(_text)));
    if (Engine::Text* text = ascendancyExponentText.Get())
        text->SetText(AppendAscendancyExponent(TextPieces::Cleared(_text)));
    if (Engine::Text* text = realmOfResearchText.Get())
        text->SetText(AppendRealmOfResearch(TextPieces::Cleared(_text)));

    // Last, so this frame's texts still show the values before the reset.
    if (energyGain >= static_cast<double>(Refs::AutoPrestigeSavedValue()) && Refs::AutoPrestigeEnabled())
        Prestige();
}

} // namespace FoundationOfProgressNameSpace::Prestige
