/*
 * Stages a party conversation on the map and takes it down again. CheckPartyTalk looks for a
 * facing with room and an open camera view and leaves the angle and camera points in the shared
 * State; PreLoadPartyTalk then takes a stack and queues the files. StartPartyTalk, a routine that
 * may last several frames, builds the extra characters, places the party by that stored angle and
 * switches to the party camera. From then on StepPartyTalk runs the change from map to party, the
 * idle motions and the camera. EndPartyTalk undoes the staging and resets the State, so the calls
 * have to come in this order.
 */
#include "field/chara/partytalk.hpp"

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/field/kx_draw.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/main_ctrl_info.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/mloop.hpp"
#include "app/mloop_sub.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "chara/load_chr_info.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/ship_ctrl2.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/object/collision/move.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menuutil.hpp"
#include "port/c_runtime.hpp"
#include "port/file_request.hpp"
#include "port/mg_draw.hpp"
#include "port/mg_draw_manager.hpp"
#include "port/mglib.hpp"
#include "port/pack_file.hpp"
#include "save/user_param.hpp"
#include "script/script_func.hpp"
#include "text/lang/lang_func.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/message.hpp"
#include "text/table/message_manager.hpp"
#include "text/talk/party_talk_mes_manager.hpp"
#include "ui/framework/captured_bg_ux.hpp"
#include "ui/message/message_window_manager.hpp"

// Party talk: the party stands in front of the player before a still of the map, and a fixed camera looks at them.
namespace kx::partytalk {
namespace {

// Character slots of the scene. The hero and three companions fill 0 to 3, so Barrow's slot equals
// kMembers and he falls outside each loop or test that stops at kMembers.
constexpr int kHero = 0, kMembers = 4, kBarrow = 4, kHorse = 5, kWagon = 6, kExtraTalker = 7;
/// Shown together with the horse.
constexpr int kHorseRider = 160;
constexpr std::string_view kStand = "立ち", kHorseStand = "馬立ち";

/// Under these the room test is not made: the party may always talk there.
constexpr int kFreeRoomEncount = -1600;
constexpr int kFacingTries = 16;  // each way round
// Both ends of the room ray are raised above the standing height, so that level ground between the
// player and a place does not count as an obstacle.
constexpr float kRoomRayFrom = 10.0f, kRoomRayTo = 5.0f;
constexpr int kRoomTestedPlaces = 5;
// A share of the distance between eye and target: that distance is 65 units, so the sight test
// starts 6.5 units behind the eye.
constexpr float kSightBehind = 0.1f;
// Given in the staging frame, where the player stands at the origin: the eye is 45 units out on
// the side the frame faces, and looks level past the player to a point 20 units behind him.
const Vec3 kCameraEye{0.0f, 25.0f, 45.0f}, kCameraTarget{0.0f, 25.0f, -20.0f};
/// The target follows the player this far.
constexpr float kTargetFollow = 0.25f;

constexpr int kPartyStackExtra = 0x10000;
constexpr std::string_view kStackName = "p_talk";
constexpr int kWorldFieldMap = 27;
// The bit is set when the horse is gone, so a save without it has the horse.
constexpr int kHorseGoneBit = 11;
constexpr int kPartyTalkCountFlag = 30;

constexpr float kGroundProbeUp = 60.0f, kGroundProbe = -200.0f;
// Lifts a companion without hit points off his place, as he is shown at another scale there.
constexpr float kDeadRaise = 8.0f;
// Range from which PlaceParty draws each companion's idle count, so that they do not all start
// with the same one.
constexpr int kIdleStandMin = 60, kIdleStandMax = 240;
constexpr float kEndChangeStep = 0.2f;
constexpr int kLightFramesIn = 5, kLightFramesOut = 15;
// Light ids from this number up ask pttIntcCharaLight for the dimmed lighting; lower ids take the
// scene's lighting as it is.
constexpr int kDimmedLights = 10;
constexpr float kDimmedLight = 0.4f, kDimmedAmbientAlpha = 128.0f;
/// The horizontal field of view of the party camera, in degrees.
constexpr float kPartyCameraFov = 51.77f;
constexpr int kGuideMessagePreset = CMessage::kPresetCompact;
constexpr int kGuideMessageX = 40, kGuideMessageY = 30;
/// The party-talk motions are the characters' data of this id.
constexpr int KX_MOTID_EV_ID_LAST = 299;
constexpr Color kCapturedTint{0.5f, 0.5f, 0.5f, 1.0f};

// On these maps Barrow is staged by himself: StartPartyTalk builds him but not the two halves of
// the horse.
constexpr std::array<std::string_view, 11> kBarrowOnlyMaps = {
    "m10", "m10i01", "m10i02", "m10i03", "m10i04", "c01i01", "c01i02", "c01i03", "c01i04", "c01i05", "c01i06"};

constexpr std::string_view kBarrowFile = "c005a.chr";
// One half of the horse: its slot, its file in the pack, and the suffix its texture names get
// while it loads. The suffix is the slot's number, as Barrow's "4" is, which keeps the textures of
// the three apart.
struct HorsePart {
    int id;
    std::string_view file, textureSuffix;
};
constexpr HorsePart kHorseParts[] = {{kHorse, "c006a.chr", "5"}, {kWagon, "c006aw.chr", "6"}};
/// The party-talk motions of characters 1 to 4.
constexpr std::array<std::string_view, 5> kTalkMotions = {"", "c002_nakama.chr", "c004_nakama.chr", "c003_nakama.chr",
                                                          "c005_nakama.chr"};
constexpr std::string_view kOutlineTable = "arasuji.bin", kOutlineIds = "arasuji.cfg";
constexpr std::string_view kShipFile = "chara/nakama_ship.chr";
/// The frames of the wagon where Barrow sits, and of the horse where the wagon hangs.
constexpr std::string_view kSeatFrame = "isu", kHitchFrame = "a";

// Barrow, the horse and the wagon are not members: they have no equipment slots and no hit points
// to look up here.
bool IsMember(int id) { return id >= 0 && id < kMembers; }
int CurrentMap() { return kx_mapjump::GetNowMapNo(); }
bool HorseMap() { return kx_mapinfo::IsHorseLoad(CurrentMap()); }
bool Sailing() { return ship_ctrl2::IsShipCtrl_2(); }
bool GameShow() { return mloop_sub::GetGameShowMode() == eTESTPLAY_MODE::TESTPLAY_BTL; }
CPartyTalkMesManager& Talks() { return ScriptFunc::GetPartyTalkMesMan(); }
MAIN_DRAW_INFO& DrawBits() { return kx_main::GetMainDrawInfo(); }

// The paths of one talk: the pack with models and motions, the message table, and the ids that go
// with the table.
struct TalkFiles {
    std::string pack, table, ids;
};
// PreLoadPartyTalk requests these names and StartPartyTalk finds the read files by them, so the
// active file name must not change between the two. The pack and the table depend on the language,
// while the ids file is the same for all languages.
TalkFiles Files() {
    if (GameShow()) return {"chara/kx_ptalk.pak", "event/ptt/game_show.bin", "event/ptt/game_show.cfg"};
    const std::string base = "event/ptt/" + Talks().GetActiveFileName();
    return {lang_func::ConvertLanguageFilePath("chara/kx_ptalk2.pak"),
            lang_func::ConvertLanguageFilePath(base + ".bin"), base + ".cfg"};
}

/// The staging frame: turned about y by the angle, then moved to the position.
Mat4 StagingFrame(float angle, Vec3 position) {
    // The position replaces the translation column after the turn, so it is not turned itself.
    // With angle 0 and the player at 100,0,50, a place at 0,0,10 comes out at 100,0,60.
    Mat4 m = mg_calc::mgRotMatrixY(angle);
    m[3] = Vec4(position, 1.0f);
    return m;
}

// Turns one row of the place table into world positions. Row 2 is for the ship; 0 and 1 are chosen
// by the kind of map.
std::array<Vec3, PTY_POS_NUM> Places(int table, const Mat4& frame) {
    std::array<Vec3, PTY_POS_NUM> places;
    mg_calc::mgApplyMatrixN_W1(places, frame, pt_cpos[table], PTY_POS_NUM);
    return places;
}

bool WorldField(int mapNo) { return kx_mapinfo::IsCheckField(mapNo) || kx_mapinfo::IsCheckWorldField(mapNo); }

/// Whether the party has room to stand round the player when it faces this way.
bool HasRoom(Vec3 player, float angle, int table) {
    // Casts a ray from the player to each of the first five places and gives up at the first hit.
    // It tells that the way to each place is clear, not that there is ground under it.
    const std::array<Vec3, PTY_POS_NUM> places = Places(table, StagingFrame(angle, player));
    for (int place = 0; place < kRoomTestedPlaces; ++place) {
        RaycastHit hit;
        const Vec3 from = player + Vec3(0.0f, kRoomRayFrom, 0.0f);
        const Vec3 to = places[place] + Vec3(0.0f, kRoomRayTo, 0.0f);
        if (move::StageCheckHit(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, from, to, hit, false,
                                COLATR_CHARA_PASS::CTRLCHR)) {
            return false;
        }
    }
    return true;
}

// The model and its motions are built in the same stack, so they last as long as that stack does.
// The talk motions are loaded through here too, onto a character that already has a model, and
// then without the outline.
void LoadChr(CCharacter2& chara, mgCStack& stack, const FileBytePtr& file, bool outline) {
    LoadChrSndInfo info;
    info.Init();
    info.info = mloop::chara_build_cfgname;
    info.model_stack = info.motion_stack = &stack;
    info.ol_flag = outline;
    info.pack = file;
    chara.LoadChrFile(info);
}

// Sets over how many frames a character's lighting changes. A member has three further slots that
// must change with him: 8 to 10 for the hero, 17 to 19 for member 3.
void SetLightFrames(kxCScene& scene, int id, int frames) {
    const auto set = [&](int slot) {
        if (const Ref<CCharacter2> chara = scene.GetCharacter(slot))
            chara->SetLightIntFrame(static_cast<float>(frames));
    };
    set(id);
    if (!IsMember(id)) return;
    for (int slot = 8 + 3 * id; slot <= 10 + 3 * id; ++slot) set(slot);
}

void Activate(kxCScene& scene, int id, bool on) {
    on ? scene.SetActive(SCNID::CHARA, id) : scene.ResetActive(SCNID::CHARA, id);
}

void PlayMotion(kxCScene& scene, int id, std::string_view motion, MTN type) {
    if (const Ref<CCharacter2> chara = scene.GetCharacter(id)) chara->SetMotion(motion, type);
}

// The projection is written to the draw manager at once as well, so the new angle does not wait
// for the camera's next step.
void SetFieldOfView(CCameraControl& camera, float degrees) {
    camera.SetFov(degrees);
    mglib::mgGetDrawManager().SetProjMatrixFov(camera.GetFovRad());
}

/// Barrow and the two halves of the horse, from the pack; returns how many of the two halves were built.
int BuildHorse(kxCScene& scene, mgCStack& stack, const FileBytePtr& pack) {
    // A half whose slot or file is missing is passed over and not counted. StartPartyTalk couples
    // the horse when the count is 2, so one half alone is never joined to Barrow.
    int built = 0;
    for (const HorsePart& part : kHorseParts) {
        const Ref<CCharacter2> chara = scene.GetCharacter(part.id);
        const FileBytePtr file = file::GetPackFile(pack, part.file);
        if (!chara || !file) continue;
        // The suffix stays in force for all textures loaded after it, which is why it is cleared
        // again below the loop.
        mglib::mgGetTextureManager().TextureNameCat(part.textureSuffix);
        scene.SetStatus(SCNID::CHARA, part.id, SCN_ST::LOAD);
        chara->Initialize(1);
        LoadChr(*chara, stack, file, true);
        chara->SetFootSeNo(0);
        ++built;
    }
    mglib::mgGetTextureManager().TextureNameCat({});
    return built;
}

/// Whether the character's model is there; false once it is plainly not coming.
engine::Routine WaitForFrames(Link<kxCScene> scene, int id, bool& ready) {
    // `ready` belongs to the caller and has to outlive the wait. It starts false, so each early
    // return reports failure without setting it.
    ready = false;
    while (true) {
        const Ref<CCharacter2> chara = scene->GetCharacter(id);
        if (!chara) co_return;
        if (chara->GetFrame()) break;
        // No frame and no load under way: waiting on would never end.
        if (!chara->PreLoadChrFile) co_return;
        co_yield engine::nextFrame;
    }
    ready = true;
}

// Waits for Barrow, horse and wagon in turn and hangs them together. If one does not come,
// horse_load stays 0 and PlaceParty stages Barrow without the horse.
engine::Routine CoupleHorse(Link<kxCScene> scene) {
    for (const int id : {kBarrow, kHorse, kWagon}) {
        bool ready = false;
        co_yield WaitForFrames(scene, id, ready);
        if (!ready) co_return;
    }
    // Looked up after the waits, because frames may have passed since and a slot can hold another
    // character by now.
    const Ref<CCharacter2> barrow = scene->GetCharacter(kBarrow);
    const Ref<CCharacter2> horse = scene->GetCharacter(kHorse);
    const Ref<CCharacter2> wagon = scene->GetCharacter(kWagon);
    if (!barrow || !horse || !wagon) co_return;
    // The wagon hangs on the horse and Barrow on the wagon, so placing and turning the horse
    // carries all three. PlaceParty relies on this and moves the horse alone.
    if (const Ref<mgCFrame> hitch = horse->GetFrame()->SearchFrame(kHitchFrame)) {
        wagon->GetFrame()->SetReference(hitch);
    }
    if (const Ref<mgCFrame> seat = wagon->GetFrame()->SearchFrame(kSeatFrame)) {
        barrow->GetFrame()->SetReference(seat);
    }
    for (const Ref<CCharacter2>& chara : {barrow, horse, wagon}) chara->ResetAlphaFade();
    // Set at the very end, since the other methods take it to mean that all three are there and
    // joined.
    state().horse_load = 1;
}

/// The talk tables, the outline and the members' talk motions; the motions only with a stack to build them in.
void TakeMessages(kxCScene& scene, const FileBytePtr& pack, mgCStack* stack) {
    // Message slot 7 gets the talk and slot 6 the outline; EndPartyTalk empties the same two. Each
    // part is taken if its file is there and left out otherwise.
    const TalkFiles files = Files();
    const BG_READ_INFO* table = file::GetReadBGFile(files.table);
    const Ref<CMessage> talk = scene.GetMessage(7);
    if (table && talk) talk->SetBuff(MessageManager::LoadTable(table->GetFileBytePtr(), table->read_size));

    State& s = state();
    // Aboard the ship no talk motions are loaded. The loop starts at 1 because the hero has none,
    // and Barrow gets his only if StartPartyTalk built him.
    if (!Sailing() && stack) {
        for (int id = 1; id <= kBarrow; ++id) {
            if (id == kBarrow && s.barrow_load != 1) continue;
            const Ref<CCharacter2> chara = scene.GetCharacter(id);
            const FileBytePtr motions = file::GetPackFile(pack, kTalkMotions[id]);
            if (chara && motions) LoadChr(*chara, *stack, motions, false);
        }
    }
    if (const BG_READ_INFO* ids = file::GetReadBGFile(files.ids))
        Talks().CreateMessageData(ids->GetFileBytePtr(), ids->read_size);

    const Ref<CMessage> outline = scene.GetMessage(6);
    // GetPackFile fills this in, and the second call overwrites it, so each size must be used
    // before the next file is fetched.
    int size = 0;
    const FileBytePtr outlineTable = file::GetPackFile(pack, kOutlineTable, size);
    if (outline && outlineTable) outline->SetBuff(MessageManager::LoadTable(outlineTable, size));
    const FileBytePtr outlineIds = file::GetPackFile(pack, kOutlineIds, size);
    if (outlineIds) {
        Talks().CreateOutlineMesData(outlineIds, size);
        // The flag is read after CreateOutlineMesData has taken the ids in; asked earlier, it
        // could not reflect this talk's outline.
        if (outline && Talks().GetOutlineFlag()) {
            if (const Link<MessageWindowManager> manager = MessageWindowManager::Instance()) {
                outline->SetControl(manager->Controller());
            }
        }
    }
}

/// Who stands where: the three companions at places 0 to 2 in the order of the party line, and Barrow behind them.
void PlaceParty(kxCScene& scene, Vec3 player, const std::array<Vec3, PTY_POS_NUM>& places) {
    State& s = state();
    int skip = 0;
    for (int n = 0; n < kMembers; ++n) {
        if (user_param::GetPartyCharaID(n, 0) == kHero) skip = 1;
        // A position beyond the line gives its own number: the one after the last member is Barrow.
        const int id = user_param::GetPartyCharaID(n + skip, 0);
        // Barrow is let through because he is no party member. A companion who is not in the party
        // is passed over, and his place stays empty rather than being filled by the next.
        if (id != kBarrow && !user_param::CheckCharaNowParty(id)) continue;
        if (id != kBarrow && engine::HasIndex(idleState().party_motion, id)) {
            PARTY_TALK_MOTINFO& motion = idleState().party_motion[id];
            motion.mot_id = PARTY_TALK_MOT_STAND;
            motion.idle_cnt = static_cast<int16_t>(menuutil::iRand(kIdleStandMin, kIdleStandMax, 1));
        }
        const Ref<CCharacter2> chara = scene.GetCharacter(id);
        if (!chara) continue;
        // Alone, Barrow has a place of his own; with the horse he takes the place of this round,
        // the last of the four.
        const int place = id == kBarrow && !s.horse_load ? PTY_POS_BARROW_ONLY : n;
        const Vec3 at = places[place];
        chara->SetMotion(kStand, MTN::PLAY);
        Ref<CCPoly> poly;
        Vec3 contact;
        // The result is used further down, for the horse's turn. The contact height is not taken
        // over: everyone stands at the height the place table gives.
        const bool ground =
            move::StageCheckHitVertical(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, at + Vec3(0.0f, kGroundProbeUp, 0.0f),
                                        kGroundProbe, poly, contact, COLATR_CHARA_PASS::NONE);
        Ref<CCharacter2> placed = chara;
        int placedId = id;
        if (id == kBarrow) {
            Activate(scene, kBarrow, true);
            if (s.horse_load) {
                chara->SetMotion(kHorseStand, MTN::NO_INT);
                Activate(scene, kHorse, true);
                Activate(scene, kWagon, true);
                PlayMotion(scene, kWagon, kHorseStand, MTN::PLAY);
                PlayMotion(scene, kHorse, kHorseStand, MTN::PLAY);
                // From here on the horse is placed instead of Barrow, who sits on the wagon and is
                // carried along.
                placed = scene.GetCharacter(kHorse);
                placedId = kHorse;
            } else {
                chara->SetMotion(kStand, MTN::NO_INT);
            }
            // All are hidden again once their motions are set; CapturePtTalkBackGround shows them
            // when their turn comes.
            for (const int other : {kBarrow, kHorse, kWagon, kHorseRider}) Activate(scene, other, false);
        }
        if (!placed) continue;
        // The direction runs from the place to the player, so each one faces him. Angle 0 looks
        // along +z: someone 10 units from the player on the +z side gets a direction of 0,0,-1 and
        // so half a turn.
        const Vec3 d = engine::Normalized(player - at);
        const float a = atan2f(d.x, d.z);
        float turn = a;
        if (placedId == kHorse) {
            // The horse does not face the player straight on but stands off by a fixed angle in
            // degrees, and by a different one when the probe found ground.
            turn = mg_calc::mgAngleLimit(a - HORSE_ROT * mg_calc::kDegToRad);
            if (ground) turn = mg_calc::mgAngleLimit(a - WAGON_ROT * mg_calc::kDegToRad);
        }
        placed->SetRotation(0.0f, turn, 0.0f);
        placed->SetPosition(at);
        Activate(scene, id, false);
        // What follows concerns equipment and hit points, which Barrow does not have here.
        if (id >= kMembers) continue;

        kx_mainchara::ResetMainCharaDAPosition(scene, id);
        // Hit points are kept by the party's own numbering, so the scene slot is converted first.
        // A fallen companion is shown without his weapon, at the other scale and raised;
        // EndPartyTalk sets the scale back to 1.
        if (user_param::GetPartyHp(kx_menu::ConvertPartyNoSceneToLocal(id)) < 1) {
            kx_mainchara::EquipDrawOnOff(scene, id, EQUIP_DRAW_OFF);
            chara->SetScale(Vec3(DEAD_SCALE_CHARA));
            chara->SetPosition(at + Vec3(0.0f, kDeadRaise, 0.0f));
        } else {
            kx_mainchara::EquipDrawOnOff(scene, id, EQUIP_DRAW_WEAPON);
        }
    }
}

// The places and the camera of the staging are laid out for a picture as wide as a 4:3 screen's. A narrower picture,
// as a phone's or the column of a wide window, holds the middle of the party but may leave the member at a side partly
// beyond its edge: while a member speaks, the camera turns where it stands, just far enough that the whole of him
// lies inside the picture's sides.
constexpr float kSpeakerHalfWidth = 12.0f;  // game units to either side of a member's middle: his shoulders and arms
constexpr float kSpeakerRoom = 0.9f;        // the share of the picture's half width that the speaker may reach to

// The pointer is borrowed from the scene and is meant for use at once, not to be kept over a
// frame. Null when nobody speaks.
const CCharacter2* Speaker(kxCScene& scene) {
    const int id = SpeakingMember(scene);
    return id >= 0 ? scene.GetCharacter(id).get() : nullptr;
}

// The tangent of half the angle across the party camera's picture; 0 without its camera.
float PictureHalfWidth() {
    // At a vertical field of view of 90 degrees and an aspect of 4:3 this gives 1 * 1.33 = 1.33.
    // An orthographic camera also gives 0, which the caller takes as a sign not to turn.
    const AppCameraManager* cameras = App::cameraManager.get();
    const Link<engine::Camera> party = cameras ? cameras->GetStageCamera(CameraID::PARTY) : nullptr;
    if (!party || party->orthographic) return 0.0f;
    return std::tan(party->fieldOfView * 0.5f * mg_calc::kDegToRad) * party->aspect();
}

// Works in the ground plane, with world z held in the vectors' y. Example: half width 0.5, speaker
// 60 ahead and 30 aside. He is 67.1 away at 26.6 degrees, his body adds 10.3, so he reaches 36.9;
// the picture allows atan(0.45), 24.2 degrees. The target is turned by the missing 12.6.
Vec3 TurnedToKeepInPicture(Vec3 eye, Vec3 target, Vec3 speaker, float halfWidth) {
    const glm::vec2 forward(target.x - eye.x, target.z - eye.z), toSpeaker(speaker.x - eye.x, speaker.z - eye.z);
    const float apart = glm::length(toSpeaker);
    // Without a picture width or a viewing direction there is nothing to measure by. A speaker no
    // farther than his own half width is left out too, as the asin below would get 1 or more.
    if (halfWidth <= 0.0f || glm::length(forward) <= 0.0f || apart <= kSpeakerHalfWidth) return target;
    const float bearing =
        mg_calc::mgAngleLimit(std::atan2(toSpeaker.x, toSpeaker.y) - std::atan2(forward.x, forward.y));
    // The asin is the angle between the speaker's middle and the line that just touches a circle
    // of his half width, so his outer edge is what has to fit.
    const float reach = std::abs(bearing) + std::asin(kSpeakerHalfWidth / apart);
    const float over = reach - std::atan(halfWidth * kSpeakerRoom);
    if (over <= 0.0f) return target;
    const float turn = bearing < 0.0f ? -over : over, c = std::cos(turn), s = std::sin(turn);
    // Turns about the vertical through the eye, towards the speaker's side. The distance on the
    // ground and the target's height stay, so the camera neither moves nor tilts otherwise.
    return {eye.x + forward.x * c + forward.y * s, target.y, eye.z - forward.x * s + forward.y * c};
}

}  // namespace

State& state() { return engine::Immortal<State>(); }

bool IsPartyTalkMode() { return state().party_talk; }

// Forgets the staging without undoing anything in the scene: the stack's id is simply dropped, so
// EndPartyTalk must release the stack before it calls this. The saved camera id, projection and
// player position are left alone, and EndPartyTalk still reads the projection afterwards.
void InitPartyTalk() {
    State& s = state();
    IdleState& idle = idleState();
    idle.party_motion.fill({});
    s.party_talk = false;
    s.party_talk_angle = 0.0f;
    s.PartyStackID = -1;
    s.talk_mainchara = nullptr;
    s.pPartyTalkGuidMes = nullptr;
    for (int id = 0; id < kMembers; ++id) {
        s.party_save_chr[id] = nullptr;
        s.party_save_txblock[id] = -1;
        InitIdleMotionInfo(id, -1);
    }
    idle.now_talk_party_id.fill(0);
    s.horse_load = s.barrow_load = 0;
    idle.ptt_auto_push = false;
    s.map_onoff_flag.fill(0);
    s.chara_onoff_flag.fill(0);
}

void InitPartyTalkEnable() { state().party_talk_now_okflag = 1; }
void SetPartyTalkEnable(int flag) { state().party_talk_now_okflag = flag; }
bool GetPartyTalkEnable() { return state().party_talk_now_okflag != 0; }
// Handed out by reference, so a caller may also write it. StartPartyTalk sets it to 0 at its start
// and to 1 at its end if the talk has an outline.
int& StartPartyTalk_ret() { return state().StartPartyTalk_ret; }
int& ReadyPartyTalk() { return state().ReadyPartyTalk; }

// The maps are listed by name, while the current map is known by number, so the names are looked
// up until one matches.
bool IsBarrowOnly() {
    const int map = CurrentMap();
    const auto is = [map](std::string_view name) { return kx_mapinfo::SearchMapNo(name) == map; };
    return std::ranges::any_of(kBarrowOnlyMaps, is);
}

bool IsLoadHorseData() { return state().horse_load != 0; }
bool IsBarrowLoad() { return HorseMap() && IsBarrowOnly(); }
bool IsHorseExist() { return !kx_main::SaveData().GetBitFlag(kHorseGoneBit); }
bool IsHorseSePlay() { return kx_main::SaveData().GetBitFlag(kHorseGoneBit); }

// Sets the talk's file name on the world map alone; elsewhere the name already set stays. Progress
// 0 to 6 gives the first file, 7 to 15 the second, 16 and up the third.
void pttSetFieldTalkFileName() {
    if (kx_mapjump::GetMainMapNo() != kWorldFieldMap) return;
    const int progress = kx_main::SaveData().Scenario.GetProgress();
    Talks().SetActiveFileName(progress < 7 ? "pt_field01" : progress < 16 ? "pt_field02" : "pt_field03");
}

// Does more than answer: it writes the facing, the two camera points and the present field of view
// into the State, where StartPartyTalk and EndPartyTalk pick them up. After a false result these
// values may belong to a facing that was refused.
bool CheckPartyTalk(kxCScene& scene) {
    State& s = state();
    const Ref<CCharacter2> chara = scene.GetControlChara();
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    if (!chara || !camera) return false;
    const Vec3 player = chara->GetPosition();
    // The staging faces back towards the present camera, so that the view changes as little as the
    // room allows.
    const float base = mg_calc::mgAngleLimit(camera->GetAngleY() + mg_calc::PI);
    const int table = WorldField(kx_mapjump::GetMainMapNo()) ? 0 : 1;
    // The tile keeps its number in 16 bits.
    const bool freeRoom = static_cast<int16_t>(kx_ctrl::main_ctrl_info().enc_poly.attr.encountNo) == kFreeRoomEncount;
    // Kept before the party camera sets its own field of view; EndPartyTalk puts it back.
    s.saveProjection = camera->GetFov();

    if (freeRoom) {
        s.party_talk_angle = mg_calc::mgAngleLimit(base);
    } else {
        bool found = false;
        // Tries facings ever farther from the base, 11.25 degrees per step and each step to both
        // sides, up to half a turn. The first with room wins, so it is the nearest one found.
        for (int step = 1; step <= kFacingTries && !found; ++step) {
            for (const float side : {1.0f, -1.0f}) {
                s.party_talk_angle = mg_calc::mgAngleLimit(base + side * step * mg_calc::PI / kFacingTries);
                if ((found = HasRoom(player, s.party_talk_angle, table))) break;
            }
        }
        if (!found) return false;
    }

    // For angle 0 and a player at 100,0,50 the eye comes to 100,25,95 and the target to 100,25,30.
    const Mat4 frame = StagingFrame(s.party_talk_angle, player);
    s.ptlk_fix_cpos = mg_calc::mgApplyMatrixW1(frame, kCameraEye);
    s.ptlk_fix_cref = mg_calc::mgApplyMatrixW1(frame, kCameraTarget);
    // The ray starts a little behind the eye, so that a wall right at the camera's back is noticed
    // as well.
    const Vec3 eye = s.ptlk_fix_cpos + (s.ptlk_fix_cpos - s.ptlk_fix_cref) * kSightBehind;
    RaycastHit hit;
    const bool blocked = move::StageCheckHit(COL_SELECT::CAMERA, STAGE_COL_FLAG::Map, eye, s.ptlk_fix_cref, hit, true,
                                             COLATR_CHARA_PASS::CTRLCHR);
    // A blocked view refuses the talk, except on a free-room tile, where neither the room test nor
    // the sight test can.
    return !blocked || freeRoom;
}

void PreLoadPartyTalk(kxCScene& scene) {
    State& s = state();
    kx_main::ChangeReadStreamingTiming(scene, KX_STRM_TIMING_MODE_READ);
    // A background read still under way is broken off, so that the batch started next holds this
    // talk's files alone.
    if (file::ReadBGSync()) file::BreakReadBG();
    file::StartReadBG();
    // This stack takes all that is built for the talk. StartPartyTalk finds it by the id, and
    // EndPartyTalk releases it.
    s.PartyStackID = Sailing() ? scene.GetChildStack(kStackName) : scene.GetChildStackKX(kStackName, kPartyStackExtra);
    // Has to come before Files(), which builds the paths from the active name.
    pttSetFieldTalkFileName();

    const TalkFiles files = Files();
    std::vector<std::string> names = {files.pack, files.table, files.ids};
    if (!GameShow() && Sailing()) names.emplace_back(kShipFile);
    // One behind the other in the free read memory.
    BytePtr at = scene.GetReadBufferEasy();
    // Each file starts where the one before it ends: with sizes of 1000 and 200 the third begins
    // 1200 bytes in. A file that cannot be loaded moves nothing, and the next takes its spot.
    for (const std::string& name : names) {
        FileBytePtr ptr = at;
        int size = 0;
        if (file::LoadFileBG(name, ptr, size) && at) at = at + size;
    }
}

// Runs over several frames when the horse or the files are not ready. Callers must not take the
// party as staged before party_talk is set, near the end; the early returns leave it false.
engine::Routine StartPartyTalk(Link<kxCScene> scene) {
    State& s = state();
    s.StartPartyTalk_ret = 0;
    const Ref<CCharacter2> player = scene->GetControlChara();
    if (!player || !scene->GetActiveCamera()) co_return;
    const Vec3 position = player->GetPosition();
    // EndPartyTalk puts the player back here, whatever happened to him during the talk.
    s.old_chara_pos = position;
    s.old_chara_rot = player->GetRotation();
    const int table = Sailing() ? 2 : HorseMap() ? 0 : 1;
    // The angle is the one CheckPartyTalk settled on; without that call it would be the 0 of
    // InitPartyTalk.
    const std::array<Vec3, PTY_POS_NUM> places = Places(table, StagingFrame(s.party_talk_angle, position));
    const Link<mgCStack> stack = scene->GetStack(s.PartyStackID);

    // Every request ends within the call that made it. The party is staged without what is missing, and says nothing
    // of what the missing files hold; where no map has named its talk, it has no table to miss.
    const TalkFiles files = Files();
    const bool named = GameShow() || !Talks().GetActiveFileName().empty();
    for (const std::string& name : {files.pack, files.table, files.ids}) {
        if ((named || name == files.pack) && !file::GetReadBGFile(name))
            engine::ReportError(name, "party talk goes on without it");
    }
    // Nothing at all was read: there is nothing to stage, and the scene has not been touched yet.
    if (!file::GetReadBGFile(0)) co_return;
    // By name: a pack that was not read leaves its slot to the next file, which is no pack.
    const BG_READ_INFO* packRead = file::GetReadBGFile(files.pack);
    const FileBytePtr pack = packRead ? packRead->GetFileBytePtr() : FileBytePtr{};
    const bool needHorse = HorseMap() || Sailing();
    if (pack && stack) {
        const FileBytePtr barrow = file::GetPackFile(pack, kBarrowFile);
        // While the player controls Barrow, his model is in use and must not be built over.
        if (scene->GetCharacter(kBarrow) && barrow && !kx_ctrl_ext::IsBarrowCtrl(*scene) &&
            (needHorse || IsBarrowOnly())) {
            BarrowCharaBuild(*scene, *stack, barrow);
            // Also tells EndPartyTalk that his model is the talk's own and has to be deleted.
            s.barrow_load = 1;
        }
        int halves = 0;
        if (needHorse && IsHorseExist() && !IsBarrowOnly()) halves = BuildHorse(*scene, *stack, pack);
        const bool all = scene->GetCharacter(kBarrow) && scene->GetCharacter(kHorse) && scene->GetCharacter(kWagon);
        // The coupling needs Barrow and both halves; with one of them missing it is not even
        // begun.
        if (s.barrow_load > 0 && halves == 2 && all) co_yield CoupleHorse(scene);
    }

    while (file::ReadBGSync()) co_yield engine::nextFrame;
    // Comes after the wait for the background read, since the tables are taken from the files it
    // delivers, and after Barrow is built, since his motions go onto his model.
    TakeMessages(*scene, pack, stack.get());

    idleState().party_motion[kHero] = {.mot_id = -1, .idle_cnt = -1, .old_mot = -1};
    // Frames may have passed since the position was noted, so the hero is set back to it; the
    // places were reckoned from that spot.
    s.talk_mainchara = scene->GetCharacter(kHero);
    if (s.talk_mainchara) {
        s.talk_mainchara->SetPosition(s.old_chara_pos);
        s.talk_mainchara->SetRotation(s.old_chara_rot);
    }
    PlaceParty(*scene, position, places);

    if (const Ref<CMessage> main = scene->GetMessage(0)) {
        MessageControlHandle control;
        if (const Link<MessageWindowManager> manager = MessageWindowManager::Instance()) {
            control = manager->Controller();
        }
        // The guide gets a message object of its own over the text of message 0, so its window can
        // be set up without changing that one.
        s.pPartyTalkGuidMes = kx_mes::CreateCMesFromOuter(main->GetBuff(), control);
        s.pPartyTalkGuidMes->Preset(kGuideMessagePreset);
        s.pPartyTalkGuidMes->SetDrawSpeed(0.0f);
        s.pPartyTalkGuidMes->SetAbsWinXY(kGuideMessageX, kGuideMessageY);
    }

    // From here on StepPartyTalk and CapturePtTalkBackGround act. Set earlier, they would run on a
    // half-built party.
    s.party_talk = true;
    kx_main::SaveData().AddShortFlag(kPartyTalkCountFlag, 1);
    NotPartyMainCharaActive(*scene, 0);
    // Must be read before the camera is changed, or EndPartyTalk would return to the party camera.
    s.old_cam_id = scene->GetActiveCameraID();
    scene->ChangeActiveCamera(CameraID::PARTY);
    scene->SetBeforeCamera(CameraID::PARTY);
    // Restarts the count by which CapturePtTalkBackGround passes from the map to the party.
    s.CaptureBackGroundFlag = 0;
    for (int id = 0; id <= kWagon; ++id) {
        scene->SetStatus(SCNID::CHARA, id, SCN_ST::SHADOW_OFF);
        SetLightFrames(*scene, id, kLightFramesIn);
    }
    DrawBits().SetBit(MAIN_DRAW_INFO::MAIN_ALLDRAWOFF, false);
    DrawBits().SetBit(MAIN_DRAW_INFO::MAIN_NPCDRAWOFF | MAIN_DRAW_INFO::MAIN_NPCCHARASTEPOFF, true);
    Activate(*scene, kHero, false);
    kx_ctrl::SwitchTaimatsu(0, 1);
    if (App::cameraManager) {
        // The captured picture becomes the backdrop behind the party, tinted to half brightness so
        // that the characters stand out. Without a capture the backdrop is empty.
        App::cameraManager->bgTexture = App::captureUx ? App::captureUx->CapturedBg() : nullptr;
        App::cameraManager->bgTextureColor = kCapturedTint;
    }
    // Lets one frame pass with the backdrop set before the capture's own view is hidden.
    co_yield engine::nextFrame;

    if (App::captureUx) App::captureUx->set_Visible(false);
    kx_ctrl::PauseObjectAnimeManager(1);
    scene->PauseWeather(true);
    kx_ctrl_ext::KxCtrlBridgeInit();
    kx_main::SetCheckReadTimingFlag(true);
    if (Talks().GetOutlineFlag()) s.StartPartyTalk_ret = 1;
}

// Called each frame and counts its calls. On land the first call merely counts, the second hides
// the map and shows the party, and later ones return at once. Aboard the ship the first call does
// it all and sets the count to 2 directly.
void CapturePtTalkBackGround() {
    State& s = state();
    if (!s.party_talk) return;
    kxCScene& scene = mloop::GetMainScene();
    // With `step` the character is moved on by one frame at once, so that it does not first appear
    // in the pose it had before its motion was set.
    const auto show = [&](int id, bool step) {
        Activate(scene, id, true);
        if (const Ref<CCharacter2> chara = scene.GetCharacter(id); chara && step) chara->Step(1.0f);
    };
    const int hide = MAIN_DRAW_INFO::MAIN_MAPDRAWOFF | MAIN_DRAW_INFO::MAIN_MAINCHR_DARK_LGTOFF;
    if (Sailing()) {
        if (s.CaptureBackGroundFlag != 0) return;
        s.CaptureBackGroundFlag = 2;
        DrawBits().SetBit(hide, true);
        for (const int id : {kBarrow, kHorse, kWagon}) show(id, true);
        for (int id = 1; id < kMembers; ++id) {
            if (user_param::CheckCharaNowParty(id)) show(id, true);
        }
        show(kHorseRider, false);
        return;
    }
    if (s.CaptureBackGroundFlag > 1) return;
    if (s.CaptureBackGroundFlag == 1) {
        DrawBits().SetBit(hide, true);
        for (int id = 1; id < kMembers; ++id) {
            if (user_param::CheckCharaNowParty(id)) show(id, false);
        }
        // Barrow is shown when he was built for the talk, when the map carries the horse, or when
        // the player controls him.
        if (HorseMap() || s.barrow_load || kx_ctrl_ext::IsBarrowCtrl(scene)) show(kBarrow, false);
        if (HorseMap()) {
            show(kHorse, false);
            show(kWagon, false);
        }
        if (s.horse_load) show(kHorseRider, false);
    }
    ++s.CaptureBackGroundFlag;
}

// The count reaches 2 both on land and at sea when the party is shown, so this holds from then
// until the talk ends.
bool IsPtTalkCaptureEnd() { return state().party_talk && state().CaptureBackGroundFlag > 1; }

void StepPartyTalk(kxCScene& scene) {
    State& s = state();
    if (!s.party_talk) return;
    CapturePtTalkBackGround();
    const IdleState& idle = idleState();
    for (int id = 0; id < kMembers; ++id) {
        // A member who is speaking is left out, since his motion is played by the talk and an idle
        // one would break into it.
        if (!idle.now_talk_party_id[id]) StepIdleMotion(scene, id);
    }
    if (s.barrow_load && !idle.now_talk_party_id[kBarrow]) {
        for (const int id : {kBarrow, kHorse, kWagon}) {
            if (scene.IsActive(SCNID::CHARA, id)) PlayMotion(scene, id, s.horse_load ? kHorseStand : kStand, MTN::PLAY);
        }
    }
    if (const Ref<CCameraControl> camera = scene.GetActiveCamera()) {
        // The constant is a horizontal angle while the camera takes a vertical one, hence the
        // conversion. It is set anew each frame.
        SetFieldOfView(*camera, mg_draw::mgHFovToVFovDeg(kPartyCameraFov));
        // A member's words run as an event, which holds the player's camera step: the camera turns to who speaks here,
        // from the frame that picks him.
        if (camera == scene.GetCamera(CameraID::PARTY)) GetPartyTalkCameraPos(scene);
    }
}

// Gives the lowest slot marked as talking. The hero is passed over, and so is one who is not yet
// shown, so the camera does not turn to somebody unseen.
int SpeakingMember(kxCScene& scene) {
    if (!state().party_talk) return -1;
    const IdleState& idle = idleState();
    for (int id = 0; id < NOW_TALK_PARTY_ID_NUM; ++id) {
        if (id == kHero || !idle.now_talk_party_id[static_cast<std::size_t>(id)]) continue;
        if (scene.IsActive(SCNID::CHARA, id) && scene.GetCharacter(id)) return id;
    }
    return -1;
}

// Makes the party camera the active one, so it must not be called while another camera is meant to
// show; StepPartyTalk tests for that first.
void GetPartyTalkCameraPos(kxCScene& scene) {
    const State& s = state();
    scene.SetActiveCamera(CameraID::PARTY);
    const Ref<CCameraControl> camera = scene.GetCamera(CameraID::PARTY);
    if (!camera) return;
    Vec3 target = s.ptlk_fix_cref;
    if (s.talk_mainchara) {
        const Vec3 player = s.talk_mainchara->GetPosition();
        // With the player at the origin and angle 0 the target lies at z -20 and is drawn a
        // quarter of the way to him, to -15. The height is left as it is.
        target.x += (player.x - s.ptlk_fix_cref.x) * kTargetFollow;
        target.z += (player.z - s.ptlk_fix_cref.z) * kTargetFollow;
    }
    // Comes last, so that the turn is measured from the target as it will be used.
    if (const CCharacter2* speaker = Speaker(scene))
        target = TurnedToKeepInPicture(s.ptlk_fix_cpos, target, speaker->GetPosition(), PictureHalfWidth());
    camera->SetPos(s.ptlk_fix_cpos);
    camera->SetRef(target);
    camera->Step(-1.0f);
}

void DrawPartyChara(kxCScene& scene) {
    if (Sailing() && state().CaptureBackGroundFlag > 1) scene.DrawChara(SHIP_BG, CScene::LV_MAIN, 0);
}

// The guide message is stepped as well as drawn here, so it should be called once a frame.
void DrawPartyCtrlGuidMes() {
    const State& s = state();
    if (!IsPtTalkCaptureEnd() || !s.pPartyTalkGuidMes) return;
    s.pPartyTalkGuidMes->Step();
    s.pPartyTalkGuidMes->Draw();
}

// Gives a character the scene's present lighting under a light id, dimmed for ids from 10 up.
// Dimming scales the lights' direction vectors along with their colours, so their length matters;
// an ambient of 0.5 becomes 0.2, while its alpha is set rather than scaled.
void pttIntcCharaLight(kxCScene& scene, int chara_id, int light_id, int interpolate) {
    const Ref<CCharacter2> chara = scene.GetCharacter(chara_id);
    if (!chara) return;
    DirLights lights;
    mglib::mgGetLight(lights);
    Color ambient = mglib::mgGetAmbient();
    scene.GetCharaLightingKx(lights, ambient, false);
    if (light_id >= kDimmedLights) {
        for (DirLight& light : lights) {
            light.dir *= kDimmedLight;
            light.ColorScale(kDimmedLight);
        }
        ambient =
            Color{ambient.r * kDimmedLight, ambient.g * kDimmedLight, ambient.b * kDimmedLight, kDimmedAmbientAlpha};
    }
    chara->SetIntcLightCol(light_id, lights, ambient, interpolate != 0);
}

void pttSetIntcCharaLight(kxCScene& scene, int chara_id, int light_id, int interpolate) {
    pttIntcCharaLight(scene, chara_id, light_id, interpolate);
    if (!IsMember(chara_id)) return;
    // The member's three further slots get the same light, or they would stand out from him.
    for (int slot = 8 + 3 * chara_id; slot <= 10 + 3 * chara_id; ++slot) {
        pttIntcCharaLight(scene, slot, light_id, interpolate);
    }
}

// Slots 1 to 3 can hold villagers placed by the map. These are hidden for the talk with 0 and
// shown again with 1; a slot without one is left alone.
void NotPartyMainCharaActive(kxCScene& scene, int flag) {
    for (int id = 1; id < kMembers; ++id) {
        if (scene.IsPlacedVillager(id)) Activate(scene, id, flag == 1);
    }
}

// Returns silently without a file or a slot for him. The texture suffix must be cleared again
// after loading, or later textures would get it too.
void BarrowCharaBuild(kxCScene& scene, mgCStack& stack, const FileBytePtr& file) {
    const Ref<CCharacter2> barrow = scene.GetCharacter(kBarrow);
    if (!file || !barrow) return;
    mglib::mgGetTextureManager().TextureNameCat("4");
    scene.SetStatus(SCNID::CHARA, kBarrow, SCN_ST::LOAD);
    barrow->Initialize(1);
    LoadChr(*barrow, stack, file, true);
    barrow->SetFootSeNo(0);
    barrow->SetFootSeID(scene.GetSeFootID());
    mglib::mgGetTextureManager().TextureNameCat({});
    scene.ResetStatus(SCNID::CHARA, kBarrow, SCN_ST::SHADOW_OFF);
}

void BarrowCharaDelete(kxCScene& scene) {
    const Ref<CCharacter2> barrow = scene.GetCharacter(kBarrow);
    if (!barrow) return;
    // Deletes the model first and then sets the slot up as empty; EndPartyTalk does this before
    // the stack under the model is released.
    barrow->DeleteChara();
    barrow->Initialize(0);
}

// Takes the staging back in a fixed order: characters and messages first, then the stack they were
// built in, then the State, and at last lights, drawing and camera. It is written to cope with a
// talk that was never fully staged.
void EndPartyTalk(kxCScene& scene) {
    State& s = state();
    for (int id = 1; id <= kBarrow; ++id) {
        if (const Ref<CCharacter2> chara = scene.GetCharacter(id)) chara->SetScale(Vec3(1.0f));
    }
    for (int id = 1; id < kMembers; ++id) {
        const Ref<CCharacter2>& saved = s.party_save_chr[id];
        // Puts a saved character back where the slot now holds a different one.
        if (saved && saved != scene.GetCharacter(id)) scene.AssignChara(id, saved);
    }
    if (const Ref<CCharacter2> chara = scene.GetCharacter(kExtraTalker)) chara->SetScale(Vec3(1.0f));
    for (int part = 0; part < MAP_ONOFF_NUM; ++part) {
        if (s.map_onoff_flag[part]) scene.SetStatus(SCNID::MAP, part, SCN_ST::ACTIVE);
    }
    s.map_onoff_flag.fill(0);
    // Without a staging there is no camera to go back to.
    if (s.old_cam_id != CameraID::None) {
        scene.SetBeforeCamera(s.old_cam_id);
        scene.SetActiveCamera(s.old_cam_id);
    }

    const int leader = user_param::GetPartyLiveTop();
    // Leaves the leader as the one member shown: every other party member is hidden, and the
    // characters return to their standing motion.
    for (int position = 0; position < kMembers; ++position) {
        const int unit = user_param::GetPartyCharaID(position, 0);
        if (user_param::CheckCharaNowParty(unit) && unit != leader) Activate(scene, unit, false);
        if (scene.IsPlacedVillager(position)) continue;
        if (const Ref<CCharacter2> chara = scene.GetCharacter(unit)) {
            chara->SetChangeStep(kEndChangeStep);
            chara->SetMotion(kStand, MTN::NO_INT);
            chara->Step(1.0f);
        }
    }

    s.pPartyTalkGuidMes = nullptr;
    NotPartyMainCharaActive(scene, 1);
    if (Sailing()) Activate(scene, leader, false);
    for (const int id : {kBarrow, kHorse, kWagon, kExtraTalker}) Activate(scene, id, false);
    // Has to be read before InitPartyTalk clears both flags. The models go here, ahead of the
    // stack that holds them.
    if (s.horse_load || s.barrow_load) {
        if (s.barrow_load) BarrowCharaDelete(scene);
        for (const int id : {kHorse, kWagon}) {
            if (const Ref<CCharacter2> chara = scene.GetCharacter(id)) chara->Initialize(0);
        }
    }
    if (const Ref<CCharacter2> barrow = scene.GetCharacter(kBarrow)) {
        // Clears whatever transform the staging left in his root frame, and in his shadow's, so
        // that he can be placed afresh.
        if (const Ref<mgCFrame> root = barrow->GetFrame()) root->SetTransMatrix(Mat4(1.0f));
        if (barrow->GetShadowModelEnable()) {
            if (const Ref<mgCFrame> root = barrow->GetShadowModel().GetFrame()) root->SetTransMatrix(Mat4(1.0f));
        }
    }
    if (Sailing()) scene.DeleteChara(SHIP_BG);

    s.talk_mainchara = scene.GetControlChara();
    if (s.talk_mainchara) {
        s.talk_mainchara->SetPosition(s.old_chara_pos);
        s.talk_mainchara->SetRotation(s.old_chara_rot);
    }
    kx_ctrl::KxCharaAutoRot(s.old_chara_rot.y);
    kx_ctrl::SwitchTaimatsu(1, 1);

    Talks().ClearMessageData();
    for (const int id : {7, 6}) {
        if (const Ref<CMessage> message = scene.GetMessage(id)) {
            // Drops both forms in which a message slot can hold its text, so neither keeps a table
            // of this talk.
            message->SetMesFileBuff(BytePtr(), 0);
            message->SetBuff(MessageTable());
        }
    }
    // The test on the id lets this run when no stack was ever taken.
    if (s.PartyStackID >= 0) scene.ReleaseStack(s.PartyStackID);
    s.PartyStackID = -1;
    // Comes after the last use of the flags and the stack id, and ends party_talk, so the
    // per-frame calls stop acting.
    InitPartyTalk();

    kx_draw::ResetCharaMapColLight(scene, 0);
    for (const int id : {kBarrow, kHorse, kWagon}) kx_draw::SetCharaMapColLight(scene, id, 0, false);
    for (int id = 0; id < kMembers; ++id) SetLightFrames(scene, id, kLightFramesOut);
    mglib::mgGetTextureManager().DeleteBlock(PTALK_CAPTEXBLOCK);
    DrawBits().SetBit(MAIN_DRAW_INFO::MAIN_ALLDRAWOFF, true);
    DrawBits().SetBit(MAIN_DRAW_INFO::MAIN_NPCDRAWOFF | MAIN_DRAW_INFO::MAIN_NPCCHARASTEPOFF |
                          MAIN_DRAW_INFO::MAIN_MAPDRAWOFF | MAIN_DRAW_INFO::MAIN_MAINCHR_DARK_LGTOFF,
                      false);
    for (int id = 0; id < kMembers; ++id) scene.ResetStatus(SCNID::CHARA, id, SCN_ST::SHADOW_OFF);
    Activate(scene, scene.GetControlCharaID(), true);
    if (App::captureUx) App::captureUx->set_Visible(true);
    if (App::cameraManager) {
        App::cameraManager->bgTexture = nullptr;
        App::cameraManager->bgTextureColor = engine::kWhite;
    }
    // While Barrow is the one controlled, he is shown and all four members are hidden, which
    // overrides what was activated above.
    if (kx_ctrl_ext::IsBarrowCtrl(scene)) {
        Activate(scene, kBarrow, true);
        scene.ResetStatus(SCNID::CHARA, kBarrow, SCN_ST::SHADOW_OFF);
        for (int id = 0; id < kMembers; ++id) Activate(scene, id, false);
    }
    for (int id = 1; id < kMembers; ++id) {
        if (const Ref<CCharacter2> chara = scene.GetCharacter(id)) {
            // Removes the talk motions that TakeMessages added to the three companions.
            kx_mainchara::DeleteExtCharaData(*chara, KX_MOTID_EV_ID_LAST);
        }
    }
    scene.LoadReadStack();
    // The old camera is active again by now, so the saved field of view goes to that one and not
    // to the party camera.
    if (const Ref<CCameraControl> camera = scene.GetActiveCamera()) SetFieldOfView(*camera, s.saveProjection);
    kx_ctrl::PauseObjectAnimeManager(0);
    scene.PauseWeather(false);

    for (int id = 0; id < kMembers; ++id) {
        s.party_save_chr[id] = nullptr;
        s.party_save_txblock[id] = -1;
        InitIdleMotionInfo(id, -1);
    }
    s.talk_mainchara = nullptr;
}

void PartyCtrlGuildMesFlag(kxCScene& /*scene*/, int /*mode*/) {}
void SetPartyCursorPos(Vec3 /*position*/) {}
void StrmReadTimingChange(int /*index*/, int /*timing*/) {}

}  // namespace kx::partytalk
