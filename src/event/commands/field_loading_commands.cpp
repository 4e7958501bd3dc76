// Preparing the field while an event runs: streamed blocks, the file cache, the event's memory stacks, the loading
// display and the Recall spell's destinations.
#include "app/field/kx_main.hpp"
#include "app/resource_unloader.hpp"
#include "app/scene/kx_scene.hpp"
#include "arena/monster_owner.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "event/commands/command_set.hpp"
#include "event/commands/file_read.hpp"
#include "event/ev_boot.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/chara/villager/vill_manager.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/world/block_grid.hpp"
#include "field/map/world/field_defs.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "port/file_cache.hpp"
#include "port/file_request.hpp"
#include "script/script_func.hpp"
#include "text/lang/lang_func.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

// Turns script calls into requests to the field map, the file cache, the event's memory stacks and
// the loading display. Handlers read their arguments in script order and pass them on; those whose
// work spans several frames run again from the top until the work reports that it is done, so they
// read the same arguments each time. The Recall handlers come as a pair: one loads the
// destination's data ahead, the other makes the jump, and both look the map up in the same table.
// Commands also share the priority blocks, the single file cache and the stack ids in the event
// info, where a later call replaces what an earlier one set.
constexpr int kFileCacheSize = 1'048'576;
// Used when the script does not give exactly one argument.
constexpr int kDefaultLoadingDisplayFrames = 270;
constexpr int kWorldFieldMap = 27;
/// The map whose field lies in a world of its own, with its own music.
constexpr int kDetachedFieldMap = 294;
// Both the preload and the jump pass this area, so the two must agree on it.
constexpr auto kDetachedFieldArea = static_cast<FIELD_AREA>(11);
constexpr int kDetachedFieldMusic = 29;
/// Recall destinations that are reached by an ordinary map jump.
constexpr int kPlainJumpMaps[] = {420, 259};
constexpr int kRecallArrivalEvent = 102;
// Compared with the whole path, so the spelling in the script must match exactly to get the
// language's file.
constexpr std::string_view kVoiceTalkPack = "event/text/vtalk.pac";

bool IsPlainJumpMap(int map) { return std::ranges::find(kPlainJumpMaps, map) != std::end(kPlainJumpMaps); }

// Every map but the detached one gives INVALID, the same value _LOAD_CASHE_FIELD uses when a
// script names no area.
FIELD_AREA AreaOf(int map) { return map == kDetachedFieldMap ? kDetachedFieldArea : FIELD_AREA::INVALID; }

// The table holds string views, while the field map takes a vector of strings, so each name is
// copied first.
void SetPrioBlock(const MAPCASH_FIELD& cell) {
    std::vector<std::string> names;
    for (const std::string_view name : cell.prio_name) names.emplace_back(name);
    kx_fieldmap::SetPrioBlock(names);
}

// Streamed blocks.

void _LOAD_FIELD(ScriptCall& call) {
    const std::string centre = call.String();
    // The early return keeps the boot task from being set while blocks are still loading. The
    // task's argument is read only after that.
    if (call.WaitWhile(kx_fieldmap::LoadFieldBlockData(EventScene(call), centre, FIELD_AREA::INVALID) != 0)) return;
    kx_main::EvBoot().SetBootTask(MAINCHECK_BOOTTASK::TYPE_EVENT, call.Int());
}

void _LOAD_CASHE_FIELD(ScriptCall& call) {
    const std::string centre = call.String();
    const auto area = call.ReadOr(FIELD_AREA::INVALID);
    kx_fieldmap::LoadCacheFieldBlockData(EventScene(call), centre, area);
}

void _CANCEL_LOAD_FIELD(ScriptCall&) { kx_fieldmap::CancelLoadFieldBlock(); }

void _PAUSE_FIELD_BLOCK(ScriptCall& call) {
    if (call.argc != 1) call.Fail(" Invalid arg num[{}]", call.argc);
    kx_fieldmap::PauseLoadFieldBlock(call.Int() != 0);
}

void _FIELD_AUTO_ONOFF_SWITCH(ScriptCall& call) { kx_fieldmap::FieldMapAutoOnOffSwitch(call.Int() != 0); }

void _SET_PRIORITY_BLOCK(ScriptCall& call) {
    // Map numbers and block names may be mixed. A number without a map name adds an empty entry,
    // and a call without arguments passes an empty list.
    std::vector<std::string> names;
    while (call.Has()) {
        if (call.IsInt()) {
            names.push_back(kx_mapinfo::GetMapName(call.Int()).value_or(""));
        } else if (call.IsString()) {
            names.push_back(call.String());
        } else {
            call.Fail("Invalid type[{}]", ToString(call.Type()));
        }
    }
    kx_fieldmap::SetPrioBlock(names);
}

// Ordered builds and field memory.

/// Names up to the first integer, which is the world area; an argument of another type ends the list untaken.
FIELD_ORDERBUILD_INFO ReadBlockList(ScriptCall& call, FIELD_ORDERBUILD_INFO order = {}) {
    // Up to this index, storing a name also clears the one after it, so the list ends there even
    // if the order came with older names. For "a", "b": storing a at 0 clears 1, then storing b at
    // 1 clears 2.
    constexpr int kEndedNames = 15;
    for (int i = 0; call.Has(); ++i) {
        if (call.IsInt()) {
            order.order_world_id = call.Read<FIELD_AREA>();
            break;
        }
        if (!call.IsString()) break;
        // Checked before the write, so one name too many fails the call instead of running past
        // the array.
        if (!engine::HasIndex(order.name, i)) call.Fail(" too many blocks[{}]", i + 1);
        order.name[i] = call.String();
        if (i < kEndedNames && engine::HasIndex(order.name, i + 1)) order.name[i + 1].clear();
    }
    return order;
}

void _SET_FIELD_BUILD_INFO(ScriptCall& call) { kx_fieldmap::SetFieldBuildExtInfo(ReadBlockList(call)); }

void _SET_FIELD_BUILD_INFO_BG(ScriptCall& call) {
    FIELD_ORDERBUILD_INFO order;
    // This count has to be taken before ReadBlockList, which would read a leading integer as the
    // world area and stop. Arguments 2, "a", "b", 5 give a count of 2, two names and area 5.
    order.numFixLoadMapBlock = call.Int();
    kx_fieldmap::SetFieldBuildExtInfo(ReadBlockList(call, std::move(order)));
}

// Does not wait itself: it writes the loading state once, and a script that has to wait must ask
// again.
void _WAIT_FIELD_BUILD_INFO_BG(ScriptCall& call) { call.Write(kx_fieldmap::IsFieldBuildExtInfoLoading()); }

void _CLEAR_FIELD_BUILD_EXT_INFO(ScriptCall&) { kx_fieldmap::ClearFieldBuildExtInfo(); }

void _REALLOC_FIELD_MEMRY(ScriptCall& call) {
    // Type 0 starts the change with a list of block names, and type 1 finishes it around a centre
    // block. Both repeat until the field map returns 0. Unlike ReadBlockList, type 0 takes no
    // world area.
    switch (const int type = call.Int()) {
        case 0: {
            FIELD_ORDERBUILD_INFO order;
            for (int i = 0; call.Has(); ++i) {
                if (!engine::HasIndex(order.name, i)) call.Fail(" too many blocks[{}]", i + 1);
                order.name[i] = call.String();
            }
            call.WaitWhile(kx_fieldmap::ReallocFieldMamory(EventScene(call), order) != 0);
            return;
        }
        case 1: {
            const std::string centre = call.String();
            call.WaitWhile(kx_fieldmap::FinishReallocFieldMamory(EventScene(call), centre) != 0);
            return;
        }
        default: call.Fail(" Invalid type={}", type);
    }
}

// The file cache.

/// False when there is no memory to spare, and the cache is then off.
bool SetUpFileCache(ScriptCall& call) {
    // A negative stack id is the sign that memory is short; the null range then switches the cache
    // off.
    if (EventScene(call).GetChildStack("test") < 0) {
        file::InitFileCache(BytePtr::Null, BytePtr::Null);
        return false;
    }
    const BytePtr buffer = BytePtr::New(kFileCacheSize);
    // The cache takes a begin and an end pointer, here 1 MiB apart.
    file::InitFileCache(buffer, buffer + kFileCacheSize);
    file::BreakReadBG();
    return true;
}

void _LOAD_CACHE_BEGIN(ScriptCall& call) {
    call.Skip();
    SetUpFileCache(call);
}

void _LOAD_CACHE_BG(ScriptCall& call) {
    while (call.Has()) {
        if (!call.IsString()) {
            // Arguments that are not strings are passed over; without the skip the loop would stay
            // on the same one.
            call.Skip();
            continue;
        }
        const std::string path = call.String();
        file::LoadFileCacheBG(path == kVoiceTalkPack ? lang_func::ConvertLanguageFilePath(path) : path);
    }
}

void _LOAD_CACHE_END(ScriptCall&) { file::InitFileCache(BytePtr::Null, BytePtr::Null); }

void _LOAD_MAP_CACHE_BG(ScriptCall& call) {
    if (!call.IsInt() && !call.IsString()) call.Fail("Invalid type[{}]", ToString(call.Type()));
    const std::string map = call.IsString() ? call.String() : kx_mapinfo::GetMapName(call.Int()).value_or("");
    // A missing or zero flag picks ext_tbl0. The Recall preload passes only the map, so it gets
    // that table.
    const std::span<const std::string_view> extensions = call.ReadOr(0) != 0 ? ext_tbl1 : ext_tbl0;
    // Without a cache there is nowhere to load to, so nothing is requested.
    if (!SetUpFileCache(call)) return;
    file::StartReadBG();
    for (const std::string_view extension : extensions) {
        file::LoadFileCacheBG(kx_mapinfo::GetMapPath(map) + "." + std::string(extension));
    }
    file::LoadFileCacheBG(ScriptFunc::GetScriptTextFullPath());
}

// The Recall spell.

void _RECALL_LOADBG_CASH_FIELD(ScriptCall& call) {
    kxCScene& scene = EventScene(call);
    if (scene.GetNowMapNo() == kWorldFieldMap) return;
    const int destination = scene.GetEventData().recall_mapno;
    // The table goes first; only a destination without a cell is tried as a plain jump map, and
    // one that is neither loads nothing.
    if (const MAPCASH_FIELD* cell = FindMapCashField(destination)) {
        SetPrioBlock(*cell);
        kx_fieldmap::LoadCacheFieldBlockData(scene, std::string(cell->name), AreaOf(destination));
    } else if (IsPlainJumpMap(destination)) {
        call.Invoke(_LOAD_MAP_CACHE_BG, "_LOAD_MAP_CACHE_BG", {destination});
    }
}

void _RECALL_MAP_JUMP(ScriptCall& call) {
    const auto [givenMode, destination] = call.Read<int, int>();
    // Map 420 with mode 0 becomes mode -1, so the jump receives -1, 420 and 102.
    const int mode = IsPlainJumpMap(destination) ? -1 : givenMode;
    const MAPCASH_FIELD* cell = FindMapCashField(destination);
    // Only mode -1 can do without a cell; any other negative mode still fails here.
    if (!cell && mode != -1) call.Fail(" map_no={} not found", destination);

    kxCScene& scene = EventScene(call);
    if (destination == kDetachedFieldMap && scene.GetBgmNo() != kDetachedFieldMusic)
        scene.PresetSoundBgmNoID(kDetachedFieldMusic);
    // The map goes as a block name if the mode is not negative and the cell has a name, otherwise
    // as its number.
    const ScriptStack::Value map =
        mode < 0 || !cell || cell->name.empty() ? ScriptStack::Value(destination) : std::string(cell->name);
    if (cell) SetPrioBlock(*cell);

    const ScriptStack arguments =
        destination == kDetachedFieldMap
            ? ScriptStack::Arguments({mode, map, kRecallArrivalEvent, static_cast<int>(kDetachedFieldArea)})
            : ScriptStack::Arguments({mode, map, kRecallArrivalEvent});
    // Must equal the number of values built above: the detached map adds its area as a fourth.
    const int count = destination == kDetachedFieldMap ? 4 : 3;
    mData().mExtFunc->Function(ScriptExtFunctionTable::MAP_JUMP, arguments, count, call.retry, call.obj);
}

// The event's memory and the loading display.

void _GET_CHILD_STACK(ScriptCall& call) {
    auto& slots = mData().mEvInfo.stack_id;
    const int slot = call.Int();
    if (!engine::HasIndex(slots, slot)) call.Fail("Invalid stack id[{}]", slot);
    const int overSize = call.ReadOr(-1);
    // The id is kept in the event info so that _RELEASE_STACK can find it by slot; slot 2 gets the
    // name "Event Stack[2]".
    slots[slot] = EventScene(call).GetChildStackKX(fmt::format("Event Stack[{}]", slot), overSize);
}

void _RELEASE_STACK(ScriptCall& call) {
    auto& slots = mData().mEvInfo.stack_id;
    const int slot = call.Int();
    if (!engine::HasIndex(slots, slot)) call.Fail("Invalid stack id[{}]", slot);
    if (slots[slot] >= 0) EventScene(call).ReleaseStack(slots[slot]);
    // Marks the slot empty, so releasing it a second time does nothing.
    slots[slot] = -1;
}

void _LOAD_READ_STACK(ScriptCall& call) { EventScene(call).LoadReadStack(); }

void _RELEASE_ASSETS_AND_MEMORY(ScriptCall&) {
    ResourceUnloader::CallDirect();
    // Collecting after the unloader lets the same call reclaim what the unloader has let go.
    if (GarbageCollectManager::IsExecGC()) GarbageCollectManager::CollectDirect();
}

void _LOADING_DISPLAY_BEGIN(ScriptCall& call) {
    const int frames = call.argc == 1 ? call.Int() : kDefaultLoadingDisplayFrames;
    kx_main::BeginLoadingThread(frames);
}

void _LOADING_DISPLAY_END(ScriptCall&) { kx_main::EndLoadingThread(); }
void _LOADING_DISPLAY_OFF(ScriptCall&) { kx_main::CancelLoadThreadDisplay(); }

// An arena opponent's owner as an event character.

void _LOAD_OWNER(ScriptCall& call) {
    const auto [slot, rank, order] = call.Read<int, int, int>();
    const auto [info, chara] = call.Read<std::string, int>();
    // Rank and order pick the owner, whose object id then picks the villager model to load.
    const MONSTER_OWNER_DATA owner = kx_battle_data::btlMonsterOwner().GetData(rank, order);
    const VILLAGER_DATA_STR& model =
        call.Require(npcload::GetVillageModelTableInfo(owner.object_id), " no model[{}]", owner.object_id);
    // Returns until the file is ready; the lookups above run again on each retry.
    if (!ReadyFileRead(model.path, call.retry)) return;
    const FileBytePtr pack = GetLoadBGBuff(model.path);
    if (pack.isNull()) call.Fail(" GetLoadBGBuff() fail fpath={}", model.path);
    if (!_LOAD_CHARA_sub(call, slot, info, chara, pack)) call.Fail(" _LOAD_CHARA_sub() fail");
}

// KX_EVENT_COMMAND(X) ties code X to the handler _X, so a new handler needs a row here before
// scripts can reach it.
constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(LOAD_FIELD),
    KX_EVENT_COMMAND(LOAD_CASHE_FIELD),
    KX_EVENT_COMMAND(CANCEL_LOAD_FIELD),
    KX_EVENT_COMMAND(PAUSE_FIELD_BLOCK),
    KX_EVENT_COMMAND(FIELD_AUTO_ONOFF_SWITCH),
    KX_EVENT_COMMAND(SET_PRIORITY_BLOCK),
    KX_EVENT_COMMAND(SET_FIELD_BUILD_INFO),
    KX_EVENT_COMMAND(SET_FIELD_BUILD_INFO_BG),
    KX_EVENT_COMMAND(WAIT_FIELD_BUILD_INFO_BG),
    KX_EVENT_COMMAND(CLEAR_FIELD_BUILD_EXT_INFO),
    KX_EVENT_COMMAND(REALLOC_FIELD_MEMRY),
    KX_EVENT_COMMAND(LOAD_CACHE_BEGIN),
    KX_EVENT_COMMAND(LOAD_CACHE_BG),
    KX_EVENT_COMMAND(LOAD_CACHE_END),
    KX_EVENT_COMMAND(LOAD_MAP_CACHE_BG),
    KX_EVENT_COMMAND(RECALL_LOADBG_CASH_FIELD),
    KX_EVENT_COMMAND(RECALL_MAP_JUMP),
    KX_EVENT_COMMAND(GET_CHILD_STACK),
    KX_EVENT_COMMAND(RELEASE_STACK),
    KX_EVENT_COMMAND(LOAD_READ_STACK),
    KX_EVENT_COMMAND(RELEASE_ASSETS_AND_MEMORY),
    KX_EVENT_COMMAND(LOADING_DISPLAY_BEGIN),
    KX_EVENT_COMMAND(LOADING_DISPLAY_END),
    KX_EVENT_COMMAND(LOADING_DISPLAY_OFF),
    KX_EVENT_COMMAND(LOAD_OWNER),
};

}  // namespace

CommandRows FieldLoadingCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode
