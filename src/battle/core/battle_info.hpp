#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/ref.hpp"
#include "port/kx3_transform.hpp"
#include "port/mg_memory.hpp"
#include "port/types.hpp"
#include "sound/se/snd_def.hpp"

namespace kx {

class CCharacter2;
class CMapParts;
class CMapPiece;
struct VIS_COMMAND_OBJ;
enum class BTL_ROUND_RESULT : int32_t;

/// The bird-platform rig that the party rides in some battles: off, riding, or following the platform's nodes.
enum class KX_QUILL_MODE : int32_t { NONE = 0, ON = 1, REF = 2 };

/// Whether the battle map gives the party and a monster team fixed placement frames.
enum class KX_ZOZERI_MODE : int32_t { NONE = 0, ON = 1, REF = 2 };

/// `ARENAROAD`: an arena battle fought by the player's monster team.
enum class KX_BATTLE_MODE : int32_t { NORMAL = 0, ARENAROAD = 1 };

/// Only `NORMAL` runs the battle's state machine; the others step the scene alone.
enum class BTL_MODE : int32_t { NORMAL = 0, DEBUG1 = 1, DEBUG2 = 2 };

/// The steps of the battle's data-load task. 0, 3 and 4 have no work.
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

/// The state of the running battle. Between battles it keeps its last values; the battle's first entry stage sets
/// what a battle reads before use.
struct KX_BATTLE_INFO {
    static constexpr int BTL_INFO_EFFSPT_NUM = 8;
    static constexpr int kSpellMirrors = 12, kBadStatuses = 24, kAuras = 12, kHitEffects = 16;
    static constexpr int kQuillFrames = 9;

    KX_BATTLE_MODE btl_mode = KX_BATTLE_MODE::NORMAL;
    /// The party's commands for the round are complete.
    bool cmd_turn_end = false;
    /// The command menu is hidden.
    bool menu_off = true;
    /// The state of the battle's state machine.
    int32_t progress = 0;
    /// The battle has decided to leave.
    bool battle_exit = false;
    /// Scene slot of the controlled field character at entry.
    int32_t control_id = 0;
    /// -1 once the stacks are released.
    int32_t stack_main_id = -1;
    mgCStack stack_main, stack_monster, stack_extmotall;
    /// For each party member's battle motions.
    std::array<mgCStack, 4> stack_extmot;
    mgCStack stack_extmotcom, stack_sound, stack_read, stack_cmn_eff;
    /// Rounds completed, from 0.
    int32_t round = 0;
    /// The visual command being played; null for none.
    Ref<VIS_COMMAND_OBJ> vis_com_obj;
    BTL_MODE mode = BTL_MODE::NORMAL;
    /// Frames left before the finished command turn is committed.
    int32_t menu_off_prog = 0;
    /// The command menu's last answer, a `KX_CMDLOOP`.
    int32_t menu_result = 0;
    bool blur_func = false;
    /// The outcome handed to the field, a `BTL_ROUND_RESULT`.
    BTL_ROUND_RESULT battle_result{};
    bool event_mode = false;
    bool turn_end_flg = false;
    /// True while the command menu is up.
    bool idoling = false;
    /// The battle started from the streamed world field.
    bool field_map = false;
    /// The party runs into the battle.
    bool btl_in = false;
    /// The party fights the player's own monster team in the arena.
    bool btl_myteam = false;
    /// Yaw of the battle field, in radians.
    float field_angle = 0.0f;
    /// Rotation by `field_angle`, and by its negative.
    Mat4 field_trans{1.0f}, world_trans{1.0f};
    /// The forward direction of the field and its reverse.
    std::array<Vec3, 2> abs_dir{};
    bool camera_zoom = false;
    int32_t zoom_chr_id = -1;
    float target_check_rot = 0.0f;
    float main_chara_alpha = 1.0f;
    /// The maps' step rate.
    float scene_step = 1.0f;
    /// How far the map is darkened, 0 to 1.
    float bl_alpha = 0.0f;
    /// Per-step counter of the data-load task.
    int32_t buildCounter = 0;
    int32_t scene_ctrl_flag = 0;
    /// -1 none.
    std::array<int32_t, BTL_INFO_EFFSPT_NUM> effect_script_id{};
    std::array<int32_t, 8> texb_no{}, texb_num{};
    SND_ID snd_se_id, BasicSndID, BasicBtlSndID, SpellSndID;
    bool draw_outline_flag = true, draw_shadow_flag = true, draw_hiteff_flag = true, draw_range_flag = false;
    KX_QUILL_MODE quill = KX_QUILL_MODE::NONE;
    KX_ZOZERI_MODE zozeri = KX_ZOZERI_MODE::NONE;
    /// The battle map's placement frames by number, while `zozeri` is not `NONE`.
    std::vector<KX3Transform> zozeri_frame;
    Ref<CMapParts> quill_parts;
    Ref<CMapPiece> quill_piece;
    /// "PC1" to "PC4", "PC1-1" to "PC4-1" and "PC_CTR" of the platform.
    std::array<KX3Transform, kQuillFrames> quill_frame{};
    /// The cloud floor "asiba".
    Ref<CMapParts> clowd_parts;
    /// The staff's light.
    Ref<CMapPiece> tue_piece;
    // The command-input camera rig of the last battle's map.
    bool cmd_camera_rig = false;
    Ref<CMapParts> cmd_camera_parts;
    Ref<CMapPiece> cmd_camera_piece;
    KX3Transform cmd_camera_pos, cmd_camera_ref, cmd_camera_bird;
    /// Unit 901 and the scene slot of the guest, -1 when absent.
    int32_t wendrel_unit_id = -1, wendrel_scene_id = -1;
    /// The arena exit has started reloading the party's skins.
    bool load_skin_exit_btlRoad = false;
    std::array<Ref<CCharacter2>, kSpellMirrors> chr_spellmirror;
    std::array<bool, kSpellMirrors> flg_spellmirror{};
    std::array<Ref<CCharacter2>, kBadStatuses> chr_badstatus;
    std::array<bool, kBadStatuses> flg_badstatus{};
    std::array<Ref<CCharacter2>, kAuras> chr_shtaura;
    std::array<bool, kAuras> flg_shtaura{};
    std::array<Ref<CCharacter2>, kHitEffects> chr_hiteffect;
    std::array<bool, kHitEffects> flg_hiteffect{};
    /// Battle camera scripts run at each round's start and at the first.
    int32_t camera_cmd = 10, camera_cmd_in = 11;
    bool camera_cmd_skip_flg = false, win_motion_flg = true, pre_win_camera = false, dead_camera_enable = false,
         boss_flag = false;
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
