/*
 * Answers questions about the running game by looking a key up in the table that StateKeys() gives
 * and calling the reader stored beside its name. Every value comes back as text, so conditions are
 * judged on text and turn to numbers only inside Compare. A condition can be checked ahead of time
 * with CheckCondition, which calls no reader, and then judged by passing the result of ReadState
 * to Compare. StateHash folds the argument-free keys and the whole scene tree into one
 * fingerprint.
 */
#include "kxplay/state.hpp"

#include <algorithm>
#include <compare>

#include "engine/scene/scene.hpp"
#include "kxplay/state_keys.hpp"

namespace kxplay {
namespace {

// 64-bit FNV-1a, which is the same on every machine.
class Hash {
public:
    void Add(std::string_view bytes) {
        // The byte must be unsigned: a negative char would widen with its high bits set and change
        // the result. The product wraps at 64 bits by design.
        for (const unsigned char byte : bytes) m_value = (m_value ^ byte) * 0x100000001B3;
    }
    // Walks depth first, so the order of children counts as well as their content. The matrix goes
    // in as raw bytes, so even a last-bit difference in a position changes the hash.
    void Add(const engine::Object& object) {
        Add(object.name);
        Add(object.active() ? "+" : "-");
        Add(std::string_view(reinterpret_cast<const char*>(&object.worldMatrix()), sizeof(engine::Mat4)));
        for (const engine::Object* child : object.childSpan()) Add(*child);
    }
    std::string text() const { return fmt::format("{:016x}", m_value); }

private:
    std::uint64_t m_value = 0xCBF29CE484222325;
};

std::optional<double> AsNumber(std::string_view text) {
    if (const auto whole = engine::ParseInt(text)) return *whole;
    return engine::ParseFloat(text);
}

// The first match in table order wins. A name ending in ':' matches as a prefix, so "flag:12"
// finds "flag:", while other names must match whole.
const StateKey& FindKey(std::string_view key) {
    for (const StateKey& each : StateKeys()) {
        if (each.name.ends_with(':') ? key.starts_with(each.name) : key == each.name) return each;
    }
    throw engine::Error(fmt::format("unknown key '{}'", key));
}

// Keys that measure how the picture lies for a player's touch, or how the battle told its lines, rather than what the
// game holds, or that only work out what other keys and the scene already hold, or that count the run's frames. They
// stay out of the hash, so that a new measure leaves every play's hash as it was.
constexpr std::string_view kMeasures[] = {"balloons_covered",
                                          "talk_sight",
                                          "battle_line_shortest",
                                          "battle_lines_untold",
                                          "camera_off_behind",
                                          "sight_whole",
                                          "faint_clear",
                                          "battle_numbers_early",
                                          "battle_numbers_late",
                                          "battle_lines_short",
                                          "sight_targets",
                                          "battle_lines_blank",
                                          "faint",
                                          "battle_lines_unread",
                                          "level_up_window",
                                          "sky_off_camera",
                                          "balloons_touching",
                                          "balloons_astray",
                                          "balloons_aside",
                                          "battle_actor",
                                          "battle_turns_untold",
                                          "battle_numbers_unsaid",
                                          "battle_numbers_hidden",
                                          "guest_height",
                                          "battle_numbers_shown",
                                          "message_box_empty",
                                          "pad_centre",
                                          "pad_centre_face",
                                          "frame",
                                          "before_camera"};

bool IsMeasure(std::string_view name) { return std::ranges::find(kMeasures, name) != std::end(kMeasures); }

}  // namespace

void CheckCondition(std::string_view key, std::string_view op) {
    FindKey(key);
    // Called only for its throw on an unknown operator; the result is dropped. The argument after
    // a key's colon is not examined here.
    Compare({}, op, {});
}

std::string ReadState(std::string_view key) {
    const auto& [name, read] = FindKey(key);
    // What follows the name is the argument: "12" for "flag:12", empty for a plain key.
    return read(key.substr(name.size()));
}

std::map<std::string, std::string> ReadAllState() {
    std::map<std::string, std::string> state;
    for (const auto& [name, read] : StateKeys()) {
        if (!name.ends_with(':')) state.emplace(name, read({}));
    }
    return state;
}

bool Compare(std::string_view left, std::string_view op, std::string_view right) {
    const auto a = AsNumber(left), b = AsNumber(right);
    // As numbers 10 is above 9, but if either side is not a number both compare as text, where
    // "10" sorts before "9".
    const std::partial_ordering order = a && b ? *a <=> *b : left <=> right;
    if (op == "==") return order == 0;
    if (op == "!=") return order != 0;
    if (op == "<") return order < 0;
    if (op == "<=") return order <= 0;
    if (op == ">") return order > 0;
    if (op == ">=") return order >= 0;
    // Works on the texts even when both are numbers, so "12" contains "1".
    if (op == "contains") return engine::Contains(left, right);
    throw engine::Error(fmt::format("unknown comparison '{}'", op));
}

std::string StateHash() {
    Hash hash;
    // The map yields keys sorted by name, so reordering the table leaves the hash alone, but a new
    // argument-free key changes it unless listed in kMeasures.
    for (const auto& [name, value] : ReadAllState()) {
        if (!IsMeasure(name)) hash.Add(name + "=" + value);
    }
    for (const engine::Object* root : engine::scene::Roots()) hash.Add(*root);
    return hash.text();
}

}  // namespace kxplay
