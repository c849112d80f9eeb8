#pragma once

#include <string>

namespace Corvanta::Utilities
{

// A fresh random guid in the 36-character lower-case form the content and the saves key progress by.
std::string NewGuid();

} // namespace Corvanta::Utilities
