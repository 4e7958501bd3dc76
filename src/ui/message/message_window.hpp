#pragma once

#include "engine/scene/component.hpp"
#include "text/i_message_control.hpp"

namespace kx {

/// The widget in which messages are shown.
class MessageWindow : public engine::Component {
public:
    enum class Style { None, Message, MessageWithSelect2, MessageClick, MessageWithSelect3 };
    enum class InputStyle { None, Window, ButtonLeft, ButtonRight, ButtonCenter };
    enum class Position { Lower, MiddleLower, LittleLower, Upper, OutOfScreen };

    /// How many characters a page shows at first.
    static constexpr int GetDrawCountInitialValue(MessageControlDefs::DrawType type) {
        return type == MessageControlDefs::DrawType::Immediate ? INT32_MAX : 0;
    }
    /// The window's centre, as fractions of the screen.
    static engine::Vec2 GetPosRatioFromPosition(Position position) {
        constexpr float kHeights[] = {0.86458f, 0.83f, 0.7166f, 0.25f, -4.7083f};
        return engine::HasIndex(kHeights, position) ? engine::Vec2(0.5f, engine::At(kHeights, position))
                                                    : engine::Vec2();
    }
    /// From fractions of the screen to touch-screen units.
    static engine::Vec3 CalcPos(float x, float y, float /*z*/) {
        return {(x - 0.5f) * 640.0f, (y - 0.5f) * -960.0f, 0.0f};
    }

    /// The text is larger without a frame.
    void UpdateFontSize(bool framed);
    bool CanPageSkip() const;
    void SetSendingCursorDisp(bool shown);
};

}  // namespace kx
