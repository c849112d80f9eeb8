#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/SaveData/SaveData.h"

#include <array>
#include <string>

namespace Engine
{
class Text;
}

namespace EventHorizonNameSpace
{

// Books the time spent on every layer each frame, in real and in scaled seconds, whichever tab is open, and
// rebuilds the hub's statistics text while the hub is shown.
class EhStatsManager : public Engine::Component
{
public:
    using TimeSpentInRealms = Corvanta::SaveData::SaveData::TimeSpentInRealms;

    Engine::Ref<Engine::Text> timeSpent;

    // Adds one frame's time to the counter of the open layer (the Void Lull when a realm stands still).
    void Book(double deltaSeconds);
    void UpdateTimeSpent();
    // The time-spent list, real and scaled per realm, appended to text, which is returned.
    static std::string& AppendTimeSpentText(std::string& text, const TimeSpentInRealms& real,
                                            const TimeSpentInRealms& scaled);

    // Takes the exact counters from the live tree again (after a load or an import).
    void TakeCountersFromTree();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static constexpr int CounterCount = 8;
    using Exact = std::array<double, CounterCount>;

    static void Add(float& stored, double& exact, double seconds);

    // The stored counters are floats, and adding a frame time to a large float stops counting (at 144 Hz a
    // counter freezes at 131,072 s). These doubles carry the exact sums; each stored float is always the float
    // of its double.
    Exact exactReal{};
    Exact exactScaled{};
    // Where the time-spent text is put together each frame on the hub.
    std::string _text;
};

} // namespace EventHorizonNameSpace
