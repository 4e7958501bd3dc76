#pragma once

#include <cstdint>

#include "port/types.hpp"

/// The colours that all screens share.
namespace kx::UxGlobalSetting {

/// The low byte of `value` times `factor`, at most 255.
constexpr int MultipleByte(std::uint32_t value, int factor) {
    return std::min(static_cast<int>(value & 0xFF) * factor, 255);
}

/// From red in the lowest byte to alpha in the highest, with 0x80 as full.
constexpr Color ConvertStageColor(std::uint32_t color) {
    return Color::FromBytes(MultipleByte(color, 2), MultipleByte(color >> 8, 2), MultipleByte(color >> 16, 2),
                            MultipleByte(color >> 24, 2));
}

inline constexpr Color TOUCH_COLOR_WHITE = engine::kWhite;
inline constexpr Color TOUCH_COLOR_RED = Color::FromBytes(255, 0, 0);
inline constexpr Color TOUCH_COLOR_PINK = Color::FromBytes(255, 124, 128);
inline constexpr Color TOUCH_COLOR_YELLOW = Color::FromBytes(255, 255, 0);
inline constexpr Color TOUCH_COLOR_GREY = Color::FromBytes(127, 127, 127);
inline constexpr Color TOUCH_COLOR_GREEN = Color::FromBytes(0, 255, 0);
inline constexpr Color TOUCH_COLOR_ORANGE = Color::FromBytes(255, 192, 0);
inline constexpr Color TOUCH_COLOR_LIGHTBLUE{0.2f, 0.8f, 1.0f, 1.0f};

inline constexpr Color COLOR_DEAD = ConvertStageColor(0x80333366);
inline constexpr Color COLOR_DANGER = ConvertStageColor(0x80324B73);
inline constexpr Color COLOR_WARNING = ConvertStageColor(0x80326480);
inline constexpr Color COLOR_DEFAULT = TOUCH_COLOR_WHITE;
inline constexpr Color COLOR_VALID_USE = TOUCH_COLOR_WHITE;
inline constexpr Color COLOR_INVALID_USE = TOUCH_COLOR_GREY;
inline constexpr Color COLOR_EQUIPMENT_TARGET = TOUCH_COLOR_LIGHTBLUE;
inline constexpr Color COLOR_EQUIPMENT_DEFAULT = TOUCH_COLOR_WHITE;

inline constexpr float HP_RATE_DEAD = 0.0f;
inline constexpr float HP_RATE_DANGER = 0.08f;
inline constexpr float HP_RATE_WARNING = 0.25f;
inline constexpr float HP_RATE_DEFAULT = 1.0f;

/// A rate that is not a number gives the default colour.
constexpr Color GetFontColorByHpRate(float rate) {
    if (rate <= HP_RATE_DEAD) return COLOR_DEAD;
    if (rate <= HP_RATE_DANGER) return COLOR_DANGER;
    if (rate <= HP_RATE_WARNING) return COLOR_WARNING;
    return COLOR_DEFAULT;
}

}  // namespace kx::UxGlobalSetting
