/*
 * Enabled cameras add themselves to one static list and leave it when disabled; Main searches that
 * list. The two conversions mirror each other: both turn the half-height at a distance and the
 * aspect into a view rectangle centred on the camera's position. Rotation plays no part in them.
 */
#include "engine/ui/Camera.h"

#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine
{
namespace
{

std::vector<Ref<Camera>>& Cameras()
{
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

} // namespace

Camera* Camera::Main()
{
    Camera* first = nullptr;
    for (const Ref<Camera>& ref : Cameras())
    {
        Camera* camera = ref.Get();
        if (!camera)
        {
            continue;
        }
        if (camera->isMain)
        {
            return camera;
        }
        // The fallback is the camera enabled earliest, used when no live one is marked main.
        first = first ? first : camera;
    }
    return first;
}

void Camera::OnEnable()
{
    Cameras().emplace_back(this);
}

void Camera::OnDisable()
{
    auto& cameras = Cameras();
    // References to cameras that are gone are dropped in the same pass.
    cameras.erase(
        std::remove_if(cameras.begin(), cameras.end(), [this](const Ref<Camera>& c) { return c.Raw() == this || !c; }),
        cameras.end());
}

float Camera::Aspect() const
{
    const int height = Screen::Height();
    return height > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(height) : 1.0f;
}

float Camera::HalfHeightAt(float distance) const
{
    // Half the angle spans centre to top edge: 60 degrees at distance 10 gives 10 * tan(30
    // degrees), about 5.77.
    return orthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const
{
    const float width = static_cast<float>(std::max(1, Screen::Width()));
    const float height = static_cast<float>(std::max(1, Screen::Height()));
    const float halfHeight = HalfHeightAt(screenPoint.z);
    const float halfWidth = halfHeight * Aspect();
    const Vector3 position = GetTransform().Position();
    // Pixels map to -1..1 across the view: on a width of 800, x = 600 gives 0.5, half way from the
    // centre to the right edge.
    return {position.x + (screenPoint.x / width * 2 - 1) * halfWidth,
            position.y + (screenPoint.y / height * 2 - 1) * halfHeight, position.z + screenPoint.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const
{
    const float width = static_cast<float>(std::max(1, Screen::Width()));
    const float height = static_cast<float>(std::max(1, Screen::Height()));
    const Vector3 position = GetTransform().Position();
    const float distance = worldPoint.z - position.z;
    const float halfHeight = HalfHeightAt(distance);
    const float halfWidth = halfHeight * Aspect();
    // A perspective point level with the camera has distance 0 and so no half-height to divide by.
    if (halfHeight == 0 || halfWidth == 0)
    {
        return {0, 0, distance};
    }
    return {((worldPoint.x - position.x) / halfWidth + 1) * 0.5f * width,
            ((worldPoint.y - position.y) / halfHeight + 1) * 0.5f * height, distance};
}

} // namespace Engine
