#pragma once

namespace Engine
{

// Stand-in for the platform's store-review prompt. It never interrupts play: a request only logs a line.
class StoreReview
{
public:
    // Whether a review may be requested now; off unless the build or a test allows it.
    static bool CanRequestReview();
    static void SetReviewAllowed(bool allowed);

    // The platform shows its own confirmation step first; the stand-in only notes the request.
    static void RequestReview(bool skipConfirmation = false);
    static int RequestCount();
};

} // namespace Engine
