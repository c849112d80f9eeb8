#pragma once

#include "engine/platform/SaveLocation.h"

#include <cstddef>
#include <string>

namespace Engine
{

struct SaveSettings
{
    std::string FileName;
    SaveLocation Location = SaveLocation::Cache;
    size_t BufferSize = 8192; // chunk size of file reads and writes
};

} // namespace Engine
