/*
 * Fills a scene's CVillagerManager with villager records, both for the guests in the party and for
 * those whom a map's disposition text places. InitVillagerSceneData clears the manager, the loader
 * and the lists, and PresetVillagerSceneData enters the guests. LoadVillagerSceneData runs the
 * text through the script interpreter, which calls _PROGRESS for each section heading and
 * _DISPOSITION for each villager's line. These two receive only the script's arguments, so they
 * share one global Reading that tells them the stage, the time, the scene and whether the present
 * section counts.
 */
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "field/chara/navi_win.hpp"
#include "field/chara/villager/accompanied_npc.hpp"
#include "field/chara/villager/npc_party_task.hpp"
#include "field/chara/villager/npclist.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "port/debug.hpp"
#include "port/script_interpreter.hpp"
#include "save/kx_save_data.hpp"
#include "script/script_func.hpp"

// Preparing a scene for its villagers, and reading who stands where from a map's disposition text.
namespace kx::npcload {
namespace {

using Villager = CVillage_load_stateinfo;
using strinput::spiGetStackFloat;
using strinput::spiGetStackInt;
using strinput::spiGetStackString;

/// Beyond this many, further lines of a disposition are ignored.
constexpr int kMostPlaced = 30;
constexpr std::array kScriptPausedModels{133, 193, 194};
constexpr std::array kUnturningPrograms{11, 12};
// Arguments 0 to 6 are required; a line with fewer is ignored, and those from 7 on have defaults.
constexpr int kDispositionArgs = 7;

// Starts with skip_flag at 1, so lines that come before the first heading place nobody.
struct VILL_DISP_INFO {
    int id = 0;
    int time = 0;
    /// The lines of the present section are skipped.
    int skip_flag = 1;
    /// 1 once the reading is done with sections.
    int check_mode = 0;
    /// Sections match on the stage alone, as on the world field.
    bool time_check_off = false;
    bool replace = false;
};

struct Reading {
    VILL_DISP_INFO info;
    Link<kxCScene> scene;
};

// Holds a value only while LoadVillagerSceneData is reading. Both script commands return 0 at once
// when it is empty.
std::optional<Reading>& gpVillDispInfo() { return engine::Immortal<std::optional<Reading>>(); }

// The third number of each entry is also a row of kKnownRows in the model table, so a guest added
// here needs sizes there if the ordinary ones do not fit.
constexpr std::array<VILLAGE_PARTYNPC_INFO, kPartyNpcNum> kPartyNpcs{{
    {50, 50, 10},
    {3, 3, 3},
    {51, 51, 46},
    {52, 52, 4},
    {53, 53, 83},
    {54, 54, 84},
    {55, 55, 117},
    {56, 56, 128},
    {57, 57, 219},
}};

bool IsPartyMember(int unique_id) { return unique_id >= 1 && unique_id <= 3; }

}  // namespace

// The table has one more entry than VILLAGER_DATA_STR_NUM, a closing row, and the strict upper
// bound keeps that row from being handed out. The pointer leads into a static table, so callers
// may keep it.
const VILLAGER_DATA_STR* GetVillageModelTableInfo(int model_no) {
    const auto& table = VillData5::villager_model_table();
    return model_no >= 0 && model_no < VillData5::VILLAGER_DATA_STR_NUM ? &table[model_no] : nullptr;
}

const std::array<VILLAGE_PARTYNPC_INFO, kPartyNpcNum>& villager_npc_info() { return kPartyNpcs; }

int GetPartyNPCVillagerInfoTBLIndex(int unique_id) {
    for (int index = 0; index < kPartyNpcNum; ++index) {
        if (kPartyNpcs[index].unique_id == unique_id) return index;
    }
    return -1;
}

// An id that is not in the table becomes index -1, which the index check turns into nullptr.
const VILLAGE_PARTYNPC_INFO* GetPartyNPCVillagerInfo(int unique_id) {
    return GetPartyNPCVillagerInfo_ID(GetPartyNPCVillagerInfoTBLIndex(unique_id));
}

const VILLAGE_PARTYNPC_INFO* GetPartyNPCVillagerInfo_ID(int index) {
    if (!engine::HasIndex(kPartyNpcs, index) || kPartyNpcs[index].unique_id < 0) return nullptr;
    return &kPartyNpcs[index];
}

// Direction 1 copies from the scene into the save data, direction 0 from the save data into the
// scene, and other values do nothing. The receiving side is emptied first, so guests who have left
// do not linger there.
void ConvertNPCInfoSaveDataToScene(CKxSaveData* save, kxCScene* scene, int direction) {
    if (!save || !scene) return;
    if (direction == 1) {
        save->UserData.InitPartyNPC();
        for (int no = 0; no < 2; ++no) {
            if (const int id = scene->GetPartyNPCID(no); id > 0) save->UserData.AddPartyNPC(id);
        }
    } else if (direction == 0) {
        scene->InitPartyNPCID();
        std::array<int, 2> guests{};
        // The clamp keeps the loop inside the two-element array whatever count comes back.
        const int count = std::clamp(save->UserData.GetPartyNPC(guests, engine::Count(guests)), 0, 2);
        for (int no = 0; no < count; ++no) {
            if (guests[no] > 0) scene->SetPartyNPCID(guests[no]);
        }
    }
}

void InitVillagerSceneData(kxCScene* scene) {
    // Without a scene, the main scene is taken; VillageScene users depend on this being set.
    kxCScene& village = scene ? *scene : mloop::GetMainScene();
    state().villageScene = &village;
    village.GetVillagerMan().Initialize();
    kx_main::NpcTask()[0].Initialize();
    NPCLOAD_FUNCINFO& loader = NpcLoadInfo();
    // With exeflag off, StepVillagerScript leaves the villagers' scripts alone.
    loader.exeflag = loader.nowload = loader.pauseflag = loader.script_pause = false;
    loader.exe_option = 0;
    loader.fix_stack_id = loader.build_stack_id = -1;
    loader.LoadStack.SetBuffer(nullptr, 0);
    loader.dist_check_cnt = 0;
    VillageConfig().Initialize();
    vill_manager::InitVillageModelInfo();
    npclist::InitializeNpcList();
    InitVillagerBuildStack();
    cNaviWin::VillTalkId_jn = -1;
}

void PresetNPCTalkButton(kxCScene& scene) {
    AccompaniedNPC* flow = AccompaniedNPC::Get();
    if (!flow) return;
    const bool shown = scene.GetPartyNPCNum() > 0;
    // The button follows the first guest only; with no guest it is hidden and gets -1.
    flow->SetDisplayNPCTalkButton(shown, shown ? scene.GetPartyNPCID(0) : -1);
}

void PresetVillagerSceneData(kxCScene& scene) {
    state().villageScene = &scene;
    CVillagerManager& manager = scene.GetVillagerMan();
    manager.npc_offset = scene.GetPartyNPCNum();
    // Direction 1: the scene's guests are the source here, and the save data is brought into line
    // with them.
    ConvertNPCInfoSaveDataToScene(&kx_main::SaveData(), &scene, 1);
    PresetNPCTalkButton(scene);
    for (int k = 0; k < scene.GetPartyNPCNum(); ++k) {
        const int id = scene.GetPartyNPCID(k);
        // Looked up first, so that a guest the table lacks takes no record.
        const VILLAGE_PARTYNPC_INFO* guest = GetPartyNPCVillagerInfo(id);
        if (!guest) {
            Debug::LogError("PARTYNPC is ERROR !! ", id);
            continue;
        }
        const Ref<Villager> villager = manager.EntryVillager();
        if (!villager) continue;
        villager->Initialize();
        // Numbered by place in the party, not by records made, so a guest who is skipped still
        // leaves a gap: if guest 0 fails, guest 1 gets VILLAGE_TOP_ID + 1.
        villager->vls_chara_id = vill_manager::VILLAGE_TOP_ID + k;
        villager->vls_unique_id = guest->unique_id;
        villager->game_unique_id = guest->game_unique_id;
        villager->chara_type = Villager::kFollower;
        villager->npc_attrib = vill_manager::NPC_ATTRIB_PARTYENABLE;
        // Models 0 to 3 are the main characters, who use their own scene character instead of a
        // villager's slot. In kPartyNpcs only the entry of 3s qualifies, and its vls_chara_id
        // becomes 3.
        if (guest->model_id >= 0 && guest->model_id <= 3) {
            villager->npc_attrib |= vill_manager::NPC_ATTRIB_MAINC;
            villager->chara_type = Villager::kMainCharacter;
            villager->vls_chara_id = guest->model_id;
        }
        villager->model_no = guest->model_id;
        villager->model_info = GetVillageModelTableInfo(guest->model_id);
        villager->mes_se = villager->model_info ? villager->model_info->mes_se : -1;
    }
}

void LoadVillagerSceneData(const FileBytePtr& text, kxCScene& scene, int /*map_no*/, int id, int time) {
    // Nobody is placed from the text until the scenario's progress reaches 1.
    if (kx_main::SaveData().Scenario.GetProgress() < 1) return;
    // Must be set before Analysis, since the commands run inside that call, and is dropped right
    // after it so that no scene link outlives the reading.
    gpVillDispInfo() = Reading{{.id = id, .time = time, .time_check_off = kx_fieldmap::IsFieldLoadBG()}, &scene};
    CScriptInterpreter::Analysis(text,
                                 {{"PROGRESS", [](SPI_STACK s, int argc) { _PROGRESS(std::move(s), argc); }},
                                  {"DISPOSITION", [](SPI_STACK s, int argc) { _DISPOSITION(std::move(s), argc); }}});
    gpVillDispInfo().reset();
}

// Decides whether the lines up to the next heading count. Once check_mode is 1, each further
// heading closes its section, which ends the reading without stopping the interpreter.
int _PROGRESS(SPI_STACK stack, int /*argc*/) {
    std::optional<Reading>& reading = gpVillDispInfo();
    if (!reading) return 0;
    VILL_DISP_INFO& info = reading->info;
    if (info.check_mode == 1) {
        info.skip_flag = 1;
        return 1;
    }
    if (info.check_mode != 0) return 1;
    const int prog = spiGetStackInt(stack);
    const int stage = spiGetStackInt(stack + 1);
    const int time = spiGetStackInt(stack + 2);
    // Closed by default, then opened by a match. For stage 5 at time 1, a heading with stage 5 and
    // time 2 stays closed, unless time_check_off is set, when the stage is enough.
    info.skip_flag = 1;
    if (stage == info.id && time == info.time) {
        info.skip_flag = 0;
        Debug::Log("_PROGRESS()check_mode 0 :prog=", prog, " :id=", stage, " :time=", time);
    }
    if (stage == info.id && info.time_check_off) {
        info.skip_flag = 0;
        Debug::Log("_PROGRESS()check_mode 1 :prog=", prog, " :id=", stage, " :time=", time);
    }
    return 1;
}

// Places one villager from one line. Refused lines return 1 like accepted ones; 0 means that no
// reading is under way.
int _DISPOSITION(SPI_STACK stack, int argc) {
    std::optional<Reading>& reading = gpVillDispInfo();
    if (!reading) return 0;
    VILL_DISP_INFO& info = reading->info;
    kxCScene* scene = reading->scene.get();
    if (!scene || info.skip_flag == 1 || argc < kDispositionArgs) return 1;
    CVillagerManager& manager = scene->GetVillagerMan();
    // The test is strict, so a line that finds exactly 30 villagers is still taken.
    if (manager.GetVillagerNum() > kMostPlaced) return 1;

    const int uniqueId = spiGetStackInt(stack);
    const int modelNo = spiGetStackInt(stack + 1);
    int type = spiGetStackInt(stack + 2);
    const Vec3 pos(spiGetStackFloat(stack + 3), spiGetStackFloat(stack + 4), spiGetStackFloat(stack + 5));
    const float yaw = spiGetStackFloat(stack + 6);
    // With 8 arguments only the program is given: the head turns, the talk radius is -1 and the
    // height 0.
    const int program = argc > 7 ? spiGetStackInt(stack + 7) : -1;
    const std::optional<std::string> motions =
        argc > 8 ? std::optional<std::string>(spiGetStackString(stack + 8)) : std::nullopt;
    const bool turnsHead = argc > 9 ? spiGetStackInt(stack + 9) != 0 : true;
    const float talkRadius = argc > 10 ? spiGetStackFloat(stack + 10) : -1.0f;
    const float talkHeight = argc > 11 ? spiGetStackFloat(stack + 11) : 0.0f;

    // With time_check_off several sections can match the same stage. A villager met again shows
    // that the text has moved on to a repeat, so later headings are closed; the remaining lines of
    // this section are still read.
    if (info.time_check_off && manager.GetVillagerInfoUniqueID(uniqueId)) {
        info.check_mode = 1;
        return 1;
    }
    // A negative id would mark the record free; only the party members may stand in for their own scene slot.
    if (uniqueId < 0) return 1;
    if (IsPartyMember(uniqueId)) {
        // A party member without hit points is not shown.
        if (kx_main::SaveData().UserData.GetHp(uniqueId) < 1) return 1;
        type = Villager::kMainCharacter;
    } else if (type == Villager::kMainCharacter) {
        // Others may not claim the main character type, which is reserved for ids 1 to 3.
        return 1;
    }
    // Entered only after all refusals, so that a rejected line takes up no record.
    const Ref<Villager> villager = manager.EntryVillager();
    if (!villager) return 1;
    villager->Initialize();
    villager->vls_unique_id = uniqueId;
    villager->chara_type = type;
    if (IsPartyMember(uniqueId)) villager->vls_chara_id = uniqueId;
    villager->model_no = modelNo;
    villager->model_info = GetVillageModelTableInfo(modelNo);
    villager->init_pos = pos;
    villager->init_rot = yaw;
    villager->spt_progno = program;
    // Programs 11 and 12 keep the head still even if the line asks for turning.
    villager->rot_head = turnsHead && std::ranges::find(kUnturningPrograms, program) == kUnturningPrograms.end();
    villager->autotalk_r = talkRadius;
    villager->circle_h = talkHeight;
    if (motions) villager->extmot_fname = *motions;
    // Only the ordinary type is raised by a motion file; other types keep what the line gave them.
    if (villager->chara_type == Villager::kOrdinary && !villager->extmot_fname.empty()) {
        villager->chara_type = Villager::kAlwaysLoaded;
    }
    villager->mes_se = villager->model_info ? villager->model_info->mes_se : -1;
    if (std::ranges::find(kScriptPausedModels, modelNo) != kScriptPausedModels.end()) {
        villager->SetScriptAttr(vill_manager::NPCSCRIPT_PAUSE, 1);
    }
    // One placed villager is enough to make this the last section read. A matching section that
    // places nobody leaves check_mode at 0, so a later match can still serve.
    if (!info.time_check_off) info.check_mode = 1;

    bool talks = false;
    const VILLTALK_STAT* talk =
        ScriptFunc::TalkMesIdMan().GetVillTalkStat(uniqueId, info.id, info.time, info.time_check_off, talks);
    // The record keeps its own copy of the talk data, while talk_enable follows the separate flag
    // the lookup fills in.
    villager->VillTalkStat = talk ? std::optional<VILLTALK_STAT>(*talk) : std::nullopt;
    villager->talk_enable = talks ? 1 : 0;
    return 1;
}

}  // namespace kx::npcload
