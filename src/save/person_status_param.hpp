#pragma once

#include <array>
#include <cstdint>

#include "save/party_def.hpp"

namespace kx {

struct USER_PERSON_ITEM_DATA;

struct COMMON_GAGE_INT {
    int32_t max = 0;
    int32_t now = 0;

    static void Stored(auto& c) {
        c.Name("COMMON_GAGE_INT");
        c.Field("max", &COMMON_GAGE_INT::max);
        c.Field("now", &COMMON_GAGE_INT::now);
    }
};

/// The stored status of one playable character: base values only, without what equipment and skills add.
/// A parameter id or skill line out of range changes nothing and reads as 0.
struct KX_PERSON_STATUS_PARAM {
    static constexpr uint32_t kMaxExp = 16'777'215;

    COMMON_GAGE_INT HP;  // `now` may exceed `max` by what equipment adds
    COMMON_GAGE_INT MP;
    int16_t Level = 0;  // level index
    uint32_t exp = 0;
    uint32_t status_info = 0;  // BTL_STATUS_ bits; bit 31 is reserved
    uint64_t magic_bit = 0;    // learnt spells
    std::array<int16_t, KX_PERSON_PARAM_STD_NUM> st_param{};
    std::array<int16_t, kSkillLineCount + 1> skill_param{};
    int16_t bonus_sp_count = 0;
    int16_t last_get_sp = 0;

    void Initialize() { *this = {}; }
    void CopyTo(KX_PERSON_STATUS_PARAM& other) const { other = *this; }

    // `addmax` is what equipment and skills add to the maximum. The adders and setters return the new value.
    bool IsLive() const { return HP.now > 0; }
    int GetHp() const { return HP.now; }
    int GetHpMax() const { return HP.max; }
    void SetHpMax(int max) { HP.max = max; }
    int AddHp(int addpoint, int addmax) { return SetHp(HP.now + addpoint, addmax); }
    int SetHp(int point, int addmax);
    float CheckHpRate() const { return Get2ValueRate(HP); }
    int GetMp() const { return MP.now; }
    int GetMpMax() const { return MP.max; }
    void SetMpMax(int max) { MP.max = max; }
    int AddMp(int addpoint, int addmax) { return SetMp(MP.now + addpoint, addmax); }
    int SetMp(int point, int addmax);
    /// now / max; 0 when max is 0.
    static float Get2ValueRate(COMMON_GAGE_INT cgi);

    int GetLevel() const { return Level; }
    int AddLevel(int addLv = 1);
    uint32_t GetExp() const { return exp; }
    uint32_t AddExp(int add);
    int CheckAddExp(uint32_t /*add*/) const { return 0; }

    // By KX_PERSON id, clamped to 0..999.
    int GetCharaParam(int id) const;
    int SetCharaParam(int id, int set_vol);
    /// `add_vol` becomes the amount really added.
    int AddCharaParam(int id, int& add_vol);

    int64_t GetStatusInfo() const { return status_info; }
    void SetState(int64_t set_st);
    /// Sets the bits, or clears them when `orflag` is false.
    int64_t SetStatusInfo(int64_t set_st, bool orflag);
    bool CheckStatusInfo(int64_t check_st) const;

    uint64_t GetMagicBit() const { return magic_bit; }
    /// Only the low five bits of the number count.
    bool CheckMagicBit(uint32_t bit_no) const { return CheckMagicBitDirect(MagicMask(bit_no)); }
    bool CheckMagicBitDirect(uint32_t bit) const { return (magic_bit & bit) != 0; }
    /// Adds the bits, or replaces the whole mask when `orflg` is false.
    uint64_t SetMagicBit(uint32_t set_bit, bool orflg = true);
    static constexpr uint32_t MagicMask(uint32_t bit_no) { return 1u << (bit_no & 31); }

    int GetSkillParam(int id) const;
    /// Clamps to 0..100.
    int AddSkillParam(int id, int add);
    /// Does not clamp.
    void SetSkillParam(int id, int16_t param);

    /// By sort id in kind order: -1 when `ha` comes first, else 1.
    static int cmp_item_sortID(const USER_PERSON_ITEM_DATA& ha, const USER_PERSON_ITEM_DATA& hb);

    void Repair();

    static void Stored(auto& c) {
        c.Name("KX_PERSON_STATUS_PARAM");
        c.Field("HP", &KX_PERSON_STATUS_PARAM::HP);
        c.Field("MP", &KX_PERSON_STATUS_PARAM::MP);
        c.Field("Level", &KX_PERSON_STATUS_PARAM::Level);
        c.Field("exp", &KX_PERSON_STATUS_PARAM::exp);
        c.Field("status_info", &KX_PERSON_STATUS_PARAM::status_info);
        c.Field("magic_bit", &KX_PERSON_STATUS_PARAM::magic_bit);
        c.Field("st_param", &KX_PERSON_STATUS_PARAM::st_param);
        c.Field("skill_param", &KX_PERSON_STATUS_PARAM::skill_param);
        c.Field("bonus_sp_count", &KX_PERSON_STATUS_PARAM::bonus_sp_count);
        c.Field("last_get_sp", &KX_PERSON_STATUS_PARAM::last_get_sp);
    }
};

}  // namespace kx
