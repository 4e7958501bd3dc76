#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/link.hpp"

namespace engine {

template <class Signature>
class Delegate;

/// An ordered list of callbacks; empty counts as unset.
///
///     onChange += {this, &Menu::Refresh};
///     onChange -= {this, &Menu::Refresh};
///
/// Entries are equal when they name the same function, or the same method of the same object. A lambda equals only
/// the copies of the Delegate that it was put in. An entry whose object is a Linkable is skipped once that is gone.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Function>
        requires(!std::same_as<Function, Delegate> && std::is_invocable_r_v<Result, Function&, Args...>)
    Delegate(Function function) {
        auto entry = std::make_shared<Entry>(Entry{.call = function});
        if constexpr (std::is_pointer_v<Function>) {
            if (!function) return;
            entry->identity = Identify(nullptr, function);
        }
        m_entries.push_back(std::move(entry));
    }

    template <class Object, class Method>
        requires std::is_member_function_pointer_v<Method>
    Delegate(Object* object, Method method) {
        auto entry = std::make_shared<Entry>();
        entry->call = [object, method](Args... args) -> Result { return (object->*method)(args...); };
        entry->identity = Identify(object, method);
        if constexpr (std::derived_from<Object, Linkable>) entry->lifeline = object->lifeline();
        m_entries.push_back(std::move(entry));
    }

    explicit operator bool() const { return !m_entries.empty(); }

    Delegate& operator+=(Delegate other) {
        m_entries.insert(m_entries.end(), other.m_entries.begin(), other.m_entries.end());
        return *this;
    }

    /// Removes the last equal entry, if there is one.
    Delegate& operator-=(Delegate other) {
        for (const auto& unwanted : other.m_entries) {
            const auto found = std::find_if(m_entries.rbegin(), m_entries.rend(), [&](const auto& entry) {
                return entry == unwanted || (entry->identity && entry->identity == unwanted->identity);
            });
            if (found != m_entries.rend()) m_entries.erase(std::next(found).base());
        }
        return *this;
    }

    /// Runs the entries as they were when the call began, so a callback may change or destroy this Delegate.
    /// Gives the last one's result, or a default one when none ran.
    Result operator()(Args... args) const {
        const auto entries = m_entries;
        if constexpr (std::is_void_v<Result>) {
            for (const auto& entry : entries) {
                if (entry->alive()) entry->call(args...);
            }
        } else {
            Result result{};
            for (const auto& entry : entries) {
                if (entry->alive()) result = entry->call(args...);
            }
            return result;
        }
    }

private:
    using Identity = std::pair<const void*, std::array<std::byte, 2 * sizeof(void*)>>;

    struct Entry {
        std::function<Result(Args...)> call;
        std::optional<Identity> identity = {};
        std::optional<detail::Lifeline> lifeline = {};

        bool alive() const { return !lifeline || lifeline->alive(); }
    };

    template <class Pointer>
    static Identity Identify(const void* object, Pointer pointer) {
        Identity identity{object, {}};
        static_assert(sizeof pointer <= sizeof identity.second);
        std::memcpy(identity.second.data(), &pointer, sizeof pointer);
        return identity;
    }

    std::vector<std::shared_ptr<const Entry>> m_entries;
};

}  // namespace engine
