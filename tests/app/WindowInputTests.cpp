/*
 * Sends hand-made SDL mouse events through SdlInputMapper and steps the engine, to see that the
 * gallery's button and slider react. WindowPoint turns a place on a widget into window
 * coordinates, Mouse hands the event to the mapper, and Frame lets the engine act on it. The tests
 * run a frame after each event, so press, move and release reach the engine one at a time.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/SdlInputMapper.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scene/Gallery.h"

#include <gtest/gtest.h>

#include <SDL2/SDL_events.h>

#include <string>

using namespace Engine;

namespace
{

// SDL events as a 540 x 960 window on a 2x high-DPI display delivers them, through the mapping
// the window uses, into the gallery: the pointer must land on the widget under it.
class WindowInputTest : public testing::Test
{
protected:
    static constexpr int WindowWidth = 540, WindowHeight = 960;
    static constexpr int DrawableWidth = 1080, DrawableHeight = 1920;

    void SetUp() override
    {
        Application::Reset();
        Screen::SetSize(DrawableWidth, DrawableHeight);
        // The mapper needs both sizes, since events come in window units while the engine's screen
        // is set in drawable pixels.
        mapper.SetSizes(WindowWidth, WindowHeight, DrawableWidth, DrawableHeight);
        SceneManager::LoadSceneWith(Corvanta::Gallery::Build, Corvanta::Gallery::SceneName);
        Frame();
        Frame();
    }
    void TearDown() override { Application::Reset(); }

    void Frame() { Application::Step(1.0 / 60.0); }

    // Gives the first match in the scene. Throwing on a missing name fails the test there, so
    // callers need no null check.
    template <class T> T& Find(const std::string& name)
    {
        for (T* component : SceneManager::ActiveScene().FindObjectsOfType<T>(true))
            if (component->GetGameObject().Name() == name)
                return *component;
        throw std::runtime_error("no " + name);
    }

    // Window coordinates (y down, half the drawable's pixels) of a point of a widget's rect.
    static SDL_Point WindowPoint(const Component& widget, float fx, float fy)
    {
        // The cast is unchecked: the widget's object must have a RectTransform.
        const Rect r = static_cast<const RectTransform&>(widget.GetGameObject().GetTransform()).WorldRect();
        const float x = r.x + r.width * fx;
        const float y = r.y + r.height * fy;
        // World y points up and window y down. World (540, 480) becomes x = 540 * 540 / 1080 = 270
        // and y = (1920 - 480) * 960 / 1920 = 720.
        return {static_cast<int>(x * WindowWidth / DrawableWidth),
                static_cast<int>((DrawableHeight - y) * WindowHeight / DrawableHeight)};
    }

    void Mouse(Uint32 type, SDL_Point at)
    {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the position has to go into the member that belongs to the
        // type.
        if (type == SDL_MOUSEMOTION)
        {
            e.motion.x = at.x;
            e.motion.y = at.y;
        }
        else
        {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = at.x;
            e.button.y = at.y;
        }
        ASSERT_TRUE(mapper.Handle(e));
    }

    SdlInputMapper mapper;
};

} // namespace

TEST_F(WindowInputTest, AClickInTheWindowPressesTheButtonUnderIt)
{
    auto& button = Find<Button>("Press Button");
    const SDL_Point centre = WindowPoint(button, 0.5f, 0.5f);
    Mouse(SDL_MOUSEMOTION, centre);
    Frame();
    Mouse(SDL_MOUSEBUTTONDOWN, centre);
    Frame();
    Mouse(SDL_MOUSEBUTTONUP, centre);
    Frame();
    EXPECT_NE(Find<Text>("Press Count").GetText().find("Pressed"), std::string::npos)
        << Find<Text>("Press Count").GetText();

    // Just outside the button, below it: nothing more happens.
    const std::string before = Find<Text>("Press Count").GetText();
    // A negative fraction lies below the rect: here a fifth of the button's height under its
    // bottom edge.
    const SDL_Point below = WindowPoint(button, 0.5f, -0.2f);
    Mouse(SDL_MOUSEBUTTONDOWN, below);
    Frame();
    Mouse(SDL_MOUSEBUTTONUP, below);
    Frame();
    EXPECT_EQ(Find<Text>("Press Count").GetText(), before);
}

TEST_F(WindowInputTest, DraggingInTheWindowMovesTheSlider)
{
    Slider* slider = SceneManager::ActiveScene().FindObjectsOfType<Slider>(true).front();
    const float start = slider->Value();
    // Press at the slider's present value, so that the drag starts from there.
    Mouse(SDL_MOUSEBUTTONDOWN, WindowPoint(*slider, slider->NormalizedValue(), 0.5f));
    Frame();
    // Rounding may drop the step at 0.9, but the last move is still above roughly 0.8, which is
    // why the check below uses that bound.
    for (float f = slider->NormalizedValue(); f <= 0.9f; f += 0.1f)
    {
        Mouse(SDL_MOUSEMOTION, WindowPoint(*slider, f, 0.5f));
        Frame();
    }
    Mouse(SDL_MOUSEBUTTONUP, WindowPoint(*slider, 0.9f, 0.5f));
    Frame();
    EXPECT_GT(slider->NormalizedValue(), 0.8f);
    EXPECT_GT(slider->Value(), start);
}
