#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "field/chara/navi_win.hpp"

namespace kx {

class kxCScene;

/// The navigator's search and its windows, frame by frame.
namespace cNaviWin {

/// What Update reports.
inline constexpr int NAVI_NONE = 0, NAVI_BALLOON_PRESS = 1, NAVI_OK_PRESS = 2, NAVI_AUTO_TALK = 3;

/// Sets the tables up when the field's display starts.
void Init();
/// One frame: searches, opens and closes the windows, and reports a press (NAVI_...). `BalloonPressNum` names its
/// window.
int Update(kxCScene& scene, Vec3 position, Vec3 velocity, std::span<CSceneEventData> events, int chk_move, int hmode);
/// The targets, nearest first, at most 8.
int SearchNaviObeject(std::vector<sNaviWinInfo>& list, kxCScene& scene, Vec3 position, Vec3 velocity,
                      std::span<CSceneEventData> events, int chk_move, int hmode);
/// `velocity` is the player's push, by which a ladder in front is told.
int SearchMapFunction(int& count, kxCScene& scene, Vec3 position, Vec3 velocity, std::span<CSceneEventData> events);
int SearchPartsThrow(int& count, kxCScene& scene, Vec3 position);
int SearchPartsPush(int& count, kxCScene& scene, Vec3 position);
int SearchNpc(int& count, kxCScene& scene, Vec3 position, int chk_move);
/// The ladder's foot that the last search found the player pushing into long enough, if any.
std::optional<CSceneEventData> PushedLadderFoot();

bool CheckOpenNaviWindow(int n);
/// What a window offers, as the trace names it: "npc 74" for a villager, else the event point's or the part's name and
/// the spot it stands on, as "p_taru_7 at -12,0,78". A search entry keeps the villager's number of an earlier frame
/// when it is filled with something else, so that number alone names nobody then.
std::string TargetName(const sNaviInfo& info);
bool CmpNaviInfo(const sNaviInfo& a, const sNaviInfo& b);
bool OpenNaviWindow(const sNaviInfo& info, kxCScene& scene, int n);
bool CloseNaviWindow(int n, bool quick);
/// Closes it to open it again for another target.
bool CloseNaviWindowChg(int n, bool quick);
int UpdateNaviWindow(kxCScene& scene, Vec3 position, int chk_move, int n);
/// Keeps the push window open while pushing; 2 when its OK was pressed.
int UpdatePushing(kxCScene& scene, Vec3 position, int n);
/// Closes the push window once nothing is held: its "let go" has nothing left to let go of. Any other window stays.
void ClosePushWindow();

/// Forgets what a balloon offered when it was touched, so that its press, delivered later, is not answered: the windows
/// were all closed for something else (a talk, an event, a system message) in the meantime.
void DropHeldPress();
/// Whether the press of that balloon slot answers what it offered when it was touched.
bool IsHeldPress(int slot);
/// Whether the press being delivered was dropped; it is then forgotten.
bool TakeDroppedPress();
/// Notes what the press of that balloon slot, being taken, answers: the balloon that offers it again, as a board's
/// does once its text has closed, lets the taps that read it on pass over it.
void NoteTakenPress(int slot);
/// A press of that balloon slot that leads nowhere gives back the block on all input that it took: its window closes,
/// so that the balloon hides and the next search offers it afresh.
void GiveBackPress(int n);
/// Forgets whom and what the balloons offered, as the hero is taken to another map.
void ForgetOffered();

/// For the balloon trace, once a frame: while the hero stands still, names each pot, barrel, chest, door or sign in the
/// search's reach that no window offers, with the test that dropped it and what it read, once until that changes, and
/// says when it is offered again. Nothing without the trace.
void TraceUnoffered(kxCScene& scene);

void UseNaviAreaCircle(float radius);
void ResetBalloonPressFlg();
void BalloonReset(int flag);

}  // namespace cNaviWin
}  // namespace kx
