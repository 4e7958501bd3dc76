/*
 * Decodes the records of the battle action data from a byte cursor into structures, field by
 * field. Each Load reads in stored order and moves the cursor past the record, padding included,
 * so the sequence of statements is the file layout and must not be rearranged. The caller places
 * the cursor at the start of a record. A separate helper reads two-bit spell defence values out of
 * packed bytes.
 */
#include "battle/ai/action_def.hpp"

namespace kx {
namespace {

// One-byte fields; the identifiers among them are held as 32-bit enumeration values, zero-extended.
template <class E>
E FromByte(BytePtr& p) {
    return static_cast<E>(p.GetByte());
}

// The status arrays of a combatant have one entry per status, and it holds one sub-status per kind: a number beyond
// them in a record is read as none.
ACTION_STATUS_E StatusId(BytePtr& p) {
    const int id = p.GetByte();
    return id < ACTION_STATUS_E::COUNT_C ? static_cast<ACTION_STATUS_E>(id) : ACTION_STATUS_E::NULL_;
}

ACTION_SUBSTATUSTYPE_E SubStatusType(BytePtr& p) {
    const int kind = p.GetByte();
    return kind < ACTION_SUBSTATUSTYPE_E::COUNT_C ? static_cast<ACTION_SUBSTATUSTYPE_E>(kind)
                                                  : ACTION_SUBSTATUSTYPE_E::NULL_;
}

}  // namespace

// Four values share a byte, the first in the highest bits. For the third value of a byte 0x1B, the
// shift is 6 - 2 * 2 = 2, and (0x1B >> 2) & 3 gives 2. A kind out of range is read as kind 0,
// while a kind beyond the end of `packed` gives 0.
int GetPackedSpellDefence(std::span<const uint8_t> packed, int kind) {
    if (kind < 0 || kind >= SPELL_DEFENCE::NUM) kind = 0;
    const size_t byte = static_cast<size_t>(kind / 4);
    if (byte >= packed.size()) return 0;
    const int shift = 6 - 2 * (kind % 4);
    return (packed[byte] >> shift) & 3;
}

void ACTION_DATA_HEADER::Load(BytePtr& p) {
    VersionInfo = {};
    VersionInfo.Load(p);
    szFileType = p.GetString(FILE_TYPE_LEN);
    // Count and offset alternate, one pair for each section, in the order in which the file stores
    // them.
    for (int32_t* field : {&action_num, &action_offset, &table_num, &table_offset, &damage_num, &damage_offset,
                           &effect_num, &effect_offset, &subeffect_num, &subeffect_offset, &status_num, &status_offset,
                           &substatus_num, &substatus_offset}) {
        *field = p.GetInt32();
    }
    p += PUDDING_LEN;
}

void ACTION_DATA::Load(BytePtr& p) {
    usedMP = p.GetByte();
    direction = FromByte<TARGET_DIR>(p);
    range = FromByte<TARGET_RANGE>(p);
    selectType = FromByte<TARGET_SELECT>(p);
    specialSelect = FromByte<TARGET_SP_SELECT>(p);
    magicSort = FromByte<MAGIC_SORT>(p);
    magicType = FromByte<MAGIC_TYPE>(p);
    // The array's own length decides how many bytes are taken, so resizing it would shift every
    // field after it. The same holds for the other array reads here.
    p.GetByteArray(secondChk);
    defeatMessage = FromByte<DEFEAT_MESSAGE>(p);
    dummy = p.GetByte();
    priority = p.GetUInt16();
    damageType = FromByte<ACTION_DAMAGE_E>(p);
    effectType = FromByte<ACTION_EFFECT_E>(p);
    subEffectType = FromByte<ACTION_SUBEFFECT_E>(p);
    // The one signed byte of the record: 0xFF becomes -1 here, where FromByte would give 255.
    actionType = static_cast<ACTION_TYPE>(p.GetSByte());
    actionRadius = FromByte<ACTION_RADIUS>(p);
    tameEffecive = FromByte<ACTION_TAME>(p);
    tameBit = p.GetByte();
    // Padding is stepped over and not kept; without the step, the flags would be read from the
    // wrong bytes.
    p += PADDING_LEN[0];
    effect_flags = p.GetUInt32();
    misc_flags = p.GetUInt32();
    p += PADDING_LEN[1];
    p.GetUInt32Array(general_parameter);
    p.GetUInt16Array(mess_no);
    displayControlType = p.GetByte();
    piroror_se = p.GetByte();
    p += PADDING_LEN[2];
}

// Each table is stored row by row, and a table is complete before the next begins. The two dummy
// arrays are read to bring the cursor to what follows them.
void ACTION_TABLE::Load(BytePtr& p) {
    for (auto& row : aSpellEffective) p.GetByteArray(row);
    for (auto& row : aTamePower) p.GetFloatArray(row);
    p.GetByteArray(dummy1);
    for (auto& row : aSpellDefence) p.GetByteArray(row);
    p.GetByteArray(dummy2);
}

// Nine 16-bit values with no padding, 18 bytes in all; both limits come last, after the ranges.
void ACTION_DAMAGE::Load(BytePtr& p) {
    for (uint16_t* field : {&monster_min, &monster_max, &monster_alpha, &wisdom_min, &wisdom_max, &player_min,
                            &player_max, &monster_limit, &player_limit}) {
        *field = p.GetUInt16();
    }
}

// Two identifiers and two bytes of padding make a record of 4 bytes.
void ACTION_EFFECT::Load(BytePtr& p) {
    constexpr int kPadding = 2;
    action_effect_id = FromByte<ACTION_EFFECT_E>(p);
    action_status_id = StatusId(p);
    p += kPadding;
}

void ACTION_SUBEFFECT::Load(BytePtr& p) {
    action_subeffect_id = FromByte<ACTION_SUBEFFECT_E>(p);
    action_effect_id = FromByte<ACTION_EFFECT_E>(p);
    subeffect_type = FromByte<SUBEFFECT_TYPE>(p);
    action_substatus_id = FromByte<ACTION_SUBSTATUS_E>(p);
}

// Six single bytes put the message numbers at offset 6 with no gap before them; the padding comes
// after. The status and its kind are range-checked, while the recovery pattern is cast as it
// stands.
void ACTION_STATUS::Load(BytePtr& p) {
    constexpr int kPadding = 2;
    action_status_id = StatusId(p);
    action_substatustype_id = SubStatusType(p);
    turn_count_min = p.GetByte();
    turn_count_max = p.GetByte();
    recover_pattern_id = FromByte<RECOVER_PATTERN>(p);
    recover_timing_id = p.GetByte();
    p.GetUInt16Array(msg_no);
    p += kPadding;
}

void ACTION_SUBSTATUS::Load(BytePtr& p) {
    constexpr int kPadding = 1, kTrailing = 2;
    action_substatus_id = FromByte<ACTION_SUBSTATUS_E>(p);
    action_substatustype_id = SubStatusType(p);
    priority = p.GetByte();
    turn_count_min = p.GetByte();
    turn_count_max = p.GetByte();
    // Only five single bytes come before this, so one byte is skipped to reach the message numbers
    // at offset 6.
    p += kPadding;
    p.GetUInt16Array(msg_no);
    p += kTrailing;
}

}  // namespace kx
