/*
 * Plays the rifts screen from its opening to a restart in one long test, with clicks on the shown
 * buttons and simulated time in between. The helpers find objects by name at each call, so they
 * still work after Restart has built the scene anew. The saved records and the labels on screen
 * are checked side by side. The steps build on each other: the essence made by the first two
 * syntheses pays for the recalibration, whose fragments pay for the last upgrade.
 */
#include "scene/RiftsScreen.h"

#include <array>
#include <string>

#include "engine/ui/Button.h"
#include "src/ChronicleArchivesNamespace/ChronicleArchiveStaticReferences.h"
#include "src/TemporalRiftNamespace/EssenceConverter.h"
#include "src/TemporalRiftNamespace/TemporalRiftsStaticReferences.h"
#include "src/UnlockNexus/UnlockManager.h"
#include "src/UpgradeSystem/UpgradeReferences.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "tests/scene/GameSceneFixture.h"

namespace
{

using Corvanta::SceneContext;
using Corvanta::SaveData::StaticReferences;
using Corvanta::SceneTests::Tab;
using Engine::UiTestPointer;
using TemporalRiftNamespace::EssenceConverter;
using TemporalRiftNamespace::EssenceSaveData;
using TemporalRiftNamespace::EssenceType;
using Refs = TemporalRiftNamespace::TemporalRiftsStaticReferences;
using UpgradeSystem::UpgradeReferences;

// These are the endings of the scene's object names: "Converter " and the stock names the row.
// Renaming a row's object in the scene breaks the lookup here, not the compilation.
constexpr std::array<const char*, 5> Stocks = {"StellarParticles", "EntropyFragments", "Chronotons", "TemporalWorkers",
                                               "Chronicles"};

// The player opens the Temporal Rifts and plays them through the pointer only.
class RiftsScreenTest : public Corvanta::SceneTests::GameSceneFixture
{
protected:
    // Looked up anew on each call. A reference kept from before Restart belongs to the old scene,
    // so the checks after it call Card again.
    static UpgradeReferences& Card(const std::string& upgradeName)
    {
        return *Object("UpgradeCard " + upgradeName).GetComponent<UpgradeReferences>();
    }
    static EssenceConverter& Converter(const std::string& stock)
    {
        return *Object("Rifts." + std::string(stock)).GetComponent<EssenceConverter>();
    }
    static const EssenceSaveData& Saved(EssenceType type) { return Refs::SavedEssenceConverters().at(type); }
    static Engine::Button& Stabilize() { return *Object("Recalibration").GetComponentInChildren<Engine::Button>(); }
    static Engine::Button& Convert(const std::string& stock) { return *Converter(stock).convertButton; }
    static std::string CostText(const std::string& stock) { return Converter(stock).conversionText->GetText(); }

    // Steps simulated time, a third of a second at a time, until the condition holds or the time
    // is used up. The condition is asked before each step, so one that already holds costs no
    // time, and once more at the end, so the last step counts too. With seconds = 1.0 there are at
    // most three steps, at t = 0, 1/3 and 2/3.
    template <class Condition> static bool RunUntil(Condition condition, double seconds)
    {
        for (double t = 0; t < seconds && !condition(); t += 1.0 / 3.0)
            Engine::Application::Step(1.0 / 3.0);
        return condition();
    }

    // The realms before the rifts unlocked as by a player who came this far, then the minigame's first completion
    // opens the rifts; the clock stands at the forward limit, so the whole timeline lies ahead of the backward run.
    static void OpenRifts()
    {
        using Keys = UnlockNexus::UnlockManager::UnlockKeys;
        UnlockNexus::UnlockManager& unlocks = *UnlockNexus::UnlockManager::Instance.Get();
        // Each pass unlocks what is waiting now, which can put further unlocks in the queue for
        // the next pass. The limit of 40 passes turns a chain that never reaches the rifts into a
        // failed assertion below instead of an endless loop.
        for (int pass = 0; pass < 40 && !unlocks.UnlocksToProcess.ContainsKey(Keys::TemporalRifts); ++pass)
            for (Keys key : unlocks.UnlocksToProcess.Keys())
                unlocks.Unlock(key);
        // A failed ASSERT leaves only this helper; the test that called it runs on, so later
        // failures there may merely follow from this one.
        ASSERT_TRUE(unlocks.UnlocksToProcess.ContainsKey(Keys::TemporalRifts));
        // The tab must still be hidden here, or the wait below would pass without the completion
        // count having opened anything.
        ASSERT_FALSE(Object(SceneContext::TabId(Tab::TemporalRifts)).ActiveSelf());
        ChronicleArchivesNamespace::ChronicleArchiveStaticReferences::SetQvrCompletionCount(1);
        ASSERT_TRUE(RunUntil([] { return Object(SceneContext::TabId(Tab::TemporalRifts)).ActiveSelf(); }, 5.0));
        // Set only after the wait for the tab, so the steps of that wait do not use up any of the
        // timeline.
        StaticReferences::SetCurrentTime(Clock().MaxForwardTime());
        ClickTab(Tab::TemporalRifts);
        UiTestPointer::Frame(2);
        // A negative scale means that time runs backward while the rifts are open.
        ASSERT_LT(StaticReferences::TimeScale(), 0.0f);
    }
};

} // namespace

// Synthesize from two realms and watch the first one's cost fall back, recalibrate, buy an upgrade with each
// currency (the essence one while the recalibration runs), start another synthesis; a restart keeps it all.
TEST_F(RiftsScreenTest, TwoRealmsAreSynthesizedRecalibratedAndSpentThroughThePointer)
{
    // Only two realms get a stock. Chronotons are left alone, which the check of their disabled
    // button below relies on.
    Refs::SetStellarParticles(1e30);
    Refs::SetEntropyFragments(1e15);
    OpenRifts();
    EXPECT_TRUE(Object("Panel.TemporalRifts").ActiveInHierarchy());
    for (const char* stock : Stocks)
        EXPECT_TRUE(Object("Converter " + std::string(stock)).ActiveInHierarchy()) << stock;
    // rfind with position 0 can only match at the start, so this checks the beginning of the label
    // and leaves the amount after the colour tag open.
    EXPECT_EQ(Converter("StellarParticles").nameText->GetText().rfind("StellarParticles | <color=#98C560>", 0), 0u);
    EXPECT_FALSE(Convert("Chronotons").Interactable()) << "no Chronotons yet";
    EXPECT_FALSE(Stabilize().Interactable());

    ScrollAndClick(Convert("StellarParticles").GetGameObject());
    ASSERT_TRUE(Saved(EssenceType::StellarParticles).IsConverting);
    EXPECT_LT(Refs::StellarParticles(), 1e30);
    EXPECT_FALSE(Convert("EntropyFragments").Interactable()) << "one synthesis at a time";
    // Clicks the disabled button all the same: the record must stay idle, not just the button look
    // disabled.
    ScrollAndClick(Convert("EntropyFragments").GetGameObject());
    EXPECT_FALSE(Saved(EssenceType::EntropyFragments).IsConverting);
    EXPECT_EQ(Converter("EntropyFragments").gainText->GetText(), "<b>Gain</b> | <color=#C56260>N/A</color>");
    // The 120 seconds are an upper bound in simulated time; the wait ends at the first step that
    // finds the synthesis finished.
    ASSERT_TRUE(RunUntil([] { return !Saved(EssenceType::StellarParticles).IsConverting; }, 120.0));
    const double first = Refs::EternumEssence();
    EXPECT_GT(first, 0.0);
    EXPECT_EQ(CostText("StellarParticles"), "<b>Conversion Cost</b> | <color=#C69B60>20.0%</color>");

    UiTestPointer::Frame(1);
    ScrollAndClick(Convert("EntropyFragments").GetGameObject());
    ASSERT_TRUE(Saved(EssenceType::EntropyFragments).IsConverting);
    // StellarParticles stood at 20.0% after its own synthesis and drops to 15.0% as soon as
    // EntropyFragments starts, which itself now shows 20.0%.
    EXPECT_EQ(CostText("StellarParticles"), "<b>Conversion Cost</b> | <color=#C69B60>15.0%</color>")
        << "the other converter's cost falls back";
    EXPECT_EQ(CostText("EntropyFragments"), "<b>Conversion Cost</b> | <color=#C69B60>20.0%</color>");
    ASSERT_TRUE(RunUntil([] { return !Saved(EssenceType::EntropyFragments).IsConverting; }, 120.0));
    EXPECT_GT(Refs::EternumEssence(), first);

    Engine::Button& stabilize = Stabilize();
    // The same button was disabled before any essence was made; two syntheses are enough to enable
    // it.
    ASSERT_TRUE(stabilize.Interactable());
    ScrollAndClick(stabilize.GetGameObject());
    ASSERT_TRUE(Refs::Recalibrating());
    // Noted while the recalibration runs, because the payout must equal this number exactly, even
    // though essence is spent in the meantime.
    const double fragments = Refs::MatrixFragmentsStabilizing();
    EXPECT_GE(fragments, 1.0);
    EXPECT_EQ(Stabilize().GetGameObject().GetComponentInChildren<Engine::Text>()->GetText(), "Stabilizing...");
    EXPECT_FALSE(Convert("StellarParticles").Interactable()) << "every converter waits for the recalibration";
    ScrollAndClick(Convert("StellarParticles").GetGameObject());
    EXPECT_FALSE(Saved(EssenceType::StellarParticles).IsConverting);

    // Essence is still spent during the wait: the converter's gain rises, and the fragments stay as fixed.
    UpgradeReferences& essenceCard = Card("Stellar Rift");
    ASSERT_TRUE(RunUntil([&] { return essenceCard.buyButton->Interactable(); }, 1.0));
    // Kept for two comparisons: right after the purchase, and again after the restart, where a
    // lost upgrade level would bring the gain back down to it.
    const double gain = Converter("StellarParticles").GainMultiplier();
    ScrollAndClick(essenceCard.buyButton->GetGameObject());
    const int essenceLevel = essenceCard.upgrade->GetCurrentLevel();
    EXPECT_GE(essenceLevel, 1);
    EXPECT_GT(Converter("StellarParticles").GainMultiplier(), gain) << "the upgrade reaches the converter by its tag";

    ASSERT_TRUE(RunUntil([] { return !Refs::Recalibrating(); }, 700.0));
    EXPECT_EQ(Refs::StabilizedMatrixFragments(), fragments);
    // The recalibration uses up all the essence, so the essence upgrade has to be bought before
    // this point.
    EXPECT_EQ(Refs::EternumEssence(), 0.0);
    // Both costs return to 10 percent, including the 20 that EntropyFragments had reached.
    for (EssenceType type : {EssenceType::StellarParticles, EssenceType::EntropyFragments})
        EXPECT_EQ(Saved(type).CurrentCostPercent, 10.0f);

    // The fragments buy a reach further back on the timeline: the clock is another realm's.
    UpgradeReferences& matrixCard = Card("Anchored Past");
    ASSERT_TRUE(RunUntil([&] { return matrixCard.buyButton->Interactable(); }, 1.0));
    const float backward = Clock().MaxBackwardTime();
    ScrollAndClick(matrixCard.buyButton->GetGameObject());
    const int matrixLevel = matrixCard.upgrade->GetCurrentLevel();
    EXPECT_GE(matrixLevel, 1);
    // Backward time is a lower limit, so a smaller value means a further reach.
    EXPECT_LT(Clock().MaxBackwardTime(), backward);
    EXPECT_LT(Refs::StabilizedMatrixFragments(), fragments);

    // Puts the clock back at the forward limit, as OpenRifts did, so that the next synthesis has
    // the timeline ahead of it again.
    StaticReferences::SetCurrentTime(Clock().MaxForwardTime());
    ScrollAndClick(Convert("StellarParticles").GetGameObject());
    // The restart has to fall in the middle of a synthesis. A timer above 5 also lies far outside
    // the 0.1 tolerance used below, so a timer reset to zero would be noticed.
    ASSERT_TRUE(RunUntil([] { return Saved(EssenceType::StellarParticles).Timer > 5.0f; }, 30.0));

    // Has to be a copy: a reference would show the records as they are after the restart and
    // compare them with themselves.
    const auto before = Refs::SavedEssenceConverters();
    const double smf = Refs::StabilizedMatrixFragments();
    Restart();
    EXPECT_TRUE(Object(SceneContext::TabId(Tab::TemporalRifts)).ActiveSelf());
    EXPECT_EQ(Refs::SavedEssenceConverters().size(), before.size());
    for (const auto& [type, record] : before)
    {
        SCOPED_TRACE(static_cast<int>(type));
        const EssenceSaveData& now = Saved(type);
        EXPECT_EQ(now.IsConverting, record.IsConverting);
        EXPECT_EQ(now.CurrentCostPercent, record.CurrentCostPercent);
        EXPECT_NEAR(now.Timer, record.Timer, 0.1f) << "the start-up frames on the rifts tab may move it on";
        EXPECT_EQ(now.AmountGaining, record.AmountGaining);
    }
    EXPECT_EQ(Refs::StabilizedMatrixFragments(), smf);
    EXPECT_EQ(Card("Stellar Rift").upgrade->GetCurrentLevel(), essenceLevel);
    EXPECT_EQ(Card("Anchored Past").upgrade->GetCurrentLevel(), matrixLevel);
    EXPECT_GT(Converter("StellarParticles").GainMultiplier(), gain) << "the saved level reaches the converter again";
    // Compares addresses, not values: the converter must work on the record in the save data
    // itself, since progress made on a copy would not be saved.
    EXPECT_EQ(Converter("StellarParticles").EssenceSaveData, &Saved(EssenceType::StellarParticles));
    EXPECT_EQ(Converter("StellarParticles").timerText->GetText().find("N/A"), std::string::npos);
    ASSERT_TRUE(RunUntil([] { return !Saved(EssenceType::StellarParticles).IsConverting; }, 60.0))
        << "the synthesis goes on after the restart";
}
