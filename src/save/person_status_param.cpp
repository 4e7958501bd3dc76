/*
 * Changes and reads a character's stored values, holding most of them to their limits as they are
 * written. HP and MP keep their maximum in the gauge rather than in `st_param`, so the parameter
 * methods branch on those two ids before they index the array.
 */
#include "save/person_status_param.hpp"

#include "save/itemdata.hpp"
#include "save/party_item_data.hpp"

namespace kx {
namespace {

// Leaves out bit 31 and everything above it, both when bits are written and when they are tested.
constexpr int64_t kStatusBits = 0x7FFF'FFFF;

// The upper bound wins when it is negative, so this is not std::clamp.
int SetGauge(COMMON_GAGE_INT& gauge, int point, int addmax) {
    // With `max` 50 and `addmax` 10, point 80 gives 60 and point -5 gives 0. With `max` 5 and
    // `addmax` -8, the result is -3.
    return gauge.now = std::min(std::max(point, 0), gauge.max + addmax);
}

bool IsParam(int id) { return id >= 0 && id < KX_PERSON_PARAM_NUM; }

bool IsSkillLine(int id) { return id >= 0 && id < kSkillLineCount; }

}  // namespace

int KX_PERSON_STATUS_PARAM::SetHp(int point, int addmax) { return SetGauge(HP, point, addmax); }

int KX_PERSON_STATUS_PARAM::SetMp(int point, int addmax) { return SetGauge(MP, point, addmax); }

float KX_PERSON_STATUS_PARAM::Get2ValueRate(COMMON_GAGE_INT cgi) {
    return cgi.max == 0 ? 0.0f : static_cast<float>(cgi.now) / static_cast<float>(cgi.max);
}

int KX_PERSON_STATUS_PARAM::AddLevel(int addLv) {
    return Level = static_cast<int16_t>(std::clamp(Level + addLv, 0, kMaxLevelIndex));
}

uint32_t KX_PERSON_STATUS_PARAM::AddExp(int add) {
    // The sum is made in 64 signed bits, so that 100 with -150 added stops at 0 instead of
    // wrapping round.
    return exp = static_cast<uint32_t>(std::clamp<int64_t>(int64_t{exp} + add, 0, kMaxExp));
}

int KX_PERSON_STATUS_PARAM::GetCharaParam(int id) const {
    if (id == KX_PERSON_PARAM_HPMAX) return HP.max;
    if (id == KX_PERSON_PARAM_MPMAX) return MP.max;
    return IsParam(id) ? st_param[id] : 0;
}

// Lowering an HP or MP maximum leaves `now` as it is; the next `SetHp` or `SetMp` applies the new
// bound.
int KX_PERSON_STATUS_PARAM::SetCharaParam(int id, int set_vol) {
    if (!IsParam(id)) return 0;
    const int value = std::clamp(set_vol, 0, kMaxParam);
    if (id == KX_PERSON_PARAM_HPMAX) return HP.max = value;
    if (id == KX_PERSON_PARAM_MPMAX) return MP.max = value;
    return st_param[id] = static_cast<int16_t>(value);
}

// At 995, an `add_vol` of 10 gives 999 and becomes 4. For a bad id it keeps its value.
int KX_PERSON_STATUS_PARAM::AddCharaParam(int id, int& add_vol) {
    if (!IsParam(id)) return 0;
    const int before = GetCharaParam(id);
    const int after = SetCharaParam(id, before + add_vol);
    add_vol = after - before;
    return after;
}

void KX_PERSON_STATUS_PARAM::SetState(int64_t set_st) { status_info = static_cast<uint32_t>(set_st & kStatusBits); }

int64_t KX_PERSON_STATUS_PARAM::SetStatusInfo(int64_t set_st, bool orflag) {
    const auto bits = static_cast<uint32_t>(set_st & kStatusBits);
    return status_info = orflag ? status_info | bits : status_info & ~bits;
}

bool KX_PERSON_STATUS_PARAM::CheckStatusInfo(int64_t check_st) const {
    return (status_info & check_st & kStatusBits) != 0;
}

uint64_t KX_PERSON_STATUS_PARAM::SetMagicBit(uint32_t set_bit, bool orflg) {
    // `set_bit` has 32 bits, so replacing the mask also clears the upper half of `magic_bit`.
    return magic_bit = orflg ? magic_bit | set_bit : set_bit;
}

int KX_PERSON_STATUS_PARAM::GetSkillParam(int id) const { return IsSkillLine(id) ? skill_param[id] : 0; }

int KX_PERSON_STATUS_PARAM::AddSkillParam(int id, int add) {
    if (!IsSkillLine(id)) return 0;
    return skill_param[id] = static_cast<int16_t>(std::clamp(skill_param[id] + add, 0, kMaxSkillLinePoint));
}

void KX_PERSON_STATUS_PARAM::SetSkillParam(int id, int16_t param) {
    // Bounded by the array, which has one entry more than there are skill lines; `GetSkillParam`
    // reads that last one as 0.
    if (engine::HasIndex(skill_param, id)) skill_param[id] = param;
}

int KX_PERSON_STATUS_PARAM::cmp_item_sortID(const USER_PERSON_ITEM_DATA& ha, const USER_PERSON_ITEM_DATA& hb) {
    return itemdata::GetItemSeitonID(ha.item_no, ITEM_SEIRI_TYPE) <
                   itemdata::GetItemSeitonID(hb.item_no, ITEM_SEIRI_TYPE)
               ? -1
               : 1;
}

void KX_PERSON_STATUS_PARAM::Repair() { Level = std::clamp<int16_t>(Level, 0, kMaxLevelIndex); }

}  // namespace kx
