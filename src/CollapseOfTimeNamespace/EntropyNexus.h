#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/CollapseOfTimeNamespace/EntropyTier.h"

namespace CollapseOfTimeNamespace
{

// The Entropy Nexus: a bar that the Nexus speed fills; each full bar forms Temporal Workers (Grow mode) or rolls for
// the next tier (Upgrade mode). It also splits the workers' buff into the research speed and its own speed by the
// distribution slider. It reads and writes its state through the realm's accessors only, so an imported tree is
// the one it works on; on OnLoadData it takes the speeds, the slider and the mode button from the new tree.
class EntropyNexus : public Engine::Component
{
public:
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> tierText;
    Engine::Ref<Engine::Text> fillbarText;
    Engine::Ref<Engine::Text> temporalWorkerText;
    Engine::Ref<Engine::Text> researchDistributionText;
    Engine::Ref<Engine::Text> entropyDistributionText;
    Engine::Ref<Engine::Text> buttonText;
    Engine::Ref<Engine::Image> fillbar;
    // Its value is the Nexus's share of the buff.
    Engine::Ref<Engine::Slider> distributionSlider;
    Engine::Ref<Engine::Button> toggleButton;

    // The authored tier table; content refuses an empty one.
    std::vector<EntropyTier> entropyTiers;
    // The Nexus speed, set by UpdateDistribution.
    double entropyBuff = 0.0;

    // A huge imported progress is worked off over many frames instead of looping for ever in one.
    static constexpr int MaxFillsPerFrame = 10000;
    // A fill quicker than this many real seconds leaves the bar drawn full instead of flickering.
    static constexpr double FullBarSeconds = 0.2;

    // log10(Temporal Workers + 1), the stock read as at least 1.
    double TotalBuff() const;
    double UpgradeChance() const;
    double ResearchBuff() const;
    void SetResearchBuff(double value);

    // Advances the bar by `time` scaled seconds.
    void Produce(float time);
    void UpdateDistribution();
    void SetTexts();
    // The row of the stored tier; an index outside the table (from an import or a shorter table) reads as the
    // nearest row, while the stored index stays as it is for the unlock key and the achievement that read it.
    const EntropyTier& GetCurrentTier() const;
    // The row index GetCurrentTier reads.
    int CurrentTierIndex() const;
    std::string GetFillBarString() const;
    // The same appended to text, which is returned.
    std::string& AppendFillBarText(std::string& text) const;
    void Toggle();
    void SetButtonText();
    void UpdateDistributionSlider(float value);
    void SetSliderDistribution();

    // Tests replay the rolls from a seed; the game seeds from the system's random source.
    void SeedRandom(std::uint64_t seed) { random.seed(seed); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // Takes the speeds, the slider and the mode from the tree just loaded or imported.
    void TakeStateFromTree();
    double Roll();

    std::mt19937_64 random{std::random_device{}()};
    bool started = false;
    // Where the texts are put together before each is handed to its widget.
    std::string _text;
};

} // namespace CollapseOfTimeNamespace
