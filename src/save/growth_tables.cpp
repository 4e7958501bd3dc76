/*
 * Copies fixed-layout binary records field by field, moving the caller's pointer past everything
 * read. The reads must keep the order and widths of the file, including skipped padding, or all
 * later fields shift.
 */
#include "save/growth_tables.hpp"

#include "port/version_info.hpp"

namespace kx {

void PLAYER_PARAMATER_EXP::Load(BytePtr& p) {
    constexpr int kPadding = 8;
    p += CVersionInfo::kSize;
    for (PLAYER_PARAMATER_EXPDATA& totals : data) {
        p.GetInt32Array(totals.exp);
        p += kPadding;
    }
}

void USER_ACTTBL_MAGIC_INFO_HEADER::Load(BytePtr& p) {
    constexpr int kPadding = 2;
    p += CVersionInfo::kSize;
    for (USER_ACTTBL_MAGIC_PERSON& person : data) {
        for (USER_ACTTBL_MAGIC_INFO& spell : person.data) {
            spell.action_tag_id = p.GetInt16();
            spell.level = p.GetInt16();
            spell.bit_no = p.GetInt16();
            p += kPadding;
        }
    }
}

void LEARN_SKILL_INFO::Load(BytePtr& p) {
    type = p.GetSByte();
    chara_id = p.GetSByte();
    mess_offset = p.GetSByte();
    point = p.GetSByte();
    action_id = p.GetInt16();
    para_type = p.GetSByte();
    para_val = p.GetSByte();
}

void LEARN_SKILL_REPLACE::Load(BytePtr& p) {
    dst_skill_id = p.GetInt16();
    src_skill_id = p.GetInt16();
}

void LEARN_SKILL_INFO_HEADER::Load(BytePtr& p) {
    constexpr int kReserved = 8;
    // Clamped because InUse takes the first `num` entries of a fixed array.
    num = std::clamp(p.GetInt32(), 0, LEARNING_SKILL_MAX);
    replace_num = std::clamp(p.GetInt32(), 0, LEARNING_REPLACE_SKILL_MAX);
    p += kReserved;
    // The file stores full arrays whatever the counts say, so all entries are read to reach the
    // next block: 16 + 256 * 8 + 64 * 4 + 64 = 2384 bytes.
    for (LEARN_SKILL_INFO& entry : data) entry.Load(p);
    for (LEARN_SKILL_REPLACE& entry : replace) entry.Load(p);
    p.GetSByteArray(replace_chara);
}

}  // namespace kx
