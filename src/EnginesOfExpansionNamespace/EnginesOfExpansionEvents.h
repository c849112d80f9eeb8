#pragma once

namespace EnginesOfExpansionNamespace
{

// The engines realm raises no signals of its own: the production driver redraws every engine by direct calls.
class EnginesOfExpansionEvents
{
};

} // namespace EnginesOfExpansionNamespace
