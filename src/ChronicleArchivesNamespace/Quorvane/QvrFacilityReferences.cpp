#include "src/ChronicleArchivesNamespace/Quorvane/QvrFacilityReferences.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace ChronicleArchivesNamespace::Quorvane
{

void QvrFacilityReferences::Start()
{
    if (Engine::Button* button = infoExpander.Get())
        button->onClick.AddListener(this, &QvrFacilityReferences::ExpandInfo);
}

void QvrFacilityReferences::ExpandInfo()
{
    Engine::GameObject* panel = expandedInfo.Get();
    if (!panel)
        return;
    panel->SetActive(!panel->ActiveSelf());
    if (Engine::Image* image = infoExpanderImage.Get())
        image->SetFlipVertical(!panel->ActiveSelf());
}

} // namespace ChronicleArchivesNamespace::Quorvane
