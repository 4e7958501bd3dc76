/*
 * Fills the global battle tables from files. `LoadEnemyDataFile` hands one buffer to a row of
 * loaders and changes the current directory between them, so their order matters.
 * `LoadMonsterName` runs a text through the script interpreter, whose tag handler writes into the
 * parameter and dictionary tables and drops whatever has no record there yet. `LoadBattleDataFile`
 * resets the encounter state, then reads the encounter table and the scripts from a pack.
 */
#include <array>

#include "arena/monster_team_info_ex.hpp"
#include "arena/monster_tech.hpp"
#include "battle/core/encount_monsters.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/place_mons.hpp"
#include "battle/core/playerai_data.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_motion_param.hpp"
#include "battle/present/btl_msg_act.hpp"
#include "battle/present/btl_script2.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/pack_file.hpp"
#include "port/script_interpreter.hpp"
#include "record/mons_dic_data.hpp"
#include "text/lang/action_name.hpp"
#include "text/lang/lang_func.hpp"

namespace kx {
namespace kx_battle_data {

CBattleMotionParam& btlActParam() { return engine::Immortal<CBattleMotionParam>(); }
CMonsterTeamInfoEx& btlMonsterTeamInfoEx() { return engine::Immortal<CMonsterTeamInfoEx>(); }

// A null buffer returns before the first `ChangeDir`, so the tables and the current directory stay
// as they were.
void LoadEnemyDataFile(const FileBytePtr& buffer) {
    if (buffer.isNull()) return;
    btlEventInfo().Load(buffer);
    btlSplColor().Initialize();
    btlSplColor().Load(buffer);

    file::ChangeDir("bin/");
    btlActParam().Load(buffer);
    btlMonsterID().SecureMemory();
    btlMonsterID().Load(buffer);

    file::ChangeDir();
    file::ChangeDir("bin_ext/");
    btlMonsterParam().Load(buffer);
    btlMonsterTeamInfoEx().Load(buffer);
    btlMonsterHabitat().Load(buffer);
    btlMonsterOwner().Load(buffer);
    place_mons_data::LoadHaikaiMonsterNameFile(buffer);
    // The AI loader takes the monster parameters as an argument, so `btlMonsterParam().Load` has
    // to stay ahead of it.
    kx_battle::monsterAI().Load(buffer, btlMonsterParam());
    action_name::LoadActionNameEx(buffer);

    file::ChangeDir("bin_ext/");
    FileBytePtr messages = buffer;
    mgCStack unused;
    btl_msg_act::LoadActionMessages(messages, unused);

    CBtlMessage::AllocWork();
    btl_playdata::AssignLvUpInfo(unused);
    mons_tech::MonsterTech().Initialize();
    mons_tech::MonsterTech().Load(buffer);
    file::ChangeDir();
}

}  // namespace kx_battle_data

namespace kx_battle {
namespace {

constexpr const char* kMonsterNameFile = "monster_name.txt";
constexpr const char* kCommonBundle = "battle/btcommon.stage3d";
constexpr const char* kCommonBundleFrench = "battle/btcommon_fre.stage3d";

struct NameLoad {
    bool update_monster_param_flag = false;
    bool update_mons_dic_info_flag = false;
};

// The interpreter hands a tag handler nothing but the argument stack, so the two flags reach
// `_btMONS_NAME` through this shared object.
NameLoad& names() { return engine::Immortal<NameLoad>(); }

/// "MN unit, "name", key;"
void _btMONS_NAME(SPI_STACK stack) {
    // The arguments are read in the order in which they are written. With only the dictionary flag
    // set, unit 12, name "Abc" and key 340 set the sort key of unit 12 to 340 and leave its name
    // alone.
    const int unit = strinput::spiGetStackInt(stack++);
    const std::string name = strinput::spiGetStackString(stack++);
    const int key = strinput::spiGetStackInt(stack);
    if (names().update_monster_param_flag) {
        if (BTL_MONSTER_PARAM* param = kx_battle_data::btlMonsterParam().GetMonsterParam(unit)) {
            param->name = engine::ToUtf16(name);
        }
    }
    if (names().update_mons_dic_info_flag) {
        if (MONC_DIC_LISTINFO* entry = mons_dic_data::GetMonsterZukanInfo(unit)) entry->sort_id_aiueo = key;
    }
}

/// The tags of the monster-name text.
const std::vector<SPI_TAG_PARAM>& spi_tag_LoadMonsterName() {
    static const std::vector<SPI_TAG_PARAM> tags{{"MN", _btMONS_NAME}};
    return tags;
}

}  // namespace

// Returns 0 when the text cannot be loaded, before any tag has run. `dir` is put straight in front
// of the file name, so it needs its closing slash: `text/` gives `text/monster_name.txt`.
int LoadMonsterName(FileBytePtr read_buff, bool update_monster_param, bool update_mons_dic_info, std::string_view dir) {
    names() = {update_monster_param, update_mons_dic_info};
    int size = 0;
    if (!lang_func::LoadFile2_Lang(std::string(dir) + kMonsterNameFile, read_buff, &size)) return 0;
    CScriptInterpreter::Analysis(read_buff, size, spi_tag_LoadMonsterName());
    return 1;
}

std::string GetBtCommonFilename() {
    return lang_func::GetLanguageCode() == LANG_FRA ? kCommonBundleFrench : kCommonBundle;
}

void LoadBattleDataFile(const FileBytePtr& pack) {
    // Runs ahead of the null test, so a call without a pack still resets the encounter monsters
    // and leaves the rest alone.
    EncountMonsters().Initialize();
    if (pack.isNull()) return;
    Debug_Encount_TileNo() = -1;
    dbg_encount_list().Init();
    dbg_battle_first_attack() = -1;
    EncountMonsters().initEncountStep();

    int size = 0;
    const FileBytePtr tiles = file::GetPackFile(pack, kx_battle_data::BTL_MONSTER_ENCOUNT_FILENAME, size);
    Debug::AssertMsg(size < kx_battle_data::BTL_MONSTER_ENCOUNT_FILESIZE,
                     "\n\n\n\nMONSTER_ENCOUNT.bin SIZEOVER!!!!\n\n\n\n");
    EncountMonsters().Load(tiles);

    btl_script2::SecureMemoryBtlScript2();
    btl_script2::LoadBtlScriptFile2(pack);
    playerai_data::LoadAIFile({});
}

}  // namespace kx_battle
}  // namespace kx
