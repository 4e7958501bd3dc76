/*
 * Holds the navigator's shared state and answers what its windows show, mostly from navi_use and
 * the kind of target in a slot. The press callback leaves a flag that is read back by polling. A
 * slot number out of range gets a fallback answer instead of an array access.
 */
#include "field/chara/navi_win.hpp"

#include "field/chara/navi_win_party.hpp"
#include "port/debug.hpp"
#include "text/table/message_manager.hpp"

// The navigator's records, and what its windows and balloons show.
namespace kx::cNaviWin {
namespace {

constexpr int kLiftMessage = 60621, kPushMessage = 60630, kPushCaption = 60631;
constexpr int kLiftFirst = 101, kLiftLast = 103, kPushUse = 1003;

bool HasSlot(int n) { return engine::HasIndex(state().NaviWinInfo, n); }

}  // namespace

State& state() { return engine::Immortal<State>(); }
BalloonState& balloonState() { return engine::Immortal<BalloonState>(); }

int GetBalloonType(int n) { return HasSlot(n) && state().NaviWinInfo[n].info.kind == eNaviKind::NPC ? 1 : 2; }

std::u16string GetNaviWindowMessage(kxCScene& /*scene*/, int /*n*/) {
    int message = 0;
    if (navi_use >= kLiftFirst && navi_use <= kLiftLast) message = kLiftMessage;
    if (navi_use == kPushUse) message = kPushMessage;
    if (message == 0) return u"no mes";
    return MessageManager::GetCommonMsgBody(message, true).value_or(u"");
}

std::u16string GetNaviWindowCaption() {
    if (navi_use != kPushUse) return {};
    return MessageManager::GetCommonMsgBody(kPushCaption, true).value_or(u"");
}

int GetNaviWindowBtn(int n) {
    if (!HasSlot(n)) return 1;
    const eNaviKind kind = state().NaviWinInfo[n].info.kind;
    return kind == eNaviKind::NAGE || kind == eNaviKind::JNAGE || kind == eNaviKind::PUSH ? 0 : 1;
}

void dgCallbackNaviWinPressOk() { state().NaviWinPressFlg = true; }

bool GetNaviWinPress(bool balloon) {
    State& s = state();
    if (!balloon) return s.NaviWinPressFlg;
    return engine::HasIndex(s.BalloonPressFlg, s.BalloonPressNum) && s.BalloonPressFlg[s.BalloonPressNum];
}

// Leaves info as the caller had it when n is no slot.
void GetNaviInfo(sNaviInfo& info, int n) {
    if (HasSlot(n)) info = state().NaviWinInfo[n].info;
}

// No press, stored as -1, is logged and comes back as 0, which is also the number of the first
// slot.
int GetPressNum() {
    const int pressed = state().BalloonPressNum;
    if (pressed >= 0) return pressed;
    Debug::Log("BalloonPressNum :", pressed);
    return 0;
}

// The last two digits decide: 101 and 102 stop the player, while 103 leaves a remainder of 3 and
// does not.
bool IsNaviWinActStop() { return navi_use != 0 && navi_use % 100 != 3 && navi_use != kPushUse; }

void ForgetAutoEvent() {
    auto_event = 0;
    state().mAutoEventData = {};
}

void Destroy() {
    State& s = state();
    s.NaviSrchTbl = {};
    s.NaviWinInfo = {};
    // A point walked into as the field went is not run in the next field, where its record is gone.
    ForgetAutoEvent();
    s.mDoorEventData = {};
    // The link is emptied before Delete runs, so the balloon state never keeps a ring that is
    // gone.
    AreaCircle::Delete(std::exchange(balloonState().NaviAreaCircle, nullptr));
}

}  // namespace kx::cNaviWin
