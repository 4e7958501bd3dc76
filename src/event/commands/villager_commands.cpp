// The villagers of a map and the animals of the world field: loading a village, its memory, the villagers' records,
// their actions, head turning, collision boxes and status, and the party's companions.
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/place_animal.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "event/commands/command_set.hpp"
#include "event/commands/file_read.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/chara/villager/villager_manager.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "script/event_script.hpp"
#include "sound/se/snd_def.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

/// The map table knows maps by this much of their names.
constexpr std::size_t kMapKeyLength = 6;
/// Party members have their own heads; event characters from here on have theirs in the event's table.
constexpr int kPartyHeads = 4, kFirstEventHead = ScriptFunctionData::kFirstTurnHeadCharacter;
/// A collision box of no size is given this size when the model is built.
constexpr float kNoBox = 0.0f;

// The first argument of _VILL_SCRIPT_PAUSE: 0 changes the state from a second argument, 1 writes
// the current state back to the script.
enum Mode { kSet = 0, kGet = 1 };

using Villager = CVillagerManager::Villager;

CVillagerManager& Villagers(const ScriptCall& call) { return EventScene(call).GetVillagerMan(); }
// Unique IDs and the character IDs that ByChara takes are separate numberings, so pick the lookup
// by the kind of number the script passes. Either lookup can come back empty: callers test the
// result or hand it to Require.
Villager ByUnique(const ScriptCall& call, int unique) { return Villagers(call).GetVillagerInfoUniqueID(unique); }
Villager ByChara(const ScriptCall& call, int chara) { return Villagers(call).GetVillagerInfoCharaID(chara); }

/// The engine's model of a villager whose character is built, or null.
StageCharacter* Model(const ScriptCall& call, const CVillage_load_stateinfo& villager) {
    // The record only stores the character's ID, so the character is looked up anew each time. The
    // returned pointer is borrowed from that character: use it within the command and do not keep
    // it.
    const auto chara = EventScene(call).GetCharacter(villager.vls_chara_id);
    return chara ? chara->stageCharacter.get() : nullptr;
}

// Loading a village and its memory.

void _LOAD_VILL_SCENE_DATA(ScriptCall& call) {
    VILLAGER_LOADINFO config;
    std::string name;
    // The village is given by its name or by a map number. A number that kx_mapinfo does not know
    // leaves the name empty.
    if (call.IsString()) {
        name = call.String();
    } else if (call.IsInt()) {
        name = kx_mapinfo::GetMapName(call.Int()).value_or("");
    }
    const auto [display, time] = call.Read<int, int>();
    // Only the first six characters select the map, while the placement file uses the full name:
    // "abcdef_2" looks up "abcdef" but reads "abcdef_2.cfg". A name shorter than six is passed
    // whole, as substr clamps the length.
    const int mapNo = kx_mapinfo::SearchMapNo(std::string_view(name).substr(0, kMapKeyLength));
    const std::string placement = std::string(VILLPOS_PATH) + name + ".cfg";

    kxCScene& scene = EventScene(call);
    // Both calls run before the file is checked, so they take effect even when the placement file
    // is missing. In that case the configuration, the pause and the script loading below are all
    // skipped.
    npcload::InitVillagerSceneData(scene);
    npcload::PresetVillagerSceneData(scene);
    const FileBytePtr file = GetLoadBGBuff(placement);
    if (file.isNull()) return file::ReportNotLoaded(placement, "nobody stands in the village");
    npcload::LoadVillagerSceneData(file, scene, mapNo, display, time);

    config.map_no = mapNo;
    // Five arguments mean that the two near counts follow the name, display and time. With any
    // other number of arguments, config keeps its defaults.
    if (call.argc == 5) std::tie(config.near_num, config.near_disp_num) = call.Read<int, int>();
    npcload::SetVillageConfigData(scene, config);
    // Loading is left paused here; PAUSE_VILLAGE_LOAD with 0 lifts the pause.
    npcload::PauseVillageLoad(true);

    // This slot remembers the stack of the village scripts between loads. If it holds -1 and the
    // scene hands out child stack 7, it ends up as 7, and the next load reuses 7 instead of taking
    // another child stack.
    int& slot = mData().mEvInfo.stack_id[0];
    const int stackId = slot >= 0 ? slot : scene.GetChildStack(VILLCHILDSTACK);
    const Link<mgCStack> stack = scene.GetStack(stackId);
    // Fail must not return, because the next line dereferences the stack. The slot is written
    // last, so a failure here leaves its old value in place.
    if (!stack) call.Fail(" GetChildStack() fail");
    npcload::LoadVillagerScript(scene, mapNo, *stack);
    slot = stackId;
}

/// The cell steps from starting the reads (0) through switching the loader (1) to waiting for the near villagers (2).
void _LOAD_VILLAGE_SWITCH(ScriptCall& call) {
    enum { kRead, kSwitch, kWaitBuilt };
    constexpr int kBuilding = 1;
    // The function starts from the top on every retry, so the arguments are read again each time;
    // only `retry` carries progress over.
    const bool on = call.Int() != 0;
    const int option = call.ReadOr(0);
    switch (call.retry) {
        case kRead:
            npcload::VillageLoadBg(on, option);
            call.retry = kSwitch;
            [[fallthrough]];
        case kSwitch:
            // `retry` already says kSwitch here, so returning waits for the reads without starting
            // them a second time. The loader is switched only after they are done.
            if (file::ReadBGSync()) return;
            npcload::SwitchVillageLoadFunc(on, option);
            call.retry = kWaitBuilt;
            [[fallthrough]];
        case kWaitBuilt:
            // Without a village the loader never reports the near villagers built, so that ends the wait too.
            if (npcload::CheckVillagerType1Stat() == kBuilding) return;
            [[fallthrough]];
        // Setting `retry` back to 0 ends the wait and makes the next use of the command begin at
        // kRead. The background reads are cleared only now, after the near villagers have been
        // waited for.
        default: call.retry = 0; file::ClearReadBG();
    }
}

void _PAUSE_VILLAGE_LOAD(ScriptCall& call) {
    if (call.argc != 1) call.FailArgc();
    npcload::PauseVillageLoad(call.Int() != 0);
}

void _VILL_SCRIPT_PAUSE(ScriptCall& call) {
    CVillagerManager& villagers = Villagers(call);
    const int mode = call.Int();
    if (mode == kGet) call.Write(villagers.IsPauseScript());
    // The second argument is read only in this mode: nonzero pauses the scripts, 0 lets them play.
    // The order of the two checks does not matter, since `mode` matches at most one.
    if (mode == kSet) call.Int() != 0 ? villagers.PauseScript() : villagers.PlayScript();
}

void _RELEASE_NPC_STACK(ScriptCall& call) {
    const bool objectsOnly = call.Int() != 0;
    npcload::ReleaseNPCFixStack(EventScene(call), objectsOnly);
}

void _RELOCATE_NPC_STACK(ScriptCall& call) { npcload::RelocateNPCStack(call.Int()); }

void _REPLACE_FIELD_NPC(ScriptCall& call) {
    enum { kBegin = 1, kIsRunning = 2, kEnd = 3 };
    // Only the query writes a result. Values other than these three are ignored without an error.
    switch (call.Int()) {
        case kBegin: kx_fieldmap::ReplaceBeginFieldNPC(EventScene(call)); break;
        case kIsRunning: call.Write(true); break;
        case kEnd: kx_fieldmap::ReplaceEndFieldNPC(); break;
        default: break;
    }
}

void _DELETE_VILLAGER(ScriptCall& call) { npcload::DeleteVillager(call.Int()); }

void _INIT_VILL(ScriptCall& call) {
    const int id = call.Int();
    // The record is found by character ID, and only its unique ID is overwritten with -1. An ID
    // without a record fails the command.
    call.Require(ByChara(call, id), " GetVillagerInfoCharaID( unique_id) fail unique_id={}", id).vls_unique_id = -1;
}

void _SET_VILLAGER_ACTION(ScriptCall& call) {
    const auto [unique, action] = call.Read<int, int>();
    // An unknown villager is skipped silently, unlike in the commands that use Require.
    if (const Villager villager = ByUnique(call, unique)) villager->script.action = action;
}

// What the records say.

void _GET_VILL_CHARAID(ScriptCall& call) {
    const int unique = call.Int();
    const int chara = Villagers(call).GetSceneCharaID(unique);
    // A negative ID means that no character was found. It is logged but still written, so the
    // script can test for it.
    if (chara < 0) Debug::Log("_GET_VILL_CHARAID() fail unique=", unique);
    call.Write(chara);
}

void _GET_VILL_UNIQUE(ScriptCall& call) {
    const int unique = call.Int();
    call.Write(Villagers(call).GetSceneCharaID(unique));
}

void _GET_VILL_PROG_NO(ScriptCall& call) {
    // The count includes the result: one unique ID in, one program number out. An unknown villager
    // gives -1 rather than a failure.
    if (call.argc != 2) call.Fail(" argc error");
    const Villager villager = ByUnique(call, call.Int());
    call.Write(villager ? villager->spt_progno : -1);
}

void _GET_VILL_MESSAGE_SE(ScriptCall& call) {
    if (call.argc != 2) call.Fail(" argc={}", call.argc);
    const Villager villager = ByUnique(call, call.Int());
    call.Write(villager ? villager->mes_se : -1);
}

void _GET_VILL_MODEL(ScriptCall& call) {
    const int unique = call.Int();
    call.Write(call.Require(ByUnique(call, unique), " GetVillagerInfoUniqueID() fail unique_id={}", unique).model_no);
}

void _GET_VILLCHR_INITPRM(ScriptCall& call) {
    const auto [unique, mode] = call.Read<int, int>();
    const CVillage_load_stateinfo& villager =
        call.Require(ByUnique(call, unique), " GetVillagerInfoCharaID( unique) fail unique={}", unique);
    // Mode 0 gives the initial position and mode 1 the initial rotation; any other mode writes
    // nothing, leaving the script's variable as it was.
    if (mode == 1) call.Write(villager.init_rot);
    if (mode == 0) call.Write(villager.init_pos);
}

void _IS_EXIST_VILL_CHAR(ScriptCall& call) {
    const int chara = call.Int();
    call.Write(static_cast<bool>(ByChara(call, chara)));
}

void _IS_READY_NPC(ScriptCall& call) {
    const int id = call.Int();
    const auto chara = EventScene(call).GetCharacter(id);
    if (!chara) Debug::Log("_IS_READY_NPC: no chara id=", id);
    const StageCharacter* model = chara ? chara->stageCharacter.get() : nullptr;
    // False covers a missing character, a character without a model and a model that is not ready,
    // so a script can poll this without failing.
    call.Write(model && model->IsReady());
}

// The party's companions.

void _SET_PARTY_NPCID(ScriptCall& call) { EventScene(call).SetPartyNPCID(call.Int()); }

void _DELETE_PARTY_NPCID(ScriptCall& call) {
    kxCScene& scene = EventScene(call);
    scene.DeletePartyNPCID(call.Int());
    // The talk button is preset after the deletion, so that it is worked out from the party as it
    // stands without this companion.
    npcload::PresetNPCTalkButton(scene);
}

void _SET_PARTY_NPC_STEP_FLAG(ScriptCall& call) { EventScene(call).SetPartyNPCStepFlag(call.Int() != 0); }

// Heads, collision and status.

void _SET_VILL_NOTICE_MODE(ScriptCall& call) {
    const int id = call.Int();
    CTurnHead* head = nullptr;
    // IDs 0 to 3 are party members and take their heads from kx_mainchara; other IDs are looked up
    // as villagers, and unknown ones end the command quietly.
    if (id >= 0 && id < kPartyHeads) {
        head = kx_mainchara::GetMainCharaHead(id);
    } else if (const Villager villager = ByUnique(call, id)) {
        head = &villager->turn_head;
    } else {
        return;
    }
    // Only a party member can fail here, because a villager's head is part of its record and is
    // never null.
    EventScript::SetNoticeMode(call, call.Require(head, " GetMainCharaHead() fail unique_id={}", id));
}

void _GET_VILL_NOTICE_MODE(ScriptCall& call) {
    const int unique = call.Int();
    const CVillage_load_stateinfo& villager =
        call.Require(ByUnique(call, unique), " not get CVillage_load_stateinfo unique_id={}", unique);
    call.Write(villager.turn_head.GetAutoMode());
}

void _EVCHR_NOTICE_MODE(ScriptCall& call) {
    const int id = call.Int();
    CTurnHead* head = nullptr;
    if (id >= 0 && id < kPartyHeads) {
        head = kx_mainchara::GetMainCharaHead(id);
    } else {
        const auto& heads = mData().mEvCharaTurnHead;
        // Event heads are stored from index 0, so the first event character's ID maps to slot 0
        // and the next one to slot 1. An ID outside the table fails, while an empty slot or a
        // missing party head is merely skipped below.
        if (!engine::HasIndex(heads, id - kFirstEventHead)) call.Fail(" Invalid chara id[{}]", id);
        head = heads[id - kFirstEventHead].get();
    }
    if (head) EventScript::SetNoticeMode(call, *head);
}

void _NPCCOL_SET(ScriptCall& call) {
    const int unique = call.Int();
    const auto [offset, size] = call.Read<Vec3, Vec3>();
    const Villager villager = ByUnique(call, unique);
    if (!villager) return Debug::Log("_NPCCOL_SET: canot find unq_id=", unique);
    // A villager that is not built yet gets no model here, which sends its box to the waiting
    // branch at the end.
    StageCharacter* model = villager->build_state ? Model(call, *villager) : nullptr;
    // A negative x size is the request to remove the box: -1 removes it, while 0 still counts as a
    // box. Both flags are cleared, so no waiting box remains marked either.
    if (size.x < kNoBox) {
        if (model) model->RemoveCollision();
        villager->colj_enable = villager->colj_flagenable = 0;
        return;
    }
    // IDs 0 to 3 may have a model even though their record is not marked as built, so they get a
    // second lookup that ignores build_state.
    if (unique >= 0 && unique < kPartyHeads && !model) model = Model(call, *villager);
    if (model) {
        model->SetCollision(offset.x, offset.y, offset.z, size.x, size.y, size.z);
        model->EnableCollision(true);
        villager->colj_enable = villager->colj_flagenable = CVillage_load_stateinfo::kColApplied;
        return;
    }
    // Without a model the box is kept in the record, and kColWaiting marks it as not yet applied.
    villager->colpos = offset;
    villager->colsiz = size;
    villager->colj_enable = villager->colj_flagenable = CVillage_load_stateinfo::kColWaiting;
}

void _NPCCOL_ENABLE(ScriptCall& call) {
    const auto [unique, on] = call.Read<int, bool>();
    const Villager villager = ByUnique(call, unique);
    if (!villager) return Debug::Log("_NPCCOL_ENABLE: canot find unq_id=", unique);
    StageCharacter* model = villager->build_state ? Model(call, *villager) : nullptr;
    if (!model) {
        // With no model to switch, the wish is recorded by sign: positive to enable, negative to
        // disable. This differs from 0, which the branch with a model stores for disabled. The box
        // itself and colj_enable are left alone.
        villager->colj_flagenable = on ? CVillage_load_stateinfo::kColWaiting : -CVillage_load_stateinfo::kColWaiting;
        return;
    }
    model->EnableCollision(on);
    villager->colj_flagenable = on ? CVillage_load_stateinfo::kColApplied : 0;
}

void _SET_STATUS_VILL(ScriptCall& call) {
    const auto [id, bits, set] = call.Read<int, int, bool>();
    const auto status = static_cast<SCN_ST>(bits);
    kxCScene& scene = EventScene(call);
    // This takes the scene's character ID, not a unique ID. `bits` is handed over whole, so one
    // call can set or reset several status flags.
    set ? scene.SetStatus(SCNID::CHARA, id, status) : scene.ResetStatus(SCNID::CHARA, id, status);
}

// Animals of the world field.

void _SING_ANIMAL(ScriptCall& call) {
    const int sound = call.Int();
    // When kx_fieldmap does not allow the animal's own sound, the same sound number is played with
    // SND_ERROR in place of the animal's sound ID, and PlayFieldNPCSe is not called.
    if (!kx_fieldmap::IsPlayFieldNPCSe()) return snd_mngr::sndSePlay(snd_def::SND_ERROR, sound);
    snd_mngr::sndSePlay(kx_fieldmap::GetFieldNPCSndID(), sound);
    kx_fieldmap::PlayFieldNPCSe();
}

void _GET_ANIMAL_MODEL(ScriptCall& call) {
    const int unique = call.Int();
    call.Write(place_animal::GetFieldNPCAnimalType(unique));
}

void _FIELD_ANIMAL_ITEM(ScriptCall& call) {
    CKxSaveData& save = kx_main::SaveData();
    const int unique = call.Int();
    const int item = place_animal::GetFieldNPCGetItem(unique);
    // An animal without an item (below 1) reports true, so a script that gives items only on false
    // gives nothing.
    bool had = true;
    if (item >= 1) {
        // The old flag must be read before it is set. For item 12, the first call writes 12 and
        // false, and later calls write 12 and true. The flag is set at once, and nothing here
        // hands over the item.
        had = save.GetAnimalItemFlag(unique);
        save.SetAnimalItemFlag(unique, true);
    }
    call.Write(item);
    call.Write(had);
}

void _GET_FLDNPC_SPEED(ScriptCall& call) {
    const int unique = call.Int();
    call.Write(place_animal::GetFieldNPCMoveSpeed(unique));
}

// The functions above are local to this file, so scripts reach them only through these rows; a new
// command needs a row as well.
constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(LOAD_VILL_SCENE_DATA),
    KX_EVENT_COMMAND(LOAD_VILLAGE_SWITCH),
    KX_EVENT_COMMAND(PAUSE_VILLAGE_LOAD),
    KX_EVENT_COMMAND(VILL_SCRIPT_PAUSE),
    KX_EVENT_COMMAND(RELEASE_NPC_STACK),
    KX_EVENT_COMMAND(RELOCATE_NPC_STACK),
    KX_EVENT_COMMAND(REPLACE_FIELD_NPC),
    KX_EVENT_COMMAND(DELETE_VILLAGER),
    KX_EVENT_COMMAND(INIT_VILL),
    KX_EVENT_COMMAND(SET_VILLAGER_ACTION),
    KX_EVENT_COMMAND(GET_VILL_CHARAID),
    KX_EVENT_COMMAND(GET_VILL_UNIQUE),
    KX_EVENT_COMMAND(GET_VILL_PROG_NO),
    KX_EVENT_COMMAND(GET_VILL_MESSAGE_SE),
    KX_EVENT_COMMAND(GET_VILL_MODEL),
    KX_EVENT_COMMAND(GET_VILLCHR_INITPRM),
    KX_EVENT_COMMAND(IS_EXIST_VILL_CHAR),
    KX_EVENT_COMMAND(IS_READY_NPC),
    KX_EVENT_COMMAND(SET_PARTY_NPCID),
    KX_EVENT_COMMAND(DELETE_PARTY_NPCID),
    KX_EVENT_COMMAND(SET_PARTY_NPC_STEP_FLAG),
    KX_EVENT_COMMAND(SET_VILL_NOTICE_MODE),
    KX_EVENT_COMMAND(GET_VILL_NOTICE_MODE),
    KX_EVENT_COMMAND(EVCHR_NOTICE_MODE),
    KX_EVENT_COMMAND(NPCCOL_SET),
    KX_EVENT_COMMAND(NPCCOL_ENABLE),
    KX_EVENT_COMMAND(SET_STATUS_VILL),
    KX_EVENT_COMMAND(SING_ANIMAL),
    KX_EVENT_COMMAND(GET_ANIMAL_MODEL),
    KX_EVENT_COMMAND(FIELD_ANIMAL_ITEM),
    KX_EVENT_COMMAND(GET_FLDNPC_SPEED),
};

}  // namespace

CommandRows VillagerCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode
