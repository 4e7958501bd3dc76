#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/scene/class_info.hpp"
#include "engine/scene/fields.hpp"

namespace engine {

namespace detail {

bool ReadArgument(const Argument& argument, float& out);
bool ReadArgument(const Argument& argument, std::string_view& out);
/// A component stands for its object.
bool ReadArgument(const Argument& argument, Object*& out);
bool ReadArgument(const Argument& argument, Link<Object>& out);

template <class T>
bool ReadArgument(const Argument& argument, T& out) {
    using Held = std::conditional_t<std::is_enum_v<T>, int, T>;
    const Held* held = std::get_if<Held>(&argument.value);
    if (held) out = static_cast<T>(*held);
    return held;
}

template <class T>
bool ReadArgument(const Argument& argument, Link<T>& out) {
    const auto* held = std::get_if<Link<Component>>(&argument.value);
    if (held) out = held->template As<T>();
    return held && (out || !*held);
}

template <class T>
bool ReadArgument(const Argument& argument, T*& out) {
    Link<T> link;
    const bool fits = ReadArgument(argument, link);
    out = link;
    return fits;
}

/// The parameter after the receiver.
template <class Owner, class Result, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (Owner::*)(Parameter));
template <class Owner, class Result, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (Owner::*)(Parameter) const);
template <class Lambda, class Result, class Receiver, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (Lambda::*)(Receiver, Parameter) const);

template <class Handler>
constexpr auto SignatureOf(Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        return handler;
    } else {
        return &Handler::operator();
    }
}

/// The class whose Describe a subclass without its own has inherited.
template <class Base>
Base* DescriberOf(void (*)(Class<Base>&));

}  // namespace detail

/// What `static void T::Describe(Class<T>& c)` fills in, for a component or a record:
///
///     c.Base<Door>();
///     c.Field("hinge", &Gate::m_hinge);
///     c.Operation("OnClick", &Gate::OnClick);
///     c.Operation("Press3", [](Gate& gate) { gate.Press(3); });
///
/// A class without a Describe of its own has its base's.
template <class T>
class Class {
public:
    explicit Class(ClassInfo& info) : m_info(info) {}

    /// Takes over the fields and operations of a base component.
    template <std::derived_from<Component> BaseClass>
    void Base() {
        static_assert(std::derived_from<T, BaseClass> && !std::same_as<T, BaseClass>);
        m_info.Inherit(ClassOf<BaseClass>());
    }

    /// A member that stored objects may set and that is copied with the component.
    template <class Member, class Owner>
    void Field(std::string name, Member Owner::*member) {
        m_info.AddField({std::move(name),
                         [member](void* target, const Stored& value, FieldSource& source) {
                             LoadValue(Self(target).*member, value, source);
                         },
                         Copier(member)});
    }

    /// A member that only code sets, and that is copied with the component.
    template <class Member, class Owner>
    void Copied(Member Owner::*member) {
        m_info.AddField({{}, {}, Copier(member)});
    }

    /// A field behind a getter and a setter. The setter also runs on templates and before OnCreate.
    template <class Getter, class Setter>
    void Property(std::string name, Getter get, Setter set) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        m_info.AddField({std::move(name),
                         [set](void* target, const Stored& stored, FieldSource& source) {
                             Value value{};
                             LoadValue(value, stored, source);
                             std::invoke(set, Self(target), std::move(value));
                         },
                         [get, set](void* target, const void* source, const Remapping& remapping) {
                             Value value = std::invoke(get, Self(const_cast<void*>(source)));
                             RemapValue(value, remapping);
                             std::invoke(set, Self(target), std::move(value));
                         }});
    }

    /// What a message of this name calls: a member function, or a lambda whose first parameter is `T&`. It takes
    /// nothing, and then ignores any argument, or one of Argument's types (a component as `U*` or `Link<U>`). Give a
    /// name twice for overloads. A handler that returns a Routine has it started.
    template <class Handler>
    void Operation(std::string name, Handler handler) {
        if constexpr (std::invocable<Handler, T&>) {
            const auto call = [handler](Component& self, const Argument&) {
                Run(handler, static_cast<T&>(self));
                return true;
            };
            m_info.AddOperation(std::move(name), {false, call});
        } else {
            const auto call = [handler](Component& self, const Argument& argument) {
                decltype(detail::ParameterOf(detail::SignatureOf(handler))) value{};
                if (!detail::ReadArgument(argument, value)) return false;
                Run(handler, static_cast<T&>(self), value);
                return true;
            };
            m_info.AddOperation(std::move(name), {true, call});
        }
    }

private:
    static T& Self(void* target) {
        using Root = std::conditional_t<std::derived_from<T, Component>, Component, T>;
        return static_cast<T&>(*static_cast<Root*>(target));
    }

    template <class Pointer>
    static auto Copier(Pointer member) {
        return [member](void* target, const void* source, const Remapping& remapping) {
            Self(target).*member = Self(const_cast<void*>(source)).*member;
            RemapValue(Self(target).*member, remapping);
        };
    }

    template <class Handler, class... Values>
    static void Run(const Handler& handler, T& self, Values&... values) {
        if constexpr (std::same_as<std::invoke_result_t<Handler, T&, Values&...>, Routine>) {
            self.StartRoutine(std::invoke(handler, self, values...));
        } else {
            std::invoke(handler, self, values...);
        }
    }

    ClassInfo& m_info;
};

template <class T>
ClassInfo& ClassOf() {
    static ClassInfo& info = []() -> ClassInfo& {
        ClassInfo::Factory factory = nullptr;
        if constexpr (std::derived_from<T, Component> && std::default_initializable<T>) {
            factory = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        auto& described = *new ClassInfo(typeid(T), factory);
        Class<T> description(described);
        if constexpr (requires { T::Describe(description); }) {
            T::Describe(description);
        } else if constexpr (requires { &T::Describe; }) {
            described.Inherit(ClassOf<std::remove_pointer_t<decltype(detail::DescriberOf(&T::Describe))>>());
        }
        return described;
    }();
    return info;
}

/// Lets stored objects name a component class.
template <std::derived_from<Component> T>
void RegisterClass(std::string name) {
    ClassOf<T>().Register(std::move(name));
}

}  // namespace engine
