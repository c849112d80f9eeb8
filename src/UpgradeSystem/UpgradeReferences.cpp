#include "src/UpgradeSystem/UpgradeReferences.h"

#include "engine/core/GameObject.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/TimeManagement/TimeManager.h"
#include "src/UpgradeSystem/CurrencyManager.h"
#include "src/UpgradeSystem/UpgradeManager.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "src/Utilities/CalcUtils.h"

namespace UpgradeSystem
{

namespace
{

using ::Corvanta::SaveData::TextColourStrings;
using ::Corvanta::Utilities::CalcUtils;

} // namespace

int UpgradeReferences::CurrentLevel() const
{
    return upgrade ? upgrade->GetCurrentLevel() : 0;
}

bool UpgradeReferences::IsMaxed() const
{
    return upgrade && upgrade->IsMaxed();
}

double UpgradeReferences::Stock() const
{
    return upgrade ? CurrencyManager::GetCurrencyAmount(upgrade->costCurrencyType).first : 0.0;
}

int UpgradeReferences::PurchaseAmount(bool automatic) const
{
    if (!upgrade)
        return 0;
    const int currentLevel = CurrentLevel();
    const int amount =
        automatic ? CalcUtils::AutoPurchaseAmount(Stock(), upgrade->baseCost, upgrade->costMultiplier, currentLevel)
                  : CalcUtils::PurchaseAmount(Stock(), upgrade->baseCost, upgrade->costMultiplier, currentLevel);
    return CalcUtils::LimitToPurchasesLeft(amount, currentLevel, upgrade->maxPurchases);
}

double UpgradeReferences::Cost() const
{
    if (!upgrade)
        return 0.0;
    return CalcUtils::BuyXCost(PurchaseAmount(false), upgrade->baseCost, upgrade->costMultiplier, CurrentLevel());
}

bool UpgradeReferences::Affordable() const
{
    return Stock() >= Cost();
}

std::string UpgradeReferences::AffordableString() const
{
    return Affordable() ? TextColourStrings::ColourHighlight : TextColourStrings::ColourRed;
}

void UpgradeReferences::SetTexts()
{
    if (!upgrade)
        return;
    const bool maxed = IsMaxed();

    if (Engine::Text* text = level.Get())
    {
        const std::string maximum = upgrade->maxPurchases < 0 ? "∞" : std::to_string(upgrade->maxPurchases);
        text->SetText("<b>Level</b> | " + TextColourStrings::ColourGreen + std::to_string(CurrentLevel()) +
                      TextColourStrings::EndColour + " / " + maximum);
    }

    if (Engine::Text* text = cost.Get())
    {
        std::string line = "<b>Cost</b> | ";
        if (maxed)
        {
            line += "Maxed";
        }
        else
        {
            const auto [stock, currencyName] = CurrencyManager::GetCurrencyAmount(upgrade->costCurrencyType);
            const std::string colour = AffordableString();
            line += colour + "-" + CalcUtils::FormatNumber(stock) + TextColourStrings::EndColour + "/ " + colour + "-" +
                    CalcUtils::FormatNumber(Cost()) + TextColourStrings::EndColour + " " + currencyName;
        }
        text->SetText(std::move(line));
    }

    if (Engine::Text* text = upgradeName.Get())
        text->SetText("<b>" + upgrade->upgradeName + "</b>");
    if (Engine::Text* text = description.Get())
        text->SetText(upgrade->description);
    if (Engine::Text* text = buyButtonText.Get())
        text->SetText(maxed ? std::string("Maxed") : "Buy (" + std::to_string(PurchaseAmount(false)) + ")");
}

void UpgradeReferences::SetButtonActive()
{
    const bool maxed = IsMaxed();
    if (Engine::Button* button = buyButton.Get())
        button->SetInteractable(upgrade && Affordable() && !maxed);
    SetTexts();
    if (maxed && !continueInvoke)
        CancelInvoke(RefreshTimer);
}

void UpgradeReferences::SetActive()
{
    const bool hide =
        IsMaxed() && RealmOfResearchNamespace::RealmOfResearchStaticReferences::HideMaxedResearches() && !dontHideMaxed;
    GetGameObject().SetActive(!hide);
}

void UpgradeReferences::PurchaseUpgrade()
{
    // NOTE: the button's interactable state is up to one refresh old, so a click can come after the stock fell or
    // the upgrade maxed; test both again here rather than buy levels the stock cannot pay for.
    if (!upgrade || IsMaxed())
        return;
    const int amount = PurchaseAmount(false);
    const double price = Cost();
    if (amount <= 0 || Stock() < price)
        return;
    Buy(amount, price);

    if (updateTimeScale)
        if (TimeManagement::TimeManager* clock = TimeManagement::TimeManager::timeManager.Get())
            clock->SetTimeScale();
}

void UpgradeReferences::AutoPurchaseUpgrade()
{
    if (!upgrade || IsMaxed())
        return;
    const int amount = PurchaseAmount(true);
    const double price = CalcUtils::BuyXCost(amount, upgrade->baseCost, upgrade->costMultiplier, CurrentLevel());
    if (amount <= 0 || Stock() < price)
        return;
    Buy(amount, price);
}

void UpgradeReferences::Buy(int amount, double price)
{
    UpgradeManager* manager = UpgradeManager::Instance.Get();
    // Without the registry no level can be stored, so nothing is spent either.
    if (!manager)
        return;
    manager->AddLevelsToUpgrade(*upgrade, amount);
    CurrencyManager::RemoveCurrencyByType(price, upgrade->costCurrencyType);
    SetTexts();
    SetButtonActive();
    SetActive();
}

void UpgradeReferences::OnEnable()
{
    InvokeRepeating(
        RefreshTimer, [this] { SetButtonActive(); }, 0.0f, RefreshInterval);
    if (Engine::Button* button = buyButton.Get())
        button->onClick.AddListener(this, &UpgradeReferences::PurchaseUpgrade);
}

void UpgradeReferences::OnDisable()
{
    CancelInvoke(RefreshTimer);
    if (Engine::Button* button = buyButton.Get())
        button->onClick.RemoveListener(this, &UpgradeReferences::PurchaseUpgrade);
}

void UpgradeReferences::Start()
{
    SetActive();
}

void UpgradeReferences::RemapReferences(const Engine::CloneMap& map)
{
    map.Remap(upgradeName);
    map.Remap(level);
    map.Remap(cost);
    map.Remap(description);
    map.Remap(buyButtonText);
    map.Remap(buyButton);
}

} // namespace UpgradeSystem
