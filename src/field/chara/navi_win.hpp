#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "event/scene_event_data.hpp"
#include "port/types.hpp"

namespace kx {

class CFuncPoint;
class CMapParts;
class kxCScene;
struct MapEventInfo;

/// The windows and balloons that offer what is in front of the player.
namespace cNaviWin {

inline constexpr float ConsoleScale = 20.0f;  // game units for each unit of a villager's talk radius
inline constexpr float TALK_RAD = 35.0f;
inline constexpr float TALK_RAD2 = 1225.0f;
inline constexpr float TALK_SRANGE = 80.0f;
inline constexpr int NAVIWIN_MAX = 8;
inline constexpr int NAVISRCH_MAX = 32;

enum class eNaviType : int { BALLOON = 0, NAVI = 1 };
enum class eNaviKind : int {
    DOOR = 0,
    TARU = 1,  // a barrel or a crate
    TSUBO = 2,
    JYORO = 3,  // the watering can
    TAKARA = 4,
    LADDER_B = 5,
    LADDER_T = 6,
    TANSU = 7,
    FUDA = 8,
    NPC = 9,
    NAGE = 10,
    JNAGE = 11,
    PUSH = 12,
    FENNIKEXTRA = 13,
    DEBUG = 14,
};
enum class eNaviObj : int { MAPEVENT = 0, MAPPARTS = 1, NPC = 2, SHOP = 3, PUSH = 4 };
enum class eNaviStatus : int { NONE = 0, BALLOON = 1, NAVI = 2 };
/// Who is being talked to.
enum class Talk : int { None = 0, NPC = 1, AccompaniedNPC = 2, PartyMember = 3 };

/// One target, copied by value.
struct sNaviInfo {
    eNaviType type = eNaviType::BALLOON;
    eNaviKind kind = eNaviKind::DOOR;
    eNaviObj obj_type = eNaviObj::MAPEVENT;
    Vec3 pos;
    int npc_id = 0;
    int counter = 0;
    /// Set for an event target; a window holds its own copy.
    Ref<CSceneEventData> edata;
    Ref<CMapParts> mparts;
    int near_stat = 0;
    bool outside = false;
    std::string obj_name;
};

struct sNaviSrchInfo {
    sNaviInfo info;
    float dis = 0.0f;
    int index = 0;
    int partyTalkIndex = 0;
};

struct sNaviWinInfo {
    sNaviInfo info;
    eNaviStatus status = eNaviStatus::NONE;
    int camnear = 0;
    int partyTalkIndex = 0;
};

/// The navigator's state, which lives as long as the field game.
struct State {
    std::array<sNaviSrchInfo, NAVISRCH_MAX> NaviSrchTbl;
    std::array<sNaviWinInfo, NAVIWIN_MAX> NaviWinInfo;
    bool NaviWinPressFlg = false;
    std::array<bool, NAVIWIN_MAX> BalloonPressFlg{};
    int BalloonPressNum = -1;
    int AreaCircleNum = -1;
    int Circle_npc_id = 0;
    int baloon_ptn = 0;
    int mDoorExist = 0;
    CSceneEventData mAutoEventData;
    CSceneEventData mDoorEventData;
};
State& state();

/// 1 when the field loop ran its talk control quietly in the last frame.
inline int navi_action = 0;
/// What the player is doing with the navigator: 0 nothing, 1 to 3 walking to a liftable object, 101 to 103 lifting it,
/// 201 to 203 throwing it, 1001 to 1005 the stages of a push, 2000 while a system message is up.
inline int navi_use = 0;
inline Talk navi_talk = Talk::None;
/// 1 when the player has moved since the last change of map or event.
inline int fst_move = 0;
/// The villager talked to last, who is not talked to again by walking up; -1 none.
inline int VillTalkId_jn = -1;
/// 1 when the player has walked into an event point, which SetmAutoEventData then records; 2 when it is to run.
inline int auto_event = 0;
/// Set by the field loop when it hides the pad or the talk parts in this frame.
inline int naviwinActStat = 0;

/// Drops them before the field's display goes.
void NaviWinClean();
/// Sets up the search entries, the windows, the small message and the balloons.
void Init();
void SetmAutoEventData(const Ref<CFuncPoint>& point, const MapEventInfo& info, Vec3 position);
/// Closes all that are open.
void CloseNaviWindow(bool quick);

// Where the player would stand to use an event's object, and whether the way there is free.
void GetPlPosOpenDoor(kxCScene& scene, const CSceneEventData& event, Vec3 player, Vec3& stand);
void GetPlPosOpenDoorMpJmp(kxCScene& scene, const CSceneEventData& event, Vec3 player, Vec3& stand);
void GetPlPosDefault(kxCScene& scene, const CSceneEventData& event, Vec3 player, Vec3& stand);
void GetPlPosOpenTBox(kxCScene& scene, const CSceneEventData& event, Vec3 player, Vec3& stand, int number);
void GetPlPosOpenSack(kxCScene& scene, const CSceneEventData& event, Vec3 player, Vec3& stand);
void GetPlPosWardrobe(kxCScene& scene, const CSceneEventData& event, Vec3 player, Vec3& stand);
void GetPlPosBookRack(kxCScene& scene, const CSceneEventData& event, Vec3 player, Vec3& stand);
void GetPlPosPickUpItem(kxCScene& scene, const CSceneEventData& event, Vec3 player, Vec3& stand);
void GetPlPos2ladder(const CSceneEventData& event, Vec3& stand);
/// 1 when the map blocks the way.
int ChkPlMove(Vec3 player, Vec3 stand);
int ChkPlSight(Vec3 player, Vec3 target);
/// The camera looks at what lies within 20 degrees of its axis: the angle at the target, raised by `height`, between
/// the way to the camera and the camera's view is at least this.
inline constexpr float kInSightDegrees = 160.0f;
/// That angle, in degrees; -1 without a camera.
float SightDegrees(kxCScene& scene, Vec3 target, float height);
/// 1 when the target, raised by `height`, lies within 20 degrees of the camera's axis.
int InSightCheck(kxCScene& scene, Vec3 target, float height);
/// 1 when the target, raised by `height`, lies in front of the active engine camera and within its picture; 0 also
/// when there is no such camera.
int InPictureCheck(Vec3 target, float height);
/// 0 when the table is full.
int SetNaviWinTbl(int n, eNaviKind kind, eNaviObj obj, float distance, int near_stat, Vec3 pos);
int SetNaviWinTbl(int n, eNaviKind kind, eNaviObj obj, float distance, int near_stat, Vec3 pos,
                  const CSceneEventData& event);
int SetNaviWinTbl(int n, eNaviKind kind, eNaviObj obj, float distance, int near_stat, Vec3 pos, Ref<CMapParts> parts);
int IsMapFunctionFennikExtra(kxCScene& scene, const std::optional<std::string>& name);

// Its windows.
int GetBalloonType(int n);
std::u16string GetNaviWindowMessage(kxCScene& scene, int n);
/// What the window's OK button reads: for a push, that it lets go; empty for the window's own caption.
std::u16string GetNaviWindowCaption();
int GetNaviWindowBtn(int n);
/// A person's height from where he stands to the top of his head, without what stands on it, in game units.
constexpr float kPersonBalloonRise = 30.0f;
Vec3 RepositionBalloonPos(int n, Vec3 position);
void dgCallbackNaviWinPressOk();
void dgCallbackBalloonPress();
void GetNaviInfo(sNaviInfo& info, int n);
/// The window pressed in this frame, or 0.
int GetPressNum();
void Destroy();
/// Forgets an event point walked into that has not run yet: it belongs to the map that was left, whose data it holds.
void ForgetAutoEvent();
/// The balloons of the party's members during party talk: -1, 0 or 1.
int UpdatePartyTalk(kxCScene& scene, Vec3 position, Vec3 velocity, std::span<CSceneEventData> events, int chk_move,
                    int use);

/// What the navigator is doing now stops the player: a use other than none, the watering can and a push under way.
bool IsNaviWinActStop();

}  // namespace cNaviWin

}  // namespace kx
