/*
 * Treats one party member for gold, for the death, poison or curse given to Init. Update handles
 * one status a call: it prices the party, waits for a row, asks for consent, lets StepHealing play
 * the jingle and change the party, and waits while the money window counts down. The place and
 * price fixed when the row is pressed are what StepHealing and Treat work on. Init must run before
 * each treatment, since it clears the flags that StepHealing steps by.
 */
#include "facility/church_ctrl_treat.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/equip_man.hpp"
#include "engine/core/clock.hpp"
#include "facility/church_windows.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "menu/field/field_small_types.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/file_request.hpp"
#include "save/kx_save_data.hpp"
#include "save/user_param.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/stream/snd_strm.hpp"
#include "text/lang/lang_func.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using Style = MessageWindow::Style;
using Result = MessageWindowUtility::InputResult;
using PressBtn = ChurchTreatWindow::TreatPressBtn;

// This is the live party record and not a copy, so what Treat and StepHealing change is changed in
// the save data at once.
CUserData& Party() { return kx_main::SaveData().UserData; }

/// `more` when the top menu comes back after its tap, which the page mark then asks for.
void Open(int msgNo, Style style, bool more = false) {
    MessageWindowUtility::Open(msgNo, style, MessageWindow::Position::Upper, more, true);
}

}  // namespace

ChurchCtrlTreat::ChurchCtrlTreat(ChurchUI& church, ChurchTreatWindow* treatWindow, ChurchTopExpWindow* topExpWindow,
                                 ChurchTitleWindow* titleWindow, ChurchMoneyWindow* moneyWindow,
                                 FieldBackCloseButtonWindow* backCloseBtn, int /*priestType*/, int msgPriestID_,
                                 ColorChanger* colorChanger)
    : pChurchUI(&church),
      pTreatWindow(treatWindow),
      pTitleWindow(titleWindow),
      pTopExpWindow(topExpWindow),
      pMoneyWindow(moneyWindow),
      pBackCloseBtn(backCloseBtn),
      pColorChanger(colorChanger),
      msgPriestID(msgPriestID_) {}

int ChurchCtrlTreat::CalcPayGold(eTreatKind kind, int level) {
    switch (kind) {
        // The division drops its remainder, so the price moves in steps of 10: level 1 gives 21 /
        // 20 = 1 and costs 10, level 10 gives 120 / 20 = 6 and costs 60. Adding 20 first keeps the
        // price from falling to 0 at low levels.
        case eTreatKind::Death: return ((level * level + 20) / 20) * 10;
        case eTreatKind::Poison: return 5;
        case eTreatKind::Curse: return level * 30;
    }
    return 0;
}

void ChurchCtrlTreat::CalcPayGoldParty(eTreatKind kind, std::array<int, 4>& prices) {
    const CUserData& party = Party();
    for (int place = 0; place < static_cast<int>(prices.size()); ++place) {
        const int chara = party.GetPartyOrder(place);
        // Prices are stored by place in the party, not by character. A place without one of the
        // characters 0 to 3 is skipped, and its entry keeps the value it had.
        if (chara < 0 || chara > 3) continue;
        prices[static_cast<std::size_t>(place)] = CalcPayGold(kind, party.GetLevel(chara, GETUSER_PARAM_NOW));
    }
}

// Both healing flags go back to false here, and the chosen place to -1 until a row is pressed. The
// statuses start again from the opening of the list.
void ChurchCtrlTreat::Init(eTreatKind kind) {
    treatKind = kind;
    treatStatus = eTreatStatus::Init;
    if (pColorChanger) pColorChanger->ChangeBrightnessAutoSearch(1.0f, false);
    healBegFlag = healEndFlag = false;
    waitMeSec = 0.0f;
    treatOrder = -1;
}

eChurchUIStatus ChurchCtrlTreat::Term() {
    if (pColorChanger) {
        // The light is raised first and the two windows are dimmed after it; the other way round
        // the dimming could be undone.
        pColorChanger->ChangeBrightnessAutoSearch(1.0f, false);
        const float dark = ColorChangerSettings::DEFAULT_DARKNESS_RATE();
        if (pTreatWindow)
            pColorChanger->ChangeBrightness(pTreatWindow->object().GetAllInTree<engine::UIWidget>(), dark, false);
        if (pBackCloseBtn)
            pColorChanger->ChangeBrightness(pBackCloseBtn->object().GetAllInTree<engine::UIWidget>(), dark, false);
    }
    return termStatus;
}

void ChurchCtrlTreat::DisableRows() {
    if (!pTreatWindow) return;
    for (int row = 0; row < ChurchTreatWindow::kRows; ++row) pTreatWindow->SetEnabledListWindow(false, row);
}

void ChurchCtrlTreat::Treat(eTreatKind kind) {
    CUserData& party = Party();
    // treatOrder is a place in the party, while the calls below want the character who stands
    // there.
    const int chara = party.GetPartyOrder(treatOrder);
    if (!party.GetUnitParamCharaID(chara)) return;
    kxCScene* const scene = kx_menu::GetCmdEnvInfo().GetScene();
    switch (kind) {
        case eTreatKind::Curse:
            party.SetStatusInfo(chara, ChurchTreatWindow::kCurseBit, false);
            for (int place = 0; place < EQUIP_ITEM_NUM; ++place) {
                // Only what NowCurseEquip reports is taken off; the rest of the equipment stays
                // on.
                if (user_param::NowCurseEquip(chara, place, false)) party.RemoveEquipType(chara, place);
            }
            // Without a scene or a stack the curse is still lifted and the equipment removed; only
            // the LoadCheck is left out.
            if (scene) {
                if (mgCMemory* stack = kx_menu::GetCmdEnvInfo().getStack())
                    kx_mainchara::GetEquipListMan().LoadCheck(*scene, chara, *stack, true, false);
            }
            break;
        case eTreatKind::Poison: party.SetStatusInfo(chara, ChurchTreatWindow::kPoisonBits, false); break;
        case eTreatKind::Death:
            party.AddHp(chara, kReviveHp);
            // Only a revived leader has a pack loaded, so only he takes over the field.
            kx_menu::change_control_chara(scene, tmp_loadbuf);
            // Letting go of the pack here keeps a later revival from being given the old one.
            tmp_loadbuf = FileBytePtr();
            break;
    }
}

// Runs once a call and returns true only in the call that finishes the treatment. healBegFlag and
// healEndFlag mark three stages: waiting for the message and silencing the music, waiting to start
// the jingle, and waiting for its end. The party and the purse are changed only in the last stage.
bool ChurchCtrlTreat::StepHealing() {
    waitMeSecCur = engine::clock::RealTime();
    kxCScene* const scene = kx_menu::GetCmdEnvInfo().GetScene();
    if (!healBegFlag) {
        // The music keeps playing until the last page of the message is up.
        if (MessageWindowUtility::HasNextMessage()) return false;
        CUserData& party = Party();
        // Only the member in place 0 needs a pack. The load is asked for before the jingle so that
        // it can run during it, and the last stage waits for it.
        if (treatKind == eTreatKind::Death && treatOrder == 0 && scene) {
            tmp_loadbuf = kx_mainchara::LoadControlCharaPack2(*scene, party.GetPartyOrder(treatOrder),
                                                              scene->GetControlCharaID(), true);
        }
        if (scene) {
            snd_strm::VolFadeOut(*scene, kBgmFadeOut);
            // The state is taken before PauseBGM, so that what is saved for the end is not the
            // paused state.
            scene->GetActiveBgmStatus(kx_menu::state().save_bgm_state);
            scene->PauseBGM();
            scene->StopEnvBGM();
        }
        waitMeSecBeg = waitMeSecCur;
        waitMeSec = kJingleStart;
        healBegFlag = true;
        return false;
    }
    if (!healEndFlag) {
        // The clock is real time, and the start was noted when the fade-out began, which leaves
        // kJingleStart seconds for the music to fade.
        if (waitMeSecCur - waitMeSecBeg > kJingleStart) {
            if (scene) scene->InitSeMe();
            kx_sound::OpenStreamingMe(kHealJingle, false);
            kx_sound::PlayStreamingMe(false);
            healEndFlag = true;
            waitMeSec = kHealEnd;
        }
        return false;
    }
    // Three things must be over: the background read, which may hold the leader's pack that Treat
    // hands on, the kHealEnd seconds, and the jingle itself. The seconds count from the fade-out
    // and not from the start of the jingle, because waitMeSecBeg is set only once.
    if (file::ReadBGSync() || waitMeSecCur - waitMeSecBeg <= kHealEnd || kx_sound::IsNowPlayingStreamingMe())
        return false;
    kx_sound::CloseStreamingMe();
    if (scene) {
        snd_strm::VolFadeIn(*scene, kBgmFadeIn);
        scene->PlayEnvBGM(0, 1.0f);
        scene->SetActiveBgmStatus(kx_menu::state().save_bgm_state);
    }
    Treat(treatKind);
    // The gold setter keeps the purse within its range.
    Party().set_Money(Party().Money() - payGold);
    // While the purse counts down the list shows the member as he now is, not as he came in; its rows stay shut.
    CalcPayGoldParty(treatKind, payGoldArray);
    if (pTreatWindow) pTreatWindow->SetTreatList(payGoldArray, treatKind);
    DisableRows();
    MessageWindowUtility::Close(true);
    // healEndFlag stays true. A second treatment without Init would therefore pass over the stage
    // that starts the jingle.
    healBegFlag = false;
    return true;
}

eChurchUIStatus ChurchCtrlTreat::Update() {
    using S = eTreatStatus;
    // As in prayer, the close button is looked at before the status and ends the treatment from
    // any of them.
    if (pChurchUI->GetPressCmnBtn() == ChurchUI::PressCmnBtn::Close) return eChurchUIStatus::InitLeaveChurchMessage;
    switch (treatStatus) {
        case S::Init:
            if (pTreatWindow) pTreatWindow->Open();
            if (pTopExpWindow) pTopExpWindow->Close();
            if (pBackCloseBtn && pBackCloseBtn->IsCreateWindow) pBackCloseBtn->MoveWindow(true);
            CalcPayGoldParty(treatKind, payGoldArray);
            if (pTreatWindow) pTreatWindow->SetTreatList(payGoldArray, treatKind);
            Go(S::InitSelectChar);
            break;
        case S::InitSelectChar:
            Open(Offset(kChooseMember), Style::Message);
            Go(S::UpdateSelectChar);
            break;
        case S::UpdateSelectChar: {
            const PressBtn pressed = pTreatWindow ? pTreatWindow->PressBtn() : PressBtn::None;
            // Back is tested before the rows and wins if both were pressed. The rows are shut at
            // once, so no member can be chosen while the farewell words are up.
            if (pChurchUI->GetPressCmnBtn() == ChurchUI::PressCmnBtn::Back) {
                DisableRows();
                if (pBackCloseBtn && pBackCloseBtn->IsCreateWindow) pBackCloseBtn->MoveWindow(false);
                termStatus = eChurchUIStatus::InitTopMenu;
                Go(S::InitSelectCharBack);
            } else if (pressed >= PressBtn::Char1 && pressed <= PressBtn::Char4) {
                // The value of the pressed button is used as the place in the party and as the
                // index into the four prices, so Char1 to Char4 must be 0 to 3. Place 0 is the
                // leader, whom StepHealing treats apart.
                treatOrder = static_cast<int>(pressed);
                payGold = payGoldArray[static_cast<std::size_t>(treatOrder)];
                Go(S::TermSelectChar);
            }
            break;
        }
        case S::TermSelectChar: Go(S::InitCheckPayGold); break;
        case S::InitSelectCharBack:
            Open(msgPriestID + kBack, Style::MessageClick, true);
            MessageWindowUtility::FadeBg(true, pColorChanger);
            Go(S::UpdateSelectCharBack);
            break;
        case S::UpdateSelectCharBack:
            if (MessageWindowUtility::GetInputResult() == Result::Window) Go(S::TermSelectCharBack);
            break;
        case S::TermSelectCharBack: Go(S::Term); break;
        case S::InitCheckPayGold:
            // The price is set before the message is opened, so that the text is built with it.
            MessageWindowUtility::SetTagValue(0, payGold);
            Open(msgPriestID + kAskPrice, Style::MessageWithSelect2);
            MessageWindowUtility::FadeBg(true, pColorChanger);
            DisableRows();
            if (pBackCloseBtn && pBackCloseBtn->IsCreateWindow) pBackCloseBtn->MoveWindow(false);
            // A question of several pages is first shown as a click message, so that the answers
            // do not appear before its last page. A question of one page keeps its answers from
            // the start.
            if (MessageWindowUtility::HasNextMessage()) {
                MessageWindowUtility::ChangeStyle(Style::MessageClick);
                Go(S::PreUpdateCheckPayGold);
            } else {
                Go(S::UpdateCheckPayGold);
            }
            break;
        case S::PreUpdateCheckPayGold:
            // While more than one message remains the input is not even asked for. Once that is
            // over, a tap brings the answers up.
            if (MessageWindowUtility::GetRemainingMessage() > 1 ||
                MessageWindowUtility::GetInputResult() != Result::Window)
                break;
            MessageWindowUtility::ChangeStyle(Style::MessageWithSelect2);
            Go(S::UpdateCheckPayGold);
            break;
        case S::UpdateCheckPayGold:
            switch (MessageWindowUtility::GetInputResult()) {
                case Result::Yes: Go(S::TermCheckPayGold); break;
                // Nothing has been paid or changed yet, so a refusal needs nothing undone.
                case Result::No: Go(S::InitNotPayGold); break;
                default: break;
            }
            break;
        case S::TermCheckPayGold: Go(S::InitTreatMessage); break;
        case S::InitTreatMessage:
            // The name is chosen by the character and not by the place, and it too is set before
            // the message opens.
            MessageWindowUtility::SetTagItem(0, ChurchUI::MSG_ID_CHAR_BASE + Party().GetPartyOrder(treatOrder));
            Open(Offset(kTreating), Style::MessageClick);
            Go(S::UpdateTreatMessage);
            break;
        case S::UpdateTreatMessage:
            // The message needs no answer; StepHealing closes it when the treatment is done.
            if (StepHealing()) Go(S::TermTreatMessage);
            break;
        case S::TermTreatMessage: Go(S::InitDispMoney); break;
        case S::InitDispMoney:
            // The count starts from the amount still on display, since the purse itself has
            // already been charged. Without a money window both statuses pass straight on.
            if (pMoneyWindow)
                pMoneyWindow->InitDispCount(pMoneyWindow->GetDispMoney(), engine::clock::RealTime(), kCountDown);
            Go(S::UpdateDispMoney);
            break;
        case S::UpdateDispMoney:
            if (pMoneyWindow) {
                pMoneyWindow->UpdateDispCount();
                if (!pMoneyWindow->IsFinishedDispCount()) break;
            }
            Go(S::TermDispMoney);
            break;
        case S::TermDispMoney:
            termStatus = eChurchUIStatus::InitTopMenu;
            Go(S::Term);
            break;
        case S::InitNotPayGold:
            Open(msgPriestID + kDeclined, Style::MessageClick, true);
            Go(S::UpdateNotPayGold);
            break;
        case S::UpdateNotPayGold:
            // LANG_NIPPON waits for a tap on the message; the other languages wait until the
            // window has closed.
            if (lang_func::GetLanguageCode() == LANG_NIPPON) {
                if (MessageWindowUtility::GetInputResult() != Result::Window) break;
            } else if (!MessageWindowUtility::IsWindowClosed()) {
                break;
            }
            Go(S::TermNotPayGold);
            break;
        case S::TermNotPayGold:
            termStatus = eChurchUIStatus::InitTopMenu;
            Go(S::Term);
            break;
        // Term also sets the brightness for the top menu, so the light changes in the same call
        // that hands the status back.
        case S::Term: return Term();
    }
    return eChurchUIStatus::None;
}

}  // namespace kx
