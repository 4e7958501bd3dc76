#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.hpp"
#include "field/object/collision/attributes.hpp"
#include "field/object/collision/move.hpp"
#include "port/mg_memory.hpp"
#include "port/records.hpp"
#include "port/types.hpp"

namespace kx {
class CCameraControl;
class CCharacter;
class CCharacter2;
class CCPoly;
class CFuncPoint;
class CPadControl;
class CZanpaEffect;
class kxCScene;
}  // namespace kx

/// Sailing the ship over the endless sea: its models, the start of a voyage, steering, the wake, the landings, the
/// boarding from the field and the lane of light.
namespace kx::ship_ctrl2 {

inline constexpr const char* SHIP_CTRL_PACKPATH = "chara/ctrl_ship.pak";
/// Half the periods of the endless sea along x and z.
inline constexpr float SHIP_LOOPDIST_X_BG = 86400.0f;
inline constexpr float SHIP_LOOPDIST_Z_BG = 72000.0f;
inline constexpr int ZANPA_MNUM = 8;
/// How deep the ship sits, and how far it bobs.
inline constexpr float SHIP_FLOATED_YURE_Y = 6.0f;
inline constexpr float SHIP_CTRL_SEA_POSITION_Y = 0.0f;
inline constexpr float SHIP_CTRL_CHARA_SCALE = 3.5f;
inline constexpr int SHIP_ZANPA_NUM = 64;
inline constexpr int SHIP_LINE_ZANPA_NUM = 64;

struct SHIP_ZANPA {
    Vec3 pos{0.0f}, scale{0.0f}, rot{0.0f};
    float alpha = 0.0f;
};

struct SHIP_LINE_ZANPA {
    std::array<Vec3, 4> pos{};
    int tex_no_adr = 0;
    float alpha = 0.0f;
};

/// The sailing record.
struct SHIP_MODE {
    bool flag = false;
    Ref<CCharacter2> m_ship_chara;
    /// The calm wake ring and the running spray.
    Ref<CCharacter> m_ship_hamon;
    Ref<CCharacter> m_ship_eff_run;
    Ref<CCharacter> m_ship_eff_zanpa;
    Ref<CCameraControl> m_camera;
    Vec3 accel{0.0f};
    std::int16_t not_movetime = 0;
    /// Frames without the stick, up to 5.
    std::int16_t not_inputtime = 0;
    /// 30 while the landing button asks for a landing.
    std::int16_t mapjump_cnt = 0;
    /// 0 none, 1 a landing chosen, 2 approaching it.
    std::int16_t mapjump_progress = 0;
    std::int16_t mapjump_yesno = 0;
    /// The map to land on.
    std::int16_t mapjump_no = 0;
    std::int16_t mapjump_auto = 0;
    /// Skips the next follow step of the ship's camera.
    std::uint8_t cam_step_cancel = 0;
    /// The ship sails on the lane of light.
    std::uint8_t now_light_road = 0;
    /// Further asks in which the field menu stays shut.
    std::int16_t cmd_cancel_cnt = 0;
    Vec3 save_pos{0.0f};
    SHIP_ZANPA p_zanpa;
    std::unique_ptr<SHIP_LINE_ZANPA> p_line_zanpa;
    /// Frames, from a start by the lane of light, before the lane may switch off.
    int koro_wait_frm = 0;
};

struct State {
    std::unique_ptr<CZanpaEffect> ZanpaEff;
    float _ship_scale = 0.0f;
    float _ship_shizumi = 0.0f;
    /// The phases of the pitch sway, the bob and the roll sway, each within -pi..pi.
    Vec3 _ship_yure{0.0f};
    SHIP_MODE ship_ctrlinfo;
    /// The landing chosen from the sea, its name and its world position.
    Ref<CFuncPoint> pJumpFp;
    std::string field_jumpship_block;
    /// The point by which the party came from the field, or that an event named.
    std::string fromfield_jumpship_block;
    Vec3 field_jumpship_funcpos{0.0f};
    Vec3 sea_jumpship_funcpos{0.0f};
    Ref<CFuncPoint> g_ship_land_fc;
    /// Boarding from the field is under way, in phase 20 (turn), 21 (walk) or 22 (arrived).
    bool ship_landing_yesno = false;
    int ship_landing_phase = 0;
    /// The spray's share while the wake fades.
    float hamon_run_ratio = 0.0f;
    /// -2 when no fade runs.
    float hamon_fade_step = 0.0f;
};
State& state();

// The models and the start of a voyage.

/// Builds the ship, its wake ring and its spray from the ship pack. An entry that the pack lacks stays null.
engine::Routine ShipBaseDataBuild(Link<kxCScene> scene, Link<mgCStack> stack);
/// Puts the ship at its start, behind the camera, and waits for the sea round it.
engine::Routine ShipCtrlBegin_2(Link<kxCScene> scene, std::optional<ShipResumeArg> resume);
void ShipCtrlEnd_2(kxCScene& scene);
void ShipCtrlInit_2();

// Steering.

/// The player is sailing.
bool IsShipCtrl_2();
/// One frame of sailing: 1 to land on the field (or nothing to do), 2 to enter the landing's map, else 0.
int ShipCtrl_2(kxCScene& scene, CPadControl& pad);
/// While landing, and for the counted asks after a landing was called off.
bool IsShipMenuCancel_2();
/// The sea is streamed in the background.
bool IsCheckBGShip();
void SetShipCtrlCamParam_2(kxCScene& scene);
void ShipCameraCtrl(kxCScene& scene);
/// Arms the sea battle point by the story and the encounter rule.
void KairyuBattleFlag(kxCScene& scene, bool flag);
/// The hits of eight rays through the centre, along the axes and the diagonals; `colflag` is not read.
std::vector<RaycastHit> StageCheckIslandCollision(COL_SELECT colselect, STAGE_COL_FLAG colflag, float x, float y,
                                                  float z, float radius, COLATR_CHARA_PASS pass);

// The wake.

/// No fade, and the next step drops the spray.
void InitFadeHamonParam();
/// Fades the spray in (`mode` set) or out over that many frames.
void FadeHamon(int mode, int frames);
void HamonFadeStep();
/// Puts the wake ring and the spray under the ship, turned with it.
void UpdateShipEffect(kxCScene& scene, const CCharacter2& chara, float y, float rot_x, float rot_y, float rot_z);
void ShipViewDrawSea_2(kxCScene& scene);

// Landings, boarding and the lane of light.

/// The name of the landing that the ship has reached, if any.
std::optional<std::string> GetShipMapjumpMapNo_2();
/// The point at which the party boarded from the field, if any.
std::optional<std::string> GetFieldToShipFunc();
/// The ship will start at that function point when the sea is next entered.
void SetShipPositionFP(const std::string& name);
/// Of the landing that the ship has reached.
Vec3 GetShipFuncPosition();
Vec3 GetShipFuncPositionFromField();

/// Starts boarding the ship at that point; the map name is not read.
void InitShipLandingYesNo_2(kxCScene& scene, Ref<CFuncPoint> point, std::optional<std::string> map_name);
/// The walk up the gangplank and the voyage's start. Ends at once outside the boarding phases.
engine::Routine LoopShipLandingYesNo_2(Link<kxCScene> scene);
/// 1 once the boarding has reached the sea.
inline int LoopShipLandingYesNo_2_ret = 0;
void ExitShipLandingYesNo_2();
/// Boarding is under way.
bool IsShipLandingYesNo_2();

bool IsShipLightRoad(const CCPoly& poly);
void LightRoadFunc(kxCScene& scene, bool flag);
/// Opens the lane's first landing when the story has opened the lane and its far end is not lit.
void LightRoadBirthFuncCheck(kxCScene& scene);

}  // namespace kx::ship_ctrl2
