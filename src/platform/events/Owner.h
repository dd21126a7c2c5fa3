#pragma once

#include <memory>
#include <vector>

namespace platform {

class Binding;

/// Whatever calls back has an owner: listeners, timers, tweens and requests end when theirs dies. Derive
/// from it so that callbacks may capture `this`, or keep one as a member to end a group of callbacks early.
class Owner {
public:
    Owner() = default;
    ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    /// Ends every callback owned so far. The owner can take new ones afterwards.
    void cancelCallbacks();

    /// Makes `binding` end with this owner, at the latest.
    void own(const std::shared_ptr<Binding>& binding);

    /// Expires when the owner's life ends.
    std::weak_ptr<const void> lifeToken() const;

protected:
    /// Ends callbacks and weak pointers ahead of the destructor.
    void endLife();

private:
    std::vector<std::weak_ptr<Binding>> bindings;
    mutable std::shared_ptr<const void> life;
    bool lifeEnded = false;
};

/// Points at an owner without keeping it alive, and becomes null when it dies. Unlike `std::weak_ptr` it
/// can be taken inside the constructor, and of objects that are not shared.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : pointer(object), life(object ? object->lifeToken() : std::weak_ptr<const void>()) {}
    Weak(const std::shared_ptr<T>& object) : Weak(object.get()) {}

    T* get() const { return life.expired() ? nullptr : pointer; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* pointer = nullptr;
    std::weak_ptr<const void> life;
};

/// Those of `list` that still live, in its order.
template <class T>
std::vector<T*> livingOf(const std::vector<Weak<T>>& list) {
    std::vector<T*> living;
    for (const Weak<T>& each : list) {
        if (T* object = each.get())
            living.push_back(object);
    }
    return living;
}

} // namespace platform
