#pragma once

#include "scene/SceneContext.h"

namespace Corvanta
{

// The Foundation of Progress: the realm's logic (eight building tiers, their production driver, the reset manager
// and the panel activator) under the logic root, and its panel: the automation controls, one row per tier in the
// buildings fold-out, and the Resurgence and Ascendancy panels with the Resurgence Energy entries.
//
// Scene ids: "Foundation.Controls", "Foundation.Buildings", "Foundation.Row.<Tier>" (the tier class, e.g.
// "Foundation.Row.StarCradle"; shown and hidden by its building), "Foundation.ResurgencePanel" and
// "Foundation.AscendancyPanel" (for the unlock tree's FopPrestige and FopAscend entries),
// "Foundation.AutoPrestige" (the automatic Resurgence controls), and "Foundation.ResurgenceShop" and
// "Foundation.ContinuumDetails" (shown by the panel activator).
void BuildFoundationScreen(SceneContext& context);

} // namespace Corvanta
