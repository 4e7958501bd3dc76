/*
 * Runs the one window that shows either the party's gold or the casino coins. CreateMoneyMes makes
 * it, and the other functions do nothing to the window while there is none. Gold and coins share
 * the window and its display flag, so the last call to set a text decides what is seen. MoneyDraw
 * draws only while that flag is on.
 */
#include "app/field/kx_main_save.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/mglib.hpp"
#include "save/user_param.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/legacy/kx_mes_window.hpp"
#include "ui/message/money_message_control.hpp"

namespace kx::kx_mes {
namespace {

constexpr int kGoldCaption = 90;  // of the field command texts
constexpr int kTextInsetY = 9;

struct GoldWindow {
    bool KXMoneyDispFlag = false;
    engine::Ref<CKXMes> KXMoneyMes;
};

GoldWindow& gold() { return engine::Immortal<GoldWindow>(); }

int FromRightEdge(int distance) { return mglib::mgGetDrawManager().GetScreenWidth() - distance; }

}  // namespace

// On a screen 640 wide this is 480; with MONEY_PUTW of 140 the frame ends 20 short of the edge.
int MONEY_PUTX() { return FromRightEdge(160); }

void CreateMoneyMes() {
    const auto control = MoneyMessageControl::Instance();
    if (control) control->SetAutoAnimation(false);
    // Replaces the whole state, so a new window starts hidden. Without a shared control the window
    // uses its own default one.
    gold() = {.KXMoneyMes = control ? engine::MakeRef<CKXMes>(control) : engine::MakeRef<CKXMes>()};
    gold().KXMoneyMes->mFontW = font::FONT_HABA;
}

engine::Ref<CKXMes> GetMoneyMes() { return gold().KXMoneyMes; }

bool IsMoneyMesDraw() { return gold().KXMoneyDispFlag; }

void MoneyDrawSet(bool shown) {
    // Has to be set before MoneyDrawUpdate, which returns early while the flag is off.
    gold().KXMoneyDispFlag = shown;
    const auto mes = GetMoneyMes();
    if (!mes) return;
    mes->SetDrawFlag(shown);
    MoneyDrawUpdate();
    mes->KXSetWinRect(MONEY_PUTX(), MONEY_PUTY, MONEY_PUTW, MONEY_BOARD_PUTH);
    mes->SetAbsWinXY(MONEY_PUTX() + 20, MONEY_PUTY + kTextInsetY);
    if (!shown) mes->CloseMesWin();
}

// The amount is read only here, so it must be called again when the party's money changes.
void MoneyDrawUpdate() {
    const auto mes = GetMoneyMes();
    if (!mes || !IsMoneyMesDraw()) return;
    mes->MakeMesWin(CMessage::MAKE_MSG_NO_INVALID);
    mes->MakeMesWin(kx_menu::GetFieldCommandString(kGoldCaption).value_or(u"") +
                    text_ops::Decimal(user_param::GetPartyMoney()));
}

void MoneyDraw() {
    if (GetMoneyMes() && IsMoneyMesDraw()) GetMoneyMes()->DrawMes();
}

void MoneyDrawActive(bool active) {
    if (GetMoneyMes()) GetMoneyMes()->SetNoneActive(!active);
}

// A later MoneyDrawUpdate puts the gold text back while the flag is on. Hiding here turns off the
// flags but does not close the message as MoneyDrawSet does.
void CoinDrawSet(bool shown) {
    const auto mes = GetMoneyMes();
    if (!mes) return;
    const int x = FromRightEdge(302);
    mes->SetDrawFlag(shown);
    mes->KXSetWinRect(x, MONEY_PUTY, 280, 32);
    mes->SetAbsWinXY(x + 12, MONEY_PUTY + kTextInsetY);
    mes->mFontW = font::FONT_HABA;
    // Padded on the left to 11 places, so the digits end at the same column: 250 gets eight spaces
    // before it.
    std::u16string text = engine::ToUtf16(fmt::format("{:11}", kx_main::SaveData().CasinoData.Coin()));
    font::StrCatControlCode(text, font::CONTROL::GAIJI26);
    mes->MakeMesWin(text);
    gold().KXMoneyDispFlag = shown;
}

}  // namespace kx::kx_mes
