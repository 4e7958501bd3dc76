#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/component.hpp"
#include "port/types.hpp"

namespace engine {
class Animation;
class AnimationState;
class Material;
class Mesh;
}  // namespace engine

namespace kx {

class AssetAccessor;
class AssetManager;
class mgCModel;
struct MONSTER_WING_INFO2;

/// The monster that stands on the detail page: its model from its bundle, on a ground quad on the page's 3D layer,
/// playing its standing motion, turned by the rotate buttons and flapping its wings by itself when it has any.
///
/// The monster list steps it by `GetCreationStep` each frame: `Entry`, `LoadAsync`, `WaitLoad`, `Create`. A bundle
/// that is missing, or whose main object gives no instance, leaves the page without a model; every step still ends.
class RecordOfBattleMonsterModel : public engine::Component {
public:
    enum class CreationStep { NONE = 0, INIT, INITED, LOAD, LOADED, CREATE, CREATED, ADJUST };
    /// While the model waits out of view after `Create`: two updates from this down to `CREATED`.
    static constexpr int kHiddenStep = 9;
    static constexpr std::string_view DefaultAnimName = "立ち";
    static constexpr float kDrawYScale = 0.05f;   // of the model record's `dic_draw_y`
    static constexpr float kGroundBelow = 0.02f;  // the ground lies this far under the feet
    static constexpr float kHiddenHeight = 100000.0f;
    static constexpr int kGroundQueue = 4000;  // the model draws 12000 above its shaders' own queues
    static constexpr int kLayer = 9;           // "GUI 3D", what the page's camera sees

    /// The quad that the monster stands on.
    class DummyGround {
    public:
        static constexpr int VERTEX_NUM = 4;
        static constexpr float kHalfSize = 1500.0f;  // game units
        static constexpr std::string_view kShader = "Touch/TransparentColorOnly";

        void CreateGround();
        void Destroy();

        Link<engine::Object> m_GameObj;
        Ref<engine::Mesh> m_Mesh;
        Ref<engine::Material> m_Material;
        std::array<Vec3, VERTEX_NUM> m_Vertices{};
        std::array<int, 6> m_Triangles{};
    };

    static void Describe(engine::Class<RecordOfBattleMonsterModel>& c);
    RecordOfBattleMonsterModel();
    ~RecordOfBattleMonsterModel() override;

    /// Makes the ground beside the holder; once, when the monster list opens.
    void Init();
    /// Names the model to load: "chara/" and the model record's file name, and the monster's unit id.
    void Entry(std::string modelPath, int id);
    void LoadAsync();
    void WaitLoad();
    /// True also when nothing is being loaded.
    bool CheckLoaded() const;
    void Create();
    CreationStep GetCreationStep() const { return creationStep; }
    /// Its raw value, which is above `ADJUST` while the model waits out of view.
    int CreationStepValue() const { return static_cast<int>(creationStep); }
    /// The next of the monster's motions, once; nothing when it has no further one.
    void Play();
    /// Keeps the turn only while the monster stands; any other motion turns it back.
    void SetRotateY(float val);
    /// The turn about the vertical axis, -180 up to 180 degrees, as the holder stands now.
    float GetRotateY() const;
    void SetActivity(bool active);
    /// Lets the model and its bundle go.
    void Remove();
    /// `Remove`, and the ground with it; when the monster list ends.
    void Destroy();

    int uniqueId() const { return m_uniqueId; }
    /// The motion playing now; empty with no model.
    std::string_view CurrentMotion() const;
    Link<engine::Object> Instance() const { return monsterModel; }
    const DummyGround& Ground() const { return dummy_ground; }

    Quat DefaultRotation;
    Vec3 DefaultPosition{0.0f};
    Vec3 DefaultScale{1.0f};

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void PlayDefaultMotion();
    void PlayState(std::string_view name, bool loop);
    void ReadScale();
    void FlapWings();

    AssetManager* assetManager = nullptr;  // the application's, which outlives every screen
    Ref<AssetAccessor> monsterModelAccessor;
    std::string monsterModelPath;
    Link<engine::Object> monsterModel;
    Link<engine::Animation> monsterAnime;
    Link<engine::AnimationState> currentAnimState;
    CreationStep creationStep = CreationStep::NONE;
    int m_uniqueId = 0;
    int nowMotionIdx = -1;
    float angle = 0.0f;                            // degrees, on top of the default rotation
    const MONSTER_WING_INFO2* wingInfo = nullptr;  // the bestiary's table, which lives as long as the process
    Ref<mgCModel> mgModel;
    float wingRot = 0.0f;
    DummyGround dummy_ground;
};

}  // namespace kx
