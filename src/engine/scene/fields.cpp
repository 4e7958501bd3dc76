/*
 * Reads stored values into the plain field types and points copied object links at their copies.
 * Lists of numbers go through Numbers, which checks their length, and colours written as text
 * through ParseColor. Text or a list that does not fit throws Error before the field is assigned.
 */
#include "engine/scene/fields.hpp"

#include "engine/scene/object.hpp"

namespace engine {
namespace {

/// Between `least` and `most` numbers; a missing fourth is 1.
Vec4 Numbers(const Stored& value, int least, int most) {
    const auto items = value.Items();
    // No caller allows more than four, so this check also keeps the loop inside the vector.
    if (Count(items) < least || Count(items) > most) throw Error(fmt::format("expected {} numbers", most));
    Vec4 numbers(0.0f, 0.0f, 0.0f, 1.0f);
    for (int i = 0; i < Count(items); ++i) numbers[i] = items[i].AsFloat();
    return numbers;
}

Color ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) throw Error("expected \"#rrggbb[aa]\"");
    // `at` is the place of a pair of digits. "#ff8000" gives 255, 128 and 0; its fourth pair would
    // start at 7, the end of the text, so that channel is 255.
    const auto channel = [&](std::size_t at) {
        const auto number = at < text.size() ? ParseInt(text.substr(at, 2), 16) : 255;
        // The second test refuses a pair such as "-1", should the parser accept the sign.
        if (!number || *number < 0) throw Error("a colour has a digit that is not hexadecimal");
        return *number;
    };
    return Color::FromBytes(channel(1), channel(3), channel(5), channel(7));
}

}  // namespace

void LoadValue(bool& field, const Stored& value, FieldSource&) { field = value.AsBool(); }
void LoadValue(float& field, const Stored& value, FieldSource&) { field = value.AsFloat(); }
void LoadValue(std::string& field, const Stored& value, FieldSource&) { field = value.AsText(); }
void LoadValue(std::u16string& field, const Stored& value, FieldSource&) { field = ToUtf16(value.AsText()); }
void LoadValue(Vec2& field, const Stored& value, FieldSource&) { field = Vec2(Numbers(value, 2, 2)); }
void LoadValue(Vec3& field, const Stored& value, FieldSource&) { field = Vec3(Numbers(value, 3, 3)); }
void LoadValue(Vec4& field, const Stored& value, FieldSource&) { field = Numbers(value, 4, 4); }
void LoadValue(Quat& field, const Stored& value, FieldSource&) { field = FromEuler(Vec3(Numbers(value, 3, 3))); }

void LoadValue(Color& field, const Stored& value, FieldSource&) {
    // A list of three numbers gets 1 as its fourth from Numbers.
    field = value.isText() ? ParseColor(value.AsText()) : Color::FromVector(Numbers(value, 3, 4));
}

void LoadValue(Rect& field, const Stored& value, FieldSource&) {
    const Vec4 numbers = Numbers(value, 4, 4);
    field = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void LoadValue(Link<Object>& field, const Stored& value, FieldSource& source) {
    field = value.isNull() ? nullptr : source.FindObject(value);
}

// A link to an object outside the copied tree keeps its target, and a null link stays null, since
// neither is in the map.
void RemapValue(Link<Object>& field, const Remapping& remapping) { field = remapping(field.get()); }

}  // namespace engine
