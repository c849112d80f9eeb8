#pragma once

#include <string>

namespace Engine
{

// One achievement as the achievements view shows it.
struct AchievementProgress
{
    std::string Id;
    double Percent = 0.0; // 0..100; 100 means completed
};

} // namespace Engine
