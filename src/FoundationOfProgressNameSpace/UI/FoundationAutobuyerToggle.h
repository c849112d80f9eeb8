/*
 * Declares a button component whose click handler flips the automatic buying setting and whose
 * LoadState rewrites the label from it.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The realm-wide switch of automatic building purchases.
class FoundationAutobuyerToggle : public Engine::Component
{
public:
    Engine::Ref<Engine::Button> autobuyerButton;
    Engine::Ref<Engine::Text> autobuyerButtonText;

    void SetButton();
    void LoadState();

protected:
    void Start() override;
};
