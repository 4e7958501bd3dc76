#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/class_info.hpp"

// How each type of field is read from a stored object and copied with its component; the written forms are in
// docs/formats/stored-objects.md. A type of your own becomes a field type by a `static void Describe(Class<T>&)`, or
// by a `LoadValue(T&, const Stored&, FieldSource&)` in its namespace. An enumeration can be written by name once its
// namespace has `std::span<const EnumName<E>> EnumNames(E)`.
namespace engine {

template <class Enum>
struct EnumName {
    std::string_view name;
    Enum value;
};

template <class T>
concept DescribedRecord = !std::derived_from<T, Asset> && requires(Class<T>& c) { T::Describe(c); };

void LoadValue(bool& field, const Stored& value, FieldSource&);
void LoadValue(float& field, const Stored& value, FieldSource&);
void LoadValue(std::string& field, const Stored& value, FieldSource&);
void LoadValue(std::u16string& field, const Stored& value, FieldSource&);
void LoadValue(Vec2& field, const Stored& value, FieldSource&);
void LoadValue(Vec3& field, const Stored& value, FieldSource&);
void LoadValue(Vec4& field, const Stored& value, FieldSource&);
/// From Euler degrees.
void LoadValue(Quat& field, const Stored& value, FieldSource&);
void LoadValue(Color& field, const Stored& value, FieldSource&);
void LoadValue(Rect& field, const Stored& value, FieldSource&);
void LoadValue(Link<Object>& field, const Stored& value, FieldSource& source);

template <std::integral Int>
void LoadValue(Int& field, const Stored& value, FieldSource&) {
    const std::int64_t number = value.AsInteger();
    field = static_cast<Int>(number);
    if (static_cast<std::int64_t>(field) != number) throw Error("the number is out of range");
}

template <class Enum>
    requires std::is_enum_v<Enum>
void LoadValue(Enum& field, const Stored& value, FieldSource& source) {
    std::underlying_type_t<Enum> number{};
    if (!value.isText()) LoadValue(number, value, source);
    if constexpr (requires { EnumNames(field); }) {
        for (const auto& [name, named] : EnumNames(field)) {
            field = named;
            if (value.isText() ? name == value.AsText() : static_cast<decltype(number)>(named) == number) return;
        }
        throw Error("not a value of the enumeration");
    } else {
        if (value.isText()) throw Error("the enumeration has no names; give its number");
        field = static_cast<Enum>(number);
    }
}

template <class T>
void LoadValue(Link<T>& field, const Stored& value, FieldSource& source) {
    const ComponentTest fits = [](Component& each) { return dynamic_cast<T*>(&each) != nullptr; };
    field = value.isNull() ? nullptr : source.FindComponent(value, fits).template As<T>();
}

template <DescribedRecord T>
void LoadValue(T& field, const Stored& value, FieldSource& source) {
    for (const auto& [name, member] : value.Members()) ClassOf<T>().LoadField(&field, name, member, source);
}

template <class T>
void LoadValue(Ref<T>& field, const Stored& value, FieldSource& source) {
    if (value.isNull()) {
        field = nullptr;
    } else if constexpr (std::derived_from<T, Asset>) {
        field = source.FindAsset(value.AsText(), IsAssetOf<T>).template As<T>();
    } else {
        field = MakeRef<T>();
        LoadValue(*field, value, source);
    }
}

template <class T>
void LoadValue(std::optional<T>& field, const Stored& value, FieldSource& source) {
    field.reset();
    if (!value.isNull()) LoadValue(field.emplace(), value, source);
}

template <class T>
void LoadValue(std::vector<T>& field, const Stored& value, FieldSource& source) {
    field.clear();
    for (const Stored& item : value.Items()) {
        T element{};
        if (!item.isNull()) LoadValue(element, item, source);
        field.push_back(std::move(element));
    }
}

/// A shorter list leaves the rest as it is.
template <class T, std::size_t N>
void LoadValue(std::array<T, N>& field, const Stored& value, FieldSource& source) {
    const auto items = value.Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].isNull()) LoadValue(At(field, i), items[i], source);
    }
}

// RemapValue turns a field that was assigned from its source into the copy's own.

template <class T>
void RemapValue(T&, const Remapping&) {}

void RemapValue(Link<Object>& field, const Remapping& remapping);

template <class T>
void RemapValue(Link<T>& field, const Remapping& remapping) {
    if (auto* component = dynamic_cast<Component*>(field.get())) field = Link(remapping(component)).template As<T>();
}

template <DescribedRecord T>
void RemapValue(T& field, const Remapping& remapping) {
    ClassOf<T>().CopyFields(&field, &field, remapping);
}

/// Assets are shared; a described record is the copy's own.
template <DescribedRecord T>
void RemapValue(Ref<T>& field, const Remapping& remapping) {
    if (!field) return;
    field = MakeRef<T>(*field);
    RemapValue(*field, remapping);
}

template <class T>
void RemapValue(std::optional<T>& field, const Remapping& remapping) {
    if (field) RemapValue(*field, remapping);
}

template <class T>
    requires(!std::is_arithmetic_v<T>)
void RemapValue(std::vector<T>& field, const Remapping& remapping) {
    for (T& element : field) RemapValue(element, remapping);
}

template <class T, std::size_t N>
void RemapValue(std::array<T, N>& field, const Remapping& remapping) {
    for (T& element : field) RemapValue(element, remapping);
}

}  // namespace engine
