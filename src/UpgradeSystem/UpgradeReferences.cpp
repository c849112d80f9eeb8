/*
 * Runs one upgrade's panel: it shows level, cost and description, keeps the buy button's state
 * current and carries out purchases. A repeating timer started in OnEnable calls SetButtonActive,
 * which also rewrites the texts. Manual and automatic purchases differ in how they choose the
 * amount, but both test the price against the stock and end in Buy, which adds the levels, takes
 * the currency and refreshes the panel. A panel without an upgrade reads as level 0 with no stock
 * and no cost, and buys nothing.
 */
#include "src/UpgradeSystem/UpgradeReferences.h"

#include "engine/core/GameObject.h"
#include "src/RealmOfResearchNamespace/RealmOfResearchStaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/TimeManagement/TimeManager.h"
#include "src/UpgradeSystem/CurrencyManager.h"
#include "src/UpgradeSystem/UpgradeManager.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "src/Utilities/CalcUtils.h"
#include "src/Utilities/Format.h"
#include "src/Utilities/TextPieces.h"

namespace UpgradeSystem
{

namespace
{

using ::Corvanta::SaveData::TextColourStrings;
using ::Corvanta::Utilities::CalcUtils;
using ::Corvanta::Utilities::Format;
using ::Corvanta::Utilities::TextPieces;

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
    return upgrade ? CurrencyManager::Amount(upgrade->costCurrencyType) : 0.0;
}

// The amount follows from the stock, the cost curve and the current level, and is then limited by
// the purchases left under maxPurchases. It is worked out afresh on each call, so it shifts when
// stock or level changes.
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

// Prices the manual amount, so it does not fit an automatic purchase, which may buy a different
// number of levels.
double UpgradeReferences::Cost() const
{
    if (!upgrade)
        return 0.0;
    return CalcUtils::BuyXCost(PurchaseAmount(false), upgrade->baseCost, upgrade->costMultiplier, CurrentLevel());
}

bool UpgradeReferences::Affordable() const
{
    // A stock equal to the cost is enough. Without an upgrade both sides are 0 and this is true,
    // so callers have to test the upgrade separately.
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
        // The labels share _text as their buffer: each Assign starts it over, so a label's SetText
        // has to come before the next one is built.
        TextPieces::Assign(_text, "<b>Level</b> | ", TextColourStrings::ColourGreen);
        Format::AppendInteger(_text, CurrentLevel());
        TextPieces::Append(_text, TextColourStrings::EndColour, " / ");
        // A negative maxPurchases means no limit and is shown as infinity.
        if (upgrade->maxPurchases < 0)
            TextPieces::Append(_text, "∞");
        else
            Format::AppendInteger(_text, upgrade->maxPurchases);
        text->SetText(_text);
    }

    if (Engine::Text* text = cost.Get())
    {
        TextPieces::Assign(_text, "<b>Cost</b> | ");
        if (maxed)
        {
            TextPieces::Append(_text, "Maxed");
        }
        else
        {
            const double stock = CurrencyManager::Amount(upgrade->costCurrencyType);
            // One colour serves both the stock and the cost, so the pair turns red together when
            // the stock falls short.
            const std::string& colour =
                Affordable() ? TextColourStrings::ColourHighlight : TextColourStrings::ColourRed;
            TextPieces::Append(_text, colour, "-");
            CalcUtils::AppendNumber(_text, stock);
            TextPieces::Append(_text, TextColourStrings::EndColour, "/ ", colour, "-");
            CalcUtils::AppendNumber(_text, Cost());
            TextPieces::Append(_text, TextColourStrings::EndColour, " ",
                               CurrencyManager::Name(upgrade->costCurrencyType));
        }
        text->SetText(_text);
    }

    if (Engine::Text* text = upgradeName.Get())
        text->SetText(TextPieces::Assign(_text, "<b>", upgrade->upgradeName, "</b>"));
    if (Engine::Text* text = description.Get())
        text->SetText(upgrade->description);
    if (Engine::Text* text = buyButtonText.Get())
    {
        if (maxed)
            TextPieces::Assign(_text, "Maxed");
        else
        {
            TextPieces::Assign(_text, "Buy (");
            Format::AppendInteger(_text, PurchaseAmount(false));
            TextPieces::Append(_text, ")");
        }
        text->SetText(_text);
    }
}

void UpgradeReferences::SetButtonActive()
{
    const bool maxed = IsMaxed();
    // The upgrade is tested as well because Affordable is true without one.
    if (Engine::Button* button = buyButton.Get())
        button->SetInteractable(upgrade && Affordable() && !maxed);
    SetTexts();
    // Once maxed, the refresh timer stops after this last update unless continueInvoke keeps it
    // running. A panel without an upgrade never counts as maxed, so its timer goes on.
    if (maxed && !continueInvoke)
        CancelInvoke(RefreshTimer);
}

void UpgradeReferences::SetActive()
{
    // Hiding needs all three: the upgrade is maxed, the player's setting hides maxed ones, and
    // this panel is not exempt. Otherwise the object is set active.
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
    // Amount and price are both fixed before Buy, because added levels change what PurchaseAmount
    // and Cost return.
    const int amount = PurchaseAmount(false);
    const double price = Cost();
    if (amount <= 0 || Stock() < price)
        return;
    Buy(amount, price);

    // Comes after Buy, when the new level has already been written into the stats.
    if (updateTimeScale)
        if (TimeManagement::TimeManager* clock = TimeManagement::TimeManager::timeManager.Get())
            clock->SetTimeScale();
}

void UpgradeReferences::AutoPurchaseUpgrade()
{
    if (!upgrade || IsMaxed())
        return;
    const int amount = PurchaseAmount(true);
    // Priced for the automatic amount: if that is 10 while the manual amount is 1, Cost() would
    // charge for a single level.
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
    // The caller has already checked amount and price; nothing is tested again here. The texts and
    // button are refreshed only after both level and stock have changed, so they show the state
    // after the purchase.
    manager->AddLevelsToUpgrade(*upgrade, amount);
    CurrencyManager::RemoveCurrencyByType(price, upgrade->costCurrencyType);
    SetTexts();
    SetButtonActive();
    SetActive();
}

void UpgradeReferences::OnEnable()
{
    // With a delay of 0 the first refresh does not wait for a full RefreshInterval.
    InvokeRepeating(
        RefreshTimer, [this] { SetButtonActive(); }, 0.0f, RefreshInterval);
    if (Engine::Button* button = buyButton.Get())
        button->onClick.AddListener(this, &UpgradeReferences::PurchaseUpgrade);
}

void UpgradeReferences::OnDisable()
{
    // Undoes what OnEnable set up. The timer's callback captures this panel, and a click listener
    // left in place would be joined by another at the next enable.
    CancelInvoke(RefreshTimer);
    if (Engine::Button* button = buyButton.Get())
        button->onClick.RemoveListener(this, &UpgradeReferences::PurchaseUpgrade);
}

void UpgradeReferences::Start()
{
    SetActive();
}

// Points a cloned panel's labels and button at the clone's own copies instead of the original's.
// The upgrade is left out, so both panels go on using the same asset.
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
