#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "port/byte_ptr.hpp"

namespace kx {

/// One attack's motion timing: the motion names by index into the name table, and points of the attack motion as
/// fractions of its length (`frame` indexed by the `KX_ACTION_FRM_*` constants of `kx_battle_data`).
struct KX_ACTION_MOT_ATKINFO {
    static constexpr int kSize = 88;

    int32_t type = 0;  // not read by the battle
    int32_t atk_mot_name_id = 0;
    int32_t mov_mot_name_id = 0;
    int32_t bac_mot_name_id = 0;
    int32_t flg = 0;
    float dis = 0.0f;  // not read by the battle
    std::array<float, 7> frame{};
    int32_t hit_max = 0;  // not read by the battle
    std::array<float, 8> impact_frm{};
    /// Resolved from the name table once the file is read.
    std::string atk_mot_name, mov_mot_name, bac_mot_name;

    void Load(BytePtr& p);

    // The bit's own value, not 0 or 1.
    int GetAtkIntFlg() const { return flg & 1; }
    int GetAtkLoopFlg() const { return flg & 2; }
    int GetMoveIntFlg() const { return flg & 4; }
    int GetMoveLoopFlg() const { return flg & 8; }
    int GetBackIntFlg() const { return flg & 16; }
    int GetBackLoopFlg() const { return flg & 32; }
    int GetBackTurnFlg() const { return flg & 64; }
    /// A motion play type: `MTN_NO_INT` (4) without the interpolated bit, plus 2 without the looped bit.
    int GetAtkMotionFlag() const { return PlayType(GetAtkIntFlg(), GetAtkLoopFlg()); }
    int GetMoveMotionFlag() const { return PlayType(GetMoveIntFlg(), GetMoveLoopFlg()); }
    int GetBackMotionFlag() const { return PlayType(GetBackIntFlg(), GetBackLoopFlg()); }
    float GetStartStep() const { return frame[2]; }
    float GetMoveStep() const { return frame[3] - frame[2]; }
    float GetAtkStep() const { return frame[4] - frame[3]; }
    float GetBackStep() const { return frame[5] - frame[4]; }
    float GetEndStep() const { return frame[6] - frame[5]; }

private:
    static int PlayType(int interpolated, int looped) { return (interpolated ? 0 : 4) + (looped ? 0 : 2); }
};

/// One unit's battle motion parameters (a monster's, or a party member's weapon form's).
struct BTL_MOTION_PARAM {
    static constexpr int kHeadSize = 68;
    static constexpr int kCenter = 1, kMetal = 2, kNoImpactRot = 4, kClipOff = 8, kResetPut = 16;

    int32_t chr_id = 0;
    int32_t use_dead_effect = 0;
    float dead_scale = 0.0f;
    /// `KX_ACTION_ESC_*` of `kx_battle_data`.
    int32_t escape_type = 0;
    std::array<float, 2> escape_frame{};
    int32_t flg = 0;
    /// 0 or less: no quake.
    float dead_quake_timing = 0.0f;
    float dead_quake_amp = 0.0f;
    int32_t dead_quake_frame = 0;
    /// A fraction of the spell motion's length.
    float spell_timing = 0.0f;
    int32_t normal_attack_id = 0;
    int16_t dead_cam_id = 0;
    uint8_t dead_cam_type = 0;
    uint8_t boss = 0;
    uint8_t finish_se = 0;
    std::array<uint8_t, 11> dmy{};
    int32_t atkinfo_num = 0;
    std::vector<KX_ACTION_MOT_ATKINFO> atk_info;

    /// Reads one record and moves past it. A record whose attack records run past the bytes is refused: false.
    bool Load(BytePtr& p);

    int IsCenter() const { return (flg & kCenter) ? 1 : 0; }
    int IsMetal() const { return (flg & kMetal) ? 1 : 0; }
    int IsImpactRot() const { return (flg & kNoImpactRot) ? 0 : 1; }
    int IsClipOff() const { return (flg & kClipOff) ? 1 : 0; }
    int IsResetPut() const { return (flg & kResetPut) ? 1 : 0; }
    int GetNormalAttackID() const { return normal_attack_id; }
    int GetDeadCameraID() const { return dead_cam_id; }
    int GetDeadCameraType() const { return dead_cam_type; }
    int GetFinishSE() const { return finish_se; }
    int GetBossFlag() const { return boss != 0 ? 1 : 0; }
};

/// The head of the motion parameter file and its three tables, whose offsets count from the file's start.
struct KX_ACTION_HEADER {
    static constexpr int FILE_TYPE_LEN = 16, NAME_LEN = 16;
    static constexpr int kSize = 48;

    std::string szFileType;
    int32_t ofst_tbl_num = 0, ofst_tbl_offset = 0;
    int32_t name_num = 0, name_offset = 0;
    int32_t data_num = 0, data_offset = 0;
    std::array<int32_t, 2> reserved{};
    std::vector<int32_t> ofst_tbl;  // kept, not used to find the records
    std::vector<std::string> name_tbl;
    std::vector<BTL_MOTION_PARAM> data_tbl;

    /// Reads the whole file; an error says what is wrong, and the header stays empty.
    std::optional<std::string> Load(const BytePtr& file);
};

/// An effect name and a frame; no file holds one.
struct KX_ACTION_EFFECT {
    std::string name;
    float frame = 0.0f;
};

/// The battle motion parameters of every unit, "btl_motion_8.bin".
class CBattleMotionParam {
public:
    KX_ACTION_HEADER m_buf;

    /// Reads the file from the current folder into the read buffer and builds the tables. A missing file leaves no
    /// table; a malformed one is reported under its path and leaves no table.
    void Load(FileBytePtr buffer);
    /// Builds the tables from bytes in hand; false, with no table, for a malformed file.
    bool LoadBytes(const BytePtr& file, std::string_view where);
    /// Resolves the motion names of every attack record.
    void Init();
    /// The unit's record (a party scene id 0 to 3 counts as its weapon form); null when it has none. Valid until the
    /// table is read again.
    const BTL_MOTION_PARAM* GetBattleActionParam(int unit_id) const;
    /// The name at that index; the first name for an index outside the table, the empty text without names.
    std::string GetKxActionName(int index) const;
    std::string KX_BTL_CONVERT_NAME(int index) const { return GetKxActionName(index); }
};

}  // namespace kx
