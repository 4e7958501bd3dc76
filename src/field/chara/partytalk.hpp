#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/core/routine.hpp"
#include "port/types.hpp"

namespace kx {

class CCharacter2;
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
void InitPartyTalk();
void InitPartyTalkEnable();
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
