/*
 * Runs one yes/no choice in a message window handed in by the caller. InitYesNoMessage keeps the
 * window in a shared Question and fills it with two lines, LoopYesNoMessage is polled until it
 * stops returning kUndecided, and EndYesNoMessage closes the window and switches the menu key
 * environment off. Without a window the loop answers kYes at once.
 */
#include "app/input/game_pad.hpp"
#include "app/input/pad_control.hpp"
#include "app/mloop.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_mes.hpp"
#include "menu/legacy/menuutil.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/message.hpp"

namespace kx::kx_mes {
namespace {

using namespace menuutil;

constexpr int kYesText = 10080, kNoText = 10081;
constexpr int kYesLine = 0, kNoLine = 1;

struct Question {
    engine::Ref<CMessage> g_yesno_mes;
    int g_yesno_mes_select = kYesLine;
};

Question& question() { return engine::Immortal<Question>(); }

}  // namespace

void InitYesNoMessage(engine::Ref<CMessage> mes) {
    // The assignment also puts the selection back on the yes line, so no earlier choice carries
    // over.
    question() = {mes};
    if (!mes) return;
    mes->SetWindowMode(message::MESWIN_KX_FUKIDASHI);
    mes->SetKXWinCP(0.85f, 0.65f);
    mes->MakeMesWin(kx_menu::GetCommandString(kYesText).value_or(u"") + u'\n' +
                    kx_menu::GetCommandString(kNoText).value_or(u""));
    mes->SetCursorGyou(kYesLine);
    mes->SetDrawSpeed(0.0f);
    MenuSePlay(MENU_SE_WINOPEN);

    KxSetMenuKeyCtrlEnv(kKeyEnvYesNo);
    InitLoopInputKey();
    // The player may still be walking up to whoever asks.
    const CGamePad& pad = mloop::GetMainGamePad();
    if (pad.On(kx_menu::KXCMD_PAD_UP) || pad.GetLY() < 0) KeyInputLoopStopOrder(kx_menu::KXCMD_PAD_UP);
}

YesNoAnswer LoopYesNoMessage() {
    auto& [mes, select] = question();
    if (!mes) return kYes;
    menu_mes::kx_input_keyctrl(select, kYesLine, kNoLine);
    // The two lines form a ring: -1 becomes 1, and 2 becomes 0.
    if (select < kYesLine) select = kNoLine;
    if (select > kNoLine) select = kYesLine;
    mes->SetCursorGyou(select);

    const CPadControl& keys = mloop::GetMainPadCtrl();
    // The decide key is tested first, so it wins when both keys report at once.
    if (!keys.Btn(pad_def::BTN_YESNO_DECIDE)) return keys.Btn(pad_def::BTN_YESNO_CANCEL) ? kNo : kUndecided;
    MenuSePlay(MENU_SE_OK);
    return select == kYesLine ? kYes : kNo;
}

void EndYesNoMessage() {
    if (const auto mes = std::exchange(question().g_yesno_mes, nullptr)) mes->CloseMesWin();
    KxSetMenuKeyCtrlEnv(kKeyEnvOff);
}

bool CheckBootYesNoMessage() { return static_cast<bool>(question().g_yesno_mes); }

}  // namespace kx::kx_mes
