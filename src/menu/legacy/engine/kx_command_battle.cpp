/*
 * Runs the order-giving part of a battle turn on the menu parts. BattleModeInit enters the parts,
 * binds the message windows and hides what is not yet wanted; BattleCommandInit_Sub then dresses
 * the screen for the whole party's choice or for one member's. BattleNextCommand and
 * BattlePrevCommand walk the party orders with BattleCommandNowChara as their place, and start a
 * slide that PlayCommandSlide draws from the shared countdown kxmes_maincmd_actioncnt.
 * BattleFinishCommand has the turn's action table made once the orders are in. The parts manager
 * may be null, and the drawing helpers then do nothing.
 */
#include "app/field/kx_main_save.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/battle_condition_manager.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "menu/legacy/kx_command_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/kx_menu_sub.hpp"
#include "menu/legacy/kx_menuwin.hpp"
#include "menu/legacy/menu_parts.hpp"
#include "menu/legacy/parts/menu_parts_utl.hpp"
#include "port/mg_draw_manager.hpp"
#include "port/mglib.hpp"
#include "save/user_data.hpp"
#include "save/user_param.hpp"

// The battle's command window: the parts, windows and status panes that the battle mode sets up, and the slide of
// the command window from one character to the next.
namespace kx {
namespace {

constexpr int kSlideStep = 14;  // per frame
constexpr int kEventBattleWithoutFinish = 9004;
constexpr int kTeamCallAction = 269;
constexpr int kArenaRoundLimit = 25;
constexpr int kTakesOrders = 5;  // the tactics of a member who is commanded
constexpr int kStatusPaneWidth = 111, kStatusPaneMargin = 28;
constexpr std::array<int, 3> kTeamScenes = {160, 161, 162};
constexpr int kCommandX = 9, kCommandY = 299;

CMenuPartsGroupManager* Parts() { return menu_base::GetMenuPartsMan(); }

void Show(int id, bool shown, bool children = false) {
    if (CMenuPartsGroupManager* parts = Parts()) parts->SetVisibility(id, shown, children);
}

void ShowSubtree(int id, bool shown) {
    if (CMenuPartsGroupManager* parts = Parts()) parts->SetVisibilityEx(id, shown, 1);
}

void SetFontXY(int id, int x, int y) {
    if (CMenuPartsGroupManager* parts = Parts()) parts->SetFontXY(id, 0, x, y);
}

void ShowCharacterCommands() {
    // The same 105, 25 as CmdWndActionBegin gives the sliding window's first text, so the text
    // does not jump when the real window takes over.
    SetFontXY(MUID_FRM_BTL_FONT_CHR_CMD1, 105, 25);
    Show(MUID_FRM_BTL_FONT_CHR_CMD1, true);
}

void TalkWindowDefaults(CKXMes* mes) {
    if (!mes) return;
    mes->SetWindowMode(0);
    mes->ResetKXWinCP();
    mes->SetAutoLinefeedW();
}

void CommentWindowDefaults(CKXMes* mes) {
    if (!mes) return;
    mes->SetWindowMode(0);
    mes->ResetKXWinCP();
    mes->mFontW = 20;
}

// A member's status pane goes into the position frame of its slot; a slot without a member is drawn out of sight.
void ShowPane(int slot, int window) {
    // slot names the frame on screen and window the pane put into it. For the party they can
    // differ: character 2 in the first place has pane 2 under frame 0.
    CMenuPartsGroupManager* const parts = Parts();
    if (!parts) return;
    parts->ChangeParent(MUID_BTL_FACEDATA_0 + window, MUID_FRM_BTL_PARTYFACE_0 + slot, true);
    ShowSubtree(MUID_FRM_BTL_PARTYFACE_0 + slot, true);
    ShowSubtree(MUID_BTL_FACEDATA_0 + window, true);
    ShowSubtree(MUID_BTL_CHR0_HP_CONTROL + window, true);
    ShowSubtree(MUID_BTL_CHR0_MP_CONTROL + window, true);
}

void HidePane(int window) {
    CMenuPartsGroupManager* const parts = Parts();
    if (!parts) return;
    parts->ChangeParent(MUID_BTL_FACEDATA_0 + window, MUID_FRAME_DRAWOUT, true);
    ShowSubtree(MUID_BTL_FACEDATA_0 + window, false);
}

}  // namespace

namespace kx_menuwin {

int KXWIN_BATTLE_MAIN_Y(const mgCDrawManager& dman) { return dman.GetScreenHeight() - 104; }
int KXWIN_BATTLE_LIMMIT_X(const mgCDrawManager& dman) { return dman.GetScreenWidth() - 24; }

void BtlFontPrimInit() {
    for (const int id :
         {MUID_FRM_BTL_FONT_START_CMD_CONTROL, MUID_FRM_BTL_FONT_CHR_CMD_CONTROL, MUID_FRM_BTL_FONT_ENEMY_CONTROL,
          MUID_FRM_BTL_FONT_ITEM_CONTROL, MUID_FRM_BTL_FONT_TACTICS_CONTROL, MUID_FRM_BTL_FONT_TACTICS_CONTROL2,
          MUID_FRM_BTL_FONT_TACTICS_CONTROL3, MUID_FRM_BTL_FONT_PARTY_CONTROL, MUID_FRM_BTL_FONT_LIST_ANIM,
          MUID_BTL_PAGEOKURI, MUID_FRM_BTL_COMMENT2, MUID_FRM_BTL_COMMENT3}) {
        Show(id, false);
    }
}

void BtlCursorPrimInit() {
    // Needs the cursor ids to run without a gap from MUID_BTL_CURSOR0 to MUID_BTL_CURSOR_PARTY,
    // with ids of nothing else between them.
    for (int id = MUID_BTL_CURSOR0; id <= MUID_BTL_CURSOR_PARTY; ++id) Show(id, false);
}

// Lays out the panes and returns the width they take: 4 panes give 4 * 111 + 28 = 472, none give
// 28.
int SetChrStatusWindow() {
    int shown = 0;
    if (battle_cmd::KXCmdBattleMan().now_monsteam_called) {
        for (const int scene : kTeamScenes) {
            const BTL_CHARA_INFO* const monster = kx_battle::btlChrMan().GetCharaInfoPtrScene(scene);
            // Monsters that are absent or standing by are passed over and the rest close up. If
            // scene 160 stands by and 161 fights, 161 gets pane 0 while its team index stays 1.
            if (!monster || !monster->IsEnable() || monster->IsStandby() || shown > 3) continue;
            ShowPane(shown, shown);
            if (shown <= 2) Show(MUID_BTL_MONS_FACE_DATA0 + shown, true);
            Show(MUID_BTL_CHR0_FACE + shown, false);
            menu_parts_utl::UpdateDrawPersonBtlSts(shown, scene - kTeamScenes[0]);
            ++shown;
        }
        for (int slot = shown; slot <= 3; ++slot) HidePane(slot);
    } else {
        const CUserData& user = kx_main::SaveData().UserData;
        for (int unit = 0; unit < 4; ++unit) {
            // Here the pane belongs to the character and the frame to his place in the party; with
            // a negative position his pane is put away.
            const int position = user.GetPartyOrderUnitID(unit);
            if (position < 0) {
                HidePane(unit);
                continue;
            }
            ShowPane(position, unit);
            if (unit <= 2) Show(MUID_BTL_MONS_FACE_DATA0 + unit, false);
            menu_parts_utl::UpdateDrawPersonBtlSts(unit, -1);
            ++shown;
        }
    }
    menu_parts_utl::UpdateDrawPartyFaceEffect(menu_parts_utl::FACE_EFFECT_MODE_BTL, false);
    return shown * kStatusPaneWidth + kStatusPaneMargin;
}

}  // namespace kx_menuwin

void CKXCommandManager::BattleModeInit() {
    if (CMenuPartsGroupManager* parts = Parts()) {
        parts->Enable();
        // The base layer is released before the battle's two tables go in, and the frame relations
        // are updated once both are there. The message windows bound below are the ones
        // BattleCommandInit_Sub later fetches by the same ids.
        parts->ReleaseGroupLayer(MPTS_LAYER_BASE, RELEASE_LAYER_OVER);
        parts->SetIndexEntry(menu_parts_tbl::menu_parts_btl_status(), MPTS_LAYER_EXT, false, false);
        parts->SetIndexEntry(menu_parts_tbl::menu_parts_btl_control(), MPTS_LAYER_EXT, false, false);
        parts->UpdateFrameRelation();
        parts->AssignMessCls(MUID_FRM_BTL_TALKMES, &AnalyzeMes[0]);
        parts->AssignMessCls2(MUID_FRM_BTL_COMMENT2, &ListMes1);
        parts->AssignMessCls2(MUID_FRM_BTL_COMMENT3, &ListMes2);
        parts->AssignMessCls(MUID_FRM_BTL_TAIKEN_MESS, &ListMes3);
    }
    kx_menuwin::BtlFontPrimInit();
    kx_menuwin::BtlCursorPrimInit();
    b_move_cmd_btl = false;
    kx_menuwin::SetChrStatusWindow();
    battle_cmd::KXCommandBattleTurnInit(false);
}

void CKXCommandManager::BattleCommandInit_Sub(eKX_BTLCMD_ mode) {
    CMenuPartsGroupManager* const parts = Parts();
    switch (mode) {
        case KX_BTLCMD_PERSON:
            InitClipInfo();
            ShowCharacterCommands();
            if (parts) parts->SyncPositionFont(MUID_FRM_BTL_FONT_CHR_CMD2, 0, MUID_BTL_CURSOR0, -35, -3);
            kx_menu_sub::UpdateCmdTargetInfo();
            kx_menu_sub::MakeMesEnemyList();
            break;
        case KX_BTLCMD_MAIN:
            InitClipInfo();
            // The table is written anew each time, because the team call below overwrites entry 1:
            // Escape becomes TeamBack while the monster team is out.
            BtlCmdTable = {KX_BATTLE_ALLACT_ATTACK, KX_BATTLE_ALLACT_ESCAPE, KX_BATTLE_ALLACT_THREATEN,
                           KX_BATTLE_ALLACT_TACTICS};
            Show(MUID_FRM_BTL_STATUS_CONTROL, true);
            // Hides the windows with their children, then shows the frame and the start window
            // again, so that windows of the last phase do not stay up.
            Show(MUID_FRM_BTL_WINDOWS, false, true);
            Show(MUID_FRM_BTL_WINDOWS, true);
            Show(MUID_FRM_BTL_START_CMD_WINDOW, true);
            if (parts) {
                parts->SyncPositionFont(MUID_FRM_BTL_FONT_START_CMD1, 0, MUID_BTL_CURSOR0, -35, -3);
                TalkWindowDefaults(parts->GetAssignMessCls(MUID_FRM_BTL_TALKMES));
                TalkWindowDefaults(parts->GetAssignMessCls(MUID_FRM_BTL_TAIKEN_MESS));
                CommentWindowDefaults(parts->GetAssignMessCls2(MUID_FRM_BTL_COMMENT2));
                CommentWindowDefaults(parts->GetAssignMessCls2(MUID_FRM_BTL_COMMENT3));
            }
            if (battle_cmd::KXCmdBattleMan().now_monsteam_called) BtlCmdTable[1] = KX_BATTLE_ALLACT_TEAMBACK;
            break;
        default: break;
    }
}

// Mode 1 goes back to an earlier member, any other value on to the next. What moves is a window of
// its own, MUID_FRM_BTL_ANIM_WINDOW, which stands in for the command window until the slide ends.
void CKXCommandManager::CmdWndActionBegin(int mode) {
    CMenuPartsGroupManager* const parts = Parts();
    if (parts) parts->SetPos(MUID_FRM_BTL_ANIM_WINDOW, kCommandX, kCommandY);
    Show(MUID_FRM_BTL_ANIM_WINDOW, true);
    Show(MUID_FRM_BTL_FONT_LIST_ANIM, true);
    SetFontXY(MUID_FRM_BTL_FONT_ANIM1, 105, 25);
    Show(MUID_FRM_BTL_FONT_ANIM1, true);
    // Two columns, at 30 and 113, by three rows 25 apart; the six ids must run on from
    // MUID_FRM_BTL_FONT_ANIM2 without a gap.
    constexpr std::array<std::pair<int, int>, 6> kAnimFonts = {
        {{30, 55}, {113, 55}, {30, 80}, {113, 80}, {30, 105}, {113, 105}}};
    for (int i = 0; i < engine::Count(kAnimFonts); ++i)
        SetFontXY(MUID_FRM_BTL_FONT_ANIM2 + i, kAnimFonts[i].first, kAnimFonts[i].second);
    kxmes_maincmd_actioncnt = KXMES_MAINCMD_ACTIONCNT_MAX;
    if (mode == 1) {
        kxmes_maincmd_movedir = 1;
        if (parts) parts->SetPos(MUID_FRM_BTL_ANIM_WINDOW, kCommandX, kCommandY + kx_menuwin::BATTLE_ANIM_START_POS);
    } else {
        kxmes_maincmd_movedir = 0;
        if (parts) parts->SetPos(MUID_FRM_BTL_ANIM_WINDOW, kCommandX - kx_menuwin::BATTLE_ANIM_START_POS, kCommandY);
        // Going on, the real window waits hidden; going back it stays up, because PlayCommandSlide
        // moves it aside and fades it.
        Show(MUID_FRM_BTL_CHR_CMD_WINDOW, false);
    }
    b_move_cmd_btl = true;
    Show(MUID_BTL_CURSOR0, false);
}

// Draws one frame of the slide. It reads the countdown without lowering it, so a second call at
// the same count draws the same picture.
void CKXCommandManager::PlayCommandSlide() {
    if (!b_move_cmd_btl) return;
    CMenuPartsGroupManager* const parts = Parts();
    const int c = kxmes_maincmd_actioncnt;
    // The end is handled before the test for the parts manager, so b_move_cmd_btl is cleared even
    // without one. Place and alpha are set back because the backward slide leaves the real window
    // shifted and partly faded.
    if (c < 1) {
        b_move_cmd_btl = false;
        Show(MUID_FRM_BTL_ANIM_WINDOW, false);
        Show(MUID_FRM_BTL_FONT_LIST_ANIM, false);
        Show(MUID_FRM_BTL_CHR_CMD_WINDOW, true);
        if (parts) {
            parts->SetPos(MUID_FRM_BTL_CHR_CMD_WINDOW, kCommandX, kCommandY);
            parts->SetAlpha(MUID_FRM_BTL_CHR_CMD_WINDOW, 1.0f);
        }
        ShowCharacterCommands();
        Show(MUID_BTL_CURSOR0, true);
        return;
    }
    if (!parts) return;
    // Backward, the moving window rises from below while the real one leaves to the left and
    // fades; at a count of 5 the first is at 299 + 14 * 5 = 369.
    if (kxmes_maincmd_movedir == 1) {
        parts->SetPos(MUID_FRM_BTL_ANIM_WINDOW, kCommandX, kCommandY + kSlideStep * c);
        parts->SetPos(MUID_FRM_BTL_CHR_CMD_WINDOW, kCommandX - (kx_menuwin::BATTLE_ANIM_START_POS - kSlideStep * c),
                      kCommandY);
        parts->SetAlpha(MUID_FRM_BTL_CHR_CMD_WINDOW,
                        static_cast<float>(c) / static_cast<float>(KXMES_MAINCMD_ACTIONCNT_MAX));
    } else {
        parts->SetPos(MUID_FRM_BTL_ANIM_WINDOW, kCommandX - kSlideStep * c, kCommandY);
    }
}

// Looks for the next member who takes orders. Returns 0 when one is found and 1 when the party is
// through, in which case BattleCommandNowChara stays where it was. From place 0, with the member
// at 1 on tactics of his own and the one at 2 dead, it stops at 3.
int CKXCommandManager::BattleNextCommand() {
    const int old = BattleCommandNowChara;
    BattleCommandPhase_Prev = BattleCommandPhase;
    BattleCommandPhase = KX_BTLCMD_PERSON;
    const CUserData& user = kx_main::SaveData().UserData;
    const int members = user_param::CheckNowPartyExistNum();
    for (int position = old + 1; position < members; ++position) {
        const int unit = user.GetPartyOrder(position);
        BTL_CHARA_INFO* const chara = kx_battle::btlChrMan().GetCharaInfoPtrScene(unit);
        if (!chara || unit < 0 || chara->GetHp() <= 0) continue;
        // The member's own tactics decide, not the AI type the combatant was given before.
        if (const int tactics = user.GetTactics(unit); tactics != kTakesOrders) {
            chara->ai_params.playerAIType = static_cast<PLAYER_AI_TYPE>(tactics);
            continue;
        }
        if (!chara->CanAction(false, false)) {
            Debug::Log("not input  {0}\n", chara->unit_id);
            continue;
        }
        BattleCommandNowChara = position;
        // No slide when the search began from a negative place: there is no earlier member's
        // window to leave.
        if (old >= 0) CmdWndActionBegin(0);
        BattleCommandInit_Sub(KX_BTLCMD_PERSON);
        return 0;
    }
    kx_menu::state().CmdEventInfo.btlcmd_select = true;
    return 1;
}

// Applies the same tests as BattleNextCommand in the other direction, without touching the AI
// types.
void CKXCommandManager::BattlePrevCommand() {
    const CUserData& user = kx_main::SaveData().UserData;
    for (int position = BattleCommandNowChara - 1; position >= 0; --position) {
        const int unit = user.GetPartyOrder(position);
        const BTL_CHARA_INFO* const chara = kx_battle::btlChrMan().GetCharaInfoPtrScene(unit);
        if (!chara || chara->GetHp() <= 0 || user.GetTactics(unit) != kTakesOrders || !chara->CanAction(false, false))
            continue;
        // Back at character 0, the team call and its reservation are cleared, so that he chooses
        // afresh.
        if (chara->unit_id == 0) {
            battle_cmd::KXCmdBattleMan().btl_team_now_call = -1;
            battle_cmd::KXCmdBattleMan().now_monsteam_reserve = 0;
        }
        BattleCommandNowChara = position;
        CmdWndActionBegin(1);
        BattleCommandInit_Sub(KX_BTLCMD_PERSON);
        ShowCharacterCommands();
        return;
    }
    BattleCommandNowChara = 0;
    BattleCommandPhase = KX_BTLCMD_MAIN;
    BattleCommandInit_Sub(KX_BTLCMD_MAIN);
}

int CKXCommandManager::BattleFinishCommand() {
    kx_menu_sub::Init_KXBattle_TargetFlag();
    // This event battle leaves before a team is called or an action table made, and the command
    // phases keep their values.
    if (kx_ctrl_ext::IsRunEventBattle() && kx_ctrl_ext::GetEventBattleMonsterGroupID() == kEventBattleWithoutFinish)
        return KX_CMDLOOP_TURN_END_EVENT;
    for (int scene = 0; scene < 4; ++scene) {
        const BTL_CHARA_INFO* const chara = kx_battle::btlChrMan().GetCharaInfoPtrScene(scene);
        if (chara && chara->ai_params.action_id == kTeamCallAction)
            battle_cmd::KXCmdBattleMan().CallTeam(battle_cmd::KXCmdBattleMan().btl_team_now_call);
    }
    // The arena's mode and its limit of 25 go in between the table's reset and its making, so that
    // the making finds them set.
    btl_playdata::InitKXActionTable();
    if (CBattleConditionManager::IsInBattleLoad())
        btl_playdata::ChangeKXActionMode(btl_playdata::ACT_PLAY_MODE::KAKUTOJYO, kArenaRoundLimit);
    btl_playdata::MakeKXActionTable(static_cast<kx_dat_def::RESERVED_RESULT_E>(0));
    // Both phases go invalid, so the next turn does not start from a stale one.
    BattleCommandPhase = BattleCommandPhase_Prev = KX_BTLCMD_INVALID;
    return KX_CMDLOOP_TURN_END;
}

}  // namespace kx
