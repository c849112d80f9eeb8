/*
 * Checks the arithmetic of the Entropy Nexus: how the worker stock becomes a buff, how the slider
 * splits that buff, and how progress turns into workers or tier climbs. The tests build a small
 * table, run the start frame, then write the saved state directly and call Produce, SetTexts or
 * the slider handler, so that each expected number can be worked out by hand. Others step whole
 * frames to cover the tab, the time scale and an imported save. Saved values outlast a single
 * call, which is why loops set or clear them between rounds.
 */
#include <cmath>
#include <limits>
#include <string>

#include "src/EventHandler.h"
#include "tests/src/CollapseOfTimeNamespace/CollapseFixture.h"

namespace CollapseTests
{

namespace
{

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class EntropyNexusTest : public CollapseTest
{
};

} // namespace

TEST_F(EntropyNexusTest, TheBuffReadsTheStockAsAtLeastOneAndTheSliderSplitsIt)
{
    // The buff is the base-10 logarithm of one plus the stock, with the stock read as at least 1.
    // An empty stock gives log10(2), about 0.301, and the 0.9 slider splits that into 0.030 for
    // research and 0.271 for the Nexus, shown as 3% and 27%. With 99 workers the buff is
    // log10(100) = 2, so a slider at either end shows 200% on one side and 0% on the other.
    struct Case
    {
        double workers;
        float share;
        double buff;
        const char* research;
        const char* nexusShare;
    };
    const Case cases[] = {
        {0.0, 0.9f, std::log10(2.0), "<b>Research</b> | <color=#B6FFFF>3%",
         "<b>Entropy Nexus</b> | <color=#B6FFFF>27%"},
        {9.0, 0.9f, 1.0, "<b>Research</b> | <color=#B6FFFF>10%", "<b>Entropy Nexus</b> | <color=#B6FFFF>90%"},
        {99.0, 0.0f, 2.0, "<b>Research</b> | <color=#B6FFFF>200%", "<b>Entropy Nexus</b> | <color=#B6FFFF>0%"},
        {99.0, 1.0f, 2.0, "<b>Research</b> | <color=#B6FFFF>0%", "<b>Entropy Nexus</b> | <color=#B6FFFF>200%"},
    };
    Build(DefaultTable());
    StartRealm();
    for (const Case& c : cases)
    {
        // The stock is written first because the slider handler is what recomputes the buff and
        // both shares from it.
        Refs::SetTemporalWorkers(c.workers);
        nexus->UpdateDistributionSlider(c.share);
        EXPECT_NEAR(nexus->TotalBuff(), c.buff, 1e-12) << c.workers;
        // The shares get a wider tolerance than the buff because the slider value is a float, and
        // 0.9 has no exact form in it.
        EXPECT_NEAR(Refs::researchMultiplier, c.buff * (1.0 - c.share), 1e-7) << c.workers;
        EXPECT_NEAR(nexus->entropyBuff, c.buff * c.share, 1e-7) << c.workers;
        EXPECT_EQ(nexus->researchDistributionText->GetText(), c.research);
        EXPECT_EQ(nexus->entropyDistributionText->GetText(), c.nexusShare);
    }
}

TEST_F(EntropyNexusTest, ANewGameStartsInGrowModeWithTheSliderAtTheNexusShare)
{
    Build(DefaultTable());
    StartRealm();
    EXPECT_FLOAT_EQ(nexus->distributionSlider->Value(), 0.9f);
    EXPECT_EQ(nexus->buttonText->GetText(), "Grow");
    // Read before a frame has run on the realm's tab, so the value can come from the start alone.
    EXPECT_GT(Refs::researchMultiplier, 0.0) << "the speeds are worked out when the Nexus starts";
    // The tier and name lines are drawn by a frame on the realm's tab, which the start frame was
    // not. The saved tier counts from 0 and the text from 1.
    Frame();
    EXPECT_EQ(nexus->tierText->GetText(), "Tier <color=#98C560>1</color>");
    EXPECT_EQ(nexus->nameText->GetText(), "First");

    // The slider is the player's: moving it stores the share, clamped, and recomputes the speeds at once.
    nexus->distributionSlider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(Refs::WorkerDistribution(), 0.25f);
    EXPECT_NEAR(nexus->entropyBuff, nexus->TotalBuff() * 0.25, 1e-9);
    // Calls the handler directly with a value beyond the slider's end, so the clamp to 1 is the
    // handler's own work.
    nexus->UpdateDistributionSlider(3.0f);
    EXPECT_FLOAT_EQ(Refs::WorkerDistribution(), 1.0f);

    nexus->toggleButton->onClick.Invoke();
    EXPECT_FALSE(Refs::UpgradeVsGrow());
    EXPECT_EQ(nexus->buttonText->GetText(), "Upgrade") << "the mode button names the current mode";
}

TEST_F(EntropyNexusTest, GrowPassesAreCountedOnceAndFormWorkersFromAStockReadAsOne)
{
    // With the buff forced to 1, Produce(25) adds 25 progress. At 10 per fill that is two fills
    // with 5 left over, and two fills form 10 workers. A stock of 20 becomes 30, while a stock of
    // 0 is read as 1 and becomes 11.
    struct Case
    {
        double stored;
        double workersAfter;
    };
    for (const Case& c : {Case{20.0, 30.0}, Case{0.0, 11.0}})
    {
        Build({{"Only", 0.1, 10.0, 5.0}, {"Last", -1.0, 10.0, 5.0}});
        StartRealm();
        Refs::SetTemporalWorkers(c.stored);
        // Overrides the worked-out buff so the progress gained equals the seconds passed in.
        nexus->entropyBuff = 1.0;
        nexus->Produce(25.0f);
        EXPECT_DOUBLE_EQ(Refs::CollapseOfTimeSaveData().TemporalWorkers, c.workersAfter) << c.stored;
        EXPECT_DOUBLE_EQ(Refs::CurrentEntropyProgress(), 5.0) << c.stored;
        // The forced 1.0 must be gone: with 30 workers the new value is log10(31) x 0.9, about
        // 1.34. The 0.9 is the slider share of a new game.
        EXPECT_NEAR(nexus->entropyBuff, nexus->TotalBuff() * 0.9, 1e-7) << "a completed fill recomputes the speeds";
        // Removes the leftover 5, so the next round starts from an empty bar.
        Refs::SetCurrentEntropyProgress(0.0);
    }
}

TEST_F(EntropyNexusTest, UpgradeRollsClampTheChanceAndLaterPassesUseTheNewTier)
{
    // The number of fills is settled before the first roll: 30 progress over the first tier's 10
    // gives three. The climb then raises the length to 12, so the remaining fills take 30 to 20, 8
    // and finally -4. Counting again after the climb would stop at 8.
    Build({{"First", 0.5, 10.0, 1.0}, {"Second", 0.0, 12.0, 1.0}, {"Last", -1.0, 40.0, 1.0}});
    StartRealm();
    Refs::SetUpgradeVsGrow(false);
    nexus->entropyBuff = 3.0;
    // 0.5 x 3 is printed as 150%, although the roll treats it as 1.
    EXPECT_EQ(nexus->GetFillBarString().rfind("<b>Upgrade Chance 150.0000000% | ", 0), 0u)
        << "the text shows the chance unclamped";

    // Three fills: the first climbs for sure (0.5 x 3 clamps to 1), the next two take the second tier's length and
    // its chance of 0 never climbs.
    testing::internal::CaptureStdout();
    nexus->Produce(10.0f); // progress 30
    const std::string out = testing::internal::GetCapturedStdout();
    // The saved tier counts from 0, so 1 is the second row, and the log line prints that same
    // number.
    EXPECT_EQ(Refs::EntropyTierSaveData(), 1);
    EXPECT_EQ(out, "Upgrade Successful! Now at Tier 1\n");
    EXPECT_DOUBLE_EQ(Refs::CurrentEntropyProgress(), 30.0 - 10.0 - 12.0 - 12.0) << "it may end below 0";
}

TEST_F(EntropyNexusTest, TheNexusNeverClimbsPastTheLastRowOfItsTable)
{
    // The maxed last row draws nothing; a table whose last row claims a chance (never from content) holds too.
    for (double lastChance : {-1.0, 1.0})
    {
        // The first row's chance of 1 makes the climb certain. Of the five fills in 50 progress,
        // one climbs and four are spent on the last row, which brings the bar to exactly 0 without
        // moving the tier.
        Build({{"First", 1.0, 10.0, 1.0}, {"Last", lastChance, 10.0, 1.0}});
        StartRealm();
        Refs::SetUpgradeVsGrow(false);
        nexus->entropyBuff = 1.0;
        // Captured and dropped, so the climb message does not clutter the test output.
        testing::internal::CaptureStdout();
        nexus->Produce(50.0f);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(Refs::EntropyTierSaveData(), 1) << lastChance;
        EXPECT_DOUBLE_EQ(Refs::CurrentEntropyProgress(), 0.0) << "each fill still consumes its progress";
        // The tier and progress are put back so the second table is also entered from its first
        // row.
        Refs::SetEntropyTierSaveData(0);
        Refs::SetCurrentEntropyProgress(0.0);
    }
    Build(DefaultTable());
    StartRealm();
    Refs::SetUpgradeVsGrow(false);
    // Index 2 is the last of the three rows. Being maxed changes the text in upgrade mode, while
    // grow mode goes on forming workers there.
    Refs::SetEntropyTierSaveData(2);
    EXPECT_EQ(nexus->GetFillBarString().rfind("<b>Maxed</b> ", 0), 0u);
    Refs::SetUpgradeVsGrow(true);
    EXPECT_EQ(nexus->GetFillBarString().rfind("<b>Forming <color=#98C560>", 0), 0u);
}

TEST_F(EntropyNexusTest, ASavedTierOutsideTheTableReadsAsTheNearestRowAndStaysStored)
{
    // A stored -3 reads as row 0 and a stored 7 as row 2, so the shown numbers are 1 and 3. The
    // limit applies to reading; the saved number must come through production and drawing
    // unchanged.
    struct Case
    {
        int stored;
        const char* row;
        const char* shown;
    };
    Build(DefaultTable());
    StartRealm();
    for (const Case& c :
         {Case{-3, "First", "Tier <color=#98C560>1</color>"}, Case{7, "Last", "Tier <color=#98C560>3</color>"}})
    {
        Refs::SetEntropyTierSaveData(c.stored);
        // Starts each row from an empty bar, so one second of production stays well below a fill
        // and no fill or roll takes part.
        Refs::SetCurrentEntropyProgress(0.0);
        EXPECT_EQ(nexus->GetCurrentTier().Name, c.row);
        nexus->Produce(1.0f);
        nexus->SetTexts();
        EXPECT_EQ(nexus->nameText->GetText(), c.row);
        EXPECT_EQ(nexus->tierText->GetText(), c.shown);
        EXPECT_EQ(Refs::EntropyTierSaveData(), c.stored) << "the unlock key and the achievement read the stored value";
    }
}

TEST_F(EntropyNexusTest, AHugeProgressIsWorkedOffOverManyFramesAndAnInfiniteOneNeverLoops)
{
    Build(DefaultTable());
    StartRealm();
    nexus->entropyBuff = 1.0;
    struct Case
    {
        double progress;
        double workersGained;
    };
    // The limit is taken from the class, so the expectations follow it if it changes. Each fill of
    // the first row takes 10 progress and forms 5 workers, which makes 5 x max the largest gain of
    // one call.
    const double max = EntropyNexus::MaxFillsPerFrame;
    // The finite 1e300 would need about 1e299 fills and is cut off at the limit, while infinity
    // forms nothing. The last case must stay last: its 30 x max + 5 drops to 20 x max + 5 here,
    // and the call after the loop takes it to 10 x max + 5.
    for (const Case& c : {Case{1e300, 5.0 * max}, Case{std::numeric_limits<double>::infinity(), 0.0},
                          Case{30.0 * max + 5.0, 5.0 * max}})
    {
        Refs::SetTemporalWorkers(1.0);
        Refs::SetCurrentEntropyProgress(c.progress);
        // Zero seconds add no progress, so this works off what is stored and the buff recomputed
        // after a fill has no influence.
        nexus->Produce(0.0f);
        EXPECT_DOUBLE_EQ(Refs::TemporalWorkers(), 1.0 + c.workersGained) << c.progress;
    }
    // The bounded rest is handed out on the following frames.
    nexus->Produce(0.0f);
    EXPECT_DOUBLE_EQ(Refs::CurrentEntropyProgress(), 10.0 * max + 5.0);
}

TEST_F(EntropyNexusTest, TheBarIsDrawnFullWhenAFillTakesLessThanAFifthOfASecond)
{
    // Nine workers give a buff of 1 and a Nexus share of 0.9. At scale -1 a fill of 10 takes about
    // 11 seconds, so the bar shows 2 / 10. At scale -100 it takes about 0.11 seconds, under the
    // limit of 0.2, and the bar is drawn full.
    struct Case
    {
        double workers;
        float scale;
        float fill;
    };
    // Fill 10, progress 2: 0.2 of the bar unless a fill takes under 0.2 real seconds; at scale 0 it never does.
    const Case cases[] = {{9.0, -1.0f, 0.2f}, {9.0, -100.0f, 1.0f}, {9.0, 0.0f, 0.2f}};
    Build(DefaultTable());
    StartRealm();
    for (const Case& c : cases)
    {
        Refs::SetTemporalWorkers(c.workers);
        // Writing the stock does not refresh the shares, so they are recomputed before the fill
        // time is drawn from them.
        nexus->UpdateDistribution();
        Refs::SetCurrentEntropyProgress(2.0);
        StaticReferences::SetTimeScale(c.scale);
        nexus->SetTexts();
        EXPECT_FLOAT_EQ(nexus->fillbar->FillAmount(), c.fill) << c.scale;
    }
    // Relies on the last case having left the time scale at 0.
    EXPECT_NE(nexus->fillbarText->GetText().find("Infinity"), std::string::npos)
        << "a stopped clock shows an endless fill: " << nexus->fillbarText->GetText();
}

TEST_F(EntropyNexusTest, OffItsTabTheRealmStandsStillButStillCountsTheActiveCards)
{
    // Set before Build, so the realm is never on its own tab until the test moves it there;
    // StartRealm restores this choice.
    StaticReferences::SetLayerTab(SaveData::Tab::FoundationOfProduction);
    Build(DefaultTable(), {100.0});
    StartRealm();
    cards[0]->OnbuttonPressed();
    // A marker text: if the Nexus drew itself off its tab, this would be overwritten.
    nexus->tierText->SetText("untouched");
    Frame(0.25);
    EXPECT_EQ(Refs::activeResearches, 1);
    EXPECT_DOUBLE_EQ(Refs::CurrentEntropyProgress(), 0.0);
    EXPECT_DOUBLE_EQ(Invested(*cards[0]), 0.0);
    EXPECT_EQ(nexus->tierText->GetText(), "untouched");

    // Back on the tab in the Void Lull the texts are drawn but nothing advances.
    StaticReferences::SetLayerTab(SaveData::Tab::CollapseOfTime);
    StaticReferences::SetTimeScale(0.0f);
    Frame(0.25);
    EXPECT_EQ(nexus->tierText->GetText(), "Tier <color=#98C560>1</color>");
    EXPECT_DOUBLE_EQ(Refs::CurrentEntropyProgress(), 0.0);

    // A quarter second at scale -2 counts as 0.5: the size of the scale drives progress and
    // research, and its negative sign does not turn them backwards. The frame stays under the
    // engine's cap of 1/3 second, so none of it is cut.
    StaticReferences::SetTimeScale(-2.0f);
    Frame(0.25);
    EXPECT_NEAR(Refs::CurrentEntropyProgress(), nexus->entropyBuff * 0.5, 1e-6);
    EXPECT_NEAR(Invested(*cards[0]), Refs::researchMultiplier * 0.5, 1e-6);
}

TEST_F(EntropyNexusTest, AnImportedTreeGivesTheSliderModeAndSpeedsItsOwnValues)
{
    Build(DefaultTable());
    StartRealm();
    // The new tree replaces the running save while the Nexus already exists, so its widgets still
    // show the old values until the load event is raised. The 99 workers give a buff of 2, and a
    // slider at 0.4 leaves 0.6 of it for research, hence 1.2.
    auto imported = std::make_unique<SaveData>();
    imported->CollapseOfTimeSaveDataData.WorkerDistribution = 0.4f;
    imported->CollapseOfTimeSaveDataData.UpgradeVsGrow = false;
    imported->CollapseOfTimeSaveDataData.TemporalWorkers = 99.0;
    // The tab is part of the saved tree, so the import has to carry the realm's tab itself or the
    // install would replace the one chosen in SetUp.
    imported->SavedPreferences.LayerTab = SaveData::Tab::CollapseOfTime;
    StaticReferences::InstallTree(std::move(imported));
    StaticReferences::SetTimeScale(-1.0f);
    ::Corvanta::EventHandler::LoadData();
    EXPECT_FLOAT_EQ(nexus->distributionSlider->Value(), 0.4f);
    EXPECT_EQ(nexus->buttonText->GetText(), "Upgrade");
    EXPECT_NEAR(Refs::researchMultiplier, 2.0 * 0.6, 1e-6);
}

} // namespace CollapseTests
