#pragma once

#include <string>

#include "port/byte_ptr.hpp"
#include "port/mg_memory.hpp"
#include "port/types.hpp"

namespace kx {
class CCameraControl;
class CCharacter2;
class CPadControl;
class kxCScene;
}  // namespace kx

/// The ride creature: called on the field, ridden by the party's leader, and sent away again. The creature is scene
/// character 32; its memory is lent by the field map while the field streams.
namespace kx::ride_obj {

inline constexpr std::string_view RIDEOBJ_FILEPATH = "chara/rd001.chr";
/// The draw-off bit that fades a model in and out.
inline constexpr std::uint32_t RIDESEQ_DRAWOFF = 0x10000000;
inline constexpr float RIDESEQ_FADESTEP = 1.0f / 12.0f;
inline constexpr float RIDESEQ_RIDEOBJ_FADESTEP = 0.0625f;
/// The share of its leaving motion after which the creature fades out.
inline constexpr float RIDESEQ_RIDEOBJ_FADESTART = 0.45f;
/// Taken off the camera's distance, and added to its field of view in degrees, at full ride speed.
inline constexpr float RIDE_RIDEOBJ_PROJ = 20.0f;
inline constexpr float RIDE_RIDEOBJ_DIST = 8.0f;
inline constexpr int RIDEOBJ_CHARA = 32;

enum RIDEOBJ_STATE : int { NONE = 0, RIDE = 1 };

struct RIDEOBJ_CAM_INFO {
    float def_fov = 0.0f;
    float add_proj_limit = 0.0f;
    float add_dist_limit = 0.0f;
};

struct RIDE_INFO_STR {
    RIDEOBJ_STATE flag = NONE;
    /// Scene character 32 is the creature.
    std::uint8_t model_build = 0;
    std::uint8_t rot_back = 0;
    int status = 0;
    /// The ride camera's share, 0 standing to 1 at a full run.
    float camera_add_rate = 0.0f;
    /// How well the run lines up with the view, smoothed, 0..1.
    float add_add_rate = 0.0f;
    /// The party rode when the state was saved.
    std::uint8_t _recover_ride = 0;
    /// 0 nothing to restore, 1 saved, 2 loading.
    std::uint8_t _recover_state = 0;
    std::uint8_t m_event_off = 0;
    /// The rider that the creature hangs under.
    int ride_char_id = 0;
};

/// The steps of calling the creature.
enum class RideSeqStep : int {
    Init,
    Build,
    BgLoad,
    FadeIn,
    Message,
    AlreadyRideFadeIn,
    AlreadyRideMessage,
    ResumeBuild,
    RideFail,
};

struct State {
    RIDE_INFO_STR ride_info;
    /// Where the creature stood when it was saved.
    Vec3 ride_recover_pos{0.0f}, ride_recover_rot{0.0f};
    Vec3 ride_velo{0.0f};
    RideSeqStep ride_seq_step = RideSeqStep::Init;
    int ride_seq_ok = 0;
    std::int16_t ride_seq_mes_wait = 0;
    bool ride_obj_autooff = false;
    int ride_obj_autooff_prog = 0;
    /// The event to boot after a dismount, -1 none.
    int ride_obj_autoevent_no = -1;
    bool ride_obj_autoevent_flag = false;
    bool movie_fade_out_flag = false;
    /// 0 dismount, 1 mount, -1 done.
    int ride_seq_type = -1;
    int ride_seq_prog = 0;
    float rider_obj_alpha = 0.0f, rider_obj_alpha_step = 0.0f;
    /// The music after the sequence.
    std::int16_t rider_bgm_no = 0;
    std::string rider_bgm_file;
    /// The lent stack and the pack in the read area, between the steps of a call.
    Link<mgCStack> ride_stack;
};
State& state();

// Questions.

bool IsRideMode();
/// On the field, outside two world areas, on ground that lets the creature come.
bool IsCallRideObject(kxCScene& scene);
/// The creature stands within 50 units of the controlled character.
bool NearRideObject(kxCScene& scene);
bool IsRideObjAutoOff();
/// The event that waits for the dismount, or -1.
int CheckRideObjAutoEvent();
/// -1 without the creature.
int CheckFootEffectRideObject(kxCScene& scene);

// The model.

/// When the field game and the field map start.
void InitRideMode();
/// Starts reading the pack into `buffer`; true when the read started or ended well.
bool LoadRideObj(FileBytePtr& buffer, bool background);
void BuildRideObject(kxCScene& scene, mgCStack& stack, const FileBytePtr& buffer);
void DeleteRideObj(kxCScene& scene);
/// The party counts as riding while the pack is read in the background.
void PreLoadRideObject(kxCScene& scene, mgCStack* stack);
/// Reads the pack at once, builds the creature and mounts.
void LoadRideObject(kxCScene& scene, mgCStack* stack);
void SetRideMode(kxCScene& scene, bool on);
/// Each frame while riding: the creature hangs under the controlled character and copies its look and motion.
void StepRideObject(kxCScene& scene);
void SetRideObjectMotion(kxCScene& scene, const std::string& name);
void RideObjectMoveVelo(float x, float y, float z);
void SetFootEffectRideObject(kxCScene& scene, int sound);
/// Removes a creature that was left far behind.
void kxRideObjectCheck(kxCScene& scene);

// Around a battle or a reload of the field.

void SaveRideObject(kxCScene& scene);
/// Stepped until it gives true.
bool RecoverRideObject(kxCScene& scene);
void RecoverRideEnv(kxCScene& scene);

// Calling the creature.

void InitRideObjectStepSeq(kxCScene& scene, bool allowed);
void ResumeRideObjectStepSeq(kxCScene& scene);
/// True once the call has ended.
bool RideObjectSeqLoop(kxCScene& scene, CPadControl& pad);
void RideObjectMainStepDraw(kxCScene& scene, bool fade);

// Mounting and dismounting.

/// Type 0 dismounts, 1 mounts.
void InitRideSeqPlay(kxCScene& scene, int type);
/// 1 once it has ended.
int RideSeqPlay(kxCScene& scene);
void rideobj_fade_on(CCharacter2& creature);

// The dismount before an event.

/// `scene` may be null.
void RideObjAutoOffInit(kxCScene* scene, bool on);
/// A negative number registers none.
void EntryRideObjAutoEvent(int event_no);
/// True while no dismount of its own runs, and when it has just ended.
bool RideObjAutoOffLoop(kxCScene& scene);
inline void RideObjEventOff(kxCScene& /*scene*/, int /*value*/) {}
inline void RecoverRideObjEvent(kxCScene& /*scene*/) {}

// The ride camera.

/// Each frame of the player's camera.
void RideObjectCam(CCameraControl* camera, Vec3 velocity);
int kxRideObjectMove(CCameraControl& camera, Vec3 velocity, float def_fov, float proj_limit, float dist_limit);
void kxRideObjectCamera(CCameraControl& camera, float def_fov, float proj_limit, float dist_limit);

// Movie leftovers that nothing calls.

int GetRideObjMoviePath(std::string& path, int time, int ok);
int check_movie_skip_rideobject(int mode);

}  // namespace kx::ride_obj
