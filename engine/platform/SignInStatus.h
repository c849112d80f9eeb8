#pragma once

namespace Engine
{

enum class SignInStatus
{
    Success,  // the local player is signed in
    Canceled, // the player declined
    InternalError,
};

} // namespace Engine
