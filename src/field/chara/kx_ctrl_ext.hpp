#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "event/scene_event_data.hpp"
#include "field/object/collision/attributes.hpp"
#include "field/object/collision/control_records.hpp"
#include "field/object/gimmick/push_info.hpp"
#include "port/types.hpp"

namespace kx {

class CCameraControl;
class CCharacter;
class CCharacter2;
class CFuncPoint;
class CMapParts;
class CPadControl;
class kxCScene;
struct MoveCheckInfo;

enum EVBTL : int { EVBTL_EVENT, EVBTL_BTLLOAD_MYTEAM, EVBTL_BTLLOAD_ENEMY };

/// A battle that an event asks for.
struct EV_BTL_INFO_SET {
    int tile_no = 9001;  // an encounter tile, or a group of monsters
    int map_no = -1;     // the battle map; -1 for that of the current map
    float map_angle = 0.0f;
    int btl_lose_off = 0;  // unless 0, losing has none of its usual consequences
    EVBTL btl_type = EVBTL_EVENT;
    std::array<int, 2> val{};
};

/// The small controls of the field: stick input, footstep effects, ladders, pushing, the walk to a liftable object,
/// falling and slipping, the rope bridge, the king and event battles.
namespace kx_ctrl_ext {

// Stick input and footstep effects.

enum FOOT_EFFECT : int {
    FEF_NONE,
    FEF_SAND,
    FEF_WATER,
    FEF_GLASS,
    FEF_SNOW,
    FEF_GLASS_KARE,
    FEF_FENNIK_SAND,
    FEF_DOKU,
    FEF_SAND_DARK,
    FEF_MAX
};
inline constexpr int KX_FT_NUM = 30;
inline constexpr int PAD_UP = 0x1010, PAD_RIGHT = 0x2020, PAD_DOWN = 0x4040, PAD_LEFT = 0x8080;

/// The movement stick, with y negative when pushed up.
void GetCtrlInputVolume(float& x, float& y, bool unused = false);
Vec2 GetCtrlInputVolume();
/// The pad bits of the directions in which that stick is pushed beyond `threshold`.
int DbgGetScePad(float threshold);
/// -1 for a number outside the table.
int GetFootEffectID(int foot);
/// Null for none.
const char* GetKxFootEffectName(int kind);
void GetRideObjectEffectPosition(kxCScene& scene, int foot, std::array<Vec3, 2>& positions, int& count);
void kxMoveEffect(kxCScene* scene, CCharacter2* chara, const MoveCheckInfo* info);

// Ladders.

inline constexpr int LADDER_UP = 1, LADDER_DOWN = 2;
inline constexpr float LADDER_WALK = 1.1f;
inline constexpr float LADDER_UP_HEIGHT = 16.0f;
inline constexpr float LADDER_DOWN_HEIGHT = 40.0f;

/// Makes the ladder and push records once, when the field game starts.
void CreateCtrlInfo();
LADDER_INFO& GetLadderInfo();
/// True when the player has pushed into a ladder point long enough; the record, if given, then describes it.
bool CheckLadderFunctionPoint(kxCScene* scene, CSceneEventData* event, Vec3 position, Vec3 velocity);
/// Whether the player, at that spot and pushing that way, still pushes into the ladder's foot whose hold is building
/// up: he stands at it meanwhile, so that sliding along the face behind it does not carry him out of its reach.
bool HoldsAtLadderFoot(Vec3 position, Vec3 velocity);
void InitLadder(int mode, kxCScene& scene, const CSceneEventData& event);
void LadderControl(kxCScene& scene, CPadControl& pad);
void EndLadder(kxCScene& scene);
bool CheckLadderMode();

// Pushing and pulling.

inline constexpr int PUSHPARTS_OBJINFO_NUM = 4;
inline constexpr int PUSHOBJ_PARTS_NUM = 256;
inline constexpr int PUSH_MOVE_FRM = 20;
inline constexpr float PUSH_MOVE_LONG = 1.0f;
inline constexpr float PUSH_WALK = 3.0f;
inline constexpr int PUSH_FASTINPUT_WAITFRM = 18;
/// The pass class of the character's own move check while it pushes a part freely.
inline constexpr COLATR_CHARA_PASS PUSH_COL_PASS_ATTR = COLATR_CHARA_PASS::CTRLCHRONLY;

struct NAME_SE_ {
    const char* map_name;
    std::int16_t se_no;
};

PUSHCTRL_INFO& GetPushCtrlInfo();
/// The last part in range that can be pushed, or null.
Ref<CMapParts> SearchEnablePushObj(kxCScene* scene, CCharacter* chara, Vec3 position, Vec3 velocity, float range);
/// The parts that the last search found, in its order.
const std::vector<Ref<CMapParts>>& GetMapPartsList();
bool GetObjSearchObstacle(Vec3 chara, Vec3 parts, const std::string& name, float height);
void InitPushCtrl(kxCScene* scene, Vec3 unused, const Ref<CMapParts>& parts);
void _push_param_decide(Vec3 parts, Vec3 start);
/// 1 when the push has ended or cannot go on.
int PushCtrlLoop(kxCScene& scene, CPadControl& pad);
void ExitPushCtrl();
bool IsPushControl();
bool IsFreePush();

// The walk to a liftable object.

inline constexpr const char* TARU_NAME = "p_taru";
inline constexpr const char* THUBO_NAME = "p_tsubo";
inline constexpr const char* JYORO_NAME = "p_joro";
inline constexpr const char* KIBAKO_NAME = "p_kibako";
/// The files of what the hero can lift.
inline constexpr std::array<const char* const, 3> kLiftFiles{TARU_NAME, THUBO_NAME, JYORO_NAME};
/// The search for what can be lifted looks for a wall between the character and each part this high above both.
inline constexpr float kLiftSearchHeight = 10.0f;
/// The placed parts of the given files on every active map, in the order of maps, files and placing, at most 256.
std::vector<Ref<CMapParts>> CollectPlaceParts(kxCScene& scene, std::span<const char* const> files);

PUSHCTRL_INFO& GetThrowCtrlInfo();
/// The nearest liftable part in range, or null.
Ref<CMapParts> SearchEnableThrowObj(kxCScene* scene, CCharacter* chara, float range);
/// 0, or the event that runs instead of lifting that watering can here.
int IsProhibitThrowObjJyoro(const CMapParts* parts);
int InitThrowCtrl(kxCScene* scene, const Ref<CMapParts>& parts);
int ThrowCtrlLoop(kxCScene& scene, CPadControl& pad);
bool IsThrowControl();
bool GetThrowObj_RemainPos(Vec3& position);

// Falling and slipping.

inline constexpr float FALL_VEC_H = 4.0f;
inline constexpr float FALL_HEIGHT = 50.0f;  // a lower drop is walked down
inline constexpr int SLIP_MOT_WALK = 0, SLIP_MOT_RUN = 1;

void InitFallControl();
bool IsNowFall();
int IsNowFallType();
void SetFallType(int type);
bool CheckFallCharacter(kxCScene* scene, CCharacter* chara, Vec3 old_pos, Vec3 next_pos);
void BootFallAction(kxCScene& scene, CCharacter& chara);
void CharaFallCamera(kxCScene& scene, CCameraControl& camera);
int CheckFallCameraType();
bool IsUsedFallCamera();
float GetFallHeight();
Vec3 GetFallPosition();
int GetSlipDown();
Vec3 GetSlipDownVector();
void ClearSlipDown();
void kxSlipCtrl(int attribute, CCTRL_SLIP& slip, Vec3& velocity, int motion);
bool CheckCharaSlipDown(kxCScene& scene, Vec3 velocity, Vec3 next);

// The rope bridge, the king, poison floors and event battles.

void KxCtrlBridgeInit();
void KxCtrlBridgeSetUp(kxCScene& scene);
void KxCtrlBridgeEnd();
bool IsBridgeExecuting();
/// Hands control to Barrow: 0 while his model is loading, then 1, also when his pack could not be read.
int BarrowCtrlBegin(kxCScene& scene);
void BarrowCtrlEnd(kxCScene& scene);
/// Whether Barrow is the one under control.
bool IsBarrowCtrl(kxCScene& scene);
/// 1 each time the distance walked on poison floor passes 120.
int StepKxMapTrap(kxCScene* scene, const MoveCheckInfo* info, float distance);
void RunKxEventBattle(const EV_BTL_INFO_SET& battle);
/// True once for each request.
bool IsRunEventBattleBoot();
bool IsRunEventBattle();
EV_BTL_INFO_SET& GetRunEventBtlInfo();
EV_BTL_INFO_SET* GetRunEventBtlInfoPtr();
int GetEventBattleMonsterGroupID();
int GetRunEventBattleMap();
void InitKxEventBattle();

/// What a step on a trap floor does.
enum KXMAP_TRAP : int { KXMAP_TRAP_NONE = 0, KXMAP_TRAP_POISON = 1 };

}  // namespace kx_ctrl_ext

}  // namespace kx
