/*
 * Loads one monster's bundle, stands its instance on a ground quad and animates it, one step at a
 * time as the caller asks. Entry names the model, LoadAsync requests it, WaitLoad is repeated
 * until the request is done, and Create instantiates it under the holder. The holder then waits
 * far above the page until OnUpdate has counted creationStep back down to CREATED. OnUpdate also
 * keeps a motion playing, while OnLateUpdate applies the turn held in angle and flaps the wings.
 * Remove clears the model but keeps the ground, which Destroy takes down as well.
 */
#include "record/record_of_battle_monster_model.hpp"

#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/mloop.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "engine/anim/animation.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/class.hpp"
#include "port/conversion.hpp"
#include "port/file.hpp"
#include "port/frame/mg_frame.hpp"
#include "port/frame/mg_model.hpp"
#include "port/mg_calc.hpp"
#include "port/pack_file.hpp"
#include "port/script_interpreter.hpp"
#include "port/utility.hpp"
#include "record/mons_dic.hpp"

namespace kx {

namespace {

constexpr float kDefaultTurn = 180.0f;  // degrees: the monster faces the camera

// The wing bones of each way of flapping, with the turn each takes of the phase: (y, z) factors.
struct WingBone {
    std::string_view name;
    float y, z;
};
// Right and left bones have opposite signs, so the two sides turn opposite ways by the same angle.
constexpr std::array<WingBone, 8> kFeatherWings = {{{"r_hane1", 1, 0},
                                                    {"r_hane2", 1, 0},
                                                    {"r_hane3", 1, 0},
                                                    {"r_hane4", 1, 0},
                                                    {"l_hane1", -1, 0},
                                                    {"l_hane2", -1, 0},
                                                    {"l_hane3", -1, 0},
                                                    {"l_hane4", -1, 0}}};
// At an angle of 10, jnt31_1 turns 10 about y and jnt16_1 turns -10, while jnt33_1 and jnt21_1
// each turn 7 about z.
constexpr std::array<WingBone, 4> kJointWings = {
    {{"jnt31_1", 1, 0}, {"jnt33_1", 0, 0.7f}, {"jnt16_1", -1, 0}, {"jnt21_1", 0, 0.7f}}};

// The holder whose configuration is being read, for the SCALE tag; set only while that runs.
RecordOfBattleMonsterModel* work = nullptr;

// The handler receives only the script's stack, so the model to write to comes through work; with
// none set, the tag is ignored.
void _SCALE(SPI_STACK stack) {
    if (!work) return;
    work->DefaultScale = strinput::spiGetStackVector(stack);
}

const std::array<SPI_TAG_PARAM, 1>& tags() {
    static const std::array<SPI_TAG_PARAM, 1> table = {SPI_TAG_PARAM("SCALE", _SCALE)};
    return table;
}

}  // namespace

void RecordOfBattleMonsterModel::DummyGround::CreateGround() {
    constexpr float h = kHalfSize;
    const std::array<Vec3, VERTEX_NUM> corners = {Vec3(-h, 0, h), Vec3(-h, 0, -h), Vec3(h, 0, -h), Vec3(h, 0, h)};
    for (int i = 0; i < VERTEX_NUM; ++i) m_Vertices[i] = Conversion::KX3ToStagePos(corners[i]);
    // The two triangles share the diagonal from corner 0 to corner 2, so four vertices are enough
    // for the quad.
    m_Triangles = {0, 1, 2, 2, 3, 0};
    m_Mesh = MakeRef<engine::Mesh>();
    m_Mesh->SetVertices({m_Vertices.begin(), m_Vertices.end()});
    m_Mesh->SetTriangles(m_Triangles);
    m_Mesh->RecalculateNormals();
    m_Material = engine::Material::Create(kShader);
    m_GameObj = engine::Object::Create("DummyGround");
    m_GameObj->layer = kLayer;
    m_GameObj->Add<engine::MeshFilter>()->mesh = m_Mesh;
    m_GameObj->Add<engine::MeshRenderer>()->set_material(m_Material);
    // The renderer must have its material by now, since the queue is set on the materials
    // enumerated from the object.
    Utility::ForRenderQueue::EnumerateRenderQueue(
        m_GameObj.get(), [](const Utility::ForRenderQueue::Param& p) { p.material.set_renderQueue(kGroundQueue); });
}

void RecordOfBattleMonsterModel::DummyGround::Destroy() {
    m_Mesh = nullptr;
    m_Material = nullptr;
    if (m_GameObj) m_GameObj->Destroy();
    m_GameObj = nullptr;
}

void RecordOfBattleMonsterModel::Describe(engine::Class<RecordOfBattleMonsterModel>&) {}

RecordOfBattleMonsterModel::RecordOfBattleMonsterModel()
    : DefaultRotation(engine::FromEuler(Vec3(0.0f, kDefaultTurn, 0.0f))) {}

RecordOfBattleMonsterModel::~RecordOfBattleMonsterModel() = default;

void RecordOfBattleMonsterModel::Init() {
    if (!dummy_ground.m_GameObj) dummy_ground.CreateGround();
    // The ground becomes the holder's sibling, not its child, so hiding or turning the holder does
    // not move it.
    dummy_ground.m_GameObj->SetParent(object().parent().get());
    dummy_ground.m_GameObj->set_localPosition(Vec3(0.0f));
    dummy_ground.m_GameObj->set_localScale(Vec3(1.0f));
}

// Only resets the state; nothing is loaded yet. An earlier model must have gone through Remove
// first, because Create overwrites monsterModel without destroying the instance it pointed to.
void RecordOfBattleMonsterModel::Entry(std::string modelPath, int id) {
    creationStep = CreationStep::INIT;
    assetManager = &App::assetManager();
    monsterModelPath = std::move(modelPath);
    creationStep = CreationStep::INITED;
    m_uniqueId = id;
    nowMotionIdx = -1;
    // Null means no flapping: Create then builds no mgModel and FlapWings returns at once.
    wingInfo = mons_dic::SearchEnemyWingInfo2(id);
    angle = 0.0f;
}

// Entry must come first, for the path and the asset manager. Without a manager there is no
// accessor, which CheckLoaded counts as done.
void RecordOfBattleMonsterModel::LoadAsync() {
    creationStep = CreationStep::LOAD;
    monsterModelAccessor = assetManager ? assetManager->LoadDataAsync(monsterModelPath) : nullptr;
}

bool RecordOfBattleMonsterModel::CheckLoaded() const {
    // A missing bundle gives no accessor; one that failed is done without being loaded, and will never be.
    return !monsterModelAccessor || monsterModelAccessor->isDone();
}

// Does not block: while the load is running the step stays at LOAD, and the call has to be
// repeated.
void RecordOfBattleMonsterModel::WaitLoad() {
    if (CheckLoaded()) creationStep = CreationStep::LOADED;
}

void RecordOfBattleMonsterModel::ReadScale() {
    // Reset first, so that a model without a pack, a configuration or a SCALE tag gets scale 1
    // instead of the previous monster's.
    DefaultScale = Vec3(1.0f);
    const FileBytePtr pack = file::LoadFile2(monsterModelPath);
    if (!pack) return;
    const FileBytePtr config = file::GetPackFile(pack, mloop::chara_build_cfgname);
    if (!config) return;
    work = this;
    CScriptInterpreter::Analysis(config, std::span<const SPI_TAG_PARAM>(tags()));
    work = nullptr;
}

void RecordOfBattleMonsterModel::Create() {
    creationStep = CreationStep::CREATE;
    // isLoaded is asked here because CheckLoaded also lets a failed load through.
    const Link<engine::Object> main =
        monsterModelAccessor && monsterModelAccessor->isLoaded() ? monsterModelAccessor->getMainObject() : nullptr;
    monsterModel = main ? main->Instantiate(&object()) : nullptr;
    if (monsterModel) {
        ReadScale();
        const MONSTER_DATA* const record = kx_battle_data::btlMonsterID().GetData(m_uniqueId);
        // A dic_draw_y of 20 raises the holder by 20 * 0.05 = 1; without a record it stays at
        // height 0.
        DefaultPosition = Vec3(0.0f, record ? record->dic_draw_y * kDrawYScale : 0.0f, 0.0f);
        object().set_localPosition(DefaultPosition);
        object().set_localRotation(DefaultRotation);
        // The two scales multiply: 2 from the configuration and 0.5 from the record give 1.
        object().set_localScale(DefaultScale * (record ? record->dic_draw_scale : 1.0f));
        // The instance is neutral inside the holder, so its place, turn and size come from the
        // holder alone.
        monsterModel->set_localPosition(Vec3(0.0f));
        monsterModel->set_localRotation(Quat(1.0f, 0.0f, 0.0f, 0.0f));
        monsterModel->set_localScale(Vec3(1.0f));
        monsterAnime = monsterModel->GetInTree<engine::Animation>(engine::Search::InactiveToo);
        if (monsterAnime) {
            const auto clips = monsterModelAccessor->getAnimationClips();
            for (const auto& clip : clips)
                if (clip) monsterAnime->AddClip(clip, clip->name);
            if (!clips.empty()) PlayDefaultMotion();
        }
        // FlapWings looks its bones up by name in this frame tree, so only a winged monster needs
        // one.
        if (wingInfo) {
            mgModel = MakeRef<mgCModel>();
            mgModel->CreateModel(monsterModel.get());
            mgModel->StageAttachRoot(monsterModel.get());
        }
        monsterModel->SetLayerOfTree(kLayer);
        Utility::ForRenderQueue::SetOffset(&object(), Utility::ForRenderQueue::RenderQueueOffset::Character);
    }
    creationStep = CreationStep::CREATED;
    // DefaultPosition keeps the real place while the holder is out of view. This runs without a
    // model too, so the countdown in OnUpdate ends in either case.
    object().set_localPosition(Vec3(0.0f, kHiddenHeight, 0.0f));
    creationStep = static_cast<CreationStep>(kHiddenStep);
    if (dummy_ground.m_GameObj)
        dummy_ground.m_GameObj->set_localPosition(
            Vec3(DefaultPosition.x, DefaultPosition.y - kGroundBelow, DefaultPosition.z));
}

void RecordOfBattleMonsterModel::OnUpdate() {
    int step = CreationStepValue();
    if (step >= static_cast<int>(CreationStep::ADJUST)) {
        // The first update takes 9 to 8 and leaves the holder hidden; the second reaches 7, which
        // is ADJUST, so the holder returns to its place and the step becomes CREATED.
        --step;
        if (step <= static_cast<int>(CreationStep::ADJUST)) {
            object().set_localPosition(DefaultPosition);
            step = static_cast<int>(CreationStep::CREATED);
        }
        creationStep = static_cast<CreationStep>(step);
    }
    // A motion started by Play runs once, and this brings the standing motion back when it ends.
    if (monsterAnime && !(currentAnimState && currentAnimState->isPlaying())) PlayDefaultMotion();
}

// Callers must have checked monsterAnime. A name without a state changes nothing, so the current
// motion and turn go on.
void RecordOfBattleMonsterModel::PlayState(std::string_view name, bool loop) {
    const Link<engine::AnimationState> state = monsterAnime->State(name);
    if (!state) return;
    state->wrapMode = loop ? engine::WrapMode::Loop : engine::WrapMode::Once;
    monsterAnime->Play(name);
    currentAnimState = state;
    angle = 0.0f;
    object().set_localRotation(DefaultRotation);
}

void RecordOfBattleMonsterModel::PlayDefaultMotion() {
    if (monsterAnime) PlayState(DefaultAnimName, true);
}

void RecordOfBattleMonsterModel::Play() {
    if (!monsterAnime) return;
    const std::optional<std::string> next = mons_dic::GetNextMotion(m_uniqueId, nowMotionIdx);
    if (next) PlayState(*next, false);
}

std::string_view RecordOfBattleMonsterModel::CurrentMotion() const {
    return currentAnimState ? std::string_view(currentAnimState->name()) : std::string_view();
}

// Only stores the angle; the holder, and so GetRotateY, follows at the next OnLateUpdate.
void RecordOfBattleMonsterModel::SetRotateY(float val) { angle = CurrentMotion() == DefaultAnimName ? val : 0.0f; }

float RecordOfBattleMonsterModel::GetRotateY() const {
    const float turn = engine::ToEuler(object().localRotation()).y - engine::ToEuler(DefaultRotation).y;
    // Readings of -170 and 180 differ by -350, which becomes 10; a difference of exactly 180
    // becomes -180.
    return turn >= 180.0f ? turn - 360.0f : turn < -180.0f ? turn + 360.0f : turn;
}

void RecordOfBattleMonsterModel::SetActivity(bool active) {
    if (monsterModel) monsterModel->set_active(active);
}

void RecordOfBattleMonsterModel::OnLateUpdate() {
    if (!monsterModel) return;
    // Built from DefaultRotation each time, so the turn does not add up from frame to frame.
    object().set_localRotation(DefaultRotation * engine::FromEuler(Vec3(0.0f, angle, 0.0f)));
    FlapWings();
}

void RecordOfBattleMonsterModel::FlapWings() {
    if (!wingInfo || !mgModel || !mgModel->GetTopFrame()) return;
    const float lm = wingInfo->wing_lm;
    const float p = wingRot + lm * (0.8f + 0.1f * mg_calc::mgRnd());
    // The phase runs from 0 up to twice wing_lm. With a wing_lm of 10, phase 8 gives an angle of 8
    // and phase 16 gives 20 - 16 = 4, before center_zurashi is added.
    const float a = p >= 2.0f * lm ? p - 2.0f * lm : p;
    wingRot = a;
    // On the frame where the phase wraps, the falling half still goes by the phase before the wrap.
    const float w = (a >= lm ? 2.0f * lm - a : p) + wingInfo->center_zurashi;
    const auto turn = [&](std::string_view name, Vec3 rotation) {
        const Ref<mgCFrame> frame = mgModel->GetTopFrame()->SearchFrame(name);
        if (!frame || !frame->stageNode) return;
        frame->stageNode->set_localRotation(frame->stageNode->localRotation() * Conversion::KX3ToStageRot(rotation));
    };
    if (wingInfo->calc_type == 0) {
        for (const WingBone& bone : kFeatherWings) turn(bone.name, Vec3(0.0f, bone.y * w, 0.0f));
    } else if (wingInfo->calc_type == 1) {
        for (const WingBone& bone : kJointWings) turn(bone.name, Vec3(0.0f, bone.y * w, bone.z * w));
    }
}

void RecordOfBattleMonsterModel::Remove() {
    if (monsterModel) monsterModel->Destroy();
    monsterModel = nullptr;
    monsterAnime = nullptr;
    currentAnimState = nullptr;
    mgModel = nullptr;
    AssetAccessor::Dispose(monsterModelAccessor);
    creationStep = CreationStep::NONE;
}

void RecordOfBattleMonsterModel::Destroy() {
    dummy_ground.Destroy();
    Remove();
}

void RecordOfBattleMonsterModel::OnDestroy() {
    // The bundle's reference goes with the holder, whichever way the screen ends.
    AssetAccessor::Dispose(monsterModelAccessor);
    // The ground hangs from the holder's parent, so it has to be destroyed here explicitly.
    if (dummy_ground.m_GameObj) dummy_ground.Destroy();
    assetManager = nullptr;
    monsterModel = nullptr;
    monsterAnime = nullptr;
    currentAnimState = nullptr;
    wingInfo = nullptr;
    mgModel = nullptr;
}

}  // namespace kx
