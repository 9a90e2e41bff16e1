#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

namespace detail {
// Shared between an object and every handle to it; outlives the object.
struct Life {
    bool alive = true;
};
class SceneImpl;
}  // namespace detail

// Base of every engine object that handles can point at (scene objects,
// components, assets). Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False once the object has been destroyed, even while its memory is
    // still held until the end of the frame.
    bool IsAlive() const { return life_->alive; }
    std::uint64_t GetInstanceID() const { return id_; }
    // The object's text for logs and formatted messages; scene objects give their name.
    virtual std::string ToString() const { return "Object"; }

    const std::shared_ptr<detail::Life>& LifeToken() const { return life_; }

protected:
    friend class detail::SceneImpl;
    // Called by the engine when the object is destroyed; handles read as gone from then on.
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<detail::Life> life_;
    std::uint64_t id_;
};

// A weak handle: reads as empty once its object is destroyed, never dangles.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? p->LifeToken() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True for a handle that once pointed at an object that is now gone.
    bool IsDestroyed() const { return life_ && !life_->alive; }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    template <class U>
    bool operator==(const Ref<U>& o) const {
        return Get() == o.Get();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<detail::Life> life_;
};

}  // namespace engine
