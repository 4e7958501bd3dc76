#pragma once

#include <array>
#include <string>

#include "engine/core/routine.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/object.hpp"
#include "port/mg_memory.hpp"
#include "port/types.hpp"
#include "sound/se/snd_def.hpp"

namespace kx {
class CCameraControl;
class CCharacter;
class CCharacter2;
class CFuncPoint;
class CMessage;
class kxCScene;
struct KX_BIRDVIEWINFO;
}  // namespace kx

/// The divine bird's flight over the bird's-eye world: its models, the start, steering, the trailing camera, the
/// landing mark and the landing, and the frame-in and frame-out.
namespace kx::worldview_2 {

inline constexpr float BIRD_LOOPDIST_X_BG = 86400.0f;
inline constexpr float BIRD_LOOPDIST_Z_BG = 72000.0f;
inline constexpr int BIRD_AIR_EFFECT_NUM = 50;
inline constexpr int BIRD_AIR_EFFECT_DRAW_TIME = 90;
inline constexpr int BIRD_AIR_EFFECT_ALPHA_MAX = 50;
inline constexpr int BIRD_AIR_EFFECT_SIZE = 1024;
/// The band of heights in which the bird flies.
inline constexpr float LIMMIT_HIGHT_MAX = 4600.0f;
inline constexpr float LIMMIT_HIGHT_MIN = 4000.0f;
/// How far ahead the landing search looks, and how wide.
inline constexpr float SEARCH_FUNCDIST_BASE = 2400.0f;
inline constexpr float SEARCH_FUNCDIST_CIRCLE = 5000.0f;
inline constexpr int BIRD_JUMP_IN = 1000;
inline constexpr int BIRD_JUMP_OUT = 10;
/// The ship that lies at sea, seen from the air.
inline constexpr int BIRD_PLACESHIP = 38;
inline constexpr float SHIP_SIZE = 6.0f;
/// The black dog that the bird may chase.
inline constexpr int DOG_UNIQUE_ID = 1501;
inline constexpr int BIRD_CHARA = 32;

struct FLY_BIRD_INFO {
    /// The landing cursor, with the frames "OK" and "NO".
    Ref<CCharacter> m_cursor;
    bool fly_mode = false;
    /// The camera's view direction, eased toward its target.
    Vec3 cvec{0.0f};
    /// The touch camera's offsets: x yaw and y pitch, in radians.
    Vec3 crot{0.0f};
    /// 0 flapping, 1 gliding.
    std::int16_t drive = 0;
    /// Frames until flapping and gliding change over.
    std::int16_t wait = 0;
    /// 0 flying, 1 waiting for the landing answer, 10 the leaving fade.
    std::int16_t jump_prog = 0;
    /// -1 none, 0 and 1 frame-in and frame-out starting, 10 and 11 playing.
    std::int16_t in_out = -1;
    /// The flight help is shown.
    bool manual = false;
    Ref<CCharacter2> m_place_ship;
};

struct State {
    FLY_BIRD_INFO fly_info;
    SND_ID bird_inout_sndid = snd_def::SND_ERROR;
    Ref<CCharacter2> bird_jump_chara;
    /// The landing point, and the name and place that the map jump reads.
    Ref<CFuncPoint> bird_jump_pFp;
    std::string bird_funcname;
    /// The nearest ship point when the flight was called on the field.
    std::string bird_funcname_field;
    /// The map the flight was called from, off the field.
    std::string bird_funcname_field_str3;
    Vec3 bird_func_pos{0.0f};
    Ref<CMessage> pbird_mes;
    /// The ground under the mark allows a landing, as last frame and now.
    int pbird_enable_flag = 0, pbird_enable_flag_old = 0;
    bool pbird_mark_flag = false;
    Vec3 pbird_searchMarkPos{0.0f}, pbird_searchMarkRot{0.0f};
    /// The bird's pitch and yaw; z stays 0.
    Vec3 ctrl_vec{0.0f};
    Ref<KX_BIRDVIEWINFO> g_pBirdInfo;
    /// The dash button was down last frame.
    bool spin_down_old = false;
    /// Landing points that stand for another.
    std::array<std::array<std::string, 2>, 2> henkan_tbl{
        {{"bird_land_x04_1", "bird_land_x04"}, {"bird_land_s16_1", "bird_land_s16"}}};
};
State& state();

// The flight.

void BirdInitialize_2();
/// The bird, the cursor, the frame-in effect and the ship at sea, from their files.
engine::Routine BirdBaseDataBuild(Link<kxCScene> scene, Link<mgCStack> stack);
/// Starts the flight where the party comes from.
engine::Routine BirdBegin(Link<kxCScene> scene, int oldMapNo);
/// One frame of flight; 1 when there is no flight, and once a landing's fade has ended.
int BirdControl_2(kxCScene& scene, int boot_ev);
/// Type 0 moves the bird by the velocity; type 1 moves the start clear of a slope just ahead.
void BirdColCheck(kxCScene& scene, CCharacter2& bird, Vec3& next, Vec3 velocity, int type);
void BirdDataDelete(kxCScene& scene);
bool IsBird_2();
/// While the help is shown.
bool IsBirdDisableCommand();
/// The scene id of frame-in effect model n.
constexpr int BIRD_INOUT_EFF(int n) { return n + 36; }

// Drawing.

void BirdViewDrawWind_2(kxCScene& scene);
inline void BirdViewDrawSea_2(kxCScene& /*scene*/) {}
inline void BirdManualDraw() {}
inline void InitAirEffect(CCharacter& /*chara*/, mgCStack& /*stack*/, const BytePtr& /*buffer*/, int /*texb*/) {}
inline void StepAirEffect(Vec3 /*move*/) {}
inline void DrawAirEffect() {}
inline void EndAirEffect() {}
void WorldPlaceShipDraw(kxCScene& scene);

// The landing.

/// Between the points 2400 units ahead along the bird's yaw and along the camera's, a fifth of the way to the bird's.
void search_bird_position(const CCharacter2* bird, const CCameraControl* camera, Vec3& point);
/// Where the mark lies on the ground ahead; true when the ground there allows a landing.
bool search_bird_function_markpos(Vec3& markPos, Vec3& markRot, kxCScene& scene, const CCharacter2* bird,
                                  const CCameraControl* camera, bool& shown);
Ref<CFuncPoint> search_bird_function(const CCharacter2* bird, const CCameraControl* camera, Vec3 searchPos);
void BirdLiftOnMark(kxCScene& scene);
void BirdJumpInit(kxCScene& scene, Ref<CFuncPoint> point);
/// 1 when no landing runs or the answer was no, 2 when the leaving fade has ended, 3 while it fades, else 0.
int BirdJumpLoop(kxCScene& scene);
/// The frame-in or frame-out; false when none is set.
bool BridInOutEvent(kxCScene& scene);
std::int16_t IsBirdJumpProg();
bool IsBirdInOut();
/// 1 for a landing on the field, 2 for one on another map, else 0.
int IsBirdJumpMapType(std::string_view name);
/// The title of the map that a landing leads to; nothing when it has none.
void GetBirdJumpName(std::u16string title, std::string_view name);
void SetBirdRelation(std::string_view name);
/// The landing's name and place. Also gives the field its default controls back.
int GetMapJumpBirdFunction(std::string& name, Vec3& position);
/// Where a flight that is about to start begins; false on the field when no ship point is near.
bool SetAutoToBirdMap(kxCScene& scene);

}  // namespace kx::worldview_2

namespace kx {

/// Drapes the shadow grid under the bird over the ground below it.
class bird_shadow : public engine::Component {
public:
    static void Describe(engine::Class<bird_shadow>& c);

    float height = 0.5f;
    Link<engine::Object> cached_transform;
    Link<engine::Object> grid;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace kx
