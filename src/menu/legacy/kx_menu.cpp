/*
 * Opens, steps, draws and closes one menu mode at a time, and loads the texts and memory that the
 * modes share. KXCommandLoad comes first: it builds the command manager and the other shared
 * objects in state(), then reads the menu pack. KXCommandInit records the mode and prepares the
 * camera, battle data and menu memory for it. KXCommandKey then looks the mode up in the key table
 * and returns a KX_CMDLOOP value, while KXCommandDraw draws what is open. KXCommandExit puts back
 * the camera flags that KXCommandInit saved and marks the menu closed, so the two belong in pairs.
 */
#include "menu/legacy/kx_menu.hpp"

#include "alchemy/kx_renkin.hpp"
#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "arena/mos_team_arange.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/battle_condition_manager.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/place_mons.hpp"
#include "battle/present/btl_mess.hpp"
#include "battle/present/btl_message.hpp"
#include "chara/equip_man.hpp"
#include "facility/kx_church.hpp"
#include "facility/kx_shop.hpp"
#include "facility/shop_cmd.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/partytalk.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/map/world/block_data.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "menu/legacy/field_use_item.hpp"
#include "menu/legacy/kx_command_manager.hpp"
#include "menu/legacy/kx_menu_sub.hpp"
#include "menu/legacy/menu_mes.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "menu/legacy/menuutil.hpp"
#include "menu/legacy/normal_cmd.hpp"
#include "menu/legacy/skill_ctrl.hpp"
#include "port/mglib.hpp"
#include "port/pack_file.hpp"
#include "record/save_battle_data.hpp"
#include "save/user_param.hpp"
#include "text/lang/lang_func.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/table/message_manager.hpp"
#include "title/ending_save.hpp"

namespace kx::kx_menu {
namespace {

// Upper bound on the texture blocks KXCommandLoad deletes, however large the tex_num it is given.
constexpr int kMostTextureBlocks = 12;
constexpr int kFieldCommandTexts = 10000;
constexpr int kClearedEndValues = 8;
constexpr int kKeyStates = 128;
constexpr int kRecallMaps = 512;
constexpr int kBagPlaces = 396;
/// The menu memory, in units of 16 bytes.
constexpr int kMenuMemoryUnits = 183'808;
constexpr int kCameraMenuFlags = CCameraControl::NOT_ROT_BTN | CCameraControl::NOT_ROT_BACK;
constexpr std::string_view kMenuPack = "menu/cmd4.pac";
constexpr int kFieldFadeBackFrames = 10;

// Compares as plain integers, so a caller may list table positions or KX_CMD enumerators alike.
bool IsOneOf(KX_CMD mode, std::initializer_list<int> modes) {
    return std::ranges::find(modes, static_cast<int>(mode)) != modes.end();
}

// Modes in which the camera keeps its own rotation rules.
bool KeepsCameraFlags(KX_CMD mode) {
    // The numbers are positions in kKeyTable, for example 9 for the inn and 19 for the bank, so
    // renumbering KX_CMD means changing this list too.
    return IsOneOf(mode, {4, 5, 9, 10, 12, 13, 16, 17, 18, 19, 20, 21, 22, 25, 29, 31});
}

// The battle messages are neither set up nor stepped in the skill point and monster join modes.
bool UsesBattleMessages(KX_CMD mode) { return mode != KX_CMD_BPCTRL && mode != KX_CMD_MONS_JOIN; }

// A mode without a key function has nothing to run, so it ends at its first key step.
int NoKeyFunction(int, int) { return KX_CMDLOOP_END; }

// The record boot's set-up fades the field out for a screen that is not there to run: the field comes back as the
// mode ends.
int SenrekiBootKey(int, int) {
    if (kxCScene* scene = GetCmdEnvInfo().GetScene()) scene->FadeIn(kFieldFadeBackFrames);
    return KX_CMDLOOP_END;
}

// Any nonzero answer from the map ends the mode; the other KX_CMDLOOP results cannot come from a
// map mode.
int GuidMapKeyStep(int, int) { return guidmap::GuidMapKey(0) ? KX_CMDLOOP_END : KX_CMDLOOP_CONTINUE; }
int PPCtrlKeyStep(int skey, int pkey) { return skill_ctrl::KXMenuPPCtrlKey(skey, pkey); }

// Indexed directly by the KX_CMD value, so the order must follow that enumeration. An entry
// missing at the end would still compile but leave a null pointer, which KXCommandKey would call;
// a mode with nothing to step therefore gets NoKeyFunction.
constexpr std::array<KXCMDKEY, KX_CMD_NUM> kKeyTable = {
    normal_cmd::KXCommandFieldKey,     // 0 field
    battle_cmd::KXCommandBattleKey,    // 1 battle
    GuidMapKeyStep,                    // 2 area map
    GuidMapKeyStep,                    // 3 world map
    shop_cmd::KXShopKey2,              // 4 shop
    shop_cmd::KXShopKey2,              // 5 second shop
    NoKeyFunction,                     // 6 battle record
    NoKeyFunction,                     // 7 monster book
    RenkinKamaStep,                    // 8 alchemy pot
    kx_shop::KXCommandINNKey,          // 9 inn
    kx_church::ChurchMenuKey,          // 10 church
    PPCtrlKeyStep,                     // 11 skill points
    kx_shop::KXCommandINNKey,          // 12 inn
    kx_shop::KXCommandINNKey,          // 13 inn, second form
    NoKeyFunction,                     // 14 opening settings
    NoKeyFunction,                     // 15 debug menu
    NoKeyFunction,                     // 16 slot machine: the casino loop steps these
    NoKeyFunction,                     // 17 roulette
    NoKeyFunction,                     // 18 bingo
    kx_shop::KXBankKey,                // 19 bank
    kx_shop::CasinoCoinSellKey,        // 20 coin sale
    shop_cmd::CasinoCoinExchngKey2,    // 21 casino prize shop
    kx_shop::KeyMedalExchangeQueen,    // 22 medal exchange
    GuidMapKeyStep,                    // 23 world map of an event
    NoKeyFunction,                     // 24 debug menu
    kx_shop::KeyFusionItemSellSystem,  // 25 item fusion
    mos_team_arange::MonsTeamJoinKey,  // 26 monster join
    NoKeyFunction,                     // 27 monster team
    nameregi::KxNameRegistKey,         // 28 name registration
    mos_team_arange::MonsTeamRankKey,  // 29 arena ranking
    EndingSave::EndingSaveKey,         // 30 ending save
    skill_ctrl::SkillShopKey,          // 31 skill shop
    SenrekiBootKey,                    // 32 battle record boot
    DisablePartyTalkLoop,              // 33 party talk refused
    NoKeyFunction,                     // 34 party talk: never opens
};

}  // namespace

void TakeMessages(const FileBytePtr& pack, std::string_view name, MES_TEXT_INFO& info) {
    FileBytePtr member = file::GetPackFile(pack, name);
    if (!member) return;
    // Named under its pack, which is the file on the disk.
    member.filepath = fmt::format("{}/{}", pack.filepath, name);
    info = {member.filesize, member.PeekBytePtr(member.filesize), MessageManager::LoadTable(member, member.filesize)};
}

namespace {

void ReadMenuPack() {
    FileBytePtr pack;
    if (!lang_func::LoadFile2_Lang(kMenuPack, pack)) {
        engine::ReportError(lang_func::ConvertLanguageFilePath(kMenuPack), "the menus' words are missing");
        return;
    }
    TakeMessages(pack, kMenuTexts, state().cmd_message_data);
    TakeMessages(pack, kChapelTalk, state().mc_talk_message_data);
    TakeMessages(pack, kShopTalk, state().cmd_shoptalk_message_data);
    if (const FileBytePtr places = file::GetPackFile(pack, "wld2dpos.bin"))
        guidmap::p_world_position_info_header() =
            engine::MakeRef<WORLDPOS_INFO_HEADER>(places.PeekBytePtr(places.filesize), places.filepath);
    const FileBytePtr commands = file::GetPackFile(pack, "cmd_graph.txt");
    state().p_field_command_txtdata = menu_mes::LoadIDMessageText(commands, commands.filesize);
}

// Gives a borrowed pointer, null without a scene or an active camera. Callers test it and use it
// at once rather than keeping it.
CCameraControl* ActiveCamera(kxCScene* scene) { return scene ? scene->GetActiveCamera().get() : nullptr; }

// The menu memory starts at the free position of the scene's read memory and takes what is left there, up to its
// usual size; without read memory it gets a buffer of its own.
void GiveMenuMemory(KX_CMD mode) {
    KXCMDENV_INFO& env = GetCmdEnvInfo();
    kxCScene* const scene = env.GetScene();
    const Link<mgCMemory> read = scene ? scene->GetReadMemory() : nullptr;
    // The three listed modes get a buffer of their own even when read memory is there, and so does
    // any mode whose read memory is not in stack mode.
    if (read && read->IsStackMode() && !IsOneOf(mode, {KX_CMD_OPENING_CONFIG, KX_CMD_DEBUGMENU, KX_CMD_MONS_JOIN})) {
        // With 100,000 units left the menu gets 100,000; with 200,000 left it gets 183,808, which
        // is 2,940,928 bytes.
        env.SetBuffer(read->GetAddress(), std::min(kMenuMemoryUnits, read->GetRemain()));
    } else {
        env.SetBuffer(BytePtr::Null, kMenuMemoryUnits);
    }
}

}  // namespace

std::span<const KXCMDKEY, KX_CMD_NUM> kxkeytbl() { return kKeyTable; }

CMenuPartsCtrlIF* GetMenuCtrlIF() { return &state().MenuCtrlIF; }
CMenuEventDriven* GetMenuDriver() { return &state().MenuDriver; }

// Assigning a fresh State also drops the references the old one held, so the command manager is
// null until InitCommandEngine, or LoadMenuBasicData with callDirect, makes a new one.
void StaticInit() { state() = {}; }

void KXCommandLoad(mgCMemory* stack, int texture_block, int tex_num, int msgblock) {
    menu_parts_tbl::LoadMenuPartsTable();  // once: the file system is not up when the modules are set up
    // A fresh record starts as KX_CMD_FIELD, which would count as an open menu, so the mode has to
    // be marked closed here.
    state().menu_info.mode = KX_CMD_OFF;
    kx_mes::CreateMoneyMes();
    InitCommandEngine(stack);
    for (int i = 0; i <= tex_num && i < kMostTextureBlocks; ++i)
        mglib::mgGetTextureManager().DeleteBlock(texture_block + i);
    state().menuwin_man.Initialize();

    KX_CMDARG& arg = GetCmdArgInfo();
    arg.partytalk = false;
    arg.endact = KX_CMDENDACT_NONE;
    arg.initvol = {};
    // Unlike initvol, which is cleared whole, only the first eight end values are zeroed.
    std::fill_n(arg.endvol.begin(), kClearedEndValues, 0);

    menu_mes::InitMenuCtrlMesChara();
    // Must follow InitCommandEngine: with callDirect false no command manager is made here, yet
    // the load ends by calling SetUpInfo on it.
    LoadMenuBasicData(false, texture_block, msgblock);
    MessageManager::LoadActionDescMsg();
}

void InitCommandEngine(mgCMemory* stack) {
    State& s = state();
    s.kx_menu_render_info = engine::MakeRef<KX_MENURENDER_INFO>();
    s.kx_menu_old_info = engine::MakeRef<KX_MENURENDER_INFO>();
    s.kx_menu_render_info->lightinfo->Init();
    s.kx_menu_old_info->lightinfo->Init();
    s.KxCommand = engine::MakeRef<CKXCommandManager>();
    // The lists of destinations and of goods to sell are refilled at a fixed size, so nothing from
    // an earlier load stays in them.
    normal_cmd::recall_map_no().assign(kRecallMaps, 0);
    s.magic_list_info = engine::MakeRef<MAGIC_LIST_INFO>();
    kx_shop::user_sell_data().assign(kBagPlaces, kx_shop::SHOP_USER_ITEM_DATA{});
    // The parts manager can be absent; the rest of the engine is set up without it, and drawing
    // and closing make the same test.
    if (CMenuPartsGroupManager* parts = menu_base::GetMenuPartsMan()) {
        parts->Initialize();
        parts->SetUserStack(stack);
    }
    s.MenuCtrlIF.Initialize();
    s.MenuCtrlIF.SetUserStack(stack, kKeyStates);
    s.MenuDriver.Initialize();
    s.MenuDriver.EntryEvent(touch_normal_cmd_fctbl::menu_field_event());
}

void LoadMenuBasicData(bool callDirect, int texture_block, int /*msgblock*/) {
    // Replaces the manager even if one exists, so a direct caller loses the command state held by
    // the old one.
    if (callDirect) state().KxCommand = engine::MakeRef<CKXCommandManager>();
    KXCMDENV_INFO& env = GetCmdEnvInfo();
    env.m_scene = &mloop::GetMainScene();
    // Three consecutive blocks: a texture_block of 40 gives 40 for the menu's own images, 41 for
    // the open mode and 42 for extras. KXCommandExit deletes just the middle one, so the menu's
    // own images outlast a closed mode. The numbers are narrowed to 16 bits and must fit.
    env.texb_sys_no = static_cast<std::int16_t>(texture_block);
    env.texb_load_no = static_cast<std::int16_t>(texture_block + 1);
    env.ext_cmd_texno = static_cast<std::int16_t>(texture_block + 2);
    ReadMenuPack();  // into a buffer of its own, whoever calls
    state().KxCommand->SetUpInfo(state().cmd_message_data);
}

bool IsEnableCmdOpen() {
    return kx_fieldmap::IsFieldMapLoading() == 0 && !npcload::CheckVillagerLoad() && !place_mons::IsLoadPlaceMonster();
}

bool IsCheckPartyTalkEnable() { return user_param::CheckNowPartyExistNum() > 1 && partytalk::GetPartyTalkEnable(); }

engine::Routine KXCommandInit(KX_CMD mode) {
    State& s = state();
    // Recorded before any preparation, so the menu already counts as open while ModeInit is still
    // working.
    s.menu_info.mode = mode;
    kx_mainchara::GetEquipListMan().LoadInit();
    menuutil::InitLoopInputKey();
    user_param::EquipSort_InitStruct();
    menuutil::KxSetMenuKeyCtrlEnv(0);
    kxCScene* const scene = GetCmdEnvInfo().GetScene();
    if (scene) scene->MotionBlur(0);
    mos_team_arange::MonsTeamInitArg();
    kx_ctrl::PauseObjectAnimeManager(1);
    field_use_item::InitFieldItemUse();
    kx_mes::MoneyDrawSet(false);
    menu_mes::InitMenuCtrlMesChara();
    s.menuwin_man.Initialize();
    kx_renkin::gp_KX_Renkin() = nullptr;
    if (CCameraControl* camera = ActiveCamera(scene)) {
        // Saved for every mode, also those that keep their camera rules, because KXCommandExit
        // writes the value back without asking which mode it was. It has to be read before
        // SetRotCameraCancel below overwrites the flags.
        s.menu_info.cam_ctrl_flag = camera->GetRotCameraCancel();
        if (IsMenuCameraRotSp()) kx_ctrl::InitMoveameraAssistColCheckNone();
        if (!KeepsCameraFlags(mode)) camera->SetRotCameraCancel(kCameraMenuFlags);
    }
    kx_menu_sub::Init_KXBattle_TargetFlag();
    skill_ctrl::KXMenuPPCtrlInit(-1, 0);
    if (mode == KX_CMD_BATTLE) {
        // An encounter is counted once per opening of the battle mode, but not while a battle is
        // still loading.
        if (!CBattleConditionManager::IsInBattleLoad()) kx_main::SaveData().BattleData.AddEncountNum(1);
        if (kx_battle::btlMainInfo().btl_mode == KX_BATTLE_MODE::ARENAROAD)
            battle_cmd::KXCmdBattleMan().CallTeam(battle_cmd::KXCmdBattleMan().NowCallTeam());
    } else {
        // Every mode but battle resets the battle commands. Battle must not, as the arena branch
        // above reads the current team from the same manager.
        battle_cmd::KXCmdBattleMan().Initialize();
    }
    // Has to come before ModeInit, since this sets the memory that commands allocate from.
    GiveMenuMemory(mode);
    if (UsesBattleMessages(mode)) kx_battle::BtlMess().Initialize(0);
    s.KxCommand->SetUpInfo(s.cmd_message_data);

    co_yield s.KxCommand->ModeInit(mode);
    s.KXCmdArg.endact = KX_CMDENDACT_NONE;
}

int KXCommandKey() {
    // Leaves before anything is updated, so neither the key controller nor the windows and
    // messages advance on such a step.
    if (kx_main::GetCmdOffFlag()) return KX_CMDLOOP_END;
    State& s = state();
    s.MenuCtrlIF.Update();
    // The commands and the battle messages leave their clipped state together, once the message
    // clip itself is over.
    if (s.KxCommand->IsClip() && !kx_mes::CheckMessageClipNow()) {
        s.KxCommand->EndClip();
        kx_battle::BtlMess().EndClip();
    }
    // Copied before the key function runs, so the battle message test below uses the mode this
    // step began with even if that function changes the open mode.
    const KX_CMD mode = s.menu_info.mode;
    // A mode outside the table has only had the common set-up: there is nothing to step.
    const int result = engine::HasIndex(kKeyTable, mode) ? kKeyTable[mode](0, 0) : KX_CMDLOOP_END;
    // Runs even when the key function has just ended the menu, so the windows and messages get
    // their step before the caller sees the result.
    s.KxCommand->Step();
    if (UsesBattleMessages(mode)) kx_battle::BtlMess().Step();
    if (kxCScene* scene = GetCmdEnvInfo().GetScene()) {
        // The push and the pop must stay paired around LoadStep, or the Default group would remain
        // on top for whatever loads next.
        App::assetManager().PushGroup(AssetGroup::Default);
        kx_mainchara::GetEquipListMan().LoadStep(*scene);
        App::assetManager().PopGroup();
    }
    return result;
}

void KXCommandDraw() {
    State& s = state();
    // Only negative modes count as closed. A mode past the end of the table is still drawn, as the
    // range is checked in the key step alone.
    if (s.menu_info.mode < 0) return;
    s.KxCommand->Draw();
    if (CMenuPartsGroupManager* parts = menu_base::GetMenuPartsMan()) {
        parts->Draw();
        // The menu parts advance here and not in KXCommandKey, so drawing twice in a frame would
        // also step them twice.
        parts->Step();
        if (CCameraControl* camera = ActiveCamera(GetCmdEnvInfo().GetScene())) SetMenuViewEnv(*camera);
    }
    RenkinKamaDraw();
    guidmap::GuidMapDraw();
    field_use_item::VarroMemoDraw();
    // Battle messages are left out in battle mode, and in other modes while the skill seed event
    // is being driven.
    if (s.menu_info.mode != KX_CMD_BATTLE && !s.MenuDriver.IsCheckDriveEvent_2(MENUEVID_SKILL_SEED))
        kx_battle::BtlMess().Draw();
}

void KXCommandExit() {
    State& s = state();
    KXCMDENV_INFO& env = GetCmdEnvInfo();
    if (const engine::Ref<CKXMes> money = kx_mes::GetMoneyMes()) money->SetDefColorId(CMessage::COLOR_ID::WHITE);
    // Uses the block number that LoadMenuBasicData stored, so that load must have run before a
    // menu is closed.
    mglib::mgGetTextureManager().DeleteBlock(env.texb_load_no);
    env.BackMem(16);
    if (CMenuPartsGroupManager* parts = menu_base::GetMenuPartsMan()) parts->Disable();
    s.menu_info.mode = KX_CMD_OFF;
    kx_menu_sub::cmdwin_prev(1);
    kxCScene* const scene = env.GetScene();
    if (scene) field_sub::StepFieldBlockInfo(*scene, 1);
    kx_mes::MoneyDrawSet(false);
    kx_main::GetMainDrawInfo().SetBit(MAIN_DRAW_INFO::MAIN_CHARASTEPOFF, false);
    kx_ctrl::PauseObjectAnimeManager(0);
    s.KXCmdArg.p_value = {};
    s.menuwin_man.Initialize();
    env.DeleteCmdData();
    if (scene) ship_ctrl2::LightRoadBirthFuncCheck(*scene);
    menuutil::KxSetMenuKeyCtrlEnv(1);
    // Undoes camera flag changes made while the menu was open, including those of modes with their
    // own camera rules.
    if (CCameraControl* camera = ActiveCamera(scene)) camera->SetRotCameraCancel(s.menu_info.cam_ctrl_flag);
    kx_main::SaveData().UserData.CheckPartyLine();
}

MaybeText GetCommandString(int id) { return menu_mes::GetIDMessageText(state().p_field_command_txtdata, id); }

// Field texts sit 10,000 above their own numbers in the shared table, so id 5 is looked up as
// 10005.
MaybeText GetFieldCommandString(int id) { return GetCommandString(kFieldCommandTexts + id); }

}  // namespace kx::kx_menu
