#pragma once

// Base of everything the engine names and can destroy: game objects, components, data assets.
// Each object carries a shared liveness flag so that Ref<T> handles can tell, after the fact,
// that their target was destroyed (or its destroy was requested) without touching freed memory.

#include <memory>
#include <string>

namespace Engine
{

class Object
{
public:
    struct Life
    {
        bool alive = true;
    };

    Object() = default;
    explicit Object(std::string name) : name(std::move(name)) {}
    // A copy is a new object with the same name; it does not share the original's life.
    Object(const Object& other) : name(other.name) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual const std::string& Name() const { return name; }
    virtual void SetName(std::string value) { name = std::move(value); }

    // False once the object is destroyed or its destroy was requested.
    bool IsAlive() const { return life->alive; }
    const std::shared_ptr<Life>& LifeHandle() const { return life; }

protected:
    void MarkDead() { life->alive = false; }

private:
    friend class Scene;
    std::string name;
    std::shared_ptr<Life> life = std::make_shared<Life>();
};

// Destroys a game object (with its children) or a component at the end of the frame. It reads as
// absent at once: refs return nullptr and it gets no further updates.
void Destroy(Object& object);
void Destroy(Object* object);

} // namespace Engine
