/*
 * Feeds hand-built SDL events to the mapper and checks what arrives in the engine's global Input
 * state. Mouse events carry window pixels and finger events carry fractions of the window; both
 * must come out as drawable pixels with y counted from the bottom. Input is static, so the fixture
 * resets it before and after each test, while inside a test the assertions build on the events
 * handled so far.
 */
#include "engine/core/Input.h"
#include "engine/render/SdlInputMapper.h"

#include <gtest/gtest.h>

#include <SDL2/SDL_touch.h>

using namespace Engine;

namespace
{
class SdlInputMapperTest : public testing::Test
{
protected:
    SdlInputMapper mapper;
    void SetUp() override
    {
        Input::Reset();
        mapper.SetSizes(540, 960, 1080, 1920); // a 2x high-DPI window
    }
    void TearDown() override { Input::Reset(); }

    // With which left at 0 the event counts as a real mouse; SDL_TOUCH_MOUSEID marks it as SDL's
    // copy of a finger.
    static SDL_Event Button(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0)
    {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        return e;
    }
    // x and y are fractions from 0 to 1, with y running down from the top, not pixels.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y)
    {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
};
} // namespace

TEST_F(SdlInputMapperTest, MouseLandsInDrawablePixelsWithYUp)
{
    EXPECT_TRUE(mapper.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 0)));
    EXPECT_FLOAT_EQ(Input::MousePosition().x, 21.0f);   // centre of the pixel, doubled
    EXPECT_FLOAT_EQ(Input::MousePosition().y, 1919.0f); // top row of the window is the top of the screen
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    // The opposite corner: 539.5 * 2 = 1079 across, and 1920 - 959.5 * 2 = 1 up from the bottom.
    mapper.Handle(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 539, 959));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FLOAT_EQ(Input::MousePosition().x, 1079.0f);
    EXPECT_FLOAT_EQ(Input::MousePosition().y, 1.0f);

    // SDL numbers the middle button before the right one, the engine the other way round: right
    // must arrive as 1 and middle as 2.
    mapper.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5));
    mapper.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 5, 5));
    mapper.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 5, 5)); // no engine button: ignored
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetMouseButton(2));

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 200;
    mapper.Handle(motion);
    EXPECT_FLOAT_EQ(Input::MousePosition().x, 201.0f);
    EXPECT_FLOAT_EQ(Input::MousePosition().y, 1920.0f - 401.0f);

    SDL_Event other{};
    other.type = SDL_KEYDOWN;
    EXPECT_FALSE(mapper.Handle(other));
}

TEST_F(SdlInputMapperTest, WheelFollowsTheNotchDirection)
{
    // Both events fall in one frame, so the axis must add them up: +1, then the flipped +2 counted
    // as -2, gives -1.
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    wheel.wheel.preciseY = 1.0f;
    mapper.Handle(wheel);
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED; // natural scrolling: SDL reports it inverted
    wheel.wheel.y = 2;
    wheel.wheel.preciseY = 2.0f;
    mapper.Handle(wheel);
    EXPECT_FLOAT_EQ(Input::ScrollWheelAxis(), 1.0f - 2.0f);
}

TEST_F(SdlInputMapperTest, FingersBecomeTouchesAndTheirMouseEchoIsDropped)
{
    // Half of 1080 is 540; a quarter down from the top leaves 0.75 * 1920 = 1440.
    mapper.Handle(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_FALSE(Input::TouchSupported()); // as the window reported it at start
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 540.0f);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 1440.0f);

    // SDL also reports the finger as a mouse; that copy must not move or press anything.
    mapper.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0, SDL_TOUCH_MOUSEID));
    // The finger itself drives the mouse position. Had the copy at window x 0 been handled, x
    // would now be 1.
    EXPECT_FLOAT_EQ(Input::MousePosition().x, 540.0f);

    // Closes the frame in which the touch began, so that the next motion counts as Moved. Its
    // delta is 0.6 * 1080 - 540 = 108.
    Input::EndFrame();
    mapper.Handle(Finger(SDL_FINGERMOTION, 77, 0.6f, 0.25f));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_NEAR(Input::GetTouch(0).deltaPosition.x, 108.0f, 0.01f);
    mapper.Handle(Finger(SDL_FINGERUP, 77, 0.6f, 0.25f));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}
