/*
 * Prepares the message windows and the engine for the menu mode that is open, and draws the few
 * windows this manager draws itself. Initialize puts the windows into numbered slots, SetUpInfo
 * gives them their text tables, and ModeInit resets what the modes share and then branches on the
 * mode held in the kx_menu state. Shop-like modes hand window addresses over through the shared
 * shop_menu_info() before calling the facility's own init. The ending mode also writes the closing
 * figures into the save, and the casino modes wait across frames for a GUI scene.
 */
#include "menu/legacy/kx_command_manager.hpp"

#include "app/app.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "arena/mos_team_arange.hpp"
#include "casino/casino.hpp"
#include "chara/character2.hpp"
#include "engine/core/errors.hpp"
#include "facility/kx_church.hpp"
#include "facility/kx_shop.hpp"
#include "facility/shop_cmd.hpp"
#include "field/chara/worldview_2.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "menu/legacy/field_use_item.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_mes.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "menu/legacy/menuutil.hpp"
#include "menu/legacy/normal_cmd.hpp"
#include "menu/legacy/skill_ctrl.hpp"
#include "record/btl_savedata.hpp"
#include "record/save_battle_data.hpp"
#include "save/itemdata.hpp"
#include "script/script_func.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/legacy/kx_mes_window.hpp"
#include "text/table/message_manager.hpp"
#include "ui/message/talk_msg_manager.hpp"

namespace kx {
namespace {

constexpr int kDebugMenuText = 30010;
constexpr int kStatisticMax = 65'535;
constexpr int kFirstStatisticFlag = 60;
constexpr int kFirstDeathCountFlag = 83;
constexpr int kEndingDoneBit = 66;
constexpr int kClosingItem = 373;
constexpr int kHeldItemStatistic = 291;
// Inclusive: the count of collected items runs from item 1 through this one.
constexpr int kLastCollectedItem = 388;
constexpr int kInnNowModeSecondForm = 52;
constexpr int kCasinoLoadingFrames = 300;
constexpr int kCasinoFadeInFrames = 10;
constexpr std::string_view kEndingMap = "c03i02";

// The names that mode 28 starts from, with their limits in characters and bytes.
constexpr int kTeamNameChars = 18, kTeamNameBytes = 32;
constexpr int kHeroNameChars = 8, kHeroNameBytes = 16;

bool IsOneOf(int mode, std::initializer_list<int> modes) { return std::ranges::find(modes, mode) != modes.end(); }

// Modes in which a person serves the party, who speaks the menu's messages.
bool IsServedByPerson(int mode) { return IsOneOf(mode, {4, 5, 9, 10, 12, 13, 19, 20, 21, 22, 25, 29, 31}); }

// What an index means depends on the mode: value 0 is a shop id for the shops, but the kind of
// name for name registration. The index has to lie within initvol.
int InitValue(int index) { return kx_menu::GetCmdArgInfo().initvol[index]; }

// The facility modes start from a clean set of clip levels on the second window manager.
void FacilityWindows() { kx_menu::state().menuwin_man.InitClipInfo(); }

// The villager who serves at an inn, from a script's start value: one that the scene does not have speaks no lines.
void SetInnSpeaker() {
    const int villager = InitValue(2);
    // The sign is tested first, so a negative start value is never used for a character lookup.
    const bool present = villager >= 0 && mloop::GetMainScene().GetCharacter(villager);
    kx_main::LastTalkNPCID = static_cast<std::int16_t>(present ? villager : -1);
}

void Motion() { kx_menu::MenuDefaultMotion(mloop::GetMainScene()); }

// Limits a figure to the unsigned 16-bit range: 70000 becomes 65535 and -3 becomes 0. The callers
// then cast to int16_t, so 40000 is stored as -25536 with the same 16 bits, and has to be read
// back as unsigned to give 40000 again.
int ClampStatistic(long long value) { return static_cast<int>(std::clamp<long long>(value, 0, kStatisticMax)); }

// The running count is added to the stored seconds of whichever save is passed in.
std::uint64_t PlayTime(const CKxSaveData& save) { return save.PlayTimeSec + mloop::GetPlayTimeSec(); }

// Hands over addresses only; the windows remain members of the manager. It runs before
// KXShopInit2, so the id and all windows are in place when the shop starts.
void ShopWindows(CKXCommandManager& m, kx_shop::SHOP_MENU_INFO& shop) {
    shop.id = static_cast<std::int16_t>(InitValue(0));
    shop.pMiseMes = &m.AnalyzeMes[0];
    shop.pCmdMes = &m.CommandMes;
    shop.pYesNoMes = &m.ListMes4;
    shop.pSyojiMes = &m.ListMes2;
    shop.pListSubMes = &m.EtcMes1;
    shop.pListMes = &m.ListMes1;
    shop.pHukuroMes = &m.ListMes3;
    shop.pMes = {&m.ListMes5, &m.ListMes7, &m.ListMes8};
}

void InnSetUp(CKXCommandManager& m, KX_CMD mode) {
    kx_menu::state().menuwin_man.Initialize();
    FacilityWindows();
    Motion();
    kx_shop::SHOP_MENU_INFO& shop = kx_shop::shop_menu_info();
    shop.id = static_cast<std::int16_t>(InitValue(0));
    SetInnSpeaker();
    shop.now_mode = 0;
    // The two inn modes that share this set-up differ only here: KX_CMD_INN goes on to mode 1,
    // KX_CMD_INN_1 stays at 0.
    shop.next_mode = mode == KX_CMD_INN ? 1 : 0;
    kx_mes::MoneyDrawSet(true);
    // Holds the scene's time band at the moment of entry, not a head count.
    shop.people = static_cast<std::int16_t>(mloop::GetMainScene().GetNowTimeBand());
    (void)m;
}

void SecondInnSetUp(CKXCommandManager& m) {
    // The same command and talk windows that the shop info gets below, plus the gold window; the
    // last entry is left null.
    const std::array<engine::Link<CMessage>, 4> windows = {&m.ListMes1, &m.AnalyzeMes[0], kx_mes::GetMoneyMes().get(),
                                                           nullptr};
    kx_menu::state().menuwin_man.Initialize();
    Motion();
    kx_shop::SHOP_MENU_INFO& shop = kx_shop::shop_menu_info();
    shop.now_mode = kInnNowModeSecondForm;
    mloop::GetMainScene().FadeOut(1, 0.0f, 0.0f, 0.0f, true);
    shop.pCmdMes = &m.ListMes1;
    shop.pMiseMes = &m.AnalyzeMes[0];
    m.AnalyzeMes[0].SetAnalyzeMode();
    SetInnSpeaker();
    kx_menu::state().menuwin_man.AssignClipKXMes(windows);
    // Follows the window assignment, so the state change meets the windows set just above.
    kx_menu::state().menuwin_man.WinNextState(6, 0, -1);
}

void NameRegistration() {
    FacilityWindows();
    std::u16string name;
    int chars = kTeamNameChars, bytes = kTeamNameBytes;
    // Start value 0 picks the kind of name. Values 0 and 1 give a team name of up to 18 characters
    // and 32 bytes, or the hero's of up to 8 and 16; anything else starts empty with the team
    // limits.
    switch (InitValue(0)) {
        case 0:
            // Only the two monster teams have a name to start from.
            if (const int team = InitValue(1); team == 0 || team == 1)
                name = kx_main::SaveData().MonsterTeam.GetTeamNamePtr(team);
            break;
        case 1:
            // A missing name becomes an empty one, so registration still opens.
            name = kx_main::SaveData().UserData.GetName(0).value_or(u"");
            chars = kHeroNameChars;
            bytes = kHeroNameBytes;
            break;
        default: break;
    }
    nameregi::KxNameRegistInit(kx_menu::GetCmdEnvInfo().getStack(), std::move(name), chars, bytes);
}

// The figures of a finished game, kept once per save in its short flags and battle record.
void RecordClosingStatistics(CKxSaveData& save) {
    CUserData& user = save.UserData;
    const CSaveBattleData& record = save.BattleData;
    user.SetBitGotItem(kClosingItem);
    BTL_SCORE_TENSION tension;
    // Has to come before the arrays below, which read the members of tension as well as the
    // returned value.
    const float tensionValue = record.GetTensionInfo(tension);
    int collected = 0;
    for (int item = 1; item <= kLastCollectedItem; ++item) {
        // An item counts once however many are held, and only if it exists and has a positive
        // order number in list 2.
        if (itemdata::IsExistItem(item) && itemdata::GetItemSeitonID(item, 2) > 0 && user.IsHaveItem(item) > 0)
            ++collected;
    }
    // The position in this array is the flag number: entry 0 goes to short flag 60 and entry 21 to
    // 81, so collected, at index 16, lands in 76. Inserting a value shifts all that follow, and
    // more than 23 values would run into the death counts, which start at 83.
    const std::array<long long, 22> values = {
        user.GetLevel(0, 1),
        user.GetLevel(1, 1),
        user.GetLevel(2, 1),
        user.GetLevel(3, 1),
        user.GetHpMax(0),
        record.GetEscapeNum(),
        record.GetAllDeadNum(),
        engine::ToInt(record.GetFieldWalkDistance(1)),
        save.BattleData.AddOdokasitaNum(0),
        engine::ToInt(tension.child),
        engine::ToInt(tensionValue),
        record.GetKillNum(),
        static_cast<long long>(std::min<std::uint64_t>(PlayTime(save), kStatisticMax)),
        save.GetShortFlag(41),
        tension.btlend_tame,
        user.IsHaveItem(kHeldItemStatistic) > 0 ? 1 : 0,
        collected,
        save.GetShortFlag(29),
        save.GetShortFlag(30),
        save.GetSmallMedal(),
        save.GetShortFlag(32),
        save.GetShortFlag(31),
    };
    for (int i = 0; i < engine::Count(values); ++i)
        save.SetShortFlag(kFirstStatisticFlag + i, static_cast<std::int16_t>(ClampStatistic(values[i])));
    for (int chara = 0; chara < 4; ++chara)
        save.SetShortFlag(kFirstDeathCountFlag + chara,
                          static_cast<std::int16_t>(ClampStatistic(record.GetDeadCount(chara))));

    // A second set of save data: battle flag 10 takes its play time from here, while the short
    // flag for play time uses the save passed in.
    const CKxSaveData& other = kx_main::PrvSaveData();
    // Each pair carries its own flag number, so unlike the array above the order of rows is free.
    // AddExp is called with zeros just for the value it returns.
    const std::array<std::pair<int, long long>, 10> flags = {{
        {5, user.Money()},
        {6, user.BankMoney()},
        {7, record.GetBtlScoreNum(0)},
        {8, user.AddExp(0, 0)},
        {9, save.CasinoData.Coin()},
        {10, static_cast<long long>(PlayTime(other))},
        {11, record.m_battle_escape_none_dead_num},
        {12, record.GetEncountNum()},
        {13, engine::ToInt(record.GetFieldWalkDistance(2))},
        {14, record.GetKillNum()},
    }};
    for (const auto& [number, value] : flags) btl_savedata::SetBtlFlag(0, number, static_cast<int>(value));
    const DMG_PERFORMANCE best = record.GetDmgPerformance();
    // Covers numbers 0 to 9 once each in group 4 of the spare flags; a new row needs a number not
    // yet taken.
    const std::array<std::pair<int, long long>, 10> spare = {{
        {4, record.GetBattleMoney()},
        {5, engine::ToInt(tension.child)},
        {0, record.GetEscapeNum()},
        {1, record.GetAllDeadNum()},
        {2, record.odokasu_nige_num},
        {3, record.GetViectoryNum()},
        {6, tension.btlend_tame},
        {7, best.max},
        {8, best.id},
        {9, other.GetShortFlag(39)},
    }};
    for (const auto& [number, value] : spare) btl_savedata::SetDummyBtlFlag(4, number, static_cast<int>(value));
    // Set last, after all figures are stored; EndingSaveSetUp tests this bit and does not record
    // them again for the same save.
    save.SetBitFlag(kEndingDoneBit, true);
}

// Sets the map first, then records the figures if this save has none yet, and only then hands the
// windows to the second window manager.
void EndingSaveSetUp(CKXCommandManager& m) {
    // Data without the ending's own map keeps the map where the story ended: a log saved on no map names no place.
    if (const int ending = kx_mapinfo::SearchMapNo(kEndingMap); ending >= 0) kx_mapjump::SetMainMapNo(ending);
    kx_mapjump::SetSubMapNo(-1);
    KX_FUNCINIT_ARG arg;
    arg.mes = {&m.CommandMes, &m.ListMes1, &m.AnalyzeMes[0], &m.ListMes2};
    m.AnalyzeMes[0].SetBuff(kx_menu::state().mc_talk_message_data.table);
    CKxSaveData& save = kx_main::SaveData();
    if (!save.GetBitFlag(kEndingDoneBit)) RecordClosingStatistics(save);
    mloop::GetMainScene().CloseStreamBGM(eSTRM_SYNC_MODE::STRM_SYNC_IDLE);
    m.AnalyzeMes[0].SetAutoLinefeedW();
    // Longer than the list of windows copied into it; the entries behind the copied ones stay as
    // constructed.
    std::array<engine::Link<CMessage>, 8> windows;
    std::ranges::copy(arg.mes, windows.begin());
    kx_menu::state().menuwin_man.Initialize();
    kx_menu::state().menuwin_man.AssignClipKXMes(windows);
}

// Runs over several frames: it yields until the GUI scene has either loaded or failed, with the
// loading state begun above the wait and ended below it.
engine::Routine CasinoSetUp(KX_CMD mode) {
    kx_main::SetMainLoopMode(LM::LM_KX_CASINO);
    kx_main::BeginLoadingThread(kCasinoLoadingFrames);
    const auto kind = static_cast<casino::CSL>(mode - 15);
    // Indexed by mode - CASINO_SLOT, as are the names below, so the three casino modes must stay
    // consecutive in the order slot, roulette, bingo.
    constexpr std::array kScenes = {App::GUIScene::Slot, App::GUIScene::Roulette, App::GUIScene::Bingo};
    constexpr std::string_view kSceneNames[] = {"Slot", "Roulette", "Bingo"};
    menuutil::KxSetMenuKeyCtrlEnv(1);
    casino::InitCasinoGame(kind, {InitValue(0), InitValue(1)});
    App::LoadGUIScene(kScenes[mode - CASINO_SLOT]);
    while (!App::isLoadedGUI() && !App::isFailedGUI()) co_yield engine::nextFrame;
    // A game whose scene cannot be set up is closed at once: the casino mode fades out and the event goes on.
    if (!App::isLoadedGUI()) {
        engine::ReportError(kSceneNames[mode - CASINO_SLOT], "the casino scene could not be set up; the game ends");
        casino::RequestClose();
    }
    // Reached after a failed load too, so the screen fades in and BeginLoadingThread is matched by
    // its end on both paths.
    mloop::GetMainScene().FadeIn(kCasinoFadeInFrames);
    kx_main::EndLoadingThread();
}

}  // namespace

void CKXCommandManager::Initialize() {
    CWindowManager::Initialize();
    kxmes_maincmd_actioncnt = kxmes_maincmd_movedir = 0;
    b_move_cmd_btl = false;
    // A window's place here is its bit in ResetMesInfo, so reordering changes what callers reset.
    // The gold window is slot 9 and is taken as it is now: while it is empty, the loops in
    // SetUpInfo and ResetMesInfo stop there and do not get to slots 10 to 13.
    mes_list_table = {&CommandMes, &ParamMes,   &ListMes1, &ListMes2,      &ListMes3,
                      &ListMes4,   &ListMes5,   &ListMes6, &AnalyzeMes[0], kx_mes::GetMoneyMes(),
                      &EtcMes1,    &ListMesSub, &ListMes7, &ListMes8};
    // The base class works on its own array, which has to be at least as long as this table.
    std::ranges::copy(mes_list_table, pMessage.begin());
    assign_mode = 1;
}

void CKXCommandManager::SetUpInfo(const MES_TEXT_INFO& info) {
    InitClipInfo();
    MessageManager::SetCommonMsgBuff(info.table);
    for (CKXMes* const mes : mes_list_table) {
        if (!mes) break;
        mes->InitKXMes();
        mes->SetBuff(MessageManager::GetCommonMsg());
    }
    // Filled from the menu state only while empty, so a table set earlier is kept.
    if (!analyzeMes0Str) analyzeMes0Str = kx_menu::state().cmd_shoptalk_message_data.table;
    // Has to follow the loop, which has just given this window the common messages like the
    // others.
    AnalyzeMes[0].SetBuff(analyzeMes0Str);
    AnalyzeMes[0].Preset(CMessage::kPresetTalk);
    TalkMsgManager::SetMsgBuff();
}

void CKXCommandManager::ResetMesInfo(int code, int bit) {
    for (int slot = 0; slot < engine::Count(mes_list_table); ++slot) {
        CKXMes* const mes = mes_list_table[slot].get();
        if (!mes) break;
        // For example bit 0x104 selects slots 2 and 8, which are ListMes1 and AnalyzeMes[0]; with
        // code 3 both lose their parameters as well as their selection and cursor line.
        if (!(bit & (1 << slot))) continue;
        if (code & 1) mes->ResetMesParam();
        if (code & 2) {
            mes->SetSelect(-1);
            mes->SetCursorGyou(-1);
        }
    }
}

void CKXCommandManager::Step() {
    if (kxmes_maincmd_actioncnt > 0) --kxmes_maincmd_actioncnt;
}

// First clears what the previous mode may have left, then sets up the open mode, and last assigns
// the speaking character. The mode comes from the menu state, which is why the parameter has no
// name.
engine::Routine CKXCommandManager::ModeInit(KX_CMD /*mode*/) {
    kx_menu::State& menu = kx_menu::state();
    // A slide of the battle command window still under way is dropped here, so it does not go on
    // in the new mode.
    kxmes_maincmd_actioncnt = kxmes_maincmd_movedir = 0;
    menu.CmdEventInfo.btlcmd_select = false;
    for (CKXMes* const mes : mes_list_table) {
        // EndingSaveSetUp turns this on for AnalyzeMes[0]; the reset keeps it from lasting into a
        // later mode. Unlike the loops in SetUpInfo and ResetMesInfo, this one steps over an empty
        // slot and goes on.
        if (mes) mes->SetAutoLinefeedW(0);
    }
    if (const engine::Ref<CKXMes> money = kx_mes::GetMoneyMes()) money->SetDefColorId(CMessage::COLOR_ID::WHITE);
    CMenuPartsGroupManager* const parts = menu_base::GetMenuPartsMan();
    if (parts) parts->ReleaseGroupLayer(MPTS_LAYER_BASE, RELEASE_LAYER_OVER);

    const KX_CMD mode = menu.menu_info.mode;
    KX_CMDARG& arg = menu.KXCmdArg;
    // One record shared by the shop, inn, bank and similar modes. A field that a case does not set
    // keeps its former value, so each case has to fill in what its menu reads.
    kx_shop::SHOP_MENU_INFO& shop = kx_shop::shop_menu_info();
    switch (mode) {
        case KX_CMD_FIELD:
            menu.cmdenv_info.StkClear();
            // Key states and event table go in before Drive, which looks its id up in that table
            // and calls the handler at once.
            menu.MenuCtrlIF.SetBaseKeyTbl(touch_normal_cmd_fctbl::mkey_field_main(), parts);
            menu.MenuDriver.EntryEvent(touch_normal_cmd_fctbl::menu_field_event());
            menu.MenuDriver.Drive(MENUEVID_NMLCMD_DATALOAD, true);
            arg.partytalk = false;
            Motion();
            break;
        case KX_CMD_BATTLE: BattleModeInit(); break;
        case KX_CMD_AREA_MAP:
        case KX_CMD_WORLD_MAP:
        case KX_CMD_WORLD_MAP_EVENT:
            if (!worldview_2::IsBird_2()) Motion();
            guidmap::InitGuidMap(mloop::GetMainScene(), menu.cmdenv_info.getStack(), menu.cmdenv_info.ext_cmd_texno, -1,
                                 GUID_SUBI_NONE);
            break;
        case KX_CMD_SHOP:
        case KX_CMD_SHOP2:
            FacilityWindows();
            Motion();
            ShopWindows(*this, shop);
            shop_cmd::KXShopInit2();
            break;
        case KX_CMD_INN:
        case KX_CMD_INN_1: InnSetUp(*this, mode); break;
        case KX_CMD_CHURCH: {
            FacilityWindows();
            Motion();
            kx_church::CHURCH_MENU_ARG church;
            church.mes = {&CommandMes, &ListMes1, &ListMes2, &AnalyzeMes[0], &ListMes3, &ListMes4};
            kx_church::ChurchMenuInit(church);
            break;
        }
        case KX_CMD_BPCTRL:
            FacilityWindows();
            skill_ctrl::KXMenuPPCtrlInit(InitValue(0), InitValue(1));
            break;
        case KX_CMD_INN_2: SecondInnSetUp(*this); break;
        case KX_CMD_DEBUGMENU:
            FacilityWindows();
            CommandMes.ResetMesParam();
            menu_mes::MakeMesWinIfPresent(CommandMes, kDebugMenuText);
            CommandMes.SetAbsWinXY(50, 40);
            CommandMes.SetSelect(0);
            CommandMes.SetCursorGyou(0);
            CommandMes.AdjustWinRect(menu_mes::KXMES_ADJUST::CURSOR);
            WinNextState(1, 0, -1);
            break;
        case CASINO_SLOT:
        case CASINO_ROULETTE:
        case CASINO_BINGO: co_yield CasinoSetUp(mode); break;
        case KX_CMD_BANK:
            FacilityWindows();
            Motion();
            shop.id = static_cast<std::int16_t>(InitValue(0));
            // Both modes are reset, since an inn may have left other values in the shared record.
            shop.now_mode = shop.next_mode = 0;
            shop.pMiseMes = &AnalyzeMes[0];
            shop.pCmdMes = &CommandMes;
            shop.pYesNoMes = &ListMes4;
            kx_shop::KXBankInit();
            break;
        case KX_CMD_CASINO_COIN:
        case KX_CMD_FUSION_ITEMSHOP:
            FacilityWindows();
            shop.id = static_cast<std::int16_t>(InitValue(0));
            shop.now_mode = 0;
            shop.pMiseMes = &AnalyzeMes[0];
            shop.pCmdMes = &CommandMes;
            shop.pYesNoMes = &ListMes4;
            shop.pListMes = &ListMes1;
            shop.pListSubMes = &EtcMes1;
            shop.pSyojiMes = &ListMes2;
            shop.pHukuroMes = &ListMes3;
            shop.pMes[0] = &ListMes5;
            shop.pMes[1] = &ListMes7;
            if (mode == KX_CMD_CASINO_COIN) {
                kx_shop::CasinoCoinSellInit();
            } else {
                kx_shop::InitFusionItemSellSystem();
            }
            break;
        case KX_CMD_CASINO_SHOP:
            FacilityWindows();
            ShopWindows(*this, shop);
            shop_cmd::KXShopInit2();
            break;
        case KX_CMD_MEDAL_QUEEN:
            FacilityWindows();
            shop.pMiseMes = &AnalyzeMes[0];
            kx_shop::InitMedalExchangeQueen();
            break;
        case KX_CMD_NAMEREGI: NameRegistration(); break;
        case KX_CMD_KAKUTOUJYO:
            FacilityWindows();
            mos_team_arange::MonsTeamRankInit(menu.cmdenv_info.getStack());
            break;
        case KX_CMD_ENDING_SAVE: EndingSaveSetUp(*this); break;
        case KX_CMD_SKILLSHOP:
            shop.pMiseMes = &AnalyzeMes[0];
            shop.pCmdMes = &CommandMes;
            shop.pListMes = &ListMes1;
            shop.pListSubMes = &EtcMes1;
            shop.pYesNoMes = &ListMes4;
            AnalyzeMes[0].Preset(0);
            skill_ctrl::SkillShipInit();
            break;
        case KX_CMD_SENREKI_BOOT:
            // Uses the same key states and events as the field menu but starts at another event,
            // and leaves the menu stack and the party talk flag alone.
            menu.MenuCtrlIF.SetBaseKeyTbl(touch_normal_cmd_fctbl::mkey_field_main(), parts);
            menu.MenuDriver.EntryEvent(touch_normal_cmd_fctbl::menu_field_event());
            menu.MenuDriver.Drive(MENUEVID_NMLCMD_SENREKI, true);
            break;
        case KX_CMD_PARTYTALK_DISABLE: kx_menu::DisablePartyTalkInit(); break;
        default: break;
    }

    // Comes after the switch because the inn set-ups write LastTalkNPCID there; an earlier lookup
    // would find the character talked to before.
    if (IsServedByPerson(mode)) {
        kxCScene& scene = mloop::GetMainScene();
        menu_mes::scene_message_off(scene);
        menu_mes::AssignMenuCtrlMesChara(scene.GetCharacter(kx_main::LastTalkNPCID));
    }
}

// Most modes get nothing drawn here: the two shop modes and field item use return at once, battle
// gets its command slide, and the window list is drawn only for KX_CMD_PARTYTALK_DISABLE.
void CKXCommandManager::Draw() {
    const KX_CMD mode = kx_menu::state().menu_info.mode;
    if (mode == KX_CMD_SHOP || mode == KX_CMD_SHOP2 || field_use_item::CheckUseFieldItemBit(1)) return;
    if (mode == KX_CMD_BATTLE) PlayCommandSlide();
    if (mode == KX_CMD_PARTYTALK_DISABLE) {
        // Visibility is asked of the second window manager, not of this object, although the
        // windows are members of this one.
        const CWindowManager& windows = kx_menu::state().menuwin_man;
        const auto draw = [&](CKXMes& mes, int alpha) {
            if (windows.CheckDrawMes(&mes)) mes.DrawKXMes(alpha);
        };
        // The gold window may be missing, so it is tested before its visibility is checked.
        if (const engine::Ref<CKXMes> money = kx_mes::GetMoneyMes(); money && windows.CheckDrawMes(money.get()))
            kx_mes::MoneyDraw();
        for (CKXMes* mes : {&CommandMes, &ParamMes, &ListMes1, &ListMes2}) draw(*mes, mes->mAlpha);
        // This window and ListMes4 are drawn at a fixed 128 instead of their own mAlpha.
        draw(EtcMes1, 128);
        draw(ListMes4, 128);
        for (CKXMes* mes : {&ListMes3, &ListMes5, &ListMes6}) draw(*mes, mes->mAlpha);
        // A second pass of the list cursor, a frame behind, while level 14 is drawn.
        if (DrawLevel[14] != 0) draw(ListMes1, ListMes1.mAlpha);
        for (CKXMes* mes : {&ListMesSub, &ListMes7, &ListMes8, &AnalyzeMes[0]}) draw(*mes, mes->mAlpha);
    }
    if (mode == KX_CMD_RENKIN_GAMA) kx_menu::RenkinKamaDraw();
}

}  // namespace kx
