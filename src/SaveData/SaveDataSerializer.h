#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Corvanta::SaveData
{

class SaveData;

// Stores the save tree as JSON and reads it back. Every record is one object of its stored member names;
// enumerations and enumeration keys are their numbers; computed values are left out.
//
// Reading never touches a live tree: it builds a fresh new-game tree and sets the members it finds, so a
// member a stored tree lacks keeps its default and a member the tree does not know is skipped. A member of
// the wrong JSON type, or a number out of range for its field, makes the whole text invalid.
class SaveDataSerializer
{
public:
    // Outside input nests no deeper than this; the tree itself needs fewer than ten levels.
    static constexpr int MaxDepth = 64;

    struct ReadResult
    {
        std::unique_ptr<SaveData> Tree; // null when the input is not a valid tree
        std::string Error;              // why not, with the path of the offending member

        explicit operator bool() const { return Tree != nullptr; }
    };

    static nlohmann::json ToJson(const SaveData& tree);
    static ReadResult FromJson(const nlohmann::json& data);

    // Compact JSON text in UTF-8.
    static std::string ToText(const SaveData& tree);
    // Parses with the nesting limit; surrounding whitespace is fine.
    static ReadResult FromText(std::string_view text);
};

} // namespace Corvanta::SaveData
