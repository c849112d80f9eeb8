/*
 * Implements each currency operation on top of three private switches that read a stock, write it
 * and name it. The public methods check the type first, then read through Stock and write through
 * SetStock, which fetch the live tree anew on each call, so no reference outlives a tree
 * replacement. A new currency needs a case in all four switches here, RequireKnown included.
 */
#include "src/UpgradeSystem/CurrencyManager.h"

#include <algorithm>
#include <stdexcept>

#include "src/StaticReferences.h"

namespace UpgradeSystem
{

namespace
{

using ::Corvanta::SaveData::StaticReferences;

// An enum with an int base can hold numbers outside its members, such as one cast from authored
// data, so the value is checked at run time. The switch has no default, which lets compilers warn
// about a member left out.
void RequireKnown(CurrencyType type)
{
    switch (type)
    {
    case CurrencyType::EntropyFragments:
    case CurrencyType::QvrResearch:
    case CurrencyType::EternumEssence:
    case CurrencyType::StabilizedMatrixFragments:
        return;
    }
    throw std::out_of_range("currency type " + std::to_string(static_cast<int>(type)) + " is not a CurrencyType");
}

double Stock(CurrencyType type)
{
    auto& tree = StaticReferences::LiveTree();
    switch (type)
    {
    case CurrencyType::EntropyFragments:
        return tree.RealmOfResearchSaveDataData.Currencies.EntropyFragments();
    case CurrencyType::QvrResearch:
        return tree.ChronicleArchivesSaveDataData.Quorvane.QuorvaneData.Science;
    case CurrencyType::EternumEssence:
        return tree.TemporalRiftSaveData.EternumEssence;
    case CurrencyType::StabilizedMatrixFragments:
        return tree.TemporalRiftSaveData.StabilizedMatrixFragments;
    }
    // Reached only when no case matched; RequireKnown then throws, and the return merely satisfies
    // the compiler.
    RequireKnown(type);
    return 0.0;
}

void SetStock(CurrencyType type, double value)
{
    auto& tree = StaticReferences::LiveTree();
    switch (type)
    {
    case CurrencyType::EntropyFragments:
        // Entropy Fragments go through their own setter; the other three are plain fields, so they
        // are clamped to 0 here.
        tree.RealmOfResearchSaveDataData.Currencies.SetEntropyFragments(value);
        return;
    case CurrencyType::QvrResearch:
        tree.ChronicleArchivesSaveDataData.Quorvane.QuorvaneData.Science = std::max(value, 0.0);
        return;
    case CurrencyType::EternumEssence:
        tree.TemporalRiftSaveData.EternumEssence = std::max(value, 0.0);
        return;
    case CurrencyType::StabilizedMatrixFragments:
        tree.TemporalRiftSaveData.StabilizedMatrixFragments = std::max(value, 0.0);
        return;
    }
    RequireKnown(type);
}

const char* DisplayName(CurrencyType type)
{
    switch (type)
    {
    case CurrencyType::EntropyFragments:
        return "Entropy Fragments";
    case CurrencyType::QvrResearch:
        return "Science";
    case CurrencyType::EternumEssence:
        return "Eternum Essence";
    case CurrencyType::StabilizedMatrixFragments:
        return "Stabilized Matrix Fragments";
    }
    RequireKnown(type);
    return "";
}

} // namespace

double CurrencyManager::EntropyFragments()
{
    return Stock(CurrencyType::EntropyFragments);
}

void CurrencyManager::SetEntropyFragments(double value)
{
    SetStock(CurrencyType::EntropyFragments, value);
}

std::pair<double, std::string> CurrencyManager::GetCurrencyAmount(CurrencyType type)
{
    RequireKnown(type);
    return {Stock(type), DisplayName(type)};
}

double CurrencyManager::Amount(CurrencyType type)
{
    RequireKnown(type);
    return Stock(type);
}

// The view points at a string literal, so it stays valid for the whole run and nothing is
// allocated.
std::string_view CurrencyManager::Name(CurrencyType type)
{
    RequireKnown(type);
    return DisplayName(type);
}

void CurrencyManager::RemoveCurrencyByType(double amount, CurrencyType type)
{
    RequireKnown(type);
    // Taking 50 from a Science stock of 30 computes -20, which SetStock stores as 0.
    SetStock(type, Stock(type) - amount);
}

bool CurrencyManager::CheckAffordability(double cost, CurrencyType type, bool tryPurchase)
{
    RequireKnown(type);
    const double stock = Stock(type);
    if (!tryPurchase)
        return cost <= stock;
    // An exact match is affordable: stock 50 and cost 50 pass and leave 0. On refusal the stock is
    // left unchanged.
    if (stock < cost)
        return false;
    SetStock(type, stock - cost);
    return true;
}

} // namespace UpgradeSystem
