#include "src/SaveWarningLine.h"

#include "engine/ui/Text.h"
#include "src/Oracle.h"

namespace Corvanta
{

std::string SaveWarningLine::Describe(const std::string& failure)
{
    // The system's reason is what a player can act on; the path is in the log.
    const size_t colon = failure.rfind(": ");
    const std::string reason = colon == std::string::npos ? failure : failure.substr(colon + 2);
    return "<b>Not saved:</b> " + reason + ". Trying again.";
}

void SaveWarningLine::Update()
{
    const std::string& failure = Oracle::WriteFailure();
    if (failure == shown || !warningText)
        return;
    shown = failure;
    const bool show = !failure.empty();
    if (show)
        warningText->SetText(Describe(failure));
    warningText->GetGameObject().SetActive(show);
    for (const auto& object : replaced)
        if (object)
            object->SetActive(!show);
}

} // namespace Corvanta
