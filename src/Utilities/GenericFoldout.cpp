#include "src/Utilities/GenericFoldout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/StaticReferences.h"

#include <cstdint>
#include <random>

namespace Corvanta::Utilities
{

using SaveData::StaticReferences;

void GenericFoldout::Start()
{
    std::map<std::string, bool>& foldouts = StaticReferences::Foldouts();
    foldouts.try_emplace(guid, _isExpanded);
    if (!foldoutButton.Get() || !foldoutPanel.Get())
    {
        Engine::Log::Error("FoldoutButton or FoldoutPanel is not assigned on " + GetGameObject().Name(), this);
        return;
    }
    if (guid.empty())
        Engine::Log::Error("GUID is not set on " + GetGameObject().Name() + ". Please generate one in the inspector.",
                           this);
    _isExpanded = foldouts[guid];
    ApplyState(_isExpanded);
    foldoutButton->onClick.AddListener(this, &GenericFoldout::ToggleFoldout);
    listening = true;
}

void GenericFoldout::OnDestroy()
{
    if (Engine::Button* button = foldoutButton.Get(); button && listening)
        button->onClick.RemoveListener(this, &GenericFoldout::ToggleFoldout);
}

void GenericFoldout::ToggleFoldout()
{
    _isExpanded = !_isExpanded;
    ApplyState(_isExpanded);
    StaticReferences::Foldouts()[guid] = _isExpanded;
}

void GenericFoldout::ApplyState(bool expand)
{
    if (Engine::GameObject* panel = foldoutPanel.Get())
        panel->SetActive(expand);
    if (indicatorImage.Get())
        UpdateIndicator(expand);
}

void GenericFoldout::UpdateIndicator(bool isExpanded)
{
    if (Engine::Image* indicator = indicatorImage.Get())
        indicator->SetFlipVertical(!isExpanded);
}

std::string GenericFoldout::NewGuid()
{
    static std::mt19937_64 generator{[]
                                     {
                                         std::random_device device;
                                         return (static_cast<std::uint64_t>(device()) << 32) ^ device();
                                     }()};
    static constexpr char Hex[] = "0123456789abcdef";
    std::uint64_t high = generator();
    std::uint64_t low = generator();
    // Version 4 (random) with the standard variant bits.
    high = (high & ~std::uint64_t{0xF000}) | 0x4000;
    low = (low & ~(std::uint64_t{0xC} << 60)) | (std::uint64_t{0x8} << 60);
    std::string text;
    text.reserve(36);
    for (int nibble = 0; nibble < 32; ++nibble)
    {
        if (nibble == 8 || nibble == 12 || nibble == 16 || nibble == 20)
            text.push_back('-');
        const std::uint64_t word = nibble < 16 ? high : low;
        text.push_back(Hex[(word >> (60 - 4 * (nibble % 16))) & 0xF]);
    }
    return text;
}

void GenericFoldout::GenerateGuid()
{
    guid = NewGuid();
    Engine::Log::Info("Generated new GUID for " + GetGameObject().Name() + ": " + guid, this);
}

void GenericFoldout::RemapReferences(const Engine::CloneMap& map)
{
    map.Remap(foldoutButton);
    map.Remap(foldoutPanel);
    map.Remap(indicatorImage);
}

} // namespace Corvanta::Utilities
