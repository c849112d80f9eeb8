#pragma once

// Base of authored records loaded from content/ once per process. Their hooks run when they are
// added to DataAssets (Awake, then OnEnable) and when the registry is cleared (OnDisable).

#include "engine/core/Object.h"

namespace Engine
{

class DataAsset : public Object
{
public:
    using Object::Object;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
};

} // namespace Engine
