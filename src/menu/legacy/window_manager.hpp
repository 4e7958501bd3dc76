#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/link.hpp"

namespace kx {

class CKXMes;
class CMessage;

/// Message windows in numbered slots, each with a draw level and an active level. A clip lowers the current levels and,
/// once its animation is over, takes the levels of the windows above them away. Nothing raises a level.
class CWindowManager {
public:
    static constexpr int MENU_MES_NUM = 16;

    virtual ~CWindowManager() = default;
    /// Empties the slots and resets the levels.
    virtual void Initialize();
    /// Resets the clip state; the windows stay.
    void InitClipInfo();

    /// Fills the slots from the first one, up to the first missing window, and empties the rest.
    void AssignClipMes(std::span<const engine::Link<CMessage>> windows);
    /// The same for windows that are all `CKXMes`.
    void AssignClipKXMes(std::span<const engine::Link<CMessage>> windows);
    void AssignClipKXMes(int id, engine::Link<CKXMes> mes);
    /// The window's first slot, or -1.
    int BeAssigned(const CMessage* mes) const;
    bool CheckDrawMes(const CMessage* mes) const { return CheckDrawMesLevel(BeAssigned(mes)); }
    bool CheckDrawMesLevel(int slot) const { return engine::HasIndex(DrawLevel, slot) && DrawLevel[slot] != 0; }

    /// Ignored while a clip is running.
    void BeginClip(int sublevel);
    /// Returns 1.
    int EndClip();
    /// 1 while the animation runs, 2 when this call ends the clip, 0 when there is none.
    int StepClip_2();
    int GetNowLv() const { return ActiveLevelNow; }
    bool IsClip() const { return clip_start_flag; }
    void WinNextState(int /*open_bit*/, int /*active_bit*/, int /*arg_lv*/) {}
    void WinPrevState(int prev_num) { BeginClip(prev_num); }
    /// Clips back to level `lv`, with and without the animation.
    void WinPrevSet(int lv);
    void WinPrevInstant(int lv);
    void WinPrevInstantP(int rev) { WinPrevInstant(std::max(ActiveLevelNow - rev, 0)); }

    bool clip_start_flag = false;
    std::uint8_t assign_mode = 0;  // 1: the windows are CKXMes
    std::array<engine::Link<CMessage>, MENU_MES_NUM> pMessage;
    std::int16_t DrawLevelNow = 0, ActiveLevelNow = 0;
    std::int16_t SubLevel = 0;  // of the last clip
    std::array<std::int16_t, MENU_MES_NUM> ActiveLevel{}, DrawLevel{};

private:
    CKXMes* LegacyWindow(int slot) const;
};

}  // namespace kx
