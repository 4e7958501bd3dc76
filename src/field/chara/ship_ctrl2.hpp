#pragma once

#include "engine/core/routine.hpp"
#include "port/mg_memory.hpp"

#include <optional>
#include <string>
#include "port/records.hpp"
#include "port/types.hpp"

namespace kx {
class CCameraControl;
class CCharacter;
class CCharacter2;
class CCPoly;
class CPadControl;
class kxCScene;
}  // namespace kx

/// Sailing the ship.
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
    std::int16_t mapjump_cnt = 0;
    /// 0 none, 1 a landing chosen, 2 approaching it.
    std::int16_t mapjump_progress = 0;
    std::int16_t mapjump_yesno = 0;
    std::int16_t mapjump_no = 0;
    std::int16_t mapjump_auto = 0;
    std::uint8_t cam_step_cancel = 0;
    std::uint8_t now_light_road = 0;
    /// Further asks in which the field menu stays shut.
    std::int16_t cmd_cancel_cnt = 0;
    Vec3 save_pos{0.0f};
    int koro_wait_frm = 0;
};

struct State {
    float _ship_scale = 0.0f;
    float _ship_shizumi = 0.0f;
    Vec3 _ship_yure{0.0f};
    SHIP_MODE ship_ctrlinfo;
    std::string field_jumpship_block;
    std::string fromfield_jumpship_block;
    Vec3 field_jumpship_funcpos{0.0f};
    Vec3 sea_jumpship_funcpos{0.0f};
    bool ship_landing_yesno = false;
    int ship_landing_phase = 0;
    /// The spray's share while the wake fades.
    float hamon_run_ratio = 0.0f;
    /// -2 when no fade runs.
    float hamon_fade_step = 0.0f;
};
State& state();

/// No fade, and the next step drops the spray.
void InitFadeHamonParam();
/// Puts the wake ring and the spray under the ship, turned with it.
void UpdateShipEffect(kxCScene& scene, const CCharacter2& chara, float y, float rot_x, float rot_y, float rot_z);
Vec3 GetShipFuncPositionFromField();
/// The sea lane of light.
bool IsShipLightRoad(const CCPoly& poly);

/// The ship will lie at that function point when the world field is next entered.
void SetShipPositionFP(const std::string& name);

/// The name of the landing that the ship has reached, if any.
std::optional<std::string> GetShipMapjumpMapNo_2();
engine::Routine ShipBaseDataBuild(Link<kxCScene> scene, Link<mgCStack> stack);
/// After a block is built: shows the road of light, if the story has opened it.
void LightRoadBirthFuncCheck(kxCScene& scene);
engine::Routine ShipCtrlBegin_2(Link<kxCScene> scene, std::optional<ShipResumeArg> resume);
void ShipCtrlEnd_2(kxCScene& scene);
/// The point at which the party boarded from the field, if any.
std::optional<std::string> GetFieldToShipFunc();
/// Of the landing that the ship has reached.
Vec3 GetShipFuncPosition();
/// The player is sailing.
bool IsShipCtrl_2();
void ShipCameraCtrl(kxCScene& scene);
/// The question whether to put to land at a landing point.
bool IsShipLandingYesNo_2();
void InitShipLandingYesNo_2(const std::string& point, const std::string& map_name);
engine::Routine LoopShipLandingYesNo_2();
/// What the question's routine ended with; not 0 when it is done.
inline int LoopShipLandingYesNo_2_ret = 0;
void ExitShipLandingYesNo_2();

void ShipCtrlInit_2();
/// The ship is steered.
bool IsShipCtrl_2();
void SetShipCtrlCamParam_2(kxCScene& scene);
/// One step of steering: 1 to land on the field, 2 to enter a place from the sea, else 0.
int ShipCtrl_2(kxCScene& scene, CPadControl& pad);
void HamonFadeStep();
void FadeHamon(int mode, int frames);
/// The question whether to land is up.
bool IsShipLandingQuestion();
bool IsShipMenuCancel_2();
void KairyuBattleFlag(kxCScene& scene, bool flag);
void ShipViewDrawSea_2(kxCScene& scene);

}  // namespace kx::ship_ctrl2
