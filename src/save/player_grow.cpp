/*
 * Keeps the characters' growth tables in one shared record and answers queries on it by character
 * and level. LoadPlayerGrowParamData reads the files one after another into the same work buffer,
 * and LoadTable parses each into its table before the next read overwrites the bytes. The query
 * functions then look straight into those tables, so they have nothing useful to give until the
 * load has run. Pointers and spans they return refer to the tables themselves, not to copies.
 */
#include "save/player_grow.hpp"

#include "engine/core/errors.hpp"
#include "port/file.hpp"
#include "save/item_def.hpp"

namespace kx::player_grow {
namespace {

struct Tables {
    PLAYER_PARAMATER_EXP player_paramater_exp;
    CUserBaseParam UserBaseParam;
    USER_ACTTBL_MAGIC_INFO_HEADER player_spell_table;
    LEARN_SKILL_INFO_HEADER player_skill_header;
};

Tables& tables() { return engine::Immortal<Tables>(); }

// A table that does not load keeps what it held, which is nothing at the start: it is reported by its path, since the
// party would then have no levels, parameters, spells or skills.
template <class Table>
void LoadTable(const char* name, BytePtr buffer, Table& table) {
    int size = 0;
    if (!file::LoadFile2(name, buffer, size)) return file::ReportNotLoaded(name, "its table keeps what it held");
    // The buffer is shared, so behind a short file stand the bytes of another.
    if (size < Table::kFileSize) {
        // Load receives the pointer without the size, so a short file has to be turned away before
        // it.
        return engine::ReportError(file::GetDevFullPath(name),
                                   fmt::format("it holds {} bytes, fewer than the {} of its table; the table keeps "
                                               "what it held",
                                               size, Table::kFileSize));
    }
    table.Load(buffer);
}

}  // namespace

void LoadPlayerGrowParamData(BytePtr arg_read_adr) {
    // The file names carry no folder, so this must come before the loads.
    file::SetCurrentDir(itemfile::kFolder);
    LoadTable(EXP_LIST_FILE, arg_read_adr, tables().player_paramater_exp);
    LoadTable(PARAM_LIST_FILE, arg_read_adr, tables().UserBaseParam.GetHeader());
    LoadTable(MAGIC_LIST_FILE, arg_read_adr, tables().player_spell_table);
    LoadTable(SKILL_LIST_FILE, arg_read_adr, tables().player_skill_header);
    file::SetCurrentDir();
}

CUserBaseParam& UserBaseParam() { return tables().UserBaseParam; }

const LEARN_SKILL_INFO_HEADER& player_skill_header() { return tables().player_skill_header; }

int GetUserBaseParam(int id, int lv, _BASE_USERPARAM type) {
    const PLAYER_GROW_PARAMDATA* growth = UserBaseParam().GetData(id);
    if (!growth || lv < 0 || lv > PLAYER_GROW_PARAMDATA::LV_MAX) return 0;
    // Skill points are read for the one level, not summed as the other columns are.
    if (type == _BASE_USERPARAM::SK) return engine::HasIndex(growth->sk, lv) ? growth->sk[lv] : 0;

    // The order must follow _BASE_USERPARAM from HP to IQ, since `type` is the index. SK_BP lies
    // past the end and gives 0.
    const std::array columns = {&growth->hp, &growth->mp, &growth->power, &growth->speed, &growth->mamori, &growth->iq};
    if (!engine::HasIndex(columns, type)) return 0;
    const PLAYER_GROW_PARAMDATA::Column& gains = *engine::At(columns, type);
    // Adds the gains before index `lv`: level 3 sums entries 0, 1 and 2, and level 0 gives 0.
    return std::accumulate(gains.begin(), gains.begin() + lv, 0);
}

int GetNextExp(int cid, int next_lv) {
    if (!IsCharaId(cid) || next_lv < 1 || next_lv > kMaxLevelIndex) return 0;
    // The list starts with the total for level index 1, hence the shift: index 1 reads exp[0].
    return tables().player_paramater_exp.data[cid].exp[next_lv - 1];
}

const P_ACTLIST_TABLE* GetActListInfo(int unit_id) { return UserBaseParam().GetActListInfo(unit_id); }

const USER_ACTTBL_MAGIC_INFO* GetUserActMagicInfo(int cid, int dataNo) {
    const auto spells = GetSpellTable(cid);
    // A bad `cid` comes back as an empty span, in which no index is valid, so it needs no check
    // here.
    return engine::HasIndex(spells, dataNo) ? &spells[dataNo] : nullptr;
}

std::span<const USER_ACTTBL_MAGIC_INFO> GetSpellTable(int cid) {
    if (!IsCharaId(cid)) return {};
    return tables().player_spell_table.data[cid].data;
}

}  // namespace kx::player_grow
