#pragma once

#include <concepts>
#include <utility>

#include "engine/core/errors.hpp"
#include "engine/core/ref.hpp"

namespace engine {

namespace detail {

/// A counted handle on the flag that says whether a Linkable still lives. Not thread-safe.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : m_cell(other.m_cell) {
        if (m_cell) ++m_cell->holders;
    }
    Lifeline(Lifeline&& other) noexcept : m_cell(std::exchange(other.m_cell, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(m_cell, other.m_cell);
        return *this;
    }
    ~Lifeline() {
        if (m_cell && --m_cell->holders == 0) delete m_cell;
    }

    bool alive() const { return m_cell && m_cell->alive; }
    void Open() {
        if (!m_cell) m_cell = new Cell;
    }
    void Cut() {
        if (m_cell) m_cell->alive = false;
    }

private:
    struct Cell {
        int holders = 1;
        bool alive = true;
    };
    Cell* m_cell = nullptr;
};

}  // namespace detail

/// The base of whatever a Link may point at. A copy is a new target: links stay with the original.
class Linkable {
public:
    Linkable() = default;
    Linkable(const Linkable&) {}
    Linkable& operator=(const Linkable&) { return *this; }

    const detail::Lifeline& lifeline() const {
        m_lifeline.Open();
        return m_lifeline;
    }

protected:
    ~Linkable() { m_lifeline.Cut(); }

    /// Makes every link to this, present and future, read null before the memory goes.
    void CutLinks() {
        m_lifeline.Open();
        m_lifeline.Cut();
    }

private:
    mutable detail::Lifeline m_lifeline;
};

/// A reference that owns nothing and reads null once its target is destroyed. Following a null Link throws
/// NullError. It converts to a plain pointer, which also gives it `if (link)` and `==`.
/// T may be incomplete, or an interface of a Linkable class.
template <class T>
class Link {
public:
    Link() = default;
    Link(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Link(U* target) {
        if (target) *this = Link(target, target->lifeline());
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Link(const Ref<U>& target) : Link(target.get()) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Link(const Link<U>& other) : Link(other.get(), other.lifeline()) {}

    /// A link to something that lives exactly as long as another Linkable: `Link(&part, owner.lifeline())`.
    Link(T* target, detail::Lifeline lifeline) : m_target(target), m_lifeline(std::move(lifeline)) {}

    T* get() const { return m_lifeline.alive() ? m_target : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get()) ThrowNull();
        return *m_target;
    }
    const detail::Lifeline& lifeline() const { return m_lifeline; }

    /// The same target as a U, or null if it is none.
    template <class U>
    Link<U> As() const {
        return {dynamic_cast<U*>(get()), m_lifeline};
    }

private:
    T* m_target = nullptr;
    detail::Lifeline m_lifeline;
};

template <class T>
Link(T*) -> Link<T>;

}  // namespace engine
