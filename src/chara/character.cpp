/*
 * Keeps a character's bodies, model tables, entry objects and texture animations in line with its
 * engine-side model, stageCharacter. Loading scans an info file, which can build models and
 * motions, and then attaches the model; a step moves motion and textures on, and drawing sets the
 * alpha and passes the character to the model. The model may be null at nearly any time, so code
 * that uses it checks first. Reading a bone's world position needs the model placed beforehand.
 */
#include "chara/character.hpp"

#include "app/app.hpp"
#include "app/asset/asset_accessor.hpp"
#include "app/stage_main.hpp"
#include "chara/info_scan.hpp"
#include "chara/stage_character.hpp"
#include "chara/tpa_builder.hpp"
#include "port/tag_args.hpp"

namespace kx {
namespace {

using Bodies = std::vector<Ref<mgCModelBody>>;

mgCModelBody* BodyAt(const Bodies& bodies, int id) { return engine::HasIndex(bodies, id) ? bodies[id].get() : nullptr; }

// An empty table gives 0 as well, so 0 alone does not prove that there is a body; a full table
// gives -1.
int FirstEmpty(const Bodies& bodies) {
    if (bodies.empty()) return 0;
    const auto found = std::ranges::find_if(bodies, [](const auto& body) { return !body->EnableData(); });
    return found != bodies.end() ? static_cast<int>(found - bodies.begin()) : -1;
}

Bodies CopyOf(const Bodies& bodies) {
    Bodies copies = mg_memory::NEW_TABLE<mgCModelBody>(engine::Count(bodies));
    for (std::size_t i = 0; i < bodies.size(); ++i) bodies[i]->Copy(*copies[i]);
    return copies;
}

// Sets the data id alone. An entry counts as free by its m_BodyID, so until the caller fills that
// in, a second call returns the same entry.
CHRINFO_MODEL* TakeFreeEntry(CCharacter::ModelInfoTable& table, int data_id) {
    const auto free = std::ranges::find_if(table, [](const CHRINFO_MODEL& entry) { return entry.m_BodyID < 0; });
    if (free == table.end()) return nullptr;
    free->m_DataID = data_id;
    return &*free;
}

void FreeEntries(CCharacter::ModelInfoTable& table, const Bodies& bodies, int data_id) {
    for (CHRINFO_MODEL& entry : table) {
        if (entry.m_DataID != data_id) continue;
        // The body has to be reset first, while the entry still holds its id. An id outside the
        // table is passed over.
        if (mgCModelBody* body = BodyAt(bodies, entry.m_BodyID)) body->InitModelBody();
        entry.Init();
    }
}

}  // namespace

void CCharacter::InitChara(int init) {
    // The member is emptied first, so whatever StageDeleteReference and Remove set off finds the
    // character already without a model.
    if (const Link<StageCharacter> model = std::exchange(stageCharacter, nullptr)) {
        StageDeleteReference();
        model->Remove(init == 0);
    }
    if (init == 0) DeleteTexAnime();
    InitMotionObject();

    Velo = Vec3();
    ChrScale = Vec3(1.0f);
    CharaAlpha = m_BlurMaskAlpha = 1.0f;
    TexAnimeEnable = true;
    Name.clear();
    Width = Height = 0.0f;
    ModelInfo = ShadowModelInfo = {};
    IndexObject.clear();
    ObjectID = {};
    SubBody.clear();
    SubShadowBody.clear();
    ShadowModel.InitModel();
    ShadowModelEnable = ShadowBBoxFlag = false;
    ShadowFrameMatching->Initialize();
    UnitInitRoot();
}

void CCharacter::DeleteData(int data_id) {
    DeleteModel(data_id);
    DeleteShadowModel(data_id);
    if (stageCharacter) {
        MotionMngr.DeleteStageAnimationClip(data_id, stageCharacter);
        stageCharacter->DeleteExtMotionData(data_id);
    }
    MotionMngr.DeleteMotionDataID(data_id);
    DeleteTexAnime(data_id);
}

void CCharacter::LoadChrFile(LoadChrInfo& info) {
    character::ScanInfoFile(*this, info);
    // Attached again after the scan, so that texture animations read by it are bound; with no
    // model they are dropped and the root is reset.
    StageAttachCharacter(stageCharacter);
}

void CCharacter::LoadSkinFile(LoadChrInfo& info) {
    character::ScanInfoSkinFile(*this, info);
    StageAttachCharacter(stageCharacter);
}

// Writes into `chara`, not into this character. With a stack the target gets sub bodies and entry
// objects of its own; without one it shares them, so that a change through either shows in both.
void CCharacter::Copy(CCharacter& chara, const mgCStack* stack) {
    if (&chara == this) return;
    CMotionObject::Copy(chara, stack);
    CopyIndexObj(chara, stack);
    chara.SubBody = stack ? CopyOf(SubBody) : SubBody;
    chara.SubShadowBody = stack ? CopyOf(SubShadowBody) : SubShadowBody;
    chara.ShadowModelEnable = ShadowModelEnable;
    ShadowModel.Copy(chara.ShadowModel);
    chara.ShadowFrameMatching = ShadowFrameMatching;
    chara.ObjectID = ObjectID;
    chara.Velo = Velo;
    chara.ChrScale = ChrScale;
    chara.CharaAlpha = CharaAlpha;
    chara.Width = Width;
    chara.Height = Height;
    chara.scn_type = scn_type;
    chara.Name = Name + "_copy";

    chara.DeleteTexAnime();
    for (const CHRINFO_TPA& entry : TpaList) {
        const Ref<AssetAccessor> asset = entry.texAnimAsset ? entry.texAnimAsset->CopyAccessor() : nullptr;
        chara.AddTpaList(TpaBuilder::Copy(entry.tpa.get()), entry.data_id, entry.name, asset);
    }
    chara.TexAnimeEnable = TexAnimeEnable;
    chara.m_BlurMaskAlpha = m_BlurMaskAlpha;

    // The target's old model goes first. The clone is attached only now that the texture list is
    // filled, as StageAttachCharacter binds that list. If the source has no model, the target
    // keeps the list unbound.
    chara.StageDetachCharacter();
    if (stageCharacter) chara.StageAttachCharacter(App::stageMain().CharaClone(chara, *this));
}

void CCharacter::CopyIndexObj(CCharacter& chara, const mgCStack* stack) const {
    chara.IndexObject = IndexObject;
    if (!stack) return;
    for (Ref<CHRINFO_INDEXOBJ>& entry : chara.IndexObject) entry = MakeRef<CHRINFO_INDEXOBJ>(*entry);
}

int CCharacter::ConstructChrModel(LoadChrInfo& info, std::string_view fname) {
    if (!info.model_stack) return 0;
    // The loader gets the name through `info`, so it must be set before the load.
    info.stage.SetModel(fname);
    CreateModel(App::stageMain().CharaModelLoadModel(*this, info)->modelObject);
    CreateSubBodyTable(SUB_BODY_MAX);
    return 1;
}

Ref<CMotionData> CCharacter::ConstructChrMotion(LoadChrInfo& info, int nowMotionID, std::string_view mot_name,
                                                int parts_id) {
    if (!info.motion_stack) return nullptr;
    info.stage.AddMotion(mot_name);
    App::stageMain().CharaMotionLoadModel(*this, info, nowMotionID);
    const Ref<CMotionData> data = MotionMngr.CreateMotionData(parts_id, nowMotionID, sDeleteKeyCounter++);
    info.AddMotDataID(nowMotionID);
    return data;
}

// Taken by value, so LoadChrFile can pass the member itself. Null throws the texture animations
// away, while StageDetachCharacter only unbinds them and keeps the list.
void CCharacter::StageAttachCharacter(Link<StageCharacter> uc) {
    stageCharacter = std::move(uc);
    if (stageCharacter) {
        StageAttachRoot(&stageCharacter->object());
        BindTexAnime();
    } else {
        UnitInitRoot();
        DeleteTexAnime();
    }
}

void CCharacter::StageDetachCharacter() {
    // Unbound while the link is still set, the reverse of the order used to attach.
    if (stageCharacter) UnbindTexAnime();
    stageCharacter = nullptr;
    UnitInitRoot();
}

std::string_view CCharacter::StagePath() const {
    return stageCharacter ? stageCharacter->filepath : std::string_view();
}

void CCharacter::Step(float step) {
    StepMotion(step);
    StepTexAnime(step);
}

void CCharacter::StepMotion(float step) {
    MotionMngr.StepMotion(step);
    DriveMotion();
}

void CCharacter::DriveMotion() {
    CMotionObject::DriveMotion();
    if (!ShadowModel.EnableData()) return;
    const CCharaFrameMatching& pairs = *ShadowFrameMatching;
    // The shortest of the three counts: with a frame_num of 5, 4 sources and 6 targets, 4 pairs
    // are copied.
    const int count = std::min({pairs.frame_num, engine::Count(pairs.SrcFrame), engine::Count(pairs.DestFrame)});
    for (int i = 0; i < count; ++i) {
        const Ref<mgCFrame> from = GetFrame(pairs.SrcFrame[i]), to = ShadowModel.GetFrame(pairs.DestFrame[i]);
        if (from && to) from->CopyMatScaleTo(*to);
    }
}

void CCharacter::ResetMotion() {
    CMotionObject::ResetMotion();
    if (stageCharacter) stageCharacter->RewindMotion();
}

void CCharacter::StageDrawStep() {
    if (stageCharacter) stageCharacter->DrawStep(*this);
}

int CCharacter::DrawDirect() {
    if (!PreDraw()) return 0;
    // A CharaAlpha of 0.5 in a fade at 0.5 draws at 0.25. At 0 the alpha is still set, but the
    // model is not drawn and TexAnime is not called.
    const float alpha = GetFadeFlag() ? CharaAlpha * GetFadeAlpha() : CharaAlpha;
    SetModelAlpha(alpha);
    if (alpha > 0.0f && stageCharacter) {
        stageCharacter->Draw(*this);
        TexAnime();
    }
    return 0;
}

void CCharacter::SetScnType(SCN_TYPE type) {
    scn_type = type;
    if (stageCharacter) stageCharacter->SetScnType(type);
}

void CCharacter::SetShadowModelEnable(bool flag) {
    ShadowModelEnable = flag;
    if (stageCharacter) stageCharacter->SetShadowObjActive(flag);
}

void CCharacter::CreateEntryObject(int obj_num) {
    IndexObject = mg_memory::NEW_TABLE<CHRINFO_INDEXOBJ>(std::clamp(obj_num, 0, kLongestInfoTable));
}

Ref<CHRINFO_INDEXOBJ> CCharacter::GetEntryObject(int index) const {
    return engine::HasIndex(IndexObject, index) ? IndexObject[index] : nullptr;
}

Ref<CHRINFO_INDEXOBJ> CCharacter::SearchEntryObject(int id, int index) const {
    for (const Ref<CHRINFO_INDEXOBJ>& entry : IndexObject) {
        // The index counts down on a matching id alone: with ids 3, 5 and 3, asking for id 3 and
        // index 1 gives the third entry. A negative index finds nothing.
        if (entry->id == id && index-- == 0) return entry;
    }
    return nullptr;
}

// The engine model takes the character's placement only at its draw step: read before it, after the character was put
// somewhere new (the start of a map, a jump, an event), its bones would still stand where it was drawn last.
void CCharacter::StagePlace() const {
    if (stageCharacter) stageCharacter->Place(*this);
}

Ref<CHRINFO_INDEXOBJ> CCharacter::GetEntryObjectPos(int id, int index, Vec3& p) const {
    const Ref<CHRINFO_INDEXOBJ> entry = SearchEntryObject(id, index);
    StagePlace();
    const Ref<mgCFrame> frame = entry ? GetFrame(ChangeNodeName(entry->frm_id)) : nullptr;
    // An entry whose frame is missing is still returned, with the character's own position in p.
    p = frame ? frame->GetWorldPosition0() : GetPosition();
    return entry;
}

int CCharacter::GetEntryObjectPos(int index, Vec3& p) const {
    StagePlace();
    const Ref<mgCFrame> frame = GetFrame(GetObjectID(index));
    p = frame ? frame->GetWorldPosition0() : GetPosition();
    return frame != nullptr;
}

int CCharacter::GetEntryObjectPos(int index, Vec4& p) const {
    Vec3 position;
    const int found = GetEntryObjectPos(index, position);
    // The fourth component is 1 for a position read from a frame and 0 for the fallback.
    p = Vec4(position, static_cast<float>(found));
    return found;
}

std::string CCharacter::GetObjectID(int id) const {
    return engine::HasIndex(ObjectID, id) ? ChangeNodeName(ObjectID[id]) : "";
}

void CCharacter::SetObjectID(int id, std::string_view name) {
    if (engine::HasIndex(ObjectID, id)) ObjectID[id] = name;
}

void CCharacter::CreateSubBodyTable(int num) {
    // A count of 0 or less leaves both tables as they are. Otherwise both are replaced at the same
    // size, so body and shadow ids run over the same range.
    if (num <= 0) return;
    SubBody = mg_memory::NEW_TABLE<mgCModelBody>(num);
    SubShadowBody = mg_memory::NEW_TABLE<mgCModelBody>(num);
}

mgCModelBody* CCharacter::GetSubBody(int id) { return BodyAt(SubBody, id); }
mgCModelBody* CCharacter::GetSubShadowBody(int id) { return BodyAt(SubShadowBody, id); }
int CCharacter::GetEmptySubBody() const { return FirstEmpty(SubBody); }
int CCharacter::GetEmptySubShadowBody() const { return FirstEmpty(SubShadowBody); }
CHRINFO_MODEL* CCharacter::NewModelInfo(int data_id) { return TakeFreeEntry(ModelInfo, data_id); }
CHRINFO_MODEL* CCharacter::NewShadowModelInfo(int data_id) { return TakeFreeEntry(ShadowModelInfo, data_id); }
void CCharacter::DeleteModel(int data_id) { FreeEntries(ModelInfo, SubBody, data_id); }
void CCharacter::DeleteShadowModel(int data_id) { FreeEntries(ShadowModelInfo, SubShadowBody, data_id); }

CHRINFO_MODEL* CCharacter::SearchModelInfo(std::span<CHRINFO_MODEL> table, int data_id) {
    // Gives the first match, though several entries can carry one data id. The pointer leads into
    // the table itself, so a later DeleteModel can empty what it points to.
    const auto found = std::ranges::find(table, data_id, &CHRINFO_MODEL::m_DataID);
    return found != table.end() ? &*found : nullptr;
}

}  // namespace kx
