/*
 * Computes a stat from its base value and two modifier lists, and writes the coloured text that
 * explains the result. Value and text each have their own dirty flag: CacheStat sets both, and
 * each is cleared by its own cached reader. The text takes its total from the cached value, so
 * whoever edits the base or the lists has to call CacheStat before either reader shows the change.
 */
#include "src/UpgradeSystem/UpgradableStat.h"

#include <algorithm>
#include <cmath>

#include "src/StaticReferences.h"
#include "src/TextColourStrings.h"
#include "src/UpgradeSystem/UpgradeSo.h"
#include "src/Utilities/CalcUtils.h"
#include "src/Utilities/Format.h"

namespace UpgradeSystem
{

using ::Corvanta::SaveData::TextColourStrings;
using ::Corvanta::Utilities::CalcUtils;
using ::Corvanta::Utilities::Format;

namespace
{

// Compares addresses, not contents: the argument has to refer to an element inside the list. A
// copy with equal fields matches nothing and gives false.
bool RemoveByIdentity(std::vector<Modifier>& list, const Modifier& modifier)
{
    auto found = std::find_if(list.begin(), list.end(), [&](const Modifier& m) { return &m == &modifier; });
    if (found == list.end())
        return false;
    // Later elements move down, so after this the caller's reference no longer denotes the removed
    // record.
    list.erase(found);
    return true;
}

void AppendModifierLine(std::string& text, const UpgradableStat& stat, const Modifier& modifier, bool isMultiplicative,
                        CalcUtils::NumberTypes notation)
{
    if (isMultiplicative)
        text += "* ";
    else
    {
        // Only a positive addend gets a plus sign; zero and negative ones get just the space.
        if (modifier.value > 0.0)
            text += "+";
        text += " ";
    }
    text += stat.GetModifierColor(modifier.value, isMultiplicative);
    text += "<b>";
    text += CalcUtils::FormatNumber(modifier.value, notation);
    text += "</b>";
    text += TextColourStrings::EndColour;
    text += " from <b>";
    if (modifier.sourceUpgrade != nullptr)
        text += modifier.sourceUpgrade->upgradeName;
    text += "</b>\n";
}

} // namespace

UpgradableStat::UpgradableStat(double baseValue, bool floored, bool flipMultiplicativeColor)
    : baseValue(baseValue), Floored(floored), flipMultiplicativeColor(flipMultiplicativeColor)
{
}

double UpgradableStat::CachedValue()
{
    if (_isDirty)
    {
        _cachedValue = GetValue();
        _isDirty = false;
    }
    // Flooring happens on each read, so a change of Floored shows without an invalidation. A
    // cached 2.75 reads as 2, and -0.5 as -1.
    return Floored ? std::floor(_cachedValue) : _cachedValue;
}

// With base 10, addends 2 and 3, and factors 2 and 1.5, the sum is 5, the product 3 and the result
// 3 * 15 = 45. Empty lists leave 0 and 1, which give back the base value.
double UpgradableStat::GetValue() const
{
    double sum = 0.0;
    for (const Modifier& modifier : additiveModifiers)
        sum += modifier.value;
    double product = 1.0;
    for (const Modifier& modifier : multiplicativeModifiers)
        product = modifier.value * product;
    return product * (sum + baseValue);
}

const std::string& UpgradableStat::CachedBreakdown()
{
    if (_isDirtyBreakdown)
    {
        _cachedBreakdown = GetBreakdown();
        _isDirtyBreakdown = false;
    }
    return _cachedBreakdown;
}

std::string UpgradableStat::GetBreakdown()
{
    const CalcUtils::NumberTypes notation = ::Corvanta::SaveData::StaticReferences::Notation();
    const std::string white(TextColourStrings::ColourWhite);
    const std::string end(TextColourStrings::EndColour);

    std::string text = white + "<b>Base</b>" + end + ": ";
    Format::AppendShortest(text, baseValue);

    if (!additiveModifiers.empty())
    {
        text += "\n" + white + "<b>Additive bonuses</b>" + end + "\n";
        for (const Modifier& modifier : additiveModifiers)
            AppendModifierLine(text, *this, modifier, false, notation);
    }
    if (!multiplicativeModifiers.empty())
    {
        text += "\n" + white + "<b>Multiplicative bonuses</b>" + end + "\n";
        for (const Modifier& modifier : multiplicativeModifiers)
            AppendModifierLine(text, *this, modifier, true, notation);
    }

    // The total is the floored reading where Floored is set, so it can be lower than the lines
    // above it work out to.
    const double value = CachedValue();
    text += "\n" + white + "<b>Total</b>" + end + "\n";
    text += TextColourStrings::ColourGreen;
    text += CalcUtils::FormatNumber(value, notation);
    text += end + "\nAKA ";
    text += TextColourStrings::ColourGreenAlt;
    Format::AppendNumber(text, value, 2);
    text += end;
    return text;
}

void UpgradableStat::AddAdditiveModifier(const Modifier& modifier)
{
    // Growth can move the list's storage, so pointers to its records taken earlier must not be
    // used afterwards.
    additiveModifiers.push_back(modifier);
}

void UpgradableStat::AddMultiplicativeModifier(const Modifier& modifier)
{
    multiplicativeModifiers.push_back(modifier);
}

void UpgradableStat::RemoveModifier(const Modifier& modifier)
{
    if (!RemoveByIdentity(additiveModifiers, modifier))
        RemoveByIdentity(multiplicativeModifiers, modifier);
}

// For a flipped stat a factor of 0.9 is green and 1.1 red. Addends ignore the flip, so +5 is green
// either way, and a neutral value (factor 1 or addend 0) is white.
std::string UpgradableStat::GetModifierColor(double value, bool isMultiplicative) const
{
    const double neutral = isMultiplicative ? 1.0 : 0.0;
    const bool flip = isMultiplicative && flipMultiplicativeColor;
    if (value > neutral)
        return std::string(flip ? TextColourStrings::ColourRed : TextColourStrings::ColourGreen);
    if (value < neutral)
        return std::string(flip ? TextColourStrings::ColourGreen : TextColourStrings::ColourRed);
    return std::string(TextColourStrings::ColourWhite);
}

void UpgradableStat::CacheStat()
{
    _isDirty = true;
    _isDirtyBreakdown = true;
}

UpgradableStat* UpgradableStat::Find(std::map<StatType, UpgradableStat>& stats, StatType type)
{
    // Map nodes stay put, so the pointer holds until that entry is erased.
    auto found = stats.find(type);
    return found == stats.end() ? nullptr : &found->second;
}

} // namespace UpgradeSystem
