/*
 * Runs the text windows of the console-style menus: it builds and places them, turns their pages
 * and reads the player's answers. Most functions work on a window the caller owns, and those
 * taking a pointer treat a missing window as nothing to do or as already finished. Paging is
 * polled: a caller adds a message, then calls the state check repeatedly until it reports the end.
 * The page count and the speaking character are shared by all windows, so only one conversation
 * can be tracked at a time.
 */
#include "menu/legacy/menu_mes.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/input/game_pad.hpp"
#include "app/input/pad_control.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/ai_param.hpp"
#include "chara/character2.hpp"
#include "menu/legacy/item_transfer.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menuutil.hpp"
#include "menu/legacy/window_manager.hpp"
#include "save/user_param.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/lang/lang_func.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/legacy/kx_mes_window.hpp"

namespace kx::menu_mes {
namespace {

using namespace kx_menu;
using namespace menuutil;

constexpr int kEmptyMessage = 0, kQuestionMessage = 10, kYesNoMessage = 90;
constexpr int kEquipmentMessage = 204;
constexpr int kPartyListMessage = 339;  // plus the number of members
constexpr int kVillagerMessageSlot = 5;
constexpr std::string_view kMouthAnimation = "デフォルト口パク";

// One instance serves the whole process. The page count returns to 0 only when a message is added
// through `MessageAddOkuri`.
struct Talk {
    std::int16_t local_mes_page_cnt = 0;
    engine::Link<CCharacter2> MenuCtrlMesChara;
};

Talk& talk() { return engine::Immortal<Talk>(); }

// A value already on a multiple is kept, so 36 with cell 18 stays 36, while 40 leaves 4 over and
// becomes 40 + 18 - 4 = 54. `cell` must not be 0.
int RoundUpTo(int value, int cell) { return value % cell == 0 ? value : value + cell - value % cell; }

}  // namespace

MaybeText GetTacticsString(int tactic) { return MsgUtility::GetBattleTacticsString(tactic); }

// Each missing digit is padded with two spaces, so a one-digit level gets four. Levels of three or
// more digits get none.
std::u16string GetLvString(int level, bool spaced) {
    const int missingDigits = spaced ? std::max(3 - GetNumberKeta(level), 0) : 0;
    std::u16string digits;
    ConvertNumberToStringNumber(digits, level);
    return u"[lv]" + std::u16string(2 * missingDigits, u' ') + digits;
}

int GetDefaultFontW() { return lang_func::GetLanguageCode() == LANG_JPN ? MENU_FONT_W : MENU_FONT_W + 1; }

int MES_EQPINFO_H(const CMessage& mes) { return mes.mFontH * 2 + KX_FONT_MENU_H; }

// The order of the tests is the ranking: death hides poison, and either poison hides a curse. A
// unit without status data counts as normal.
MES_USERSTS _status_check(int unit) {
    const KX_PERSON_STATUS_PARAM* const status = kx_main::SaveData().UserData.GetUnitParamCharaID(unit);
    if (!status) return MES_USERSTS::NORMAL;
    if (!status->IsLive()) return MES_USERSTS::DEAD;
    if (status->CheckStatusInfo(ai_param::BTL_STATUS_POISON_HIGH)) return MES_USERSTS::DOKU_HIGH;
    if (status->CheckStatusInfo(ai_param::BTL_STATUS_POISON)) return MES_USERSTS::DOKU;
    return unit != kHeroId && status->CheckStatusInfo(ai_param::BTL_STATUS_CURSE) ? MES_USERSTS::CURSE
                                                                                  : MES_USERSTS::NORMAL;
}

// Both keys are tested in turn, so the down test already sees a selection changed by the up key.
void kx_input_keyctrl(int& select, int min, int max) {
    for (const auto [key, step] : {std::pair{KXCMD_PAD_UP, -1}, std::pair{KXCMD_PAD_DOWN, 1}}) {
        if (mloop::GetMainGamePad().Down(key) && !check_keyinput_loop_stop(key, select, step, min, max)) select += step;
    }
}

// A frame in which `AddSelectCursor` reports a result stays undecided, and the keys are not read.
// Cancel is tested before OK and so wins when both are down.
int yesno_select(CKXMes* mes) {
    if (!mes) return kx_mes::kNo;
    if (mes->AddSelectCursor(0, 1)) return kx_mes::kUndecided;
    if (mloop::GetMainGamePad().Down(KXCMD_TRG_CANCELSHOP)) return kx_mes::kNo;
    if (!MenuPadDown(KXCMD_TRG_OK)) return kx_mes::kUndecided;
    return mes->GetNowSelect() == 1 ? kx_mes::kNo : kx_mes::kYes;
}

void open_yesmes(CKXMes& mes, int x, int y) {
    mes.SetAbsWinXY(x, y);
    mes.MakeMesYesNo(kYesNoMessage);
    mes.AdjustWinRect(KXMES_ADJUST::CURSOR);
    // The cursor starts on entry 0, which `yesno_select` reports as yes.
    mes.SetSelectCursor(0);
    MenuSePlay(MENU_SE_WINOPEN);
}

int GetMessageOkuri() {
    const CPadControl& keys = mloop::GetMainPadCtrl();
    return (keys.Btn(pad_def::BTN_MES_NEXT) ? MESOKURI_PAGE : 0) |
           (keys.Btn(pad_def::BTN_MES_SKIP) ? MESOKURI_SKIP : 0);
}

void MessageOkuriSwitch(CMessage* mes, bool on) {
    if (!mes) return;
    mes->SetWindowCloseFlg(!on);
    mes->mDrawOkuri = on;
}

void MessageAddOkuri(CMessage* mes, int number, bool pageFeed) {
    if (!mes) return;
    mes->mMakeMesNo = CMessage::MAKE_MSG_NO_INVALID;
    mes->MakeMesWinAdd(number);
    MessageOkuriSwitch(mes, pageFeed);
    talk().local_mes_page_cnt = 0;
}

int MesPageCnt() { return talk().local_mes_page_cnt; }

// A missing window is harmless here: the state is not read, and the switch returns at once.
void CheckOkuriStatus(CMessage* mes) { MessageOkuriSwitch(mes, mes && mes->State() == CMessage::kPageWait); }

// A finished message without `keyComplete` keeps returning `CONTINUE` until a page or skip key is
// on. `keyComplete` does not affect earlier page ends, which still wait for a key.
MES_CHKSTATE CheckMessageState(CMessage* mes, bool keyComplete, int sounds) {
    if (!mes) return MES_CHKSTATE::END;
    const bool finished = mes->State() == CMessage::kFinished;
    const bool atPageEnd = mes->State() == CMessage::kPageWait;
    MenuCtrlMesTalk(!finished && !atPageEnd);

    if (finished && (keyComplete || GetMessageOkuri() != 0)) {
        MessageOkuriSwitch(mes, false);
        if ((sounds & MES_KEYSND_END) && !item_transfer::IsConfirmingEquip()) MenuSePlay(MENU_SE_OK);
        return MES_CHKSTATE::END;
    }
    if (!atPageEnd) return MES_CHKSTATE::CONTINUE;
    MessageOkuriSwitch(mes, true);
    if (GetMessageOkuri() == 0) return MES_CHKSTATE::CONTINUE;
    ++talk().local_mes_page_cnt;
    mes->GoNextPage();
    // The call above stopped the mouth because the page had ended; it must start again for the new
    // page.
    MenuCtrlMesTalk(true);
    if (sounds & MES_KEYSND_PAGE) MenuSePlay(MENU_SE_OK);
    return MES_CHKSTATE::GOPAGE;
}

void InitMenuCtrlMesChara() { AssignMenuCtrlMesChara(nullptr); }

void AssignMenuCtrlMesChara(engine::Link<CCharacter2> speaker) { talk().MenuCtrlMesChara = std::move(speaker); }

void MenuCtrlMesTalk(bool talking) {
    CCharacter2* const speaker = talk().MenuCtrlMesChara;
    if (speaker && talking) speaker->TexAnimeOn(kMouthAnimation);
    if (speaker && !talking) speaker->TexAnimeOff(kMouthAnimation);
}

void SetMesAbs(CMessage* mes, int x, int y) {
    if (mes) mes->SetAbsWinXY(x, y);
}

void ResetMesAbs(CMessage* mes) {
    if (mes) mes->ResetAbsWinXY();
}

// A width of 170 leaves 8 over a cell of 18 and becomes 180.
void AdjustWindowRect(mgIRECT& rect) {
    rect.right = RoundUpTo(rect.right, CMDMES_WINCELLW);
    rect.bottom = RoundUpTo(rect.bottom, CMDMES_WINCELLH);
}

engine::Ref<CKXMes> CreateKXMes(MessageTable table) {
    const auto mes = engine::MakeRef<CKXMes>();
    mes->SetBuff(std::move(table));
    return mes;
}

void MakeKXMesText(CMessage* mes, int number) {
    if (!mes) return;
    mes->MakeMesWin(number);
    if (number != kQuestionMessage) return;
    MenuSePlay(MENU_SE_WINOPEN);
    mes->SetKXWinCP(0.85f, 0.635f);
}

void scene_message_off(kxCScene& scene) {
    const auto mes = scene.GetMessage(kVillagerMessageSlot);
    if (!mes) return;
    mes->SetWindowCloseFlg(true);
    mes->CloseMesWin();
}

// Each line starts 8 past the end of the one before: with widths 40 and 50 the lines stand at x, x
// + 48 and x + 106.
void item_commentmes_line(CMessage& mes, int x, int y, int firstLine) {
    constexpr int kGap = 8;
    for (int line = firstLine; line < firstLine + 3; ++line) {
        mes.SetMovePos(line, x, y);
        x += mes.GetGyouW(line) + kGap;
    }
}

bool CheckClipKXMes(std::span<const engine::Ref<CKXMes>> windows) {
    for (const auto& mes : windows.first(std::min<std::size_t>(windows.size(), CWindowManager::MENU_MES_NUM))) {
        // The loop stops either at a gap or at a clipped window; whether the window exists tells
        // the two apart.
        if (!mes || mes->IsClipNow()) return static_cast<bool>(mes);
    }
    return false;
}

int GetMessMaxW(const CMessage* mes) { return mes ? std::max(std::ranges::max(mes->mGyouW), 0) : 0; }

// The height is one text line per equipment place plus 24, which the inset of 12 splits evenly
// above and below.
void MakeMessageEquipStatus(CKXMes& mes, int unit, int x, int y) {
    mes.ResetMesParam();
    mes.KXSetWinRect(x, y, 170, EQUIP_ITEM_NUM * mes.mFontH + 24);
    mes.SetAbsWinXY(x + 20, y + 12);
    if (unit < 0) return mes.MakeMesWinForce(kEmptyMessage);
    const CUserData& party = kx_main::SaveData().UserData;
    for (int place = 0; place < EQUIP_ITEM_NUM; ++place)
        mes.SetGameItemString(place, party.GetNowEquipNo(unit, place), ITEMANAME_CAP);
    mes.MakeMesWinForce(kEquipmentMessage);
    mes.SetPersonStatusFontColor(party.CheckHpRate(unit));
}

void MakeMesssageEquipPerson(CKXMes& mes, const CKXMes* reference) {
    mes.PresetMesType(CKXMes::_KXMES_WINTYPE_TITLE);
    for (int order = 0; order < kCharaCount; ++order) {
        mes.SetCharaNameParty(order, order);
        // Status entries are shifted by one against the party order, leaving entry 0 unassigned.
        mes.SetPersonStatusOrder(order + 1, order);
    }
    // The message depends on the party size: with four members it is 339 + 4 = 343.
    mes.MakeMesWinForce(kPartyListMessage + user_param::CheckNowPartyExistNum());
    if (reference)
        mes.AdjustWinRect(reference, MES_ADJ_MODE_1 | MES_ADJ_TOP_DOWN | MES_ADJ_L_LEFT);
    else
        mes.AdjustWinRect(KXMES_ADJUST::CURSOR);
}

void MakeMesWinIfPresent(CKXMes& mes, int number, bool force) {
    // Only numbers from 0 up are looked up in the table; a negative one goes straight to the
    // layout call.
    if (number >= 0 && !mes.CheckMesNo(number)) return;
    if (force) {
        mes.MakeMesWinForce(number);
    } else {
        mes.MakeMesWin(number);
    }
}

}  // namespace kx::menu_mes
