#pragma once

#include <memory>
#include <string>

namespace Engine
{

// Opens web addresses in the system browser. The current one is the logging stand-in until the app installs
// another.
class IBrowser
{
public:
    virtual ~IBrowser() = default;

    // True when the address was handed on.
    virtual bool OpenUrl(const std::string& address) = 0;

    static IBrowser& Current();
    // nullptr puts the logging stand-in back.
    static void SetCurrent(std::unique_ptr<IBrowser> browser);
};

} // namespace Engine
