#pragma once

namespace TemporalRiftNamespace
{

// The saved state of one essence converter; its field names are stored member names.
class EssenceSaveData
{
public:
    float CurrentCostPercent = 10.0f;
    float Timer = 0.0f;
    bool IsConverting = false;
    double AmountGaining = 0.0;

    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        visit("CurrentCostPercent", self.CurrentCostPercent);
        visit("Timer", self.Timer);
        visit("IsConverting", self.IsConverting);
        visit("AmountGaining", self.AmountGaining);
    }
};

} // namespace TemporalRiftNamespace
