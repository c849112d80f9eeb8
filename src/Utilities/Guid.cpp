/*
 * Draws 128 random bits from one generator shared by all calls, stamps the version and variant
 * bits, and prints them as hyphenated lower-case hex.
 */
#include "src/Utilities/Guid.h"

#include <cstdint>
#include <random>

namespace Corvanta::Utilities
{

std::string NewGuid()
{
    static std::mt19937_64 generator{[]
                                     {
                                         std::random_device device;
                                         // Two 32-bit draws fill the 64-bit seed, one in each
                                         // half.
                                         return (static_cast<std::uint64_t>(device()) << 32) ^ device();
                                     }()};
    static constexpr char Hex[] = "0123456789abcdef";
    std::uint64_t high = generator();
    std::uint64_t low = generator();
    // Version 4 (random) with the standard variant bits, as any other tool would write one.
    high = (high & ~std::uint64_t{0xF000}) | 0x4000;
    // The top two bits become 10, so the seventeenth digit is 8, 9, a or b.
    low = (low & ~(std::uint64_t{0xC} << 60)) | (std::uint64_t{0x8} << 60);

    std::string text;
    text.reserve(36);
    for (int nibble = 0; nibble < 32; ++nibble)
    {
        if (nibble == 8 || nibble == 12 || nibble == 16 || nibble == 20)
            text.push_back('-');
        const std::uint64_t word = nibble < 16 ? high : low;
        // The highest digit comes first: nibble 0 shifts by 60, nibble 15 by 0, and nibble 16
        // starts again at 60 in low.
        const int shift = 60 - 4 * (nibble % 16);
        text.push_back(Hex[(word >> shift) & 0xF]);
    }
    return text;
}

} // namespace Corvanta::Utilities
