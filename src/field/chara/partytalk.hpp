#pragma once

#include <array>
#include <span>
#include <string_view>

#include "app/camera_id.hpp"
#include "engine/core/routine.hpp"
#include "port/mg_memory.hpp"
#include "port/types.hpp"

namespace kx {

class CCharacter2;
class CMessage;
class CScene;
class kxCScene;

/// The idle motions of one of scene characters 0 to 4 while it is not talking.
struct PARTY_TALK_MOTINFO {
    /// -1 no idle motions, 0 standing, 1 or 2 the idle motion that plays.
    int16_t mot_id = 0;
    /// Frames of standing left, or plays of the idle motion left.
    int16_t idle_cnt = 0;
    /// The idle motion played last, -1 none.
    int16_t old_mot = 0;
};

/// One entry of the list of who may talk; entry 0 is always the hero.
struct PARTY_TALK_LIST {
    int unit_id = 0;
    int talk_flag = 0;
    /// Where the balloon goes.
    Vec3 unit_pos;
};

/// Talks among the party, with the idle motions of those who are not talking. Scene character ids here are 0 the hero,
/// 1 to 3 the companions, 4 Barrow, 5 the horse, 6 the wagon.
namespace partytalk {

inline constexpr int PARTY_TALK_PARTY_NUM = 6;
inline constexpr int NOW_TALK_PARTY_ID_NUM = 5;
/// Places in each table of where the party stands: 0 to 2 the companions, 3 the horse with the wagon and Barrow, 4
/// only tested for room, 5 Barrow without the horse, 6 unused.
inline constexpr int PTY_POS_NUM = 7;
inline constexpr int PTY_POS_BARROW_ONLY = 5;
/// Degrees; the turns are applied as radians.
inline constexpr float HORSE_ROT = 32.918312f, WAGON_ROT = 34.0f;
inline constexpr float DEAD_SCALE_CHARA = 0.45f;
/// The texture block of the captured background.
inline constexpr int PTALK_CAPTEXBLOCK = 163;
/// The scene character of the ship's background model.
inline constexpr int SHIP_BG = 96;
inline constexpr int PARTY_CHARA_CTRL_NUM = 32;
inline constexpr int MAP_ONOFF_NUM = 28;
enum ePARTYTALK_GUIDMES : int { PARTYTALK_GUIDMES_OFF = 0, PARTYTALK_GUIDMES_ALL = 1, PARTYTALK_GUIDMES_TALKONLY = 2 };
inline constexpr int PARTY_TALK_MOT_PLAYER = -1, PARTY_TALK_MOT_STAND = 0, PARTY_TALK_MOT_IDLE1 = 1,
                     PARTY_TALK_MOT_IDLE2 = 2;
/// By motion number.
inline constexpr std::array<std::string_view, 3> mainchara_idle_motion = {"立ち", "アイドリング１", "アイドリング２"};

/// The part of the module's state that the idle motions and the pick share with the rest of party talk.
struct IdleState {
    std::array<PARTY_TALK_MOTINFO, NOW_TALK_PARTY_ID_NUM> party_motion{};
    /// 1 for each of ids 0 to 4 that talks now.
    std::array<int, NOW_TALK_PARTY_ID_NUM> now_talk_party_id{};
    /// Picks the first member who may talk without a touch.
    bool ptt_auto_push = false;
};
IdleState& idleState();

/// The staging of party talk.
struct State {
    bool party_talk = false;
    /// 0 at the start, 1 after the first frame, 2 once the background is captured.
    int CaptureBackGroundFlag = 0;
    /// Which way the party faces, in radians.
    float party_talk_angle = 0.0f;
    /// The party camera's eye and target, in game units.
    Vec3 ptlk_fix_cpos, ptlk_fix_cref;
    CameraID old_cam_id = CameraID::None;
    Vec3 old_chara_pos, old_chara_rot;
    /// Stands for the player while the party talks.
    Ref<CCharacter2> talk_mainchara;
    Ref<CMessage> pPartyTalkGuidMes;
    /// The child stack "p_talk".
    int PartyStackID = -1;
    // Nothing fills these four; they are only put back and cleared.
    std::array<Ref<CCharacter2>, 4> party_save_chr;
    std::array<int, 4> party_save_txblock{};
    std::array<int, MAP_ONOFF_NUM> map_onoff_flag{};
    std::array<int, PARTY_CHARA_CTRL_NUM> chara_onoff_flag{};
    int barrow_load = 0;
    /// The horse and the wagon are built and coupled.
    int horse_load = 0;
    /// The field of view before party talk, in degrees.
    float saveProjection = 0.0f;
    int ReadyPartyTalk = 0;
    int StartPartyTalk_ret = 0;
    int party_talk_now_okflag = 0;
};
State& state();

/// Where the party stands around the player, in the frame of the staging, by table and place.
inline const std::array<std::array<Vec3, PTY_POS_NUM>, 3> pt_cpos = {{
    {{{6, 0, -40}, {-14, 0, -40}, {16, 0, -48}, {-9, 8, -100}, {0, 0, -120}, {-7, 4, -80}, {0, 0, 0}}},
    {{{6, 0, -40}, {-14, 0, -40}, {16, 0, -48}, {0, 0, 10}, {0, 0, 10}, {-7, 4, -80}, {0, 0, 0}}},
    {{{6, 0, -40}, {-14, 0, -40}, {16, 0, -48}, {-9, 8, -100}, {0, 0, -120}, {-7, 4, -80}, {0, 0, -200}}},
}};

/// Ids outside 0 to 4 are ignored by every idle-motion operation.
void InitIdleMotionInfo(int id, int count);
/// 1 when it did nothing, or has just gone back to standing; otherwise 0.
int StepIdleMotion(CScene& scene, int id);
void SetIdleMotion(CCharacter2* chara, int id);
/// Fills the six entries of the list and returns how many may talk.
int GetTalkablePartyCharacter(std::span<PARTY_TALK_LIST> list, CScene& scene);
/// The background capture for the party-talk screen has finished.
bool IsPtTalkCaptureEnd();

bool IsPartyTalkMode();
/// Resets the staging; the capture, the ready flags, the enable flag and the saved camera are left alone.
void InitPartyTalk();
/// Enables party talk.
void InitPartyTalkEnable();
/// The current map is one where Barrow stands without the horse.
bool IsBarrowOnly();
/// The horse is still with the party: save bit 11 is clear.
bool IsHorseExist();
/// Save bit 11.
bool IsHorseSePlay();
/// The world field's talk file follows the story; other maps keep theirs.
void pttSetFieldTalkFileName();
/// One step of the capture of the background; the party is shown from the second frame.
void CapturePtTalkBackGround();
/// Scene characters 1 to 3 that stand as villagers: `flag` 1 shows, 0 hides them.
void NotPartyMainCharaActive(kxCScene& scene, int flag);
/// Gives one character the scene's lights as its light `light_id`; lights from 10 up are dimmed.
void pttIntcCharaLight(kxCScene& scene, int chara_id, int light_id, int interpolate);
/// The same, with the equipment of members 0 to 3.
void pttSetIntcCharaLight(kxCScene& scene, int chara_id, int light_id, int interpolate);
void StrmReadTimingChange(int index, int timing);
void EndPartyTalk(kxCScene& scene);
void DrawPartyCtrlGuidMes();
/// Marks a member as talked to; a negative id clears all marks.
void SetNowPartyTalkID(int id);
/// Stores what the events allow; any number is kept as it is.
void SetPartyTalkEnable(int flag);
/// Whether the horse's data for party talk is loaded.
bool IsLoadHorseData();
/// Whether the current map carries the horse and is one where only Barrow talks.
bool IsBarrowLoad();
/// The member that was chosen, or -1.
int PartyTalkSelectCharacter(CScene& scene, int& deadEvent);
/// Builds the king from his character file into scene character 4.
void BarrowCharaBuild(kxCScene& scene, mgCStack& stack, const FileBytePtr& file);
void BarrowCharaDelete(kxCScene& scene);
/// Switches to the party's camera and places it for the talk.
void GetPartyTalkCameraPos(kxCScene& scene);
/// The scene id of the member who speaks in party talk now, or -1.
int SpeakingMember(kxCScene& scene);

engine::Routine StartPartyTalk(Link<kxCScene> scene);
/// 1 when StartPartyTalk found the outline of its messages.
int& StartPartyTalk_ret();
int& ReadyPartyTalk();
void PartyCtrlGuildMesFlag(kxCScene& scene, int flag);
bool CheckPartyTalk(kxCScene& scene);
bool GetPartyTalkEnable();
void PreLoadPartyTalk(kxCScene& scene);
void StepPartyTalk(kxCScene& scene);
/// The party on the ship's background during party talk.
void DrawPartyChara(kxCScene& scene);
void SetPartyCursorPos(Vec3 position);

}  // namespace partytalk

}  // namespace kx
