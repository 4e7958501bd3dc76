/*
 * Holds the event commands' shared state and carries it through an event's life: EdEventInit
 * prepares it, the commands change it, and EdEventFinish resets much of it. A coordinate frame in
 * mEvInfo, switched on by mSetWorldCoordFlg, lets positions be written relative to the event and
 * converted to the world and back. Cutscene players share step pools and one object handle table,
 * which InitCutScene hands to them. Voice streams live on a child stack of the main scene, found
 * when first needed and given back by ReleaseEventStream. Lookups of cameras, characters and
 * messages go through mEventScene and give null without it.
 */
#include "script/script_function_data.hpp"

#include "app/field/kx_main.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/bone_anime.hpp"
#include "effect/spot.hpp"
#include "event/event_boot_ctrl.hpp"
#include "event/event_sprite2.hpp"
#include "event/sequence/scene_cmr_seq.hpp"
#include "event/sequence/scene_obj_seq.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/turn_head.hpp"
#include "field/map/map_obj_anime_manager.hpp"
#include "field/object/gimmick/find_item_control.hpp"
#include "field/object/gimmick/treasure_manager.hpp"
#include "menu/legacy/window_manager.hpp"
#include "port/mg_calc.hpp"
#include "port/mg_memory.hpp"
#include "script/script_ext_function_table.hpp"
#include "sound/front/drama_message_manager.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"
#include "text/talk/party_talk_mes_manager.hpp"
#include "text/talk/talk_mas_id_manager.hpp"

namespace kx {
namespace {

constexpr int kCameraSteps = 32;
constexpr int kObjectSteps = 64;  // shared by all the object sequences
constexpr int kVoiceSlots = 3;

// SetBuffer takes memory stack units, not bytes. The Clear at the end means that each call starts
// the buffer afresh.
void PrepareMemory(mgCMemory& memory, std::string_view name, int units) {
    memory.SetBuffer(units);
    memory.SetName(name);
    memory.Clear();
}

}  // namespace

// Members are built in the header's order of declaration, whatever order is written here. The
// sequence players get no pool yet; InitCutScene must run before they have steps to take.
ScriptFunctionData::ScriptFunctionData()
    : mCmrSeqTbl(kCameraSteps),
      mObjSeqTbl(kObjectSteps),
      mExtFunc(MakeRef<ScriptFunction>(ScriptExtFunctionTable())),
      mCameraSeq(std::make_unique<CSceneCmrSeq>()),
      mTalkMesIdMan(std::make_unique<CTalkMasIdManager>()),
      mObjectSeq(OBJ_SEQ_NUM),
      mEventSprite2(EVT_SPRITE_NUM),
      mSpot(std::make_unique<Cspot>()),
      mBoneAnime(std::make_unique<CBoneAnime>()),
      mEventStreamMan(std::make_unique<CDramaMessageManager>()),
      mFindItemCtrl(std::make_unique<CFindItemControl>()),
      mEventBootCtrl(std::make_unique<CEventBootCtrl>()),
      mPartyTalkMgr(std::make_unique<CPartyTalkMesManager>()),
      mMapObjAnimMgr(std::make_unique<CMapObjAnimeManager>()),
      mBuffEventSnd(std::make_unique<mgCMemory>()),
      mBuffEventSnd2(std::make_unique<mgCMemory>()),
      mCTreasureManager(std::make_unique<CTreasureManager>()),
      mBookManager(std::make_unique<CTreasureManager>()),
      mBookMesManager(std::make_unique<CTalkMasIdManager>()) {
    mEventStreamMan->Initialize();
}

// Defined here because the unique_ptr members need complete classes to delete, and the header only
// declares them.
ScriptFunctionData::~ScriptFunctionData() = default;

// The number counts single flags across all the words, so 32 words of 32 give 0 to 1023. Out of
// range reads as false.
bool ScriptFunctionData::GetLocalFlag(int no) const {
    return engine::HasIndex(mEventLocalFlag, no) && mEventLocalFlag[no];
}

// The answer is read back instead of echoing `flag`, so setting number 1024 to true gives false.
// Clearing a flag gives false as well, so false alone does not mean a bad number.
bool ScriptFunctionData::SetLocalFlag(int no, bool flag) {
    if (engine::HasIndex(mEventLocalFlag, no)) mEventLocalFlag[no] = flag;
    return GetLocalFlag(no);
}

// A counter may itself hold -1, so that answer does not prove that the number is out of range.
int ScriptFunctionData::GetLocalCnt(int no) const {
    return engine::HasIndex(mEventLocalCnt, no) ? mEventLocalCnt[no] : -1;
}

bool ScriptFunctionData::SetLocalCnt(int no, int count) {
    if (!engine::HasIndex(mEventLocalCnt, no)) return false;
    mEventLocalCnt[no] = count;
    return true;
}

// Searches by value and gives the counter's number. Just after InitLocalCnt all counters hold 0,
// so searching for 0 gives counter 0.
int ScriptFunctionData::GetLocalCnt2(int value) const {
    const auto found = std::ranges::find(mEventLocalCnt, value);
    return found != mEventLocalCnt.end() ? static_cast<int>(found - mEventLocalCnt.begin()) : -1;
}

// The rotation must be zeroed along with the flag: the CalcRot functions do not look at the flag
// and are neutral only because they then add or subtract zero.
void ScriptFunctionData::InitWorldCoord() {
    mEvInfo.world_pos = mEvInfo.world_rot = {};
    mSetWorldCoordFlg = false;
}

// Turns the position about the event's origin first and moves it afterwards. With world_pos (10,
// 0, 0) and no rotation, (1, 0, 0) becomes (11, 0, 0).
Vec3 ScriptFunctionData::CalcPosWorldCoord(Vec3 position) const {
    if (!mSetWorldCoordFlg) return position;
    return mEvInfo.world_pos + VectMatMul(position, mg_calc::mgRotMatrixXYZ(mEvInfo.world_rot));
}

// Takes the steps in reverse, the move first and then the turn. Only the rotation about y is
// turned back, so this inverts CalcPosWorldCoord for frames that are turned about y alone.
Vec3 ScriptFunctionData::CalcPosWorldCoordGyaku(Vec3 position) const {
    if (!mSetWorldCoordFlg) return position;
    return VectMatMul(position - mEvInfo.world_pos, mg_calc::mgRotMatrixXYZ(Vec3(0.0f, -mEvInfo.world_rot.y, 0.0f)));
}

// Adds the angles axis by axis; only y then goes through mgAngleLimit.
Vec3 ScriptFunctionData::CalcRotWorldCoord(Vec3 rotation) const {
    rotation += mEvInfo.world_rot;
    return {rotation.x, mg_calc::mgAngleLimit(rotation.y), rotation.z};
}

Vec3 ScriptFunctionData::CalcRotWorldCoordGyaku(Vec3 rotation) const {
    return {rotation.x, mg_calc::mgAngleLimit(rotation.y - mEvInfo.world_rot.y), rotation.z};
}

// Converts the camera in place, position and reference point alike, so a second call would apply
// the frame twice.
void ScriptFunctionData::SetCamWorldCoord(CCameraControl* camera) const {
    if (!camera || !mSetWorldCoordFlg) return;
    camera->SetPos(CalcPosWorldCoord(camera->GetPos()));
    camera->SetRef(CalcPosWorldCoord(camera->GetRef()));
}

void ScriptFunctionData::SetCamWorldCoordGyaku(CCameraControl* camera) const {
    if (!camera || !mSetWorldCoordFlg) return;
    camera->SetPos(CalcPosWorldCoordGyaku(camera->GetPos()));
    camera->SetRef(CalcPosWorldCoordGyaku(camera->GetRef()));
}

void ScriptFunctionData::InitLipSync() {
    mPakuAnimEohNo = mPakuMotionEohNo = -1;
    mPakuAnimName = mPakuAnimName2 = mPakuMotionName = mPakuMotionName2 = {};
    mPakuMotionType = mPakuMotionType2 = MTN::PLAY;
    mPakuShikiiLevel = 0;
}

// All object sequences draw on the one pool of 64 steps, so the 32 players average two steps each
// if all are in use. Each player also gets the address of mObjHandle, which stays valid because it
// is a member of this object.
void ScriptFunctionData::InitCutScene() {
    mCameraSeq->Initialize(mCmrSeqTbl);
    mCameraSeq->SetEventObjectHandleMother(&mObjHandle);
    for (CSceneObjSeq& sequence : mObjectSeq) {
        sequence.Initialize(mObjSeqTbl);
        sequence.SetEventObjectHandleMother(&mObjHandle);
    }
    for (CEventSprite2& sprite : mEventSprite2) sprite.Initialize();
}

// Resets only what commands set for one event; the coordinate frame and the remaining fields of
// mEvInfo keep their values.
void ScriptFunctionData::EdEventInfoCommandInitialize() {
    mEvInfo.ret = 0;
    mEvInfo.event_mode = EVENTMODE::NORMAL_EVENT;
    mEvInfo.start_button = 0;
    mEvInfo.voice = false;
    mEvInfo.voice_file_mode = SCRIPTVOICEFILE::VOICE_FILE_NORMAL;
}

void ScriptFunctionData::EdEventInit() {
    PrepareMemory(*mBuffEventSnd, "Event Snd Buffer", BUF_EVENT_SND_SIZE);
    PrepareMemory(*mBuffEventSnd2, "Event Snd2 Buffer", BUF_EVENT_SND2_SIZE);
    InitWorldCoord();
    InitLipSync();
    EdEventInfoCommandInitialize();
    mObjHandle.Init();
    InitCutScene();
    // The message windows may not exist yet, and the rest of the setup does not depend on them.
    if (CWindowManager* windows = kx_main::GetMainMesWindowMan()) windows->InitClipInfo();
    mEvInfo.main_chara_fade_diet_flag = true;
    mEvInfo.cancel_evend_resetda = false;
    mSpot->Initialize();
    mBoneAnime->Initialize();
}

// The cutscene reset comes before the camera test, so it happens even when the function gives up
// and returns 0.
int ScriptFunctionData::EdEventFinish() {
    InitCutScene();
    CCameraControl* const camera = GetActiveCamera();
    if (!camera) return 0;
    // Must come before InitWorldCoord, which drops the frame. The camera is moved to world
    // coordinates here so that it keeps its place once the frame is gone.
    SetCamWorldCoord(camera);
    InitLipSync();
    InitWorldCoord();
    mEvCharaTurnHead.fill(nullptr);
    // The request to leave event sound alone holds for one finish: the exchange reads it and
    // clears it, so the next finish initializes both ports again unless it is set anew.
    if (!std::exchange(mEvInfo.clear_evsnd_cancel, false)) {
        snd_mngr::sndInitPort(SND_PORT::SP);
        snd_mngr::sndInitPort(SND_PORT::EVENT);
    }
    mBoneAnime->Initialize();
    return 1;
}

// Empty slots are skipped. The scene is dereferenced for each filled one, so mEventScene must be
// set while any head is turning.
void ScriptFunctionData::StepEvChrTurnHead() {
    for (const Ref<CTurnHead>& head : mEvCharaTurnHead) {
        if (head) head->Step(*mEventScene);
    }
}

void ScriptFunctionData::CreateEventStream(int count) {
    kxCScene& scene = mloop::GetMainScene();
    // A negative ID means that no stack is held. One that is already held is used again, so
    // repeated calls do not ask for more.
    if (mEventStreamStackID < 0) mEventStreamStackID = scene.GetChildStack("ev_voice");
    const auto stack = scene.GetStack(mEventStreamStackID);
    if (!stack) ScriptFail("CreateEventStream:mgstack is null");
    mEventStreamMan->CreateStream(*stack, count);
    // Sets the volume of all three voice slots, whatever `count` is.
    for (int slot = 0; slot < kVoiceSlots; ++slot)
        mEventStreamMan->SetStrmMasterVol(slot, kx_sound::GetSoundVolumeVoice());
}

void ScriptFunctionData::ReleaseEventStream() {
    if (mEventStreamStackID >= 0) {
        // The streams were created on this stack, so they go before it is released.
        mEventStreamMan->DeleteStream();
        mloop::GetMainScene().ReleaseStack(mEventStreamStackID);
    }
    // Lets the next CreateEventStream look the stack up again, and makes a second release do
    // nothing.
    mEventStreamStackID = -1;
}

CSceneObjSeq* ScriptFunctionData::GetObjSeq(int id) {
    return engine::HasIndex(mObjectSeq, id) ? &mObjectSeq[id] : nullptr;
}

kxCScene* ScriptFunctionData::GameScene() const { return mEventScene.As<kxCScene>(); }

// Messages are reached through kxCScene, not through CScene, hence the detour by GameScene. The
// raw pointers given here and below own nothing.
CMessage* ScriptFunctionData::GetEventMessage(int id) const {
    return GameScene() ? GameScene()->GetMessage(id).get() : nullptr;
}

CCameraControl* ScriptFunctionData::GetCamera(CameraID id) const {
    return mEventScene ? mEventScene->GetCamera(id).get() : nullptr;
}

CCameraControl* ScriptFunctionData::GetActiveCamera() const {
    return mEventScene ? mEventScene->GetActiveCamera().get() : nullptr;
}

CCharacter2* ScriptFunctionData::GetCharacter(int id) const {
    return mEventScene ? mEventScene->GetCharacter(id).get() : nullptr;
}

CameraID ScriptFunctionData::GetActiveCameraID() const {
    return mEventScene ? mEventScene->GetActiveCameraID() : CameraID::EVENT;
}

}  // namespace kx
