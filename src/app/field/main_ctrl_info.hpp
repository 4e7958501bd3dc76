#pragma once

#include "field/chara/kx_ctrl_slip.hpp"
#include "field/object/collision/move_check_info.hpp"
#include "field/object/collision/poly.hpp"

namespace kx {

class kxCScene;

/// What the field loop knows about the controlled character's movement.
struct MAIN_CTRL_INFO {
    // The bits of `mes_draw_sys`.
    static constexpr int MESDRAW_NOW = 1, MESDRAW_NOW_STS = 2, MESDRAW_PRVFRM_STS = 4;

    MoveCheckInfo g_MoveInfo;      // of this frame
    MoveCheckInfo g_MoveInfo_his;  // of the frame before
    bool now_falling = false;
    int fall_counter = 0;
    bool field_encflag = false;
    CCPoly enc_poly;
    int env_seq_no = 0;
    float walk_dist = 0.0f;
    float walk_dist_one = 0.0f;
    std::int16_t ownview_endcnt = 0;
    bool ev_wait_bit = false;  // the control waits for an event
    std::uint8_t mes_draw_sys = 0;
    CCTRL_SLIP m_SlipInfo;

    /// The encounter tile under the player; 0 for none.
    int GetEncountTileNo() const;
    /// Finds the encounter polygon under the position. Returns 0.
    int CheckEncTile(kxCScene& scene, float x, float y, float z);
    Ref<CCPoly> GetFootPoly() const { return g_MoveInfo.fpoly; }
    /// Forgets the ground.
    void InitPoly();
    /// Whether the player stands on the ship's gangway.
    bool IsOnTarap() const { return g_MoveInfo.IsOnTarap(); }
    void OnCtrlCancel() { ev_wait_bit = true; }
    void OffCtrlCancel() { ev_wait_bit = false; }
    bool CheckCtrlCancel() const { return ev_wait_bit; }
    CCTRL_SLIP& GetSlipInfo() { return m_SlipInfo; }
    void StepOwnView() {
        if (ownview_endcnt > 0) --ownview_endcnt;
    }
    bool IsOwnView() const { return ownview_endcnt > 0; }
    void SetOwnViewCnt(int count) { ownview_endcnt = static_cast<std::int16_t>(count); }
};

}  // namespace kx
