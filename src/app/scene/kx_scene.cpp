/*
 * Resets the main scene, keeps its small state, and divides the read memory between file loading
 * and child stacks. InitObject clears the saved read area, so SetReadStack has to supply one
 * before reads can use it. From then on GetChildStackKX may give the front of that area to a child
 * and move reading to a second, smaller stack, until LoadReadStack makes the whole area current
 * again.
 */
#include "app/scene/kx_scene.hpp"

#include "effect/fade_in_out.hpp"
#include "effect/fire_raster.hpp"
#include "field/chara/villager/villager_manager.hpp"
#include "port/debug.hpp"

namespace kx {
namespace {

constexpr int kSoundWorkBytes = 2048;
constexpr int kReadBufferBytes = 3'145'728;
constexpr int kBytesBelowReadArea = 4096;
constexpr int kMaxBattleInCount = 10;
constexpr float kNoon = 12.0f;

}  // namespace

kxCScene::kxCScene()
    : FireRaster(MakeRef<CFireRaster>()),
      FadeInOut(MakeRef<CFadeInOut>()),
      tempReadBuffer(BytePtr::New(kReadBufferBytes)),
      VillagerMan(MakeRef<CVillagerManager>()) {}

void kxCScene::InitScene() {
    CScene::InitScene();
    InitBtlBgm();
    TimeStepFlag = false;
    InitExShadowLight();
    BattleVictoryBGM = {};
}

void kxCScene::InitObject() {
    CScene::InitObject();
    for (CSceneMessage& slot : Message) slot.InitSceneData();
    MainScnStackID = MainMapStackID = RideObjStackID = -1;
    kxSceneReadStack.Init();
    kxSceneReadStack_2.Init();
    InitReadStack();

    HorseSndID = snd_def::SND_ERROR;
    snd_buff = BytePtr::New(kSoundWorkBytes);
    SndStack.SetBuffer(nullptr, 0);
    InitSndMemory(nullptr);
    CancelBtlBgmLoadCancel();
    SndCtrlMasterFadeOn();

    DrawSkyReset();
    DrawSunReset();
    FireRaster->Initialize();
    InitColorFilterInfo();
    InitCharaBlurInfo();
    m_snow_level = SnowLevel::SNOW_NOT;
    enable_weather_flag = true;
    InitDrawSubFunc();
    InitSceneInfo(-1);
    ResetGameState();
}

void kxCScene::ResetGameState() {
    m_ControlMode = KX_CTRL_MAIN;
    CharaBuildMode = 0;
    ExitFlag = false;
    RecallFlag = 0;
    encount_flag = true;
    InitPartyNPCID();
    VillagerMan->InitAll();
    // Assigned directly, because the setters would carry the last map over into the old numbers.
    NowMapNo = NowSubMapNo = OldMapNo = OldSubMapNo = -1;
    SetTime(kNoon);
}

void kxCScene::InitSceneInfo(int id) {
    for (int each = 0; each < engine::Count(SceneInfo); ++each) {
        if (id < 0 || id == each) SceneInfo[each].Initialize();
    }
    if (id == -1) SceneInfoActiveID = 0;
}

CSceneInfo& kxCScene::GetSceneInfo(int id) {
    if (id == -1) id = SceneInfoActiveID;
    // SetSceneInfoActive stores its id unchecked, so an active id out of range is also caught here
    // and gives the first entry.
    return SceneInfo[engine::HasIndex(SceneInfo, id) ? id : 0];
}

int kxCScene::AssignMessage(int id, Ref<CMessage> message, std::optional<std::string> name) {
    CSceneMessage* slot = GetSceneMessage(id);
    // AssignData reports success as 0, which becomes the id here. Without a slot the && stops
    // first, and the message is not moved.
    return slot && slot->AssignData(std::move(message), NameOrDefault(name)) == 0 ? id : -1;
}

Ref<CMessage> kxCScene::GetMessage(int id) const {
    return engine::HasIndex(Message, id) && !Message[id].IsEmpty() ? Message[id].GetMessage() : nullptr;
}

// The floor of 0 matters because IsBootBtlInNormal tests for exactly 0. At the top, 9 plus 3 stays
// at 10.
void kxCScene::CountBtlIn(int add) { btl_in_motion = std::clamp(btl_in_motion + add, 0, kMaxBattleInCount); }

void kxCScene::SetNowMapNo(int no) {
    // Setting the present number again must not overwrite the old one: after 5 and then 7 the old
    // number is 5, and a second 7 leaves it so.
    if (no != NowMapNo) OldMapNo = std::exchange(NowMapNo, no);
}

void kxCScene::SetNowSubMapNo(int no) {
    if (no != NowSubMapNo) OldSubMapNo = std::exchange(NowSubMapNo, no);
}

void kxCScene::InitReadStack() {
    save_read_stack_buffer = {};
    save_read_stack_size = 0;
}

void kxCScene::SetReadStack(BytePtr buffer, int size) {
    save_read_stack_buffer = std::move(buffer);
    save_read_stack_size = size;
    UseReadArea();
}

void kxCScene::LoadReadStack() {
    Debug::LogWarning("RECOVER !!!!!  SCENE READ MEMORY");
    UseReadArea();
}

// Lays the first read stack over the whole saved area again and makes it the current one, which
// also takes the second stack out of use.
void kxCScene::UseReadArea() {
    kxSceneReadStack.Init();
    kxSceneReadStack.SetHeapMem(save_read_stack_buffer, save_read_stack_size);
    kxSceneReadStack.SetName("ScnReadMem");
    SetReadMemory(&kxSceneReadStack);
}

void kxCScene::ChangeReadMemory(mgCMemory& stack) {
    Debug::LogWarning("CHANGE !!!!!  SCENE READ MEMORY");
    SetReadMemory(&stack);
}

BytePtr kxCScene::GetReadBufferEasy(int type) {
    if (type == 1) return save_read_stack_buffer - kBytesBelowReadArea;
    if (type != 0 || !ReadStack) return {};
    // Stack mode is opened only to learn the free address and is closed at once, so the caller
    // gets a place to write to and no reservation. The member buffer serves when the stack has no
    // address to give.
    const BytePtr free = ReadStack->StartStackMode();
    ReadStack->EndStackMode();
    return free ? free : tempReadBuffer;
}

int kxCScene::GetChildStackKX(std::string_view name, int over_size) {
    if (over_size < 0) return GetChildStack(name);
    // The over-size is in bytes; the stacks count 16-byte units.
    const int overUnits = mg_memory::byte_to_stack_size(over_size);
    const Link<mgCStack> parent = GetActiveStack();
    // For example, with a read memory of 1000 units and an over-size of 1600 bytes, or 100 units,
    // 900 units are left. If the parent has 5000 units free, the read memory included, the child
    // gets 5000 - 900 = 4100.
    const int readMemoryLeft = save_read_stack_size - overUnits;
    if (!parent || readMemoryLeft < 0) return -1;
    // The child ends where the read memory (less what it gives up) begins, when that memory lies at the end of the
    // parent's free rest. A read memory with a buffer of its own takes nothing from the parent.
    const BytePtr freeTop = parent->GetAddress();
    // Addresses can be ordered only within one buffer, so the buffers are compared before the
    // positions.
    const bool readAtParentEnd = freeTop && save_read_stack_buffer && freeTop.bytes == save_read_stack_buffer.bytes &&
                                 save_read_stack_buffer >= freeTop;
    const int size = readAtParentEnd ? parent->GetRemain() - readMemoryLeft : parent->GetRemain();
    if (size < 0) return -1;
    // Taken only after the checks on size, so that a request without room does not use up a slot.
    const int id = GetChildStack(name);
    if (id < 0) return id;

    // An over-size of 0 leaves the read memory whole, so reading goes on in the current stack.
    if (over_size > 0) {
        kxSceneReadStack_2.SetHeapMem(save_read_stack_buffer + mg_memory::GetConvertSize(overUnits), readMemoryLeft);
        kxSceneReadStack_2.SetName("SCN_READMEM2");
        ChangeReadMemory(kxSceneReadStack_2);
    }
    // The slot keeps its top address, and its length is replaced by the one worked out above.
    Stack[id].SetBuffer(Stack[id].GetTopAddress(), size);
    return id;
}

}  // namespace kx
