#pragma once

#include "engine/platform/IBrowser.h"

#include <vector>

namespace Engine
{

// Stand-in browser: logs the address instead of opening it, and remembers it for tests.
class LogBrowser : public IBrowser
{
public:
    bool OpenUrl(const std::string& address) override;

    const std::vector<std::string>& Opened() const { return opened; }

private:
    std::vector<std::string> opened;
};

} // namespace Engine
