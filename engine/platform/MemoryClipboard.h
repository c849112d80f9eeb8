/*
 * Holds the text in a plain string that starts empty and dies with the object.
 */
#pragma once

#include "engine/platform/IClipboard.h"

namespace Engine
{

class MemoryClipboard : public IClipboard
{
public:
    std::string GetText() override { return text; }
    void SetText(const std::string& value) override { text = value; }

private:
    std::string text;
};

} // namespace Engine
