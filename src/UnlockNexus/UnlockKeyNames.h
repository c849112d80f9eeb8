#pragma once

#include <array>
#include <string>
#include <string_view>

#include "src/UnlockNexus/UnlockKeys.h"
#include "src/Utilities/ContentFields.h"

namespace UnlockNexus
{

// The member names of the unlock keys: how content names a key and how log lines show one.
class UnlockKeyNames
{
public:
    static constexpr int Count = 35;

    // Every key in value order.
    static const std::array<UnlockKeys, Count>& All();
    // The member name; a value outside the keys is written as its number.
    static std::string Name(UnlockKeys key);
    // False, leaving `key` as it was, for a text that is not a member name.
    static bool TryParse(std::string_view name, UnlockKeys& key);
};

// How content fields name a key.
inline constexpr Corvanta::Utilities::NameCheck<UnlockKeys> UnlockKeyField{
    &UnlockKeyNames::TryParse, "must name an unlock key", "is not an unlock key"};

} // namespace UnlockNexus
