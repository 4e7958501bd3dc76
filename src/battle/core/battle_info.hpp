#pragma once

#include <array>
#include <cstdint>

#include "battle/core/round/chk_btlround_info.hpp"
#include "port/mg_memory.hpp"

namespace kx {

enum class KX_ZOZERI_MODE { NONE = 0, ON = 1, REF = 2 };

/// `ARENAROAD`: an arena battle fought by the player's monster team.
enum class KX_BATTLE_MODE : int32_t { NORMAL = 0, ARENAROAD = 1 };

/// The steps of the battle's data-load task.
enum class INIT_BTLDATA : int32_t {
    END = -1,
    INIT = 0,
    WEAPON_LOAD = 1,
    WEAPON_BUILD = 2,
    CMD_LOAD = 3,
    CMD_BUILD = 4,
    MONS_LOAD = 5,
    MONS_BUILD = 6,
    PCMOT_BUILD = 7,
    DEFMOT_LOAD = 8,
    DEFMOT_BUILD = 9,
    SPLMHO_LOAD = 10,
    SPLMHO_BUILD = 11,
    BTLEFF_LOAD = 12,
    BTLEFF_BUILD = 13,
    E201_B_MSG_LOAD = 14,
    E201_B_MSG_BUILD = 15,
    EFFECT_BUILD_WAIT = 16,
};

// Bits of `KX_BATTLE_INFO::scene_ctrl_flag`.
inline constexpr int BTLSCN_BIT_STOP_MOSSEQ = 1;
inline constexpr int BTLSCN_BIT_DRAWOFF_MONSTER_ALL = 2;
inline constexpr int BTLSCN_BIT_WAIT_BATTLE = 4;
inline constexpr int BTLSCN_BIT_DRAWOFF_PARTY_ALL = 8;

/// The state of the running battle.
struct KX_BATTLE_INFO {
    KX_BATTLE_MODE btl_mode = KX_BATTLE_MODE::NORMAL;
    /// State of the battle scene's state machine.
    int progress = 0;
    /// Id of the main stack; -1 once the stacks are released.
    int stack_main_id = -1;
    // The battle's memory stacks: the main one is made at entry, the others are taken from it or given their own
    // memory while the battle loads.
    mgCStack stack_main;
    mgCStack stack_monster;
    mgCStack stack_extmotall;
    /// For each party member's battle motions.
    std::array<mgCStack, 4> stack_extmot;
    mgCStack stack_extmotcom;
    mgCStack stack_sound;
    mgCStack stack_read;
    mgCStack stack_cmn_eff;
    /// Yaw of the battle field, in radians.
    float field_angle = 0.0f;
    /// The bird-platform rig that the party rides in some battles.
    KX_ZOZERI_MODE zozeri = KX_ZOZERI_MODE::NONE;
    /// The outcome handed to the field: a `BTL_ROUND_RESULT`, `NONE` while the battle runs.
    BTL_ROUND_RESULT battle_result{};
    /// Per-step counter of the data-load task.
    int buildCounter = 0;
    /// `BTLSCN_BIT_` bits.
    int scene_ctrl_flag = 0;
    /// By side: how far from the side's centre the characters stand while actions play.
    std::array<float, 2> scale_atkput{1.5f, 1.5f};

    /// ORs the bits in when the lowest bit of `set` is 1, else clears them.
    void SetSceneCtrlFlag(int bits, int set) {
        if (set & 1)
            scene_ctrl_flag |= bits;
        else
            scene_ctrl_flag &= ~bits;
    }
    int GetSceneCtrlFlag() const { return scene_ctrl_flag; }
    /// Whether any of the bits is set.
    bool CheckSceneCtrlFlag(int bits) const { return (scene_ctrl_flag & bits) != 0; }

    /// The data-load task's step; setting it starts the step's counter again.
    INIT_BTLDATA init_data_load() const { return m_init_data_load; }
    void set_init_data_load(INIT_BTLDATA step) { SetTask_InitDataLoad(step); }
    void SetTask_InitDataLoad(INIT_BTLDATA step) {
        m_init_data_load = step;
        buildCounter = 0;
    }

    /// Detaches every stack's buffer, the main stack's last, and forgets the main stack's id.
    void ReleaseAllStacks();

private:
    INIT_BTLDATA m_init_data_load = INIT_BTLDATA::INIT;
};

}  // namespace kx
