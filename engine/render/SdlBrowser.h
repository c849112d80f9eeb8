#pragma once

#include "engine/platform/IBrowser.h"

namespace Engine
{

// Opens web addresses with the desktop's browser through SDL.
class SdlBrowser : public IBrowser
{
public:
    bool OpenUrl(const std::string& address) override;
};

} // namespace Engine
