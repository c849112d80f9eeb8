#pragma once

namespace RealmOfResearchNamespace
{

// The five research tiers, bottom first. The stored numbers never change; SungularityVault keeps its spelling
// because saves and content name it so.
enum class ResearcherType : int
{
    VoidScribe = 0,
    FractureLoom = 1,
    DarkArchitect = 2,
    CollapseEngine = 3,
    SungularityVault = 4,
};

} // namespace RealmOfResearchNamespace
