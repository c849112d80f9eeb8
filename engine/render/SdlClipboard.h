#pragma once

#include "engine/platform/IClipboard.h"

namespace Engine
{

// The desktop clipboard through SDL; needs SDL's video subsystem running.
class SdlClipboard : public IClipboard
{
public:
    std::string GetText() override;
    void SetText(const std::string& text) override;
};

} // namespace Engine
