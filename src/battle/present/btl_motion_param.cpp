/*
 * Reads the battle motion parameter file into memory and answers lookups by unit id. The head
 * gives the place and length of an offset table, a name table and the parameter records, and each
 * is checked against the file's size before it is read. Attack records refer to motions by index
 * into the name table, so Init has to follow a successful read to fill in the names; LoadBytes
 * does both in that order.
 */
#include "battle/present/btl_motion_param.hpp"

#include <fmt/format.h>

#include "battle/core/kx_battle_data.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "engine/core/errors.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"

namespace kx {

// Reads the fields in file order without checking bounds; BTL_MOTION_PARAM::Load makes sure
// beforehand that all attack records fit.
void KX_ACTION_MOT_ATKINFO::Load(BytePtr& p) {
    type = p.GetInt32();
    atk_mot_name_id = p.GetInt32();
    mov_mot_name_id = p.GetInt32();
    bac_mot_name_id = p.GetInt32();
    flg = p.GetInt32();
    dis = p.GetFloat();
    p.GetFloatArray(frame);
    hit_max = p.GetInt32();
    p.GetFloatArray(impact_frm);
}

bool BTL_MOTION_PARAM::Load(BytePtr& p) {
    if (!p.Has(kHeadSize)) return false;
    // The count is peeked ahead of the other fields, so a refusal leaves both record and cursor
    // untouched. Dividing the remaining bytes by the record size avoids a product that could
    // overflow: with room for three attacks, 3 passes and 4 is refused.
    const int count = (p + 64).PeekInt32();
    if (count < 0 || count > (p.remain() - kHeadSize) / KX_ACTION_MOT_ATKINFO::kSize) return false;
    chr_id = p.GetInt32();
    use_dead_effect = p.GetInt32();
    dead_scale = p.GetFloat();
    escape_type = p.GetInt32();
    p.GetFloatArray(escape_frame);
    flg = p.GetInt32();
    dead_quake_timing = p.GetFloat();
    dead_quake_amp = p.GetFloat();
    dead_quake_frame = p.GetInt32();
    spell_timing = p.GetFloat();
    normal_attack_id = p.GetInt32();
    dead_cam_id = p.GetInt16();
    dead_cam_type = p.GetByte();
    boss = p.GetByte();
    finish_se = p.GetByte();
    p.GetByteArray(dmy);
    atkinfo_num = p.GetInt32();
    atk_info.resize(static_cast<size_t>(count));
    for (KX_ACTION_MOT_ATKINFO& attack : atk_info) attack.Load(p);
    return true;
}

// Answers an error text, or none on success. The object is cleared first and filled from a local
// copy at the end, so a failed load leaves it empty instead of half read.
std::optional<std::string> KX_ACTION_HEADER::Load(const BytePtr& file) {
    *this = {};
    if (!file.Has(kSize)) return fmt::format("{} bytes, shorter than the {}-byte head", file.remain(), kSize);
    BytePtr p = file;
    KX_ACTION_HEADER h;
    h.szFileType = p.GetString(FILE_TYPE_LEN);
    h.ofst_tbl_num = p.GetInt32();
    h.ofst_tbl_offset = p.GetInt32();
    h.name_num = p.GetInt32();
    h.name_offset = p.GetInt32();
    h.data_num = p.GetInt32();
    h.data_offset = p.GetInt32();
    p.GetInt32Array(h.reserved);

    const int size = file.remain();
    // Whether `count` records of `width` bytes from `offset` lie inside the file.
    const auto fits = [size](int offset, int count, int width) {
        // The offset is tested before the subtraction, which therefore cannot go negative. With
        // 100 bytes, offset 60 and width 4, up to (100 - 60) / 4 = 10 records fit and 11 are
        // refused.
        return offset >= 0 && count >= 0 && offset <= size && count <= (size - offset) / width;
    };
    if (!fits(h.ofst_tbl_offset, h.ofst_tbl_num, 4)) {
        return fmt::format("offset table of {} entries at {} runs past the end", h.ofst_tbl_num, h.ofst_tbl_offset);
    }
    if (!fits(h.name_offset, h.name_num, NAME_LEN)) {
        return fmt::format("name table of {} names at {} runs past the end", h.name_num, h.name_offset);
    }
    // Records vary in length with their attacks, so this checks only the least they can take,
    // which also bounds the resize below. Each record's Load checks its attacks.
    if (!fits(h.data_offset, h.data_num, BTL_MOTION_PARAM::kHeadSize)) {
        return fmt::format("{} parameter records at {} run past the end", h.data_num, h.data_offset);
    }
    BytePtr at = file + h.ofst_tbl_offset;
    h.ofst_tbl.resize(static_cast<size_t>(h.ofst_tbl_num));
    at.GetInt32Array(h.ofst_tbl);
    at = file + h.name_offset;
    h.name_tbl.reserve(static_cast<size_t>(h.name_num));
    for (int i = 0; i < h.name_num; ++i) h.name_tbl.push_back(at.GetString(NAME_LEN));
    at = file + h.data_offset;
    h.data_tbl.resize(static_cast<size_t>(h.data_num));
    for (int i = 0; i < h.data_num; ++i) {
        // Records lie back to back, and each Load moves `at` to the next one, so a bad record ends
        // the whole read.
        if (!h.data_tbl[static_cast<size_t>(i)].Load(at)) {
            return fmt::format("parameter record {}: its attack records run past the end", i);
        }
    }
    *this = std::move(h);
    return std::nullopt;
}

void CBattleMotionParam::Load(FileBytePtr /*buffer*/) {
    // The old data goes first: if the file cannot be read, no records remain and lookups give
    // null. The passed buffer is not used.
    m_buf = {};
    const FileBytePtr file = file::LoadFile2(kx_battle_data::BTL_MOTION_PARAM_FILEPATH);
    if (file.isNull()) {
        return file::ReportNotLoaded(kx_battle_data::BTL_MOTION_PARAM_FILEPATH,
                                     "the units' attacks are played without their motion timing");
    }
    const int size = file.filesize > 0 ? std::min(file.filesize, file.remain()) : file.remain();
    LoadBytes(file.PeekBytePtr(std::max(size, 0)), file.filepath);
}

bool CBattleMotionParam::LoadBytes(const BytePtr& file, std::string_view where) {
    if (const std::optional<std::string> error = m_buf.Load(file)) {
        engine::ReportError(where, *error);
        return false;
    }
    Init();
    return true;
}

// Resolves the three name indices of each attack once, so users of a record need no access to the
// name table.
void CBattleMotionParam::Init() {
    for (BTL_MOTION_PARAM& record : m_buf.data_tbl) {
        for (KX_ACTION_MOT_ATKINFO& attack : record.atk_info) {
            attack.atk_mot_name = GetKxActionName(attack.atk_mot_name_id);
            attack.mov_mot_name = GetKxActionName(attack.mov_mot_name_id);
            attack.bac_mot_name = GetKxActionName(attack.bac_mot_name_id);
        }
    }
}

const BTL_MOTION_PARAM* CBattleMotionParam::GetBattleActionParam(int unit_id) const {
    if (unit_id < 0) return nullptr;
    // Ids 0 to 3 are party scene ids and are looked up by weapon form. The first matching record
    // wins, and the pointer is valid only until the parameters are loaded again.
    if (unit_id <= 3) unit_id = btl_ext_func::CheckPCUnitID(unit_id);
    for (const BTL_MOTION_PARAM& record : m_buf.data_tbl) {
        if (record.chr_id == unit_id) return &record;
    }
    Debug::Log("no battle motion parameters for unit ", unit_id);
    return nullptr;
}

std::string CBattleMotionParam::GetKxActionName(int index) const {
    const std::vector<std::string>& names = m_buf.name_tbl;
    if (names.empty()) return {};
    // An index outside the table gives the first name: with 5 names, both -1 and 7 give entry 0.
    // Only an empty table gives an empty string.
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<size_t>(index)] : names.front();
}

}  // namespace kx
