/*
 * Translates between layer names and numbers by searching one small table in either direction;
 * names must match exactly, and a layer missing from the table has no name.
 */
#include "engine/scene/layers.hpp"

namespace engine {
namespace {

// Layers 22 and up are used by number.
constexpr std::pair<int, std::string_view> kNames[] = {
    {0, "Default"}, {8, "GUI"}, {9, "GUI 3D"}, {10, "GUI BG"}, {11, "CapturedBg"}, {12, "TalkBalloon"},
};

}  // namespace

int LayerByName(std::string_view name) {
    for (const auto& [layer, known] : kNames) {
        if (known == name) return layer;
    }
    return -1;
}

std::string_view LayerName(int layer) {
    for (const auto& [known, name] : kNames) {
        if (known == layer) return name;
    }
    return {};
}

}  // namespace engine
