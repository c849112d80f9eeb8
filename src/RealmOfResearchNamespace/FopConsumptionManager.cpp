/*
 * Turns the live Foundation stocks into consumption rates, and the rates into logarithmic boosts
 * for the research tiers. A read goes from stock to consumption to Boost, and
 * GetResearcherMultiplier picks the result by tier; the text builder draws on the same methods, so
 * it shows the figures in force. Nothing is cached, and Drain is the one method here that writes
 * to the stocks. A boost read after Drain is therefore lower than one read before it in the same
 * frame, unless the stock was already empty.
 */
#include "src/RealmOfResearchNamespace/FopConsumptionManager.h"

#include <cmath>

#include "src/FoundationOfProgressNameSpace/FoundationOfProductionStaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/Utilities/CalcUtils.h"
#include "src/Utilities/Format.h"
#include "src/Utilities/TextPieces.h"

namespace RealmOfResearchNamespace
{

using ::Corvanta::SaveData::TextColourStrings;
using ::Corvanta::Utilities::CalcUtils;
using ::Corvanta::Utilities::Format;
using ::Corvanta::Utilities::TextPieces;
using FopRefs = FoundationOfProgressNameSpace::FoundationOfProductionStaticReferences;

namespace
{

// The added 1 keeps an empty stock at log10(1) = 0 instead of minus infinity. A stock of 9900 at
// the default rate of 0.01 consumes 99 per second and gives log10(100) = 2. The result stays below
// 1 while consumption is under 9.
double Boost(double consumption)
{
    return std::log10(consumption + 1.0);
}

// Proportional decay of one stock. A step longer than 1 / rate scaled seconds would take the stock below zero,
// after which its boost turns negative and then not a number; the stock stops at empty instead.
void DrainStock(double& stock, double percentage, double deltaTime)
{
    // The amount taken follows the current stock, so it shrinks as the stock does: 1000 at 0.01
    // over half a second loses 10 * 0.5 = 5 and leaves 995.
    const double consumption = stock * percentage;
    const double next = stock - consumption * deltaTime;
    stock = next < 0.0 ? 0.0 : next;
}

} // namespace

double FopConsumptionManager::StellarParticlesConsumption() const
{
    return FopRefs::FopCurrencies().StellarParticles * percentageDrainPerSecond;
}

double FopConsumptionManager::NebulaDustConsumption() const
{
    return FopRefs::FopCurrencies().NebulaDust * percentageDrainPerSecond;
}

double FopConsumptionManager::ForgeEssenceConsumption() const
{
    return FopRefs::FopCurrencies().ForgeEssence * percentageDrainPerSecond;
}

double FopConsumptionManager::NovaCoresConsumption() const
{
    return FopRefs::FopCurrencies().NovaCores * percentageDrainPerSecond;
}

double FopConsumptionManager::QuantumSeedsConsumption() const
{
    return FopRefs::FopCurrencies().QuantumSeeds * percentageDrainPerSecond;
}

// This method and the four after it fix which currency feeds which tier.
// AppendResearcherMultiplierText spells out the same pairing for its text, so a change here has to
// be made there too.
double FopConsumptionManager::VoidScribeMultiplier() const
{
    return Boost(StellarParticlesConsumption());
}

double FopConsumptionManager::FractureLoomMultiplier() const
{
    return Boost(NebulaDustConsumption());
}

double FopConsumptionManager::DarkArchitectMultiplier() const
{
    return Boost(ForgeEssenceConsumption());
}

double FopConsumptionManager::CollapseEngineMultiplier() const
{
    return Boost(NovaCoresConsumption());
}

double FopConsumptionManager::SungularityVaultMultiplier() const
{
    return Boost(QuantumSeedsConsumption());
}

void FopConsumptionManager::Drain(float deltaTime)
{
    // Bound by reference so that the drains below change the live stocks and not a copy.
    auto& currencies = FopRefs::FopCurrencies();
    const double dt = deltaTime;
    // Each stock drains from its own amount alone, so the order of these five calls does not
    // matter.
    DrainStock(currencies.StellarParticles, percentageDrainPerSecond, dt);
    DrainStock(currencies.NebulaDust, percentageDrainPerSecond, dt);
    DrainStock(currencies.ForgeEssence, percentageDrainPerSecond, dt);
    DrainStock(currencies.NovaCores, percentageDrainPerSecond, dt);
    DrainStock(currencies.QuantumSeeds, percentageDrainPerSecond, dt);
}

double FopConsumptionManager::GetResearcherMultiplier(ResearcherType type) const
{
    switch (type)
    {
    case ResearcherType::VoidScribe:
        return VoidScribeMultiplier();
    case ResearcherType::FractureLoom:
        return FractureLoomMultiplier();
    case ResearcherType::DarkArchitect:
        return DarkArchitectMultiplier();
    case ResearcherType::CollapseEngine:
        return CollapseEngineMultiplier();
    case ResearcherType::SungularityVault:
        return SungularityVaultMultiplier();
    }
    // Reached when a number outside the enumerators was cast to ResearcherType; 1 is the neutral
    // factor.
    return 1.0;
}

std::string FopConsumptionManager::GetResearcherMultiplierString(ResearcherType type, bool creates) const
{
    std::string text;
    // The call hands back a reference to the local text, and the return by value copies it before
    // the local is destroyed.
    return AppendResearcherMultiplierText(text, type, creates);
}

std::string& FopConsumptionManager::AppendResearcherMultiplierText(std::string& out, ResearcherType type,
                                                                   bool creates) const
{
    // Stays null when no case matches, which the check after the switch uses to fall back to the
    // neutral text.
    const char* currency = nullptr;
    double consumption = 0.0;
    switch (type)
    {
    case ResearcherType::VoidScribe:
        currency = "Stellar Particles";
        consumption = StellarParticlesConsumption();
        break;
    case ResearcherType::FractureLoom:
        currency = "Nebula Dust";
        consumption = NebulaDustConsumption();
        break;
    case ResearcherType::DarkArchitect:
        currency = "Forge Essence";
        consumption = ForgeEssenceConsumption();
        break;
    case ResearcherType::CollapseEngine:
        currency = "Nova Cores";
        consumption = NovaCoresConsumption();
        break;
    case ResearcherType::SungularityVault:
        currency = "Quantum Seeds";
        consumption = QuantumSeedsConsumption();
        break;
    }
    if (!currency)
        return TextPieces::Append(out, "1.00");
    // The consumption is per scaled second whatever the display preference for rates, and has no leading "-".
    TextPieces::Append(out, TextColourStrings::ColourGrey, "Consumes ", TextColourStrings::ColourRed);
    CalcUtils::AppendNumber(out, consumption);
    TextPieces::Append(out, TextColourStrings::EndColour, " ", TextColourStrings::ColourOrange, currency,
                       TextColourStrings::EndColour, " /Second\nBoosting ", creates ? "Creation" : "production", " by ",
                       TextColourStrings::ColourGreen);
    // The boost is computed afresh from the stock; nothing between the two reads changes that
    // stock, so the percentage belongs to the consumption printed above.
    Format::AppendPercent(out, GetResearcherMultiplier(type), 0);
    return TextPieces::Append(out, TextColourStrings::EndColour);
}

} // namespace RealmOfResearchNamespace
