#pragma once

namespace Engine
{
class GameObject;
class Slider;
} // namespace Engine

class ValueDisplayTimescaleSetting;

namespace Corvanta
{

namespace Utilities
{
class BuyXSettings;
class NotationSetter;
} // namespace Utilities

// The player's display preferences as rows of the hub's settings: buy mode, extra buy options, rounded bulk
// buying, number notation, whether rates and times are shown per scaled or per real second, and the pinch
// sensitivity of the camera.
class SettingsPanel
{
public:
    struct Controls
    {
        Utilities::BuyXSettings* buyXSettings = nullptr;
        Utilities::NotationSetter* notationSetter = nullptr;
        ValueDisplayTimescaleSetting* timescaleSetting = nullptr;
        // The camera's pinch sensitivity; the camera's controller listens to it.
        Engine::Slider* pinchSensitivity = nullptr;
    };

    // Builds the rows into a vertical list (the hub's settings content) with their three controls wired.
    static Controls BuildInto(Engine::GameObject& parent);
};

} // namespace Corvanta
