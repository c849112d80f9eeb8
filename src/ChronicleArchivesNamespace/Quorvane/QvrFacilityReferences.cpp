/*
 * Connects a building row's expander button once at start, so that a click flips the detail panel
 * and its arrow together; a row without the button gets no listener.
 */
#include "src/ChronicleArchivesNamespace/Quorvane/QvrFacilityReferences.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/Utilities/FoldoutView.h"

namespace ChronicleArchivesNamespace::Quorvane
{

void QvrFacilityReferences::Start()
{
    if (Engine::Button* button = infoExpander.Get())
        button->onClick.AddListener(this, &QvrFacilityReferences::ExpandInfo);
}

void QvrFacilityReferences::ExpandInfo()
{
    Corvanta::Utilities::FoldoutView::Toggle(expandedInfo.Get(), infoExpanderImage.Get());
}

} // namespace ChronicleArchivesNamespace::Quorvane
