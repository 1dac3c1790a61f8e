#pragma once
// engine::Handle<T>: a weak reference to an engine object (a GameObject or a component, or an interface that
// a component implements). It holds the object's slot id and generation: once the object is destroyed the
// handle reads empty (Get() returns nullptr, operator bool is false) and dereferencing it throws
// MissingReferenceError. Handles are cheap to copy and never keep an object alive. Make one from a pointer or
// reference:
//     engine::Handle<Enemy> target = &enemy;        // or = enemy;
//     engine::Handle<IDamage> hit = someComponent;   // any component implementing IDamage
//     if (target) target->Damage(1.0f, Team::Team1);

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/base/Errors.h"
#include "engine/core/Object.h"

namespace engine {

template <class T>
class Handle {
public:
    Handle() noexcept = default;
    Handle(std::nullptr_t) noexcept {}  // NOLINT(google-explicit-constructor)

    // From a pointer to anything that is an engine object (nullptr gives an empty handle). For a type that is
    // not derived from Object (an interface of a component), the object is found with dynamic_cast; a pointer
    // that is not an engine object is refused with std::invalid_argument.
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* object) {  // NOLINT(google-explicit-constructor)
        if (object == nullptr)
            return;
        const Object* base = nullptr;
        if constexpr (std::derived_from<U, Object>) {
            base = object;
        } else {
            static_assert(std::is_polymorphic_v<U>,
                          "Handle<T> of a non-engine type needs a polymorphic type");
            base = dynamic_cast<const Object*>(object);
            if (base == nullptr)
                throw std::invalid_argument("Handle: the pointer is not an engine object");
        }
        ptr_ = object;
        id_ = base->handleId_;
    }
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U& object)
        : Handle(&object) {}  // NOLINT(google-explicit-constructor)

    // Converting copy (Handle<Derived> to Handle<Base>).
    template <class U>
    requires(std::convertible_to<U*, T*> && !std::same_as<U, T>) Handle(const Handle<U>& other)
    noexcept  // NOLINT(google-explicit-constructor)
        : ptr_(other.ptr_), id_(other.id_) {}

    // The object, or nullptr when the handle is empty or the object has been destroyed.
    T* Get() const noexcept { return IsValid() ? ptr_ : nullptr; }
    bool IsValid() const noexcept { return ptr_ != nullptr && detail::HandleTable::IsCurrent(id_); }
    explicit operator bool() const noexcept { return IsValid(); }

    // Throws MissingReferenceError when the object is gone.
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    void Reset() noexcept {
        ptr_ = nullptr;
        id_ = {};
    }

    // Same object identity (also after destruction). A destroyed handle equals nullptr.
    friend bool operator==(const Handle& a, const Handle& b) noexcept { return a.id_ == b.id_; }
    friend bool operator==(const Handle& a, std::nullptr_t) noexcept { return !a.IsValid(); }
    friend bool operator==(const Handle& a, const T* b) noexcept { return a.Get() == b; }

    std::size_t Hash() const noexcept {
        return std::hash<std::uint64_t>{}((std::uint64_t(id_.index) << 32) | id_.generation);
    }

private:
    template <class U>
    friend class Handle;

    T& Checked() const {
        if (!IsValid()) {
            throw MissingReferenceError(ptr_ == nullptr ? "The handle is empty"
                                                        : "The object of this handle has been destroyed");
        }
        return *ptr_;
    }

    T* ptr_ = nullptr;
    detail::HandleId id_{};
};

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
    std::size_t operator()(const engine::Handle<T>& h) const noexcept { return h.Hash(); }
};
