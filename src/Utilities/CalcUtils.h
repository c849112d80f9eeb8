#pragma once

#include <array>
#include <string>
#include <string_view>

#include "src/SaveData/SaveData.h"

namespace Corvanta::Utilities
{

// Number and time texts in the player's notation, and the geometric cost curve every buyer shares.
// The texts carry the rich-text tags the screens expect: monospaced digits, a lighter suffix and
// colours. Everything is culture-independent ("." decimal point, "-" sign, no digit groups).
class CalcUtils
{
public:
    using NumberTypes = ::Corvanta::SaveData::SaveData::NumberTypes;
    using BuyMode = ::Corvanta::SaveData::SaveData::BuyMode;

    // Suffix per group of three digits: index b names 1000^b. Index 103 lies beyond the largest double.
    static constexpr int PrefixCount = 104;
    static const std::array<std::string_view, PrefixCount> Prefix;

    // How rates and remaining times are shown: per real second (scaled by the time scale) or per
    // scaled second of the timeline. The forms without this argument read it from the live tree.
    struct ValueDisplay
    {
        float TimeScale = 0.0f;
        bool UseScaledTimeForValues = false;
    };

    // --- Numbers -------------------------------------------------------------------------------

    // x in the notation the player chose.
    static std::string FormatNumber(double x, bool hideDecimal = false, float fontWeight = 400.0f,
                                    bool useMspace = true, float mspaceSize = 0.6f);
    // x in the given notation (any value outside NumberTypes reads as Standard).
    static std::string FormatNumber(double x, NumberTypes notation, bool hideDecimal = false, float fontWeight = 400.0f,
                                    bool useMspace = true, float mspaceSize = 0.6f);

    static std::string FormatUnits(int units, bool mspace = true, float mspaceSize = 0.6f, bool isMs = false);

    static std::string FormatTime(double time, bool showDecimal = false, bool mspace = true, float mspaceSize = 0.6f,
                                  bool shortForm = true, bool absolutevalue = true,
                                  std::string_view colourOverride = "<color=#A5A5A5>");

    // str + "s" unless num is exactly 1.
    static std::string Plural(std::string_view str, double num);

    static std::string FormatProduction(double production, bool invert = false);
    static std::string FormatProduction(double production, ValueDisplay display, NumberTypes notation,
                                        bool invert = false);

    static std::string FormatTimeRemaining(double timeRemaining, bool showDecimal = false, bool shortForm = true,
                                           bool na = true);
    static std::string FormatTimeRemaining(double timeRemaining, ValueDisplay display, bool showDecimal = false,
                                           bool shortForm = true, bool na = true);

    // --- Appending forms ------------------------------------------------------------------------
    // The same texts added to the end of out: a caller that keeps one buffer for a text it rebuilds every frame
    // allocates nothing once the buffer has grown to the text's size.

    static void AppendNumber(std::string& out, double x, bool hideDecimal = false, float fontWeight = 400.0f,
                             bool useMspace = true, float mspaceSize = 0.6f);
    static void AppendNumber(std::string& out, double x, NumberTypes notation, bool hideDecimal = false,
                             float fontWeight = 400.0f, bool useMspace = true, float mspaceSize = 0.6f);
    static void AppendUnits(std::string& out, int units, bool mspace = true, float mspaceSize = 0.6f,
                            bool isMs = false);
    static void AppendTime(std::string& out, double time, bool showDecimal = false, bool mspace = true,
                           float mspaceSize = 0.6f, bool shortForm = true, bool absolutevalue = true,
                           std::string_view colourOverride = "<color=#A5A5A5>");
    static void AppendProduction(std::string& out, double production, bool invert = false);
    static void AppendProduction(std::string& out, double production, ValueDisplay display, NumberTypes notation,
                                 bool invert = false);
    static void AppendTimeRemaining(std::string& out, double timeRemaining, bool showDecimal = false,
                                    bool shortForm = true, bool na = true);
    static void AppendTimeRemaining(std::string& out, double timeRemaining, ValueDisplay display,
                                    bool showDecimal = false, bool shortForm = true, bool na = true);

    // --- Costs ---------------------------------------------------------------------------------

    // Price of levels currentLevel .. currentLevel + numberToBuy - 1, level k costing
    // baseCost × costMultiplier × exponent^k.
    static double BuyXCost(double numberToBuy, double baseCost, double exponent, double currentLevel,
                           double costMultiplier = 1.0);

    // The most levels currencyOwned pays for (at least 0). Beyond 32 bits: 2147483647; an infinite
    // result: -2147483648 (every buyer lifts it to 1); not a number: 0.
    static int MaxAffordable(double currencyOwned, double baseCost, double exponent, double currentLevel,
                             double costMultiplier = 1.0);

    // The count one purchase buys under a buy mode: Buy1 (and any unknown mode) 1; Buy10/50/100 n,
    // or with rounded bulk buying the count that brings currentLevel to the next multiple of n;
    // BuyMax the most affordable levels, at least 1 so the buyer's own test refuses the purchase.
    static int PurchaseAmount(BuyMode mode, bool roundedBulkBuy, double currencyOwned, double baseCost, double exponent,
                              double currentLevel, double costMultiplier = 1.0);
    // The same with the buy mode and rounding the player chose.
    static int PurchaseAmount(double currencyOwned, double baseCost, double exponent, double currentLevel,
                              double costMultiplier = 1.0);

    // What automatic buyers buy whatever the mode: max(1, MaxAffordable).
    static int AutoPurchaseAmount(double currencyOwned, double baseCost, double exponent, double currentLevel,
                                  double costMultiplier = 1.0);

    // Caps an upgrade's purchase amount at the purchases it has left (maxPurchases - level; no cap
    // when maxPurchases is negative). Never below 0, also for a level stored above the maximum.
    static int LimitToPurchasesLeft(int amount, int level, int maxPurchases);

    // The conversion of a floored level count to a 32-bit count used by MaxAffordable.
    static int ToInt32Count(double value);
};

} // namespace Corvanta::Utilities
