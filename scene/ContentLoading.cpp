#include "scene/ContentLoading.h"

#include "engine/core/Paths.h"
#include "src/ChronicleArchivesNamespace/ArchiveContent.h"
#include "src/ChronicleArchivesNamespace/Quorvane/QvrContent.h"
#include "src/CollapseOfTimeNamespace/CollapseContent.h"
#include "src/EnginesOfExpansionNamespace/EnginesContent.h"
#include "src/FoundationOfProgressNameSpace/FoundationContent.h"
#include "src/GameServices/AchievementContent.h"
#include "src/RealmOfResearchNamespace/ResearchContent.h"
#include "src/TemporalRiftNamespace/TemporalRiftsContent.h"
#include "src/TimeManagement/TimelineContent.h"
#include "src/UnlockNexus/UnlockContent.h"
#include "src/UpgradeSystem/UpgradeSoLoader.h"
#include "src/Utilities/InterfaceContent.h"

namespace Corvanta
{

bool LoadContent()
{
    // Each asset family's loader is called from here; every family is read, so one start lists every fault.
    bool ok = true;
    ok = TimeManagement::TimelineContent::Load(Engine::Paths::ContentDirectory()) && ok;
    ok = FoundationOfProgressNameSpace::FoundationContent::Load(Engine::Paths::ContentDirectory()) && ok;
    ok = UpgradeSystem::UpgradeSoLoader::Load(Engine::Paths::ContentDirectory()) && ok;
    // After the upgrades, whose guids the minigame's research lists name.
    ok = ChronicleArchivesNamespace::Quorvane::QvrContent::Load(Engine::Paths::ContentDirectory()) && ok;
    // The cards name the upgrades they level; the research tab's check leaves those upgrades out.
    ok = ChronicleArchivesNamespace::ArchiveContent::Load(Engine::Paths::ContentDirectory()) && ok;
    ok = EnginesOfExpansionNamespace::EnginesContent::Load(Engine::Paths::ContentDirectory()) && ok;
    // After every family whose keys or upgrades the tree names.
    ok = UnlockNexus::UnlockContent::Load(Engine::Paths::ContentDirectory()) && ok;
    // The research tab's layout places the upgrades and locks cards behind objects the unlock tree shows.
    ok = RealmOfResearchNamespace::ResearchContent::Load(Engine::Paths::ContentDirectory()) && ok;
    ok = TemporalRiftNamespace::TemporalRiftsContent::Load(Engine::Paths::ContentDirectory()) && ok;
    // The research cards name the upgrades they level.
    ok = CollapseOfTimeNamespace::CollapseContent::Load(Engine::Paths::ContentDirectory()) && ok;
    ok = Game_Services::AchievementContent::Load(Engine::Paths::ContentDirectory()) && ok;
    ok = Utilities::InterfaceContent::Load(Engine::Paths::ContentDirectory()) && ok;
    return ok;
}

} // namespace Corvanta
