#pragma once

// A checked weak handle to an engine object. Get() returns nullptr once the target is destroyed
// or its destroy was requested, so "is there a live instance" never sees a dead one.

#include "engine/core/Object.h"

#include <compare>
#include <memory>
#include <type_traits>

namespace Engine
{

template <class T> class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), life(target ? LifeOf(target) : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life && life->alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // Where the handle points even if the target is gone (identity only; never dereference).
    T* Raw() const { return target; }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    static std::shared_ptr<Object::Life> LifeOf(T* t) { return static_cast<const Object*>(t)->LifeHandle(); }

    T* target = nullptr;
    std::shared_ptr<Object::Life> life;
};

} // namespace Engine
