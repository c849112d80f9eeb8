#pragma once

namespace Corvanta
{

class SceneContext;

// The cards of the clock's upgrades (those that reach the clock's tags and are paid in Entropy Fragments), placed
// on the Realm of Research's panel, where Entropy Fragments are made. Needs the clock in the context.
void BuildTimelineUpgradeCards(SceneContext& context);

} // namespace Corvanta
