/*
 * Holds the value sent with a message as a variant, with implicit constructors so that a sender
 * can pass a plain value.
 */
#pragma once

#include <string>
#include <variant>

#include "engine/core/link.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Component;
class Object;

/// The one value, or none, that goes with a message.
struct Argument {
    Argument() = default;
    Argument(bool flag) : value(flag) {}
    Argument(int number) : value(number) {}
    Argument(float number) : value(number) {}
    Argument(Vec2 vector) : value(vector) {}
    Argument(std::string text) : value(std::move(text)) {}
    // Without this overload a string literal would convert to bool, which C++ prefers to building
    // a std::string.
    Argument(const char* text) : value(std::string(text)) {}
    Argument(Object* object);
    Argument(Component* component);
    template <class T>
    Argument(const Link<T>& link) : Argument(link.get()) {}
    // Stored as int, which ReadArgument casts back to the handler's enum.
    template <class Enum>
        requires std::is_enum_v<Enum>
    Argument(Enum number) : value(static_cast<int>(number)) {}

    std::variant<std::monostate, bool, int, float, Vec2, std::string, Link<Object>, Link<Component>> value;
};

}  // namespace engine
