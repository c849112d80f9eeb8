#pragma once

// Built by Scene::Instantiate: maps each object and component of the original tree to its copy,
// so cloned components can point their references at the copy instead of the original.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <unordered_map>

namespace Engine
{

class CloneMap
{
public:
    void Add(const Object& original, Object& copy) { map[&original] = &copy; }

    // The copy of original when it lies inside the copied tree, else original itself.
    template <class T> T* Map(T* original) const
    {
        if (!original)
        {
            return nullptr;
        }
        auto it = map.find(static_cast<const Object*>(original));
        if (it == map.end())
        {
            return original;
        }
        T* copy = dynamic_cast<T*>(it->second);
        return copy ? copy : original;
    }
    template <class T> void Remap(T*& pointer) const { pointer = Map(pointer); }
    template <class T> void Remap(Ref<T>& ref) const
    {
        if (ref)
        {
            ref = Ref<T>(Map(ref.Get()));
        }
    }

private:
    std::unordered_map<const Object*, Object*> map;
};

} // namespace Engine
