#pragma once

#include "field/object/collision/control_records.hpp"
#include "field/object/collision/move_check_info.hpp"
#include "field/object/collision/poly.hpp"

namespace kx {

class kxCScene;

/// The four field action counters: each lasts 255 steps of 56 units.
enum F_ACTCNT : int { F_ACTCNT_REPEL, F_ACTCNT_SHINOBI, F_ACTCNT_SEISUI, F_ACTCNT_SEISUI_SUPER, F_ACTCNT_NUM };

/// What the field loop knows about the controlled character's movement.
struct MAIN_CTRL_INFO {
    // Message-draw bits.
    static constexpr std::uint8_t MESDRAW_NOW = 1, MESDRAW_NOW_STS = 2, MESDRAW_PRVFRM_STS = 4;
    /// The status bits of the four counters, in their order.
    static constexpr std::array<int, F_ACTCNT_NUM> kActionStatusBits = {1, 2, 8, 16};
    static constexpr int kActionCounterFull = 255;

    MoveCheckInfo g_MoveInfo;
    MoveCheckInfo g_MoveInfo_his;
    bool now_falling = false;
    /// Set while the character falls down a ledge.
    bool chara_fall_flg = false;
    int fall_counter = 0;  // held at 99,999 by the field loop
    bool field_encflag = false;
    CCPoly enc_poly;
    int env_seq_no = 0;
    float walk_dist = 0.0f;      // never below 0
    float walk_dist_one = 0.0f;  // within the current step of 56
    std::int16_t ownview_endcnt = 0;
    bool ev_wait_bit = false;
    std::uint8_t mes_draw_sys = 0;
    CCTRL_SLIP m_SlipInfo;

    void Initialize() { m_SlipInfo = {}; }

    /// Returns the walked distance after the step; `chng` gets the status bits of the counters that ran out.
    float addWalkDistance(float add, int& chng, bool encount);
    float getWalkDist() const { return walk_dist; }
    void resetWalkDistance() { walk_dist = walk_dist_one = 0.0f; }

    /// Index 0 to 3; others read 0 and write nothing.
    static int field_jyumon_count(int index);
    static void set_field_jyumon_count(int index, int value);
    /// Fills counter `action` (0 to 3); other values do nothing.
    static void SetFieldAction(int action);
    static int GetFieldActionStatus();

    void OnCtrlCancel() { ev_wait_bit = true; }
    void OffCtrlCancel() { ev_wait_bit = false; }
    bool CheckCtrlCancel() const { return ev_wait_bit; }

    Ref<CCPoly> GetFootPoly() const { return g_MoveInfo.fpoly; }
    /// Null while the character is off the ground.
    Ref<CCPoly> CheckFootPoly() const { return g_MoveInfo.foot ? g_MoveInfo.fpoly : nullptr; }
    /// Whether the player stands on the ship's gangway.
    bool IsOnTarap() const { return g_MoveInfo.IsOnTarap(); }
    /// Forgets the ground and the encounter tile.
    void InitPoly();

    /// The encounter tile under the player; 0 for none.
    int GetEncountTileNo() const;
    int GetAreaCode() const;
    int GetEncountBtlMapNo() const { return enc_poly.attr.btlmap; }
    /// Finds the encounter polygon at that place. Returns 0.
    int CheckEncTile(kxCScene& scene, float x, float y, float z);

    CCTRL_SLIP& GetSlipInfo() { return m_SlipInfo; }
    void StepOwnView() {
        if (ownview_endcnt > 0) --ownview_endcnt;
    }
    bool IsOwnView() const { return ownview_endcnt > 0; }
    void SetOwnViewCnt(int count) { ownview_endcnt = static_cast<std::int16_t>(count); }

private:
    void GetEncTile(kxCScene& scene, Vec3 position, CCPoly& poly);
};

}  // namespace kx
