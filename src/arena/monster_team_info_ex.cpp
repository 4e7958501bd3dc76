/*
 * Reads the extra records of team monsters into owned memory and turns a record's slopes and bases
 * into battle parameters for a level. Load passes the file's bytes to BuildTable, which parses the
 * header and then the records behind it; lookups scan those records by id. A record pointer handed
 * out points into that storage, so it must not be kept across another Load, BuildTable or Init.
 */
#include "arena/monster_team_info_ex.hpp"

#include <algorithm>

#include "battle/core/data/table_reader.hpp"
#include "engine/core/numbers.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"

namespace kx {

void MONSTER_TEAM_INFO_RATIO::Load(BytePtr& p) {
    for (int16_t* field : {&max_hp_a, &max_hp_b, &max_mp_a, &max_mp_b, &max_power_a, &max_power_b, &max_defence_a,
                           &max_defence_b, &max_agility_a, &max_agility_b, &target_level_c, &target_level_d}) {
        *field = p.GetInt16();
    }
}

void MONSTER_TEAM_INFO_EX::Load(BytePtr& p) {
    id = p.GetInt16();
    type = p.GetByte();
    flg = p.GetByte();
    turn = p.GetInt16();
    special_item_id = p.GetInt16();
    rate_of_get = p.GetInt16();
    turn_of_get = p.GetInt16();
    rate_of_escape = p.GetInt16();
    // The fields so far take 14 bytes; skipping two starts the growth sets at byte 16, and two
    // sets of 24 bytes end the record at 64.
    p += 2;
    for (MONSTER_TEAM_INFO_RATIO& ratio : sts) ratio.Load(p);
}

int MONSTER_TEAM_INFO_EX::GetSpecialItemID() const { return special_item_id; }

BTL_MONSTER_BASIC_STS MONSTER_TEAM_INFO_EX::GetStsParam(int target_level, int typ) const {
    const MONSTER_TEAM_INFO_RATIO& r = Ratio(typ);
    // With a start level of 10 and a span of 20, level 5 counts 0 levels of growth, level 18
    // counts 8 and level 50 counts 20.
    const int growth = std::min<int>(std::max(target_level - r.target_level_c, 0), r.target_level_d);
    const float levels = static_cast<float>(growth);
    // The product and the sum are rounded apart, in single precision, then cut toward zero.
    const auto grow = [&](int16_t slope, int16_t base) {
        // A slope of 25 and a base of 100 give 107 after 3 levels: 7.5 + 100, cut.
        const float product = levels * Tenths(slope);
        const float sum = product + static_cast<float>(base);
        return engine::ToInt(sum);
    };
    BTL_MONSTER_BASIC_STS sts;
    sts.level = static_cast<int16_t>(target_level);
    sts.hp = grow(r.max_hp_a, r.max_hp_b);
    sts.mp = static_cast<int16_t>(grow(r.max_mp_a, r.max_mp_b));
    sts.agility = static_cast<int16_t>(grow(r.max_agility_a, r.max_agility_b));
    sts.power = grow(r.max_power_a, r.max_power_b);
    sts.defence = grow(r.max_defence_a, r.max_defence_b);
    return sts;
}

void CMonsterTeamInfoEx::Load(FileBytePtr buffer) {
    // From here on a lookup that fails is logged; before any load it returns null silently.
    m_buf.emplace();
    int size = 0;
    if (!file::LoadFile2(kFileName, buffer.byteptr(), size)) return;
    BuildTable(buffer, size, file::return_filepath());
    Debug::AssertMsg(size < kSizeBound, "\n\n\n\nMONSTER_INFO_EX.bin SIZEOVER!!!!\n\n\n\n");
}

void CMonsterTeamInfoEx::BuildTable(const BytePtr& bytes, int size, std::string_view path) {
    m_buf.emplace();
    const BytePtr file = btl_table::FileBytes(bytes, size);
    if (size < MONSTER_TEAM_INFO_EX_HEADER::kSize || file.isNull()) {
        engine::ReportError(path, "it is too short for the header of the team monsters");
        return;
    }
    BytePtr p = file;
    m_buf->VersionInfo.Load(p);
    m_buf->num = p.GetInt16();
    m_buf->dat = btl_table::ReadRecords<MONSTER_TEAM_INFO_EX>(file, m_buf->num, MONSTER_TEAM_INFO_EX_HEADER::kSize,
                                                              path, "team monsters");
}

const MONSTER_TEAM_INFO_EX* CMonsterTeamInfoEx::GetBattleMonsterTeamInfoEx(int unique_id) const {
    if (!m_buf) return nullptr;
    const auto found = std::ranges::find(m_buf->dat, unique_id, &MONSTER_TEAM_INFO_EX::id);
    if (found != m_buf->dat.end()) return &*found;
    Debug::Log("モンスターチーム追加情報の取得に失敗しました。ID : ", unique_id, "\n");
    return nullptr;
}

}  // namespace kx
