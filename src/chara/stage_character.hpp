#pragma once

#include <functional>
#include <optional>

#include "chara/motion_defs.hpp"
#include "engine/scene/object.hpp"
#include "event/scene_status.hpp"
#include "port/mg_light.hpp"

namespace engine {
class Animation;
class AnimationClip;
class AnimationState;
class Renderer;
}  // namespace engine

namespace kx {

class AssetAccessor;
class CCharacter;
class CSceneCmrSeq;
class mgCFrame;
struct LoadChrInfo;

/// The engine-side model of a character: its body, clips, materials, blob shadows and collision box, all under this
/// component's object. It follows the game's character, and is shown only in the frames in which that is drawn.
/// Until its bundle has loaded it has no body, and what needs one does nothing.
class StageCharacter : public engine::Component {
public:
    using Renderers = std::vector<Link<engine::Renderer>>;
    using PutLogWarning = std::function<void(const std::string& message)>;

    /// A bundle that was asked for.
    struct SubData {
        enum class Type { None = 0, Body = 1, AddMotion = 2 };

        Type type = Type::None;
        bool used = false;
        Ref<AssetAccessor> accessor;
        int animdata_id = 0;
    };

    /// One for each model, in StageMain's list.
    struct BuildData {
        enum class State { None = 0, Loading = 1, Update = 2 };

        State state = State::None;
        /// The first of `subdata` that was not taken yet; they are taken in order.
        int subdataIndex = 0;
        std::vector<SubData> subdata;
        Link<StageCharacter> controller;

        /// Releases the bundles.
        void Reset();
        /// With references of its own, and without the controller.
        void CopyFrom(const BuildData& source);
    };

    /// Work that must follow the frame's animation.
    class ProcInterface {
    public:
        virtual ~ProcInterface() = default;
        virtual void Update() = 0;
    };

    /// Turns a node on from its animated pose, by angles of the game.
    class NodeRotationProc : public ProcInterface {
    public:
        NodeRotationProc(Link<mgCFrame> node, float x, float y, float z) : frame(std::move(node)), rot(x, y, z) {}
        void Update() override;

    private:
        Link<mgCFrame> frame;
        Vec3 rot;
    };

    /// Places the event camera by the node that a camera sequence follows.
    class CameraFollowFrameProc : public ProcInterface {
    public:
        explicit CameraFollowFrameProc(Link<CSceneCmrSeq> player) : sequence(std::move(player)) {}
        void Update() override;

    private:
        Link<CSceneCmrSeq> sequence;
    };

    /// The variants of the shaders whose names start with FCS_PREFIX.
    enum class FCS { DEFAULT = 0, RIM = 1, TRANS = 2, ALL = 3 };
    static constexpr std::string_view FCS_PREFIX = "FlagComb";
    static constexpr std::string_view FCS_RIM_POSTFIX = "_rim";
    static constexpr std::string_view FCS_TRANS_POSTFIX = "_trans";
    /// No clip has this name, so asking for it leaves the motion as it is.
    static constexpr std::string_view DEFAULT_MOTION_TEMPLATE = "EMPTY__";

    /// The party slot of a main character, otherwise -1.
    int MainCharaID = -1;
    /// Asked to be drawn in this frame.
    bool isDraw = false;
    Color rimColor = engine::kWhite;

    // For others to read only.
    Link<CCharacter> characterObject;
    Link<engine::Object> modelObject;
    Renderers modelRenderers;
    /// The bundle named by the pack's model name, and the body's own pack as a bundle.
    std::string filepath, skinFilePath;
    MTN playMotionType = MTN::PLAY;
    /// Seconds into the playing clip.
    float nowMotionTime = 0.0f;
    /// A motion that was asked for before there was a body.
    std::optional<std::string> stockMotionName;
    MTN stockMotionType = MTN::PLAY;
    Link<engine::Object> UserCollider;

    bool IsMainCharaID() const;
    bool IsReady() const { return modelActive; }
    bool IsActive() const { return modelActive; }
    bool IsReadyMotion() const { return modelActive && playMotion; }
    bool GetObjActive() const { return modelObject && modelObject->activeInScene(); }
    bool canAccessObject() const { return modelObject; }
    bool canAccessAnime() const { return modelAnime; }
    bool canShadowObject() const { return !shadowObjects.empty(); }
    /// It has a body, or one is still loading.
    bool ExpectsBody() const;
    /// The box round what the body draws now, hat and all, in the world; none without a body that is drawn.
    std::optional<engine::Bounds> DrawnBounds() const;
    /// The box that the body takes up as it stands at rest, hat and all, stood on the model's place in the world: as
    /// tall as the body and as wide each way as its widest side, the same whichever way it faces and whatever its
    /// motion swings of it. None without a body that is drawn.
    std::optional<engine::Bounds> RestBounds() const;
    /// The boxes round the parts of what the body draws now, each limb, the head with its hat, a weapon in the hand, in
    /// the world: together they hold what `DrawnBounds` holds, but not the room between the parts. None without a body
    /// that is drawn.
    std::vector<engine::Bounds> DrawnParts() const;

    // Building and removing

    static Ref<BuildData> Build(LoadChrInfo& info, engine::Object* parent, CCharacter& chr);
    /// The clone starts hidden.
    Ref<BuildData> Clone(CCharacter& dest_chr, CCharacter& src_chr, engine::Object* parent);
    /// A new body keeps the clips of the old one, and starts hidden.
    void LoadBody(LoadChrInfo& info);
    void LoadAddMotion(LoadChrInfo& info, int data_id);
    /// Takes the bundles that have come in.
    void BuildUpdate();
    /// Whether a bundle, by its data path or full path, is among those asked for.
    bool IsExistExMotion(std::string_view path) const;
    void DeleteExtMotionData(int data_id);
    /// Destroys this component's object. Without `removelist` the record stays in StageMain's list with its bundles.
    void Remove(bool removelist);

    /// A pack's bundle as a data path; with a name, the bundle of that name beside the pack.
    static std::string MakeAssetPath(std::string_view fullpath, std::string_view connect_filename);
    /// What follows the data folder in a full path.
    static std::optional<std::string> GetRelativePath(std::string_view absolutePath);

    // Each frame

    /// Follows the character's placement.
    void DrawStep(CCharacter& chara);
    /// Takes the character's place, turn and scale now, so that its bones stand where it was last put.
    void Place(const CCharacter& chara);
    /// Takes the current lights and the character's alpha.
    void Draw(CCharacter& chara);
    /// The alpha that the last draw gave the model.
    float DrawnAlpha() const { return backAlpha; }
    /// Gives the model another alpha for this frame's picture after its draw took the lights, as for one found standing
    /// before another once the camera has been placed. Nothing without a model.
    void RedrawAlpha(float alpha);
    /// Shows or hides the model.
    void SetActive(bool active);
    void PostUpdate() { SetActive(std::exchange(isDraw, false)); }
    /// In engine units.
    void SetPos(Vec3 position, Quat rotation);
    /// It runs once, in the next late update. Null is ignored.
    void AddLateUpdateProc(Ref<ProcInterface> proc);

    // Motions

    /// Of two data ids with that clip, the one that came first plays. An unknown name changes nothing.
    void SetMotion(std::string_view name, MTN type);
    void PlayMotion(engine::AnimationState& state, MTN type);
    /// Goes on from where it stood.
    void RestartMotion();
    void RewindMotion();
    void StopMotion();
    /// From 0 to 1 through the clip.
    void SetNowMotionFrame(float fraction);
    void SetNowMotionTime(float seconds);
    void SetMotionSpeed(float speed);
    void RemoveMotion(int data_id, std::string_view name);
    void RemoveMotionAll();
    Link<engine::AnimationState> SearchAnimationState(std::string_view name) const;
    bool isStockMotion() const { return stockMotionName.has_value(); }
    void StockMotion(std::string_view name, MTN type) { stockMotionName = name, stockMotionType = type; }
    void StockMotionClear() { stockMotionName.reset(); }
    static std::string MakeAnimationClipName(int data_id, std::string_view name);

    // Materials

    /// Both say whether any material changed.
    bool ChangeFlagCombShader(FCS variant);
    static bool ChangeFlagCombShader(const engine::Object& owner, std::span<const Link<engine::Renderer>> renderers,
                                     FCS variant, const PutLogWarning& warn);
    FCS GetNowFlagComShader() const { return nowFlagComShader; }
    static bool is_fcs_shader(std::string_view name) { return name.starts_with(FCS_PREFIX); }
    /// The name without the suffix; empty unless the suffix's first occurrence ends it.
    static std::string_view trim_fcs_postfix(std::string_view name, std::string_view suffix);

    void SetScnType(SCN_TYPE type);
    SCN_TYPE GetScnType() const { return scn_type; }
    static int ScnTypeToRenderQueueOffset(SCN_TYPE type, bool opaque);
    void ChangeRenderQueue(SCN_TYPE type) { ChangeRenderQueue(ScnTypeToRenderQueueOffset(type, false)); }
    void ChangeRenderQueue(int offset);
    /// Puts every material at or below this object at its shader's queue plus the offset.
    void ForceChangeRenderQueue(int offset);
    void ChangeRenderQueueForShadow();

    // Blob shadows

    /// Builds those that the attribute table names for the body's pack.
    void ShadowInstantiate();
    void SetShadowObjActive(bool flag);
    /// The first node whose name starts with `name`; this component's object when there is none.
    Link<engine::Object> FindTargetObject(std::string_view name) const;

    // The collision box, which has walls only and stops characters but not the camera

    /// An offset and a size, in game units.
    void SetCollision(float ofs_x, float ofs_y, float ofs_z, float size_x, float size_y, float size_z);
    void RemoveCollision();
    void EnableCollision(bool enable);

private:
    /// How many clips a data id has.
    struct AnimeIdTable {
        int data_id = 0;
        int ref_cnt = 0;
    };

    static StageCharacter& BuildController(std::string objname, engine::Object* parent, const Ref<BuildData>& data,
                                           CCharacter& chr, std::string filePath, std::string skinPath);
    SubData& SubDataLoadStart(Ref<AssetAccessor> accessor, SubData::Type type, int data_id);
    /// False when it has to wait.
    bool UseSubData(SubData& sub);
    void TakeLoadedSubData();
    /// Takes over the handle.
    void BodyInstantiate(Ref<AssetAccessor> accessor);
    void RemoveModel();
    static void RendererCleanup(engine::Renderer& renderer);
    static void CameraCleanup(const engine::Object& object);

    void AddMotion(const AssetAccessor& accessor, int data_id);
    void AddMotion(const engine::Animation& old);
    void AddAnimationClip(Ref<engine::AnimationClip> clip, std::string_view name, int data_id);
    void AddAnimeIdTblRefCount(int data_id, int count);
    AnimeIdTable* GetAnimeIdTable(int data_id);

    void OnLateUpdate() override;
    void TrackMotionTime();
    void ApplyAlpha(float alpha);
    void ApplyLightTint();
    void ShowShadows();
    void RefitShadows();

    Ref<BuildData> buildData;
    Ref<AssetAccessor> modelAccessor;
    Link<engine::Animation> modelAnime;
    bool modelActive = false;
    Link<engine::AnimationState> playMotion;
    std::vector<AnimeIdTable> animeIdList;

    std::vector<Link<engine::Object>> shadowObjects;
    bool shadowFlg = false;
    std::vector<Link<engine::Object>> shadowNode;
    std::vector<float> shadowSize;

    mgLightInfo::StageLightColor stageLightColor;
    /// `Draw` has made the tints white, and the light is still to be put on them.
    bool tintPending = false;
    /// The alpha of the last draw.
    float backAlpha = 0.0f;
    SCN_TYPE scn_type = SCN_TYPE::NONE;
    int render_queue_offset = 0;
    FCS nowFlagComShader = FCS::DEFAULT;
    std::vector<Ref<ProcInterface>> listLateUpdateProc;
};

}  // namespace kx
