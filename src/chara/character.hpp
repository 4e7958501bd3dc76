#pragma once

#include "chara/chr_info.hpp"
#include "chara/load_chr_info.hpp"
#include "chara/motion_object.hpp"
#include "event/scene_status.hpp"

namespace kx {

class StageCharacter;

/// A character built from character packs (docs/formats/character-pack.md). It is the authority on place, motion and
/// alpha; its engine-side model follows. All that one load adds carries a data id, by which it is removed again.
///
/// `LoadChrFile`, `Copy` and `StepMotion` are not virtual: the caller's type picks the version. A character that is
/// only dropped keeps its engine-side model; `DeleteChara` removes it.
class CCharacter : public CMotionObject {
public:
    static constexpr int SUB_BODY_MAX = 4;
    static constexpr int MOVE_BOTTOM = 0;
    static constexpr int MOVE_TOP = 1;
    using ModelInfoTable = std::array<CHRINFO_MODEL, SUB_BODY_MAX>;

    /// The engine-side model, if one was built.
    Link<StageCharacter> stageCharacter;
    float CharaAlpha = 1.0f;
    float m_BlurMaskAlpha = 1.0f;
    bool ShadowBBoxFlag = false;
    /// Kept for the code that moves the character.
    Vec3 Velo;
    /// The pack's own scale.
    Vec3 ChrScale{1.0f};
    std::string Name;
    float Width = 0.0f, Height = 0.0f;

    // Life

    /// Empties it: 1 to load it next, 0 to delete it. Only 0 releases the faces and the model's build record.
    virtual void InitChara(int init);
    virtual void DeleteChara() { InitChara(0); }
    virtual void DeleteData(int data_id);
    /// A pack whose info text cannot be read is reported, and builds nothing.
    void LoadChrFile(LoadChrInfo& info);
    /// Replaces the body; the motions stay.
    void LoadSkinFile(LoadChrInfo& info);
    /// `chara` must be initialised. Without a stack it shares this one's tables and motion time line.
    void Copy(CCharacter& chara, const mgCStack* stack);
    void CopyIndexObj(CCharacter& chara, const mgCStack* stack) const;

    /// 0 without a model stack, otherwise 1.
    int ConstructChrModel(LoadChrInfo& info, std::string_view fname);
    /// Null without a motion stack, or when the part already has that data id.
    Ref<CMotionData> ConstructChrMotion(LoadChrInfo& info, int nowMotionID, std::string_view mot_name, int parts_id);
    /// Binds frames and faces to the model. Null deletes the faces.
    void StageAttachCharacter(Link<StageCharacter> uc);
    void StageDetachCharacter();

    // Each frame

    /// In game frames.
    virtual void Step(float step);
    void StepMotion(float step);
    void DriveMotion();
    void ResetMotion() override;
    /// Keeps the engine-side model shown in this frame, under the current lights.
    int DrawDirect() override;
    int DrawShadow() { return 0; }

    // Appearance

    void SetCharaAlpha(float a) { CharaAlpha = a; }
    float GetCharaAlpha() const { return CharaAlpha; }
    void SetBlurMaskAlpha(float a) { m_BlurMaskAlpha = a; }
    void SetVelo(Vec3 velocity) { Velo = velocity; }
    void SetVelo(float x, float y, float z) { Velo = {x, y, z}; }
    Vec3 GetVelo() const { return Velo; }
    float GetWidth() const { return Width; }
    float GetHeight() const { return Height; }
    /// Chooses its place in the render order.
    void SetScnType(SCN_TYPE type);
    SCN_TYPE GetScnType() const { return scn_type; }
    void SetShadowModelEnable(bool flag);
    bool GetShadowModelEnable() const { return ShadowModelEnable; }
    mgCModel& GetShadowModel() { return ShadowModel; }
    CCharaFrameMatching& GetShadowFrameMatching() { return *ShadowFrameMatching; }

    // Entry objects. Whatever is not there gives null.

    void CreateEntryObject(int obj_num);
    int IndexObjectNum() const { return engine::Count(IndexObject); }
    const std::vector<Ref<CHRINFO_INDEXOBJ>>& GetEntryObjectPtr() const { return IndexObject; }
    Ref<CHRINFO_INDEXOBJ> GetEntryObject(int index) const;
    /// The `index`th of the kind `id`.
    Ref<CHRINFO_INDEXOBJ> SearchEntryObject(int id, int index) const;
    /// The same, with its world position where the character stands now; without its node, with the character's own
    /// position.
    Ref<CHRINFO_INDEXOBJ> GetEntryObjectPos(int id, int index, Vec3& p) const;
    /// 1 and the world position of object id 0 or 1; without it, 0 and the character's own position.
    int GetEntryObjectPos(int index, Vec3& p) const;
    /// The result is also w.
    int GetEntryObjectPos(int index, Vec4& p) const;
    /// The frame name of the centre (0) or the foot (1); empty without one.
    std::string GetObjectID(int id) const;
    void SetObjectID(int id, std::string_view name);

    // Sub bodies, which skins occupy. Whatever is not there gives null.

    void CreateSubBodyTable(int num);
    int SubBodyNum() const { return engine::Count(SubBody); }
    mgCModelBody* GetSubBody(int id);
    mgCModelBody* GetSubShadowBody(int id);
    /// A negative id gives the main body.
    mgCModelBody* GetMainSubBody(int id) { return id < 0 ? &GetBody() : GetSubBody(id); }
    mgCModelBody* GetMainSubShadowBody(int id) { return id < 0 ? &ShadowModel.GetBody() : GetSubShadowBody(id); }
    /// -1 when all hold data, and 0 without a table.
    int GetEmptySubBody() const;
    int GetEmptySubShadowBody() const;
    /// A free entry, given that data id; the caller sets its body id.
    CHRINFO_MODEL* NewModelInfo(int data_id);
    CHRINFO_MODEL* NewShadowModelInfo(int data_id);
    static CHRINFO_MODEL* SearchModelInfo(std::span<CHRINFO_MODEL> table, int data_id);
    void DeleteModel(int data_id);
    void DeleteShadowModel(int data_id);

    // Texture animations. A name is searched from the front of the list, and later entries are drawn over earlier.

    void TexAnimeOn(std::string_view name);
    void TexAnimeOff(std::string_view name);
    void TexAnimeReset(std::string_view name);
    bool CheckTexAnime(std::string_view name) const;
    void TexAnimeAllOff();
    /// While off, the plain textures show.
    void SetTexAnimeFlag(bool f);
    bool GetTexAnimeFlag() const { return TexAnimeEnable; }
    void StepTexAnime(float step);
    /// Redraws the faces if any has changed.
    void TexAnime();

    /// 1 on success. The first takes a pack's full path, the second a data path without extension. The bundle must be
    /// loaded already.
    int LoadTexAnime(std::string_view pac_name, std::string_view img_name, int data_id);
    int LoadTexAnime(const std::string& name, int id);
    static bool IsExistCfgFile(std::string_view cfgname);
    /// Takes over the handle, and replaces any entry of that data id.
    void AddTpaList(Ref<TexPatternAnime> tpa, int data_id, std::string name, Ref<AssetAccessor> texAnimAsset);
    CHRINFO_TPA* SearchTpaList(int data_id);
    Ref<TexPatternAnime> GetTexAnime(int data_id);
    Ref<TexPatternAnime> GetTexAnime(std::string_view name, int& group) const;
    void DeleteTexAnime(int data_id);
    void DeleteTexAnime();
    void MoveImageList(int data_id, int move_type);
    void BindTexAnime();
    void UnbindTexAnime();
    void RebuildTexAnime(int /*data_id*/) {}
    void DeleteImage(int /*data_id*/) {}

protected:
    /// The engine-side model's bundle path; empty without a model.
    std::string_view StagePath() const;

private:
    StageCharacter* stageModel() const override { return stageCharacter; }
    void StageDrawStep() override;
    /// Puts the engine model where the character stands now, ahead of its draw step.
    void StagePlace() const;
    void RedrawTexAnime();

    static inline uint32_t sDeleteKeyCounter = 0;

    std::vector<Ref<CHRINFO_INDEXOBJ>> IndexObject;
    std::vector<Ref<mgCModelBody>> SubBody, SubShadowBody;
    std::vector<CHRINFO_TPA> TpaList;
    bool TexAnimeEnable = true;
    ModelInfoTable ModelInfo, ShadowModelInfo;
    mgCModel ShadowModel;
    Ref<CCharaFrameMatching> ShadowFrameMatching = MakeRef<CCharaFrameMatching>();
    bool ShadowModelEnable = false;
    std::array<std::string, character::INDEX_OBJECT_NUM> ObjectID;
    SCN_TYPE scn_type = SCN_TYPE::NONE;
};

}  // namespace kx
