#include "src/ChronicleArchivesNamespace/SimReferences.h"

namespace ChronicleArchivesNamespace
{

void SimReferences::Start()
{
    if (infoExpander)
        infoExpander->onClick.AddListener(this, &SimReferences::ExpandInfo);
}

void SimReferences::ExpandInfo()
{
    if (!expandedInfo)
        return;
    expandedInfo->SetActive(!expandedInfo->ActiveSelf());
    if (infoExpanderImage)
        infoExpanderImage->SetFlipVertical(!expandedInfo->ActiveSelf());
}

} // namespace ChronicleArchivesNamespace
