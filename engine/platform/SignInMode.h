#pragma once

namespace Engine
{

enum class SignInMode
{
    Interactive, // may show the platform's sign-in screen
    Silent,
};

} // namespace Engine
