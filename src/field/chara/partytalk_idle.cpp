#include "app/field/kx_draw.hpp"
#include "app/input/pad_control.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "field/chara/partytalk.hpp"
#include "menu/field/field_menu_command.hpp"
#include "menu/legacy/menuutil.hpp"
#include "save/user_param.hpp"

// The idle motions of the members who are not talking, which also serve the player's character in normal play, and
// the list of who may talk.
namespace kx::partytalk {
namespace {

constexpr int kMembers = 4, kBarrow = 4, kHorse = 5, kWagon = 6;
/// The logical pad key that the touch screen presses for a pick.
constexpr int kPickKey = FieldMenuCommand::BTN_PTALK_DECIDE;
/// A member just picked stands this long once the talk is over.
constexpr int kPickedStand = 120;
constexpr float kIdleChangeStep = 0.05f;
constexpr int kStandAfterIdleMin = 180, kStandAfterIdleMax = 270;
constexpr int kInclusive = 1;

/// Plays of an idle motion before standing again, by scene id: idle 1, idle 2.
constexpr std::array<std::array<int, 2>, NOW_TALK_PARTY_ID_NUM> kIdleRepeats = {
    {{1, 1}, {1, 1}, {3, 1}, {1, 1}, {1, 1}}};

bool HasRecord(int id) { return id >= 0 && id < NOW_TALK_PARTY_ID_NUM; }
bool IsMember(int id) { return id >= 0 && id < kMembers; }
bool AwayFromParty(int id) { return IsMember(id) && !user_param::CheckCharaNowParty(id); }

bool IsIdleMotion(const std::optional<std::string>& name) {
    return name && std::ranges::find(mainchara_idle_motion, *name) != mainchara_idle_motion.end();
}

}  // namespace

IdleState& idleState() { return engine::Immortal<IdleState>(); }

void InitIdleMotionInfo(int id, int count) {
    if (!HasRecord(id)) return;
    idleState().party_motion[id] = {
        .mot_id = PARTY_TALK_MOT_STAND, .idle_cnt = static_cast<int16_t>(count), .old_mot = -1};
}

void SetNowPartyTalkID(int id) {
    std::array<int, NOW_TALK_PARTY_ID_NUM>& marks = idleState().now_talk_party_id;
    if (id < 0) marks.fill(0);
    if (HasRecord(id)) marks[id] = 1;
}

void SetIdleMotion(CCharacter2* chara, int id) {
    if (!HasRecord(id) || !chara || AwayFromParty(id)) return;
    PARTY_TALK_MOTINFO& record = idleState().party_motion[id];
    record.mot_id = record.old_mot == PARTY_TALK_MOT_IDLE1 ? PARTY_TALK_MOT_IDLE2 : PARTY_TALK_MOT_IDLE1;
    const int repeats = kIdleRepeats[id][record.mot_id - 1];
    record.idle_cnt = static_cast<int16_t>(repeats == 1 ? repeats : repeats + menuutil::iRand(0, 3));
    chara->SetChangeStep(kIdleChangeStep);
    chara->SetMotion(mainchara_idle_motion[record.mot_id], MTN::NO_LOOP);
}

int StepIdleMotion(CScene& scene, int id) {
    if (!HasRecord(id)) return 1;
    PARTY_TALK_MOTINFO& record = idleState().party_motion[id];
    const Ref<CCharacter2> chara = scene.GetCharacter(id);
    if (record.mot_id == PARTY_TALK_MOT_PLAYER || !chara || AwayFromParty(id)) return 1;
    const std::optional<std::string> now = chara->GetNowMotionName();
    if (!now) return 1;

    if (*now == mainchara_idle_motion[PARTY_TALK_MOT_STAND]) {
        // A character blends into a new motion over some frames and names the old one until then: an idle motion
        // already asked for is not counted down (and started over) as standing.
        if (record.mot_id != PARTY_TALK_MOT_STAND) return 0;
        if (--record.idle_cnt <= 0) SetIdleMotion(chara.get(), id);
        return 0;
    }
    if (!chara->CheckMotionEnd()) return 0;
    const MTN mode = IsIdleMotion(now) ? MTN::NO_INT : MTN::PLAY;
    if (--record.idle_cnt > 0) {
        const std::string_view again = mainchara_idle_motion[std::clamp<int>(record.mot_id, 0, 2)];
        // Asking for the motion already set keeps its place, which is at its end: play it from the start.
        if (*now == again) chara->SetNowMotionRate(0.0f);
        chara->SetMotion(again, mode);
        return 0;
    }
    record.old_mot = record.mot_id;
    record.mot_id = PARTY_TALK_MOT_STAND;
    record.idle_cnt = static_cast<int16_t>(menuutil::iRand(kStandAfterIdleMin, kStandAfterIdleMax, kInclusive));
    chara->SetMotion(mainchara_idle_motion[PARTY_TALK_MOT_STAND], mode);
    return 1;
}

int GetTalkablePartyCharacter(std::span<PARTY_TALK_LIST> list, CScene& scene) {
    if (list.size() < PARTY_TALK_PARTY_NUM) Debug::Assert(false, "pt_list is small:", list.size());
    const bool barrowVisible = (scene.GetStatus(SCNID::CHARA, kBarrow) & SCN_ST::LOAD) != SCN_ST::NONE &&
                               scene.IsActive(SCNID::CHARA, kBarrow);
    const auto put = [&](int entry, PARTY_TALK_LIST value) {
        if (engine::HasIndex(list, entry)) list[entry] = value;
    };
    put(0, {.unit_id = 0, .talk_flag = 0});
    int skip = 0;
    for (int n = 0; n < PARTY_TALK_PARTY_NUM - 1; ++n) {
        if (user_param::GetPartyCharaID(n, 0) == 0) skip = 1;
        const int position = n + skip;
        const int unit = user_param::GetPartyCharaID(position, 0);
        const bool mayTalk = !user_param::CheckPartyStatus(position) && !AwayFromParty(unit) &&
                             !(unit == kBarrow && !barrowVisible) && unit != kHorse;
        put(n + 1, {.unit_id = unit, .talk_flag = mayTalk ? 1 : 0});
    }
    int count = 0;
    for (int entry = 0; entry < engine::Count(list); ++entry) {
        if (list[entry].talk_flag != 1) continue;
        Debug::Log("Talkable[", entry, "]:", list[entry].unit_id);
        ++count;
    }
    return count;
}

namespace {

void LightThePartyByTheMap(CScene& scene) {
    if (auto* field = dynamic_cast<kxCScene*>(&scene)) {
        for (int id = 1; id <= kWagon; ++id) kx_draw::SetCharaMapColLight(*field, id, 0, true);
    }
}

}  // namespace

int PartyTalkSelectCharacter(CScene& scene, int& deadEvent) {
    deadEvent = 0;
    if (!IsPtTalkCaptureEnd()) return -1;
    std::array<PARTY_TALK_LIST, PARTY_TALK_PARTY_NUM> list;
    GetTalkablePartyCharacter(list, scene);
    LightThePartyByTheMap(scene);

    IdleState& s = idleState();
    if (!mloop::GetMainPadCtrl().Btn(kPickKey) && !s.ptt_auto_push) return -1;
    RecordMenuCommand command;
    FieldMenuCommand* stream = FieldMenuCommand::Get();
    if (stream) stream->GetCurrentCommand(command);
    if (command.param.type != MCParam::MCType::TalkAction) {
        Debug::Assert(false, "not talk action?", static_cast<int>(command.param.type), ":", command.uniqueId);
    }
    const int index = command.param.toTalkOrderIndex();
    Debug::Log("party talk cursor_no:", index);
    if (stream) stream->SendRemoveCommand(0);
    s.ptt_auto_push = false;

    int id = -1;
    if (index >= 1) {
        // The index comes from the screen's command: one beyond the list picks nobody.
        if (!engine::HasIndex(list, index) || list[index].talk_flag == 0) return -1;
        id = list[index].unit_id;
    } else {
        const auto talker =
            std::find_if(list.begin() + 1, list.end(), [](const auto& entry) { return entry.talk_flag; });
        if (talker == list.end()) return -1;
        id = talker->unit_id;
    }
    SetNowPartyTalkID(id);
    InitIdleMotionInfo(id, kPickedStand);
    LightThePartyByTheMap(scene);
    // The picture that shows his first words shows him whole.
    if (auto* field = dynamic_cast<kxCScene*>(&scene)) {
        const Ref<CCameraControl> camera = field->GetActiveCamera();
        if (camera && camera == field->GetCamera(CameraID::PARTY)) GetPartyTalkCameraPos(*field);
    }
    return id;
}

}  // namespace kx::partytalk
