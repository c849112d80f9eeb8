#pragma once

namespace Corvanta::SaveData
{

// Entropy Fragments never hold a negative, infinite or not-a-number amount.
class RorCurrencies
{
public:
    double EntropyFragments() const { return entropyFragments; }
    void SetEntropyFragments(double value);

    template <class Self, class Visitor> static void Fields(Self& self, Visitor& visit)
    {
        // Read back through the clamping setter.
        visit.Property("EntropyFragments", self, &RorCurrencies::EntropyFragments, &RorCurrencies::SetEntropyFragments);
    }

private:
    double entropyFragments = 0.0;
};

} // namespace Corvanta::SaveData
