// Putting characters on the stage of an event: loading, copying and deleting them, placing and turning them, hanging
// one under a node of another, handing over the control, and the numbers by which the field knows them.
#include "app/scene/kx_scene.hpp"
#include "battle/core/btl_cmn.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "event/commands/command_set.hpp"
#include "event/commands/file_read.hpp"
#include "event/vill_event.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/turn_head.hpp"
#include "field/chara/villager/villager_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/frame/mg_frame.hpp"
#include "port/mg_calc.hpp"
#include "port/mglib.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

// Set on each event character straight after it is loaded.
constexpr float kFarClip = 1000.0f, kNearClip = 30.0f;
/// How a new event character's head notices, before a script gives it something to look at.
constexpr int kNoTarget = -1;
constexpr float kNoticeTime = 0.5f;

/// The scene takes the stacks from the request, and this only stands in for a missing one.
mgCStack& NoStack() { return engine::Immortal<mgCStack>(); }

}  // namespace

// While this object lives, textures get the character's number added to their names, such as
// "_ev12" for slot 12, so that equal names in two models stay apart. Slots below `first` leave the
// names as they are.
EventTextureNames::EventTextureNames(int chara, int first) : m_on(chara >= first) {
    if (m_on) mglib::mgGetTextureManager().TextureNameCat(fmt::format("_ev{}", chara));
}

EventTextureNames::~EventTextureNames() {
    // Clears the suffix instead of restoring an earlier one, so two of these that are switched on
    // must not be nested.
    if (m_on) mglib::mgGetTextureManager().TextureNameCat({});
}

// Null for an empty slot, so callers test the result or pass it through Require.
CCharacter2* GetChara(int chara) { return mData().GetCharacter(chara); }

// Fills the one request that all loads share. It must be used before the next call, which
// overwrites it. The model and the motions take the same stack, which may be null.
LoadChrSndInfo& LoadRequest(const FileBytePtr& pack, std::string_view info, mgCStack* stack, bool outline) {
    LoadChrSndInfo& request = btl_cmn::sLoadInfo();
    // Clears what the previous load left in the fields not set below.
    request.Init();
    request.pack = pack;
    request.info = info;
    request.model_stack = request.motion_stack = Link(stack);
    request.ol_flag = outline;
    return request;
}

void LoadEventChara(kxCScene& scene, int chara, LoadChrSndInfo& request) {
    scene.LoadChara(chara, request.model_stack ? *request.model_stack : NoStack(), request);
}

// False means only that the slot is not one for events. True does not promise a character: the
// slot may still be empty after the load.
bool _LOAD_CHARA_sub(const ScriptCall& call, int level, std::string_view info, int chara, const FileBytePtr& pack) {
    mgCStack* stack = EventStack(call, level);
    if (chara < 0 || chara >= kEventCharaEnd) return false;
    kxCScene& scene = EventScene(call);
    // Each event slot has a texture block of its own, found by a fixed offset. It is emptied
    // first, so that the textures of the slot's former model do not stay beside the new ones.
    mglib::mgGetTextureManager().DeleteBlock(chara + kFirstEventTextureBlock);
    {
        // The inner block ends the suffix as soon as the model is loaded, before anything else can
        // name a texture.
        const EventTextureNames names(chara, kFirstHeadTurner);
        LoadEventChara(scene, chara, LoadRequest(pack, info, stack, true));
        // The load returns nothing, so the slot itself tells whether a character is there.
        if (CCharacter2* loaded = GetChara(chara)) {
            loaded->SetFarDist(kFarClip);
            loaded->SetNearDist(kNearClip);
        }
    }
    // The higher slots also get an object that turns the head. It starts without a target and with
    // its automatic mode off, and replaces the one of the slot's former character.
    if (chara >= kFirstHeadTurner) {
        const auto head = MakeRef<CTurnHead>();
        head->Initialize();
        head->Entry(chara, kNoTarget, kNoticeTime);
        head->SetAutoMode(CTurnHead::CTURN_TYPE::OFF);
        mData().mEvCharaTurnHead[chara - kFirstHeadTurner] = head;
    }
    return true;
}

namespace {

/// Scripts pass these to `_SET_CHARA_TYPE`.
constexpr int kLastSceneType = static_cast<int>(SCN_TYPE::TAKA_F_CURSOR);
/// The slots below this are the party's bodies, coffin and equipment, which scripts may not delete.
constexpr int kResidentSlots = kx_mainchara::MAIN_CHARA_SCENE_USEDNUM;
// _RECOVER_CHARA_MATRIX takes the members from 0 up to and including this one.
constexpr int kLastMatrixMember = 4;
/// Below this a point counts as straight above or below the character.
constexpr float kNoDirection = 1.401298e-22f;

// The commands use the result without a test: they rely on Require, like Fail, not returning when
// the character is missing.
CCharacter2& RequireChara(const ScriptCall& call, int chara) {
    return call.Require(GetChara(chara), "No chara[{}]", chara);
}

// Differs from RequireChara only in the message.
CCharacter2& RequireCharaEmpty(const ScriptCall& call, int chara) {
    return call.Require(GetChara(chara), "Empty CCharacter2");
}

/// The villagers of the running villager's scene, or else of the event scene.
CVillagerManager& VillagerTable(const ScriptCall& call) {
    // The cast gives null when something other than a villager runs the script; then, or if the
    // villager has no such scene, the event scene answers.
    if (const auto* villager = dynamic_cast<const CVillEvent*>(call.obj)) {
        if (kxCScene* scene = villager->scene().As<kxCScene>()) return scene->GetVillagerMan();
    }
    return EventScene(call).GetVillagerMan();
}

// Loading.

/// A slot that is not for events makes the interpreter report an illegal call.
bool _LOAD_CHARA(ScriptCall& call) {
    const auto [level, file, info, chara] = call.Read<int, std::string, std::string, int>();
    // The command is called again until the file is there, with `retry` carrying the state of the
    // wait. It returns true meanwhile, as false would count as an illegal call.
    if (!ReadyFileRead(file, call.retry)) return true;
    const FileBytePtr pack = NeedLoadBGBuff(call, file, "Buffer is NULL");
    return _LOAD_CHARA_sub(call, level, info, chara, pack);
}

// Like _LOAD_CHARA with a fixed info file, but it returns nothing, so a wrong slot has to be
// reported here by Fail.
void _LOAD_CHARA_INFO_CFG(ScriptCall& call) {
    const auto [level, file, chara] = call.Read<int, std::string, int>();
    if (!ReadyFileRead(file, call.retry)) return;
    const FileBytePtr pack = GetLoadBGBuff(file);
    if (pack.isNull()) call.Fail(" GetLoadBGBuff() return null:{}", file);
    if (!_LOAD_CHARA_sub(call, level, "info.cfg", chara, pack)) call.Fail(" _LOAD_CHARA_sub() return false:{}", file);
}

void _COPY_CHARA(ScriptCall& call) {
    const auto [level, source, copy] = call.Read<int, int, int>();
    mgCStack* stack = EventStack(call, level);
    if (!stack) call.Fail("Invalid stack id");
    // The scene would put a copy with a negative number into its first empty slot.
    if (copy < 0 || copy >= CScene::CharaNum) call.Fail("Invalid chara no[{}]", copy);
    // The script names the source first, the scene the destination.
    EventScene(call).CopyChara(copy, source, stack);
}

void _DELETE_CHARA(ScriptCall& call) {
    const int chara = call.Int();
    // Ignored without an error, so a script that clears a range of slots can run over these.
    if (chara < kResidentSlots) return;
    EventScene(call).DeleteChara(chara);
    mData().mObjHandle.Init(chara);
    // Only these slots have an entry in the array; the test keeps the index inside it.
    if (chara >= kFirstHeadTurner && chara < kEventCharaEnd)
        mData().mEvCharaTurnHead[chara - kFirstHeadTurner] = nullptr;
}

void _CHARA_ACTIVE(ScriptCall& call) {
    call.RequireArgc({1, 2});
    // With two arguments the switch comes before the number, so it is read first: (0, 12) switches
    // character 12 off and (12) switches it on.
    const bool on = call.argc == 1 || call.Bool();
    const int chara = call.Int();
    kxCScene& scene = EventScene(call);
    on ? scene.SetActive(SCNID::CHARA, chara) : scene.ResetActive(SCNID::CHARA, chara);
}

// An empty slot, or a character without its stage part, counts as inactive and is no error.
void _IS_CHARA_ACTIVE(ScriptCall& call) {
    const CCharacter2* chara = GetChara(call.Int());
    call.Write(chara && chara->stageCharacter && chara->stageCharacter->IsActive());
}

void _SET_CHARA_TYPE(ScriptCall& call) {
    const auto [chara, type] = call.Read<int, int>();
    // Checked before the cast, so that the scene never gets a value beyond the last type scripts
    // may use.
    if (type < 0 || type > kLastSceneType) call.Fail("Invalid type[{}]", type);
    EventScene(call).SetType(SCNID::CHARA, chara, static_cast<SCN_TYPE>(type));
}

// Place, rotation and scale.

void _GET_CHARA_POS(ScriptCall& call) { call.Write(RequireChara(call, call.Int()).GetPosition()); }

void _SET_CHARA_POS(ScriptCall& call) {
    CCharacter2& chara = RequireChara(call, call.Int());
    chara.SetPosition(call.Vector());
}

void _ADD_CHARA_POS(ScriptCall& call) {
    const int id = call.Int();
    CCharacter2& chara = call.Require(GetChara(id), " Character is NULL chr_no={}", id);
    chara.SetPosition(chara.GetPosition() + call.Vector());
}

// Takes either a whole rotation or only the yaw, told apart by the count of arguments. Both
// replace the whole rotation: with the yaw alone, the character's present x and z are not kept.
void _SET_CHARA_ROT(ScriptCall& call) {
    CCharacter2& chara = RequireChara(call, call.Int());
    Vec3 rotation;
    if (call.argc == 4) rotation = call.Vector();
    if (call.argc == 2) rotation.y = call.Float();
    chara.SetRotation(rotation);
}

void _GET_CHARA_ROT(ScriptCall& call) {
    const Vec3 rotation = RequireChara(call, call.Int()).GetRotation();
    // The count includes the character's number: three cells more receive the whole rotation, one
    // more only the yaw.
    if (call.argc == 4) call.Write(rotation);
    if (call.argc == 2) call.Write(rotation.y);
}

void _ADD_CHARA_ROT(ScriptCall& call) {
    const int id = call.Int();
    CCharacter2& chara = call.Require(GetChara(id), " Character is NULL chr_no={}", id);
    const Vec3 sum = chara.GetRotation() + call.Vector();
    using mg_calc::mgAngleLimit;
    // Each angle is brought back into range, so that adding to it frame after frame does not let
    // it grow without end.
    chara.SetRotation({mgAngleLimit(sum.x), mgAngleLimit(sum.y), mgAngleLimit(sum.z)});
}

void _SET_SCALE(ScriptCall& call) {
    CCharacter2& chara = RequireCharaEmpty(call, call.Int());
    chara.SetScale(call.Vector());
}

/// Called once a frame, it turns the character toward the point by at most `step` radians a frame.
void _TURN_CHARA(ScriptCall& call) {
    CCharacter2& chara = RequireChara(call, call.Int());
    const auto [point, step] = call.Read<Vec3, float>();
    const Vec3 toward = point - chara.GetPosition();
    const Vec3 rotation = chara.GetRotation();
    // Yaw 0 looks along +z, hence x before z: a point straight along +x gives a quarter turn. The
    // height difference plays no part, and x and z of the rotation stay as they are.
    const float yaw = mg_calc::mgAngleInterpolate(rotation.y, std::atan2(toward.x, toward.z), step, 0);
    chara.SetRotation({rotation.x, yaw, rotation.z});
}

void _GET_COORDINATE_ANGLE(ScriptCall& call) {
    const CCharacter2& chara = RequireCharaEmpty(call, call.Int());
    // Points from the target to the character, and the signs are turned again in atan2: with the
    // character at the origin and the point at (1, 0, 0), the result is a quarter turn.
    Vec3 away = chara.GetPosition() - call.Vector();
    away.y = 0.0f;
    // A zero length is left alone, as dividing by it would give NaN.
    if (const float length = glm::length(away); length > 0.0f) away /= length;
    const bool level = std::fabs(away.x) > kNoDirection || std::fabs(away.z) > kNoDirection;
    // For a point straight above or below there is no direction, and the answer is 0. Negating
    // zeros would give atan2 two negative zeros, for which it returns minus pi.
    call.Write(level ? std::atan2(-away.x, -away.z) : 0.0f);
}

// Takes the differences in x and z, not two points: (1, 0) gives a quarter turn and (0, 0) gives
// 0.
void _GET_ROT_LOOK_POS(ScriptCall& call) {
    const auto [dx, dz] = call.Read<float, float>();
    call.Write(std::atan2(dx, dz));
}

void _SET_WORLD_COORD(ScriptCall& call) {
    // Either nothing, which puts the world coordinates back to their initial state, or a position
    // and a yaw.
    call.RequireArgc({0, 4});
    if (call.argc == 0) return mData().InitWorldCoord();
    const auto [position, yaw] = call.Read<Vec3, float>();
    mData().mEvInfo.world_pos = position;
    mData().mEvInfo.world_rot = {0.0f, yaw, 0.0f};
    // Marks the position and rotation above as set by a script.
    mData().mSetWorldCoordFlg = true;
}

// Hanging a model under a node of another.

std::string_view StageFile(const CCharacter2& chara) {
    // Used in messages, so a character without a stage part gives an empty name instead of
    // failing.
    return chara.stageCharacter ? std::string_view(chara.stageCharacter->filepath) : std::string_view();
}

// Hangs the child's top frame under a node of the parent. All checks come before the one line that
// changes something, so a failing command leaves both models as they were.
void _SET_REFERENCE(ScriptCall& call) {
    const auto [parentId, node, childId] = call.Read<int, std::string, int>();
    const CCharacter2& parent = call.Require(GetChara(parentId), "No chara(parent)[{}]", parentId);
    const CCharacter2& child = call.Require(GetChara(childId), "No chara(my)[{}]", childId);
    const Ref<mgCFrame> parentTop = parent.GetFrame();
    if (!parentTop) call.Fail("No fame(parent)[{}]", parentId);
    // An empty name means the parent's top frame itself.
    const Ref<mgCFrame> under = node.empty() ? parentTop : parentTop->SearchFrame(node);
    if (!under) call.Fail("Frame Not Found : fame(parent)[{}] char[{}]", node, StageFile(parent));
    const Ref<mgCFrame> childTop = child.GetFrame();
    if (!childTop) {
        call.Fail("Frame Not Found : fame(my)[{}] :parent_name={} :parent_no={}:char={}", childId, node, parentId,
                  StageFile(child));
    }
    // Each would follow the other without end.
    if (under == childTop || under->CheckUpperFrame(childTop.get())) {
        call.Fail("Reference makes a circle: fame(parent)[{}] parent_no={} my={}", node, parentId, childId);
    }
    childTop->SetReference(under.get());
}

void _DEL_REFERENCE(ScriptCall& call) {
    const Ref<mgCFrame> top = RequireCharaEmpty(call, call.Int()).GetFrame();
    if (!top) call.Fail("Empty mgCFrame");
    top->DeleteReference();
}

void _CHARA_FRAME_APPLY_MATRIX(ScriptCall& call) {
    const auto [id, node] = call.Read<int, std::string>();
    const CCharacter2& chara = call.Require(GetChara(id), " mData.mEventScene.GetCharacter() fail chr_no={}", id);
    const Ref<mgCFrame> top = chara.GetFrame();
    if (!top) call.Fail(" chara.GetFrame() fail");
    const Ref<mgCFrame> frame = node.empty() ? top : top->SearchFrame(node);
    if (!frame) call.Fail(" SearchFrame() fail");
    // Three arguments lie between the node's name and the point and are passed over unread.
    call.Skip(3);
    // The point is given in the space of the node and comes out transformed by the node's matrix.
    call.Write(engine::TransformPoint(frame->GetLWMatrix(), call.Vector()));
}

// What is only checked, and the character's size.

void CheckOnly(ScriptCall& call) { RequireChara(call, call.Int()); }

void RequireByNumber(ScriptCall& call) {
    const int id = call.Int();
    call.Require(GetChara(id), " GetChara(char_no) fail char_no={}", id);
}

void _GET_CHARA_HEIGHT(ScriptCall& call) { call.Write(RequireCharaEmpty(call, call.Int()).GetHeight()); }

void _RECOVER_CHARA_MATRIX(ScriptCall& call) {
    const int id = call.Int();
    // Unlike the commands for a stage slot, this one takes a party member, from 0 to 4.
    if (id < 0 || id > kLastMatrixMember) call.Fail(" wrong chrid={}", id);
    kx_mainchara::RecoverCharaMat(EventScene(call), id, 0);
}

// The controlled character.

void _GET_CTRL_CHARA_ID(ScriptCall& call) {
    call.RequireArgc({1});
    call.Write(EventScene(call).GetControlCharaID());
}

void _SET_CONTROL_CHRID(ScriptCall& call) { EventScene(call).SetControlCharaID(call.Int()); }

/// The cell is 1 while the new character's extra motions are being read.
void _LOAD_CONTROL_CHARA(ScriptCall& call) {
    const int id = call.Int();
    kxCScene& scene = EventScene(call);
    // A reference into the event data, as the number must last from the first call to the later
    // ones, while the file is being read.
    int& previous = mData().mPrev_ch_id;
    if (call.retry == 0) previous = scene.GetControlCharaID();
    // If the character already has the control, nothing is read, and only the steps after this
    // block run.
    if (id != previous) {
        if (call.retry == 0) {
            const std::optional<std::string> name = kx_mainchara::LoadControlCharaPack2_name(id);
            if (!name) call.Fail(" LoadControlCharaPack2_name() fail");
            FileBytePtr buffer(scene.GetReadBufferEasy());
            if (!file::LoadFileBG(*name, buffer)) call.Fail(" LoadFileBG() fail name={}", *name);
            // Later calls skip the start of the read and go straight to the wait. Set only once
            // the read has begun, as Fail leaves before it.
            call.retry = 1;
            return;
        }
        // Still reading: the cell stays 1 and the script calls again.
        if (file::ReadBGSync()) return;
        // The pack is read by now; the build below is the one that counts.
        const FileBytePtr pack = kx_mainchara::LoadControlCharaPack2(scene, id, previous, true);
        // The former character gives up its extra motions before the new one's are built. It may
        // have been deleted in the meantime, hence the test.
        if (const Ref<CCharacter2> before = scene.GetCharacter(previous)) {
            kx_mainchara::DeleteControlCharaExtMot(*before);
        }
        kx_mainchara::BuildControlCharaPack(scene, pack, id);
    }
    // The control passes only now that the motions are built, so the new character is never
    // controlled without them.
    scene.ChangeChara(id);
    kx_mainchara::EquipDrawOnOff(scene, id, EQUIP_DRAW_WEAPON);
    // Tells the script that the change is done, and lets the next use of the command start from
    // the beginning.
    call.retry = 0;
}

// The numbers of the field.

void _CONV_CHRNO_S2L(ScriptCall& call) { call.Write(kx_menu::ConvertPartyNoSceneToLocal(call.Int())); }

// This and the next command are opposite look-ups in the same table, between a villager's unique
// number and its character slot.
void _GET_UNI2CHRID(ScriptCall& call) { call.Write(VillagerTable(call).GetSceneCharaID(call.Int())); }

void _GET_CHRID2UNI(ScriptCall& call) { call.Write(VillagerTable(call).ConvertCharaIDtoUniqueID(call.Int())); }

void _GET_CHARA_ID(ScriptCall& call) { call.Write(Villager(call).chara_id); }

void _GET_ACTION_ID(ScriptCall& call) {
    call.RequireArgc({1, 2});
    // Without a number the answer is the action of the villager that runs the script.
    if (call.argc == 1) return call.Write(Villager(call).action);
    const int unique = call.Int();
    call.Write(EventScene(call).GetVillagerMan().GetVillagerAction(unique));
}

void _SET_ACTION_ID(ScriptCall& call) {
    call.RequireArgc({1, 2});
    // (5) gives action 5 to the villager running the script; (12, 5) gives it to the villager with
    // the unique number 12.
    if (call.argc == 1) {
        Villager(call).action = call.Int();
        return;
    }
    const auto [unique, action] = call.Read<int, int>();
    call.Require(VillagerTable(call).GetVillagerInfoUniqueID(unique), " GetVillagerInfoUniqueID() fail unique_id={}",
                 unique)
        .script.action = action;
}

// Files and the camera.

void _SET_CURRENT_DIR(ScriptCall& call) {
    constexpr std::string_view kDefault = "DEFAULT";
    const std::string dir = call.argc > 0 ? call.String() : std::string(kDefault);
    // No argument and the word DEFAULT do the same: both pass on an empty directory.
    file::SetCurrentDir(dir == kDefault ? std::string_view() : std::string_view(dir));
}

// Fails the command when no camera is active, so the two commands below can use the result
// directly.
CCameraControl& ActiveCamera(const ScriptCall& call) { return call.Require(mData().GetActiveCamera(), "Empty camera"); }

void _SET_OFFSET_OFS(ScriptCall& call) {
    CCameraControl& camera = ActiveCamera(call);
    camera.SetOffsetOfs(call.Vector());
}

void _RESET_OFFSET_OFS(ScriptCall& call) { ActiveCamera(call).ResetOffsetOfs(); }

// LOAD_CHARA is the only handler here that returns a bool, with which it can refuse a call; the
// others report through Fail. Three rows share the functions that only check that the character
// exists.
constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(LOAD_CHARA),
    KX_EVENT_COMMAND(LOAD_CHARA_INFO_CFG),
    KX_EVENT_COMMAND(COPY_CHARA),
    KX_EVENT_COMMAND(DELETE_CHARA),
    KX_EVENT_COMMAND(CHARA_ACTIVE),
    KX_EVENT_COMMAND(IS_CHARA_ACTIVE),
    KX_EVENT_COMMAND(SET_CHARA_TYPE),
    KX_EVENT_COMMAND(GET_CHARA_POS),
    KX_EVENT_COMMAND(SET_CHARA_POS),
    KX_EVENT_COMMAND(ADD_CHARA_POS),
    KX_EVENT_COMMAND(SET_CHARA_ROT),
    KX_EVENT_COMMAND(GET_CHARA_ROT),
    KX_EVENT_COMMAND(ADD_CHARA_ROT),
    KX_EVENT_COMMAND(SET_SCALE),
    KX_EVENT_COMMAND(TURN_CHARA),
    KX_EVENT_COMMAND(GET_COORDINATE_ANGLE),
    KX_EVENT_COMMAND(GET_ROT_LOOK_POS),
    KX_EVENT_COMMAND(SET_WORLD_COORD),
    KX_EVENT_COMMAND(SET_REFERENCE),
    KX_EVENT_COMMAND(DEL_REFERENCE),
    KX_EVENT_COMMAND(CHARA_FRAME_APPLY_MATRIX),
    KX_EVENT_COMMAND_AS(GET_CHARA_TALK_POS, CheckOnly),
    KX_EVENT_COMMAND_AS(GET_CHARA_WIDTH, RequireByNumber),
    KX_EVENT_COMMAND(GET_CHARA_HEIGHT),
    KX_EVENT_COMMAND_AS(GET_CHARA_WEIGHT, RequireByNumber),
    KX_EVENT_COMMAND(RECOVER_CHARA_MATRIX),
    KX_EVENT_COMMAND(GET_CTRL_CHARA_ID),
    KX_EVENT_COMMAND(SET_CONTROL_CHRID),
    KX_EVENT_COMMAND(LOAD_CONTROL_CHARA),
    KX_EVENT_COMMAND(CONV_CHRNO_S2L),
    KX_EVENT_COMMAND(GET_UNI2CHRID),
    KX_EVENT_COMMAND(GET_CHRID2UNI),
    KX_EVENT_COMMAND(GET_CHARA_ID),
    KX_EVENT_COMMAND(GET_ACTION_ID),
    KX_EVENT_COMMAND(SET_ACTION_ID),
    KX_EVENT_COMMAND(SET_CURRENT_DIR),
    KX_EVENT_COMMAND(SET_OFFSET_OFS),
    KX_EVENT_COMMAND(RESET_OFFSET_OFS),
};

}  // namespace

CommandRows CharacterCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode
