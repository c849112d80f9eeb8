/*
 * Wires the info expander's click, if the entry has one, to FoldoutView, which toggles the detail
 * panel and its arrow.
 */
#include "src/ChronicleArchivesNamespace/SimReferences.h"
#include "src/Utilities/FoldoutView.h"

namespace ChronicleArchivesNamespace
{

void SimReferences::Start()
{
    if (infoExpander)
        infoExpander->onClick.AddListener(this, &SimReferences::ExpandInfo);
}

void SimReferences::ExpandInfo()
{
    Corvanta::Utilities::FoldoutView::Toggle(expandedInfo.Get(), infoExpanderImage.Get());
}

} // namespace ChronicleArchivesNamespace
