/*
 * Runs the effects of items used in the field, around one State that lasts as long as the program.
 * StartFieldItemUse resets the use and does what must happen at once, CheckFieldItemAction returns
 * 0 while something still has to load, and EndFieldItemUse turns the item number into a code that
 * tells the caller how to go on. Story items only reserve an event, which ReserveEventBoot passes
 * on later. The walking effects, the echo flute and the memo screen keep their own progress in the
 * same State and are driven by separate calls.
 */
#include "menu/legacy/field_use_item.hpp"

#include <array>
#include <string_view>

#include "app/field/kx_dat_def.hpp"
#include "app/field/kx_draw.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/main_ctrl_info.hpp"
#include "app/input/kx_cmdarg.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "app/scene/scene_sound.hpp"
#include "arena/varro_memo_loop.hpp"
#include "battle/action/analyze/kx_dat_def.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/ui/battle_utility.hpp"
#include "chara/character2.hpp"
#include "chara/motion_defs.hpp"
#include "event/kx_evboot.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/chara/villager/villager_manager.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/xmap.hpp"
#include "field/object/gimmick/func_point.hpp"
#include "menu/legacy/fieldcmd/fldcmd_item_state.hpp"
#include "menu/legacy/fldcmd_tactics.hpp"
#include "menu/legacy/kx_command_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/mg_memory.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "save/savedata.hpp"
#include "save/skill_utility.hpp"
#include "script/script_func.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/stream/snd_strm.hpp"
#include "text/talk/party_talk_mes_manager.hpp"

namespace kx::field_use_item {
namespace {

constexpr int kEncounterWard = 231;
constexpr int kMpSiphonRing = 248;  // gives MP after a won battle
constexpr int kBattleWon = 2;
constexpr int kDarknessFlag = 28;  // short flag: above 3 once darkness has fallen

// Worn equipment that works while the party walks.
constexpr int kHealingMail = 229;     // +1 HP every 4 steps
constexpr int kSageRing = 206;        // +1 MP every 4 steps
constexpr int kPrayerRing = 230;      // +1 MP every 8 steps
constexpr int kCursedMail = 139;      // -1 HP every step, never the last one
constexpr int kScholarCap = 260;      // +1 experience point every step
constexpr int kCursedMailSound = 29;  // of the battle sound bank

// The echo flute's jingles by search result, and its waits in seconds.
constexpr int kEchoJingle[] = {76, 77, 75};
constexpr float kEchoHush = 1.4000001f;  // after the music has faded, before the jingle
constexpr float kEchoTalkDistance = 400.0f;

// One step of the walking effects: 56 strides of 1.1080333 units, 62.049866 in single precision.
constexpr float kStep = kx_dat_def::KX_HOHABA_D(56.0f);

/// A run of map codes: `prefix` alone, or `prefix` followed by the two-digit numbers `from` to `to`.
struct MapRun {
    // With from left at -1 the prefix is a complete code and must match exactly: "m01" does not
    // cover "m01i03".
    std::string_view prefix;
    int from = -1, to = -1;
};

/// An orb that the echo flute can hear.
struct YAMABIKO_INFO {
    short bit_no;  // scenario bit set once the orb is found
    short item_no;
    std::span<const MapRun> big;    // where the flute echoes strongly
    std::span<const MapRun> small;  // where it echoes faintly
    short inter_code;               // party-talk topic after a strong echo
};

constexpr MapRun yb_purple_b[] = {{"m01"}};
constexpr MapRun yb_purple_s[] = {{"m01i", 1, 10}};
constexpr MapRun yb_blue_b[] = {{"t01i07"}};
constexpr MapRun yb_blue_s[] = {{"t01"}, {"t01i01"}, {"t01i03"}, {"t01i08"}};
constexpr MapRun yb_gold_b[] = {{"x02i02"}};
constexpr MapRun yb_gold_s[] = {{"x02"}, {"x02i01"}, {"x02i04"}, {"x02i05"}, {"x02i07"}};
constexpr MapRun yb_yellow_b[] = {{"m05i11"}};
constexpr MapRun yb_yellow_s[] = {{"m05"}, {"m05i", 1, 10}, {"m05i12"}, {"m05i13"}};
constexpr MapRun yb_green_b[] = {{"m08"}};
constexpr MapRun yb_green_s[] = {{"m08i", 1, 15}};
constexpr MapRun yb_red_b[] = {{"s14"}};
constexpr MapRun yb_red_s[] = {{"s14i01"}};
constexpr MapRun yb_silver_b[] = {{"s16i01"}};
constexpr MapRun yb_silver_s[] = {{"s16"}};

// Walked in this order; the last strong match wins.
constexpr YAMABIKO_INFO yamabiko_info[] = {
    {655, 381, yb_purple_b, yb_purple_s, 53}, {654, 378, yb_blue_b, yb_blue_s, 34},
    {658, 375, yb_gold_b, yb_gold_s, 75},     {652, 380, yb_yellow_b, yb_yellow_s, 3},
    {653, 379, yb_green_b, yb_green_s, 15},   {656, 377, yb_red_b, yb_red_s, 22},
    {657, 376, yb_silver_b, yb_silver_s, 16},
};

bool RunHolds(const MapRun& run, int mapNo) {
    if (mapNo < 0) return false;  // a code missing from the map table resolves to -1 as well
    // Codes are compared by their number in the map table, not as text.
    if (run.from < 0) return kx_mapinfo::SearchMapNo(run.prefix) == mapNo;
    std::string name(run.prefix);
    for (int n = run.from; n <= run.to; ++n) {
        // Cutting back to the prefix drops the last try's digits. For "m01i" with 7 the name
        // becomes "m01i07"; two digits limit the numbers to 99.
        name.resize(run.prefix.size());
        name += static_cast<char>('0' + n / 10);
        name += static_cast<char>('0' + n % 10);
        if (kx_mapinfo::SearchMapNo(name) == mapNo) return true;
    }
    return false;
}

bool ListHolds(std::span<const MapRun> list, int mapNo) {
    for (const MapRun& run : list)
        if (RunHolds(run, mapNo)) return true;
    return false;
}

// Shared by all functions here. InitFieldItemUse resets only the fields of a single use; the
// distance counters, the flute's progress, the bell's sound id and the error result outlive it.
struct State {
    bool now_item_use_flag = false;
    int now_item_use_no = 0;
    int now_item_use_bit = 0;
    int now_item_use_prg = 0;
    std::array<short, 2> now_item_use_chara_scene_no{-1, -1};
    std::array<std::optional<std::string>, 2> now_item_load_fpath;
    MAINCHECK_BOOTTASK reserve_boottask;
    int action_error_result = 0;     // RESERVED_RESULT_E, written by the item command
    SND_ID item_sp_id = SND_ID(-1);  // the call bell's loaded sound
    int varromemo = 0, varromomo_prog = 0;
    std::optional<::kx::VarroMemoLoop> memoLoop;
    // Distance counters of the walking effects, for the life of the program.
    float total_hp = 0.0f, total_mp = 0.0f, total_mp_2 = 0.0f, zombi_mail = 0.0f, total_exp = 0.0f;
    std::uint8_t yamabiko_prog = 0;
    int yamabiko_type = 0;
};

State& state() {
    static State s;
    return s;
}

int& ErrorResult() { return state().action_error_result; }

constexpr int kSucceeded = static_cast<int>(kx_dat_def::RESERVED_RESULT_E::RESERVED_RESULT_SUCCESS);
constexpr int kBellUsedBit = 367;       // scenario bit: the call bell has been used
constexpr int kDarknessLiftedBit = 35;  // save bit flag
constexpr int kRecallClipBack = 16;
constexpr int kBellSoundNo = 0;
constexpr int kCallBell = 301;
constexpr int kBellSoundFile = 259;  // the scene's special sound file
constexpr int kUnitBytes = 16;
enum BellLoad { kBellStart = 0, kBellSoundLoading = 1, kBellReady = 2 };

// End codes.
constexpr int kStay = 0, kClose = 1, kHolyWater = 2, kWorldMap = 4, kMemo = 10;

int EndReturnItem(kxCScene& scene) {
    // A failed recall sets no jump and no end action; the failure handler alone decides between
    // staying and closing.
    if (ErrorResult() != kSucceeded) return kx_evboot::RecallFailCommandEnd(scene) ? kStay : kClose;
    if (kx_menu::state().KxCommand) kx_menu::state().KxCommand->WinPrevState(kRecallClipBack, true);
    // The destination and the end action travel back through the command arguments, so both are
    // filled in before kClose is returned.
    KX_CMDARG& arg = kx_menu::GetCmdArgInfo();
    arg.endvol[0] = fldcmd_tactics::RecallJumpNo();
    arg.endact = KX_CMDENDACT_RECALL;
    return kClose;
}

constexpr int kSkillSeedRaise = 3, kSpiritTension = 10;

// The seed's target: the party position aimed at by the first member that used an item.
int EndSkillSeed() {
    btl_playdata::InitLvUpInfo();
    for (int unit = 0; unit < kCharaCount; ++unit) {
        const BTL_CHARA_INFO* info = kx_battle::btlChrMan().GetCharaInfoPtrScene(unit);
        // The first member with an item number above 0 settles the result, and later members are
        // not looked at.
        if (!info || info->sts_param.use_item_no <= 0) continue;
        const int target = kx_main::SaveData().UserData.GetPartyOrder(info->ai_params.act_target_group_list_id[0]);
        // A target outside the party, or one whose skill points have reached the limit, gives
        // kStay.
        return target >= 0 && CheckSkillUpEnable(target) ? kSkillSeedRaise : kStay;
    }
    return kStay;
}

int EndCallBell(kxCScene& scene) {
    const SND_ID bell = state().item_sp_id;
    // Only the sound depends on a good id. The scenario bit and the end action below are set even
    // when the bell is silent.
    if (!snd_def::SND_CHK_ERR(bell)) snd_mngr::sndSePlay(bell, kBellSoundNo);
    kx_main::SaveData().Scenario.SetBitFlag(kBellUsedBit, true);
    KX_CMDARG& arg = kx_menu::GetCmdArgInfo();
    // Tells the receiver of the end action whether the ride object can be called in this scene.
    arg.endvol[0] = ride_obj::IsCallRideObject(scene) ? 1 : 0;
    arg.endact = KX_CMDENDACT_VEXCAT;
    return kClose;
}

/// Takes one step off a counter that has passed it.
bool StepPassed(float& counter, float step) {
    // At most one step is taken per call and the rest is kept. With a step of 248.2, a counter of
    // 300 passes and goes on from 51.8; a counter exactly on the step does not pass yet.
    if (counter <= step) return false;
    counter -= step;
    return true;
}

template <class F>
void ForWearers(CUserData& party, int item_no, F&& f) {
    // Goes through the four party positions and calls f once for each wearer.
    for (int member = 0; member < 4; ++member)
        if (party.CheckNowEquip(member, item_no)) f(member);
}

}  // namespace

bool CheckBattleEncount() { return kx_main::SaveData().UserData.CheckNowEquipCount(kEncounterWard) > 0; }

void WalkingItemEffective(float distance) {
    State& s = state();
    CUserData& party = kx_main::SaveData().UserData;
    // The counters run whether or not anyone wears the items, so a newly worn item may take effect
    // before a full step has been walked with it.
    for (float* counter : {&s.total_hp, &s.total_mp, &s.total_mp_2, &s.zombi_mail, &s.total_exp}) *counter += distance;

    if (StepPassed(s.total_hp, 4.0f * kStep))
        ForWearers(party, kHealingMail, [&](int m) {
            if (party.IsLive(m)) party.AddHp(m, 1);
        });
    // The two MP items need separate counters because their steps differ, 4 against 8. A member
    // wearing both gains from each.
    if (StepPassed(s.total_mp_2, 4.0f * kStep))
        ForWearers(party, kSageRing, [&](int m) {
            if (party.IsLive(m)) party.AddMp(m, 1);
        });
    if (StepPassed(s.total_mp, 8.0f * kStep))
        ForWearers(party, kPrayerRing, [&](int m) {
            if (party.IsLive(m)) party.AddMp(m, 1);
        });
    if (StepPassed(s.zombi_mail, kStep)) {
        kxCScene& scene = mloop::GetMainScene();
        ForWearers(party, kCursedMail, [&](int m) {
            // Leaves before the sound and the light, so a member at 1 HP or less takes no damage
            // and shows no sign of it.
            if (party.GetHpNowEasy(m) <= 1) return;
            party.AddHp(m, -1);
            if (const SND_ID bank = scene.GetSeBattleID(); !snd_def::SND_CHK_ERR(bank))
                snd_mngr::sndSePlay(bank, kCursedMailSound);
            // The light is changed only for the member being controlled, while the sound plays for
            // each member who loses HP.
            if (m == scene.GetControlCharaID()) kx_draw::SetCharaLightCtrl(m, 0);
        });
    }
    if (StepPassed(s.total_exp, kStep))
        ForWearers(party, kScholarCap, [&](int m) {
            if (party.IsLive(m)) party.AddExp(m, 1);
        });
}

void InitFieldItemUse() {
    State& s = state();
    s.now_item_use_flag = false;
    s.now_item_use_no = 0;
    s.now_item_use_bit = 0;
    s.now_item_use_prg = 0;
    // -1 marks an unused slot; EndFieldItemUse deletes only characters with a number above 0.
    s.now_item_use_chara_scene_no = {-1, -1};
    s.now_item_load_fpath = {};
    // Drops an event reserved by an earlier use, so the reservation has to come after this call.
    s.reserve_boottask.Initialize();
    s.varromomo_prog = 0;
}

// True when at least one of the given bits is set, not only when all are.
bool CheckUseFieldItemBit(int bits) { return (state().now_item_use_bit & bits) != 0; }

bool IsEnableFieldItemUse() { return state().now_item_use_flag; }

MAINCHECK_BOOTTASK& ReservedBoot() { return state().reserve_boottask; }

void ReserveEventBoot() {
    MAINCHECK_BOOTTASK& task = state().reserve_boottask;
    if (task.type == MAINCHECK_BOOTTASK::TYPE_EMPTY) return;
    kx_main::EvBoot().SetBootTask(task);
    // Emptying the task after handing it over makes a second call do nothing.
    task.Initialize();
}

// Returns the first unassigned id of the 32 from 96 to 127, or -1 when they are all taken. The id
// is not reserved: a second search gives the same one until it has been assigned.
int _search_scenechara(kxCScene& scene) {
    constexpr int kFirst = 96, kLast = 127;
    for (int id = kFirst; id <= kLast; ++id)
        if (!HasAny(scene.GetStatus(SCNID::CHARA, id), SCN_ST::ASSIGN)) return id;
    return -1;
}

bool CheckAnkokuTaijyuHa() { return kx_main::SaveData().GetShortFlag(kDarknessFlag) > 3; }

void _make_itemeffect_path(int item_no, bool blur, std::string& path) {
    std::string model;
    if (!itemdata::GetItemModelInfo(item_no, ITEM_MD_NRL, model, 0)) {
        // An empty path tells the caller that the item has no model.
        path.clear();
        return;
    }
    path = "effect/" + model + (blur ? "_blur.chr" : ".chr");
}

int BattleEndMpHeal(int end_state) {
    if (end_state != kBattleWon) return 1;
    CUserData& party = kx_main::SaveData().UserData;
    // Integer division rounds down: a maximum of 150 MP gives 7, and one below 20 gives nothing.
    ForWearers(party, kMpSiphonRing, [&](int m) { party.AddMp(m, party.GetMpMax(m) * 5 / 100); });
    return 1;
}

bool CheckSkillUpEnable(int unit_id) {
    // Having exactly the limit already counts as full.
    return SkillUtility::GetAllSkillPoint(unit_id) < kx_dat_def::KX_LIMMIT_REMAIN_SKILL_POINT;
}

int IsYamabikoMeCheck(int map_no, int& item_no) {
    const CScenario& scenario = kx_main::SaveData().Scenario;
    item_no = 0;
    int result = YAMABIKO_NONE;
    for (const YAMABIKO_INFO& orb : yamabiko_info) {
        // An orb that has been found falls silent, so its maps can answer for another orb or not
        // at all.
        if (scenario.GetBitFlag(orb.bit_no)) continue;  // found already
        if (ListHolds(orb.big, map_no)) {
            result = YAMABIKO_STRONG;
            // Only a strong echo names an orb. After a faint one item_no is still 0, and a strong
            // match further down the table replaces the faint result.
            item_no = orb.item_no;
        } else if (result == YAMABIKO_NONE && ListHolds(orb.small, map_no)) {
            result = YAMABIKO_FAINT;
        }
    }
    return result;
}

// Has to run before yamabiko_loop, which starts from step 0 and picks its jingle by the stored
// result.
void yamabikohue_init(int result) {
    state().yamabiko_prog = 0;
    state().yamabiko_type = result;
}

// Call once per frame until it returns 1. It returns 0 while waiting and 2 a single time, on the
// frame the jingle starts, so that the caller can act along with it.
int yamabiko_loop(kxCScene& scene) {
    State& s = state();
    switch (s.yamabiko_prog) {
        case 0: {
            // The clamp keeps the index inside the three jingles whatever result was stored.
            const int result = std::clamp(s.yamabiko_type, YAMABIKO_NONE, YAMABIKO_STRONG);
            kx_sound::OpenStreamingMe(kEchoJingle[result], false);
            ++s.yamabiko_prog;
            return 0;
        }
        case 1:
            if (!kx_sound::IsOpenStreamingMe()) {
                if (kx_sound::IsNowPlayingStreamingMe()) return 0;  // still loading
                // The jingle did not open: nothing to wait for, and the music plays on.
                s.now_item_use_bit = 0;
                s.now_item_use_flag = false;
                return 1;
            }
            // The music's state has to be saved before the fade and the pause, as the last step
            // restores it from here.
            scene.GetActiveBgmStatus(kx_menu::state().save_bgm_state);
            snd_strm::VolFadeOut(scene, snd_strm::BGM_YAMABIKO_FADE);
            scene.PauseBGM();
            scene.StopEnvBGM();
            // This first call begins the wait and its result is ignored; the next step asks again
            // until the time is up.
            snd_strm::Wait(kEchoHush);
            ++s.yamabiko_prog;
            return 0;
        case 2:
            if (snd_strm::Wait(kEchoHush)) ++s.yamabiko_prog;
            return 0;
        case 3:
            kx_sound::PlayStreamingMe(false);
            ++s.yamabiko_prog;
            return 2;
        case 4:
            if (kx_sound::IsNowPlayingStreamingMe() && snd_strm::BeforeFadeInWait()) ++s.yamabiko_prog;
            return 0;
        default:
            // The music comes back only after the jingle has ended, and the stream is closed
            // before the fade-in begins.
            if (kx_sound::IsNowPlayingStreamingMe()) return 0;
            kx_sound::CloseStreamingMe();
            snd_strm::VolFadeIn(scene, snd_strm::BGM_YAMABIKO_FADE);
            scene.PlayEnvBgm();
            scene.SetActiveBgmStatus(kx_menu::state().save_bgm_state);
            s.now_item_use_bit = 0;
            // Both ways out of the loop clear the flag and the bits, so the flute's use ends here
            // without EndFieldItemUse.
            s.now_item_use_flag = false;
            return 1;
    }
}

void use_yamabiko_no_fue(int item) {
    if (!kx_mapinfo::GetMapName(kx_mapjump::GetNowMapNo())) return;
    int topic = 0;
    // Takes an orb's item number: 381 gives topic 53. Zero, as after a faint echo, matches no orb,
    // leaves the topic at 0 and starts no talk.
    for (const YAMABIKO_INFO& orb : yamabiko_info)
        if (orb.item_no == item) topic = orb.inter_code;
    kxCScene& scene = mloop::GetMainScene();
    const Ref<CCharacter2> chara = scene.GetControlChara();
    if (topic == 0 || !chara) return;
    ScriptFunc::GetPartyTalkMesMan().SetInterCode(topic, CPartyTalkMesManager::INTER_MODE_STEPS, chara->GetPosition(),
                                                  kEchoTalkDistance);
}

int YamabikoProgress() { return state().yamabiko_prog; }
int YamabikoType() { return state().yamabiko_type; }

void VarroMemoDraw() {}

namespace {

struct RecipeBook {
    int item_no, recipe_no;
};
constexpr RecipeBook kRecipeBooks[] = {{365, 105}, {366, 70}, {367, 57}, {368, 17}};

/// A recipe book teaches its recipe, once the pot has been found, and is used up.
void ReadRecipeBook(const RecipeBook& book) {
    // Before the pot is found the book is neither read nor used up, so it can be used again later.
    if (savedata::CheckRenkinLevel() <= 0) return;
    CKxSaveData& save = kx_main::SaveData();
    kx_battle::BtlMess().AddRecipeMessage(book.recipe_no);
    save.RenkinData.KnowRecipe(book.recipe_no, 1);
    save.UserData.DeleteItem(book.item_no, 1);
}

}  // namespace

namespace {

// The bell's sound file goes into the command memory, of which it takes what it needs.
void StartBellRead() {
    file::BreakReadBG();
    file::StartReadBG();
    const std::string path = kxCSceneSound::GetSeSpFile(kBellSoundFile);
    // Stored ahead of the checks below, because CheckFieldItemAction finds the read by this path
    // and treats a missing one as a silent bell.
    state().now_item_load_fpath[0] = path;
    mgCMemory* const stack = kx_menu::GetCmdEnvInfo().getStack();
    const int bytes = file::GetFileSize(path);
    // Without room the file is not read, and the bell then rings with no sound.
    if (!stack || bytes <= 0 || bytes / kUnitBytes + 1 > stack->GetRemain()) return;
    // The file is read straight to the stack's current address, and that space is claimed only
    // once the read has started. Nothing else may allocate from the stack in between.
    FileBytePtr at{stack->GetAddress(), path, bytes};
    int size = 0;
    // Sizes are in 16-byte units plus one for the tail: 1000 bytes take 1000 / 16 + 1 = 63.
    if (file::LoadFileBG(path, at, size)) stack->Alloc(size / kUnitBytes + 1);
}

}  // namespace

namespace {

constexpr int kReserveType = 1;
constexpr int kStoryEvent = 1001, kRiverEvent = 997, kHollowEvent = 1200;
constexpr int kDoorSealedBit = 792;  // scenario bit: the door of t03 is open already
constexpr float kDoorReach = 40.0f;

int Reserve(int event) {
    MAINCHECK_BOOTTASK& task = state().reserve_boottask;
    task.type = static_cast<decltype(task.type)>(kReserveType);
    task.main_val = event;
    // The 1 is passed up through StoryItem and StartFieldItemUse to say that an event is waiting.
    return 1;
}

// The one talked to: the villager's unique id, or -1 for nobody.
int TalkPartner(kxCScene& scene) {
    const int chara = npcload::CheckNPCTalkID2(scene, 0.0f);
    return chara < 0 ? -1 : npcload::GetVillagerUniqueID(chara);
}

// The story items reserve their event where the story waits for them; anywhere else they do nothing.
int StoryItem(kxCScene& scene, int item, std::string_view map, Vec3 at) {
    const CScenario& story = kx_main::SaveData().Scenario;
    switch (item) {
        case 341:
            if (story.GetProgress() == 2 && story.GetChapter(2) == 1 && TalkPartner(scene) == 101 && map == "m02i05" &&
                scene.IsPlacedVillagerUniqueID(101))
                return Reserve(kStoryEvent);
            // Used out of place, this item sets a bit for the caller to read; EndFieldItemUse
            // clears it again.
            state().now_item_use_bit |= MENU_ITEMUSE_ALLOFF;
            return 0;
        case 346: {
            const int chara = scene.GetVillagerMan().GetSceneCharaID(901);
            // The villager must be in the scene and be the very one in talking range; somebody
            // else nearby does not count.
            if (kx_mapjump::GetNowMapNo() != 27 || chara <= 0 || npcload::CheckNPCTalkID2(scene, 0.0f) != chara)
                return 0;
            kx_main::SetDisableTimeStepCnt(2);
            return Reserve(kRiverEvent);
        }
        case 351:
        case 352: {
            if (map != "x03") return 0;
            const Ref<CFuncPoint> point = scene.SearchFuncPoint("event1000");
            if (!point || point->type != FP_TYPE::EVENT) return 0;
            std::optional<MapEventInfo> info;
            float distance = 0.0f;
            // The player has to stand within the function point itself, not merely be on its map.
            return xmap::CheckFuncEvent(point, at, 1, info, distance, 1.0f) ? Reserve(kStoryEvent) : 0;
        }
        case 353: {
            if (map != "t03" || story.GetBitFlag(kDoorSealedBit)) return 0;
            const Ref<CMap> main = scene.GetMainMap();
            const Ref<CMapParts> door = main ? main->GetPlaceParts("p01_t03doa1") : nullptr;
            // A missing map or door part counts as out of reach, and so does a distance of exactly
            // 40.
            return door && glm::distance(door->GetPosition(), at) < kDoorReach ? Reserve(kStoryEvent) : 0;
        }
        case 356:
            return map == "d10i04" && TalkPartner(scene) >= 0 && scene.IsPlacedVillagerUniqueID(303)
                       ? Reserve(kHollowEvent)
                       : 0;
        default: return 0;
    }
}

}  // namespace

int StartFieldItemUse(kxCScene& scene, int item) {
    // Comes first because it wipes the fields set below, including the file path and the reserved
    // event.
    InitFieldItemUse();
    State& s = state();
    s.now_item_use_flag = true;
    s.now_item_use_no = item;
    // Emptied before the bell's file is read, since the read takes its place from this stack.
    if (mgCMemory* stack = kx_menu::GetCmdEnvInfo().getStack()) stack->Clear();
    const Ref<CCharacter2> player = scene.GetControlChara();
    // Without a controlled character the origin stands in for the position, and an unknown map
    // becomes an empty name that matches none of the story maps.
    const Vec3 at = player ? player->GetPosition() : Vec3{};
    const std::string map = kx_mapinfo::GetMapName(kx_mapjump::GetNowMapNo()).value_or("");
    if (item == kCallBell) StartBellRead();
    for (const RecipeBook& book : kRecipeBooks)
        if (book.item_no == item) ReadRecipeBook(book);
    return StoryItem(scene, item, map, at);
}

int& action_error_result() { return state().action_error_result; }

// Returns 0 while the caller has to wait and 1 when the use can go on. Only the call bell has
// anything to wait for.
int CheckFieldItemAction(kxCScene& /*scene*/) {
    State& s = state();
    if (!s.now_item_use_flag || s.now_item_use_no != kCallBell) return 1;
    // Holds back the steps below until background reading is over, so the buffer is complete when
    // the sound is loaded from it.
    if (file::ReadBGSync()) return 0;
    switch (s.now_item_use_prg) {
        case kBellStart: {
            const std::optional<std::string>& path = s.now_item_load_fpath[0];
            const BG_READ_INFO* read = path ? file::GetReadBGFile(*path) : nullptr;
            if (!read || read->adr.isNull()) {
                // The file never came: the use goes on and the bell rings with no sound.
                s.item_sp_id = snd_def::SND_ERROR;
                s.now_item_use_prg = kBellReady;
                return 1;
            }
            kx_sound::LoadSoundStart(SND_PORT::SP, read->adr);
            s.now_item_use_prg = kBellSoundLoading;
            return 0;
        }
        case kBellSoundLoading:
            if (kx_sound::LoadSoundSync(false) != 0) return 0;
            // The id is fetched before the loading thread is deleted, and EndCallBell plays the
            // sound by it.
            s.item_sp_id = kx_sound::GetLoadSoundID();
            kx_sound::DeleteLoadSoundThread();
            s.now_item_use_prg = kBellReady;
            return 1;
        default: return 1;
    }
}

void InitVarroMemo(int number) {
    State& s = state();
    s.varromemo = number;
    s.varromomo_prog = 0;
    // Replaces a screen that is still open, so each call starts with a fresh one.
    s.memoLoop.emplace();
    s.memoLoop->Begin();
}

int VarroMemoLoop() {
    State& s = state();
    if (!s.memoLoop) return 1;  // no screen is open: nothing to wait for
    if (!s.memoLoop->Update()) return 0;
    // Destroying the screen once it has finished makes further calls return 1 straight away.
    s.memoLoop.reset();
    return 1;
}

int VarroMemoNumber() { return state().varromemo; }

// Ends the use and returns a code for the caller. The extra motion and the temporary characters
// are removed first, since the branches below return directly.
int EndFieldItemUse(kxCScene& scene) {
    State& s = state();
    s.now_item_use_flag = false;
    if (CheckUseFieldItemBit(MENU_ITEMUSE_EXTMOT))
        if (const Ref<CCharacter2> chara = scene.GetControlChara()) {
            kx_mainchara::DeleteExtCharaData(*chara, KX_MOTID_EVENT_GENERAL);
            // Cleared only once the motion data has been deleted; with no controlled character the
            // bit stays set.
            s.now_item_use_bit &= ~MENU_ITEMUSE_EXTMOT;
        }
    for (short& chara : s.now_item_use_chara_scene_no) {
        if (chara > 0) scene.DeleteChara(chara);
        chara = -1;
    }
    switch (s.now_item_use_no) {
        case 203:
        case 277:
            // When this flag is set the recall is skipped altogether, without even the failure
            // handling of EndReturnItem.
            if (fldcmd_item::state().demo_griffin_failer) return kStay;
            return EndReturnItem(scene);
        case 288:
        case 329: return EndSkillSeed();
        case 327: BattleUtility::SetGenkiCount(kSpiritTension); return kStay;
        case 278: MAIN_CTRL_INFO::SetFieldAction(F_ACTCNT_SEISUI); return kHolyWater;
        case 328: MAIN_CTRL_INFO::SetFieldAction(F_ACTCNT_SEISUI_SUPER); return kHolyWater;
        case 301: return EndCallBell(scene);
        case 341: s.now_item_use_bit = 0; return kStay;
        case 359:
            // Anything but success stays in the menu without setting an end action.
            if (action_error_result() != kSucceeded) return kStay;
            kx_menu::GetCmdArgInfo().endact = KX_CMDENDACT_TAMASHI;
            return kClose;
        case 360:
            // Once the darkness flag is above 3 the item changes nothing; before that it sets the
            // save flag and goes to the world map.
            if (CheckAnkokuTaijyuHa()) return kStay;
            kx_main::SaveData().SetBitFlag(kDarknessLiftedBit, true);
            fldcmd_item::SetDriveWorldMapInfo(GUID_SUBI_ANKOKU_TAIJYU);
            return kWorldMap;
        case 343: fldcmd_item::SetDriveWorldMapInfo(GUID_SUBI_NONE); return kWorldMap;
        case 357: fldcmd_item::SetDriveWorldMapInfo(GUID_SUBI_HIKARI_KOURO); return kWorldMap;
        case 369:
        case 370:
        case 371: return kMemo;
        default: return kStay;
    }
}

}  // namespace kx::field_use_item
