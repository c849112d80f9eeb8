#pragma once

namespace Corvanta::SaveData
{

// Not held by the save tree and read by no code.
class GlobalResources
{
public:
    double StellarParticles = 0.0;
};

} // namespace Corvanta::SaveData
