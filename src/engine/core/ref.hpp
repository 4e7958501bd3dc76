#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/core/errors.hpp"

namespace engine {

/// Shared, nullable ownership of a record. Following a null Ref throws NullError. T may be incomplete.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(std::shared_ptr<T> target) : m_target(std::move(target)) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : m_target(other.shared()) {}

    /// A Ref to a member or element of `owner` that keeps the whole owner alive.
    template <class Owner>
    Ref(const Ref<Owner>& owner, T& part) : m_target(owner.shared(), &part) {}

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!m_target) ThrowNull();
        return *m_target;
    }
    explicit operator bool() const { return m_target != nullptr; }
    T* get() const { return m_target.get(); }
    const std::shared_ptr<T>& shared() const { return m_target; }

    /// The same record as a U, or null if it is none.
    template <class U>
    Ref<U> As() const {
        return std::dynamic_pointer_cast<U>(m_target);
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.m_target == b.m_target; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.m_target; }

private:
    std::shared_ptr<T> m_target;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// A module's state: made on first use and never destroyed, so that nothing depends on the order of static
/// initialisation or destruction. `Tag` tells apart two states of one type.
template <class T, class Tag = T>
T& Immortal() {
    static T* const instance = new T();
    return *instance;
}

}  // namespace engine
