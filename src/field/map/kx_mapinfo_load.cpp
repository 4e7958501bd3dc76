/*
 * Fills the map tables from text and binary files, and loads or drops the effect scripts that
 * belong to a map. Each text file goes through CScriptInterpreter, which hands tagged lines to
 * small handlers; where a count tag exists, it must come before the lines it announces. Load the
 * map names before the battle maps, because the battle lines are stored under numbers found by
 * name. The effect table has its own cycle: load it, build and clear effects for map after map,
 * then reset it.
 */
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "effect/script/effect_script_man.hpp"
#include "field/map/kx_mapinfo_tables.hpp"
#include "field/map/prog_libparam.hpp"
#include "port/file.hpp"
#include "port/mglib.hpp"
#include "port/script_interpreter.hpp"
#include "port/tag_args.hpp"
#include "text/lang/lang_func.hpp"

namespace kx::kx_mapinfo {
namespace {

using Args = const TagArgs&;

// ReadMapLine uses arguments 0 to 16, so a complete line has 17.
constexpr int kFullLine = 17;
/// Map numbers and table lengths are kept in 16 bits.
constexpr int kLongestTable = std::numeric_limits<int16_t>::max();
// Shared by BuildMapUseEffect and ClearMapUseEffect, so that clearing reaches what building
// loaded.
constexpr auto kMapEffectLevel = CEffectScriptMan::BUILD_LEVEL1;
constexpr int kMapEffectTextures = 212;
constexpr std::string_view kMapNames = "map/map10.cfg";

std::optional<std::string> TextOrNone(Args args, int index) {
    return args.Text(index).empty() ? std::nullopt : std::optional(args.Text(index));
}

MAP_NAME ReadMapLine(Args args) {
    MAP_NAME map{.name = args.Text(0),
                 .sound = static_cast<int16_t>(args.Int(4)),
                 .type = static_cast<int8_t>(args.Int(3)),
                 .sel = static_cast<KX_MT>(args.Int(5))};
    if (!map.name.empty() && !map.name.starts_with('b')) map.title = TextOrNone(args, 2);
    // A short line keeps the defaults for everything below: no battles, no passing of time and no
    // extra bits.
    if (args.count() < kFullLine) return map;

    // The two arguments become bits 0 and 1, so 1 and 1 give 3, which is ENC and EVT together.
    map.battle_bit = static_cast<MAPINFO_BTL>(args.Int(6) | args.Int(7) << 1);
    if (args.Flag(8)) map.bit_etc |= MAPINFO_ETC::LOAD_HORSE;
    map.timefade = args.Flag(9);
    map.recall_check = static_cast<REXE>(args.Int(10));
    map.recall_flag_no = static_cast<int8_t>(args.Int(11));
    if (args.Flag(12)) map.bit_etc |= MAPINFO_ETC::TORCH;
    map.ext_mottype = static_cast<int8_t>(args.Int(13));
    map.ship_place_block = TextOrNone(args, 14);
    map.npc_talk = TextOrNone(args, 15);
    if (args.Flag(16)) map.bit_etc |= MAPINFO_ETC::EGRESS;
    return map;
}

/// A start that is neither a new game nor a loaded one may warp anywhere.
bool OpensAllDestinations() {
    const InitLoopArg& start = mloop::GetNowInitArg();
    return !start.McLoad && (start.FuncBit & InitLoopArg::kFuncNoRecallMarks) == 0;
}

void mlMAP_NAME_NUM(Args args) {
    // All lines are made at once, so a map number is valid before its line is read. A negative
    // count gives an empty table.
    tables().map_name.assign(std::clamp(args.Int(0), 0, kLongestTable), {});
    tables().now_no = 0;
}

void mlMAP_NAME(Args args) {
    // Lines beyond the announced number are ignored, as are all lines if no count came first.
    if (!engine::HasIndex(tables().map_name, tables().now_no)) return;
    // The order in the file gives the map its number, so inserting a line shifts the maps after
    // it.
    const MAP_NAME& map = tables().map_name[tables().now_no++] = ReadMapLine(args);
    // A short line names no flag; without the count test it would open flag 0.
    if (args.count() >= kFullLine && OpensAllDestinations())
        kx_main::SaveData().SetRecallFlag(map.recall_flag_no, true);
}

void mlBTLMAP_INFO(Args args) {
    // The first number counts from 1 in the file: 3 is stored as 2, while 1 and 0 both become 0.
    // Arguments 2 and 3 are swapped here to follow the order of the members.
    tables().btl_mapinfo.push_back({.map_no = static_cast<int16_t>(SearchMapNo(args.Text(0))),
                                    .enc_dec_id = static_cast<int8_t>(args.Int(1) != 0 ? args.Int(1) - 1 : 0),
                                    .sun_exist = static_cast<int8_t>(args.Int(3)),
                                    .m_anten = args.Float(2)});
}

}  // namespace

void kxLoadMapName() {
    // Emptied before the file is opened, so if it is missing no maps of an earlier load remain.
    tables().map_name.clear();
    tables().now_no = 0;
    FileBytePtr text;
    if (!lang_func::LoadFile2_Lang(kMapNames, text)) {
        engine::ReportError(lang_func::ConvertLanguageFilePath(kMapNames), "the table of maps is missing");
        return;
    }
    CScriptInterpreter::Analysis(text, {{"MN", mlMAP_NAME_NUM}, {"M", mlMAP_NAME}});
}

void kxLoadMapInfo() {
    file::SetCurrentDir();
    if (const auto cameras = file::LoadFile2("bin/mapinfo3.bin")) prog_libparam::LoadCameraParamInfo(cameras);
    if (const auto winds = file::LoadFile2("bin/mapwind.bin")) prog_libparam::LoadWindInfo(winds);
    // The handler appends, so a second load would double the lines without this.
    tables().btl_mapinfo.clear();
    CScriptInterpreter::Analysis(file::LoadFile2("map/btl_map0.cfg"), {{"EL", mlBTLMAP_INFO}});
}

void LoadMapUseEffectTable() {
    int room = 0;
    auto& table = tables().pMapEffectTable;
    const auto MEFF_NUM = [&](Args args) { table.emplace(), room = args.Int(0); };
    const auto MEFF_ENTRY = [&](Args args) {
        // Also guards the table itself: room is above 0 only after MEFF_NUM has created it.
        if (room <= 0) return;
        --room;
        MAP_BASE_EFFECT& entry = table->emplace_back();
        entry.map_name = args.Text(0);
        // The arguments after the map name are effect names, as many as the line holds.
        for (int i = 1; args.Has(i); ++i) entry.effect_name.push_back(args.Text(i));
    };
    CScriptInterpreter::Analysis(file::LoadFile2("map/meff.lst"), {{"EFNUM", MEFF_NUM}, {"EF", MEFF_ENTRY}});
}

// Call ClearMapUseEffect before this, since without a table it returns at once and leaves the
// effects loaded.
void InitMapUseEffect() { tables().pMapEffectTable.reset(); }

MAP_EFFECTTYPE check_effect_entrytype(std::string_view effectName) {
    return engine::ToLowerAscii(effectName).starts_with("[weather]") ? MAP_EFFECTTYPE::MAP_EFFECT_PROG_WEATHER
                                                                     : MAP_EFFECTTYPE::MAP_EFFECT_SCRIPT;
}

void BuildMapUseEffect(std::string_view mapName, int /*mapNo*/, int area) {
    const auto& table = tables().pMapEffectTable;
    if (!table) return;
    // Area 3 looks for "field_3" and ignores the map name; a negative area looks for the map name.
    const std::string key = area < 0 ? std::string(mapName) : fmt::format("field_{}", area);
    const auto entry = std::ranges::find(*table, key, &MAP_BASE_EFFECT::map_name);
    // Staying null when no entry was found lets the one test below cover both cases before entry
    // is used.
    const auto effects = entry != table->end() ? kx_main::GetKxFootEffect() : nullptr;
    if (!effects) return;
    effects->ChengeBuildLevel(kMapEffectLevel);
    for (const std::string& name : entry->effect_name) {
        // Weather entries are not scripts, so they are passed over here.
        if (check_effect_entrytype(name) == MAP_EFFECTTYPE::MAP_EFFECT_SCRIPT)
            effects->LoadBaseEffSpt(name, nullptr, -1);
    }
}

void ClearMapUseEffect() {
    if (!tables().pMapEffectTable) return;
    if (const auto effects = kx_main::GetKxFootEffect()) effects->ClearBaseFromLevel(kMapEffectLevel);
    // Done even when there is no effect object to clear.
    mglib::mgGetTextureManager().DeleteBlock(kMapEffectTextures);
}

}  // namespace kx::kx_mapinfo
