/*
 * Keeps one process-wide permission flag and one request counter; a request is counted and logged
 * without consulting the flag, so checking permission first is left to callers.
 */
#include "engine/platform/StoreReview.h"

#include "engine/core/Log.h"

namespace Engine
{

namespace
{

bool allowed = false;
int requests = 0;

} // namespace

bool StoreReview::CanRequestReview()
{
    return allowed;
}

void StoreReview::SetReviewAllowed(bool value)
{
    allowed = value;
}

void StoreReview::RequestReview(bool skipConfirmation)
{
    ++requests;
    Log::Info(skipConfirmation ? "Store review requested (no confirmation)." : "Store review requested.");
}

int StoreReview::RequestCount()
{
    return requests;
}

} // namespace Engine
