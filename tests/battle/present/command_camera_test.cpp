#include <gmock/gmock.h>

#include <fmt/format.h>

#include <map>

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/encount_monsters.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/present/btl_script2.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "save/user_data.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

struct Shape {
    int width, height;
};

struct Case {
    Shape shape;
    int members;
};

constexpr int kCommandTurn = 21;
// Both legs of the drift and then some: every frame of a whole swing is looked at.
constexpr int kSwingFrames = 800;
// Nothing may come nearer the picture's sides than this, of its width.
constexpr float kSideMargin = 0.02f;

/// The ordinary command camera of a battle on the Downs, with a party of one to four, on the layout's screen and on a
/// tall phone: each member is in the picture from head to foot and from side to side, and so is every monster, on
/// every frame of the camera's drift from one side to the other and back.
class CommandCamera : public testing::TestWithParam<Case> {
protected:
    struct Before {
        explicit Before(Shape shape) { engine::screen::SetSize(shape.width, shape.height); }
    } before{GetParam().shape};
    test::TestField field{"k_14"};
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();

    CommandCamera() {
        CUserData& party = kx_main::SaveData().UserData;
        for (int id = 1; id < GetParam().members; ++id) party.JoinPartyChara(id);
    }

    /// One frame of the game. Nobody taps, so the command turn stays open.
    void Step() { field.Step(1); }

    /// How far out of the picture's middle a character's drawn body reaches, across (1 at a side) and up and down (0
    /// at the foot of the picture, 1 at its top), on one frame.
    struct Reach {
        float across = 0.0f, low = 1.0f, high = 0.0f;
        bool behind = false;

        void Take(const Reach& other) {
            across = std::max(across, other.across);
            low = std::min(low, other.low);
            high = std::max(high, other.high);
            behind = behind || other.behind;
        }
    };

    static Reach Measure(const engine::Camera& camera, const CCharacter2& chara) {
        Reach reach;
        const Link<StageCharacter> model = chara.stageCharacter;
        if (!model) return {.behind = true};
        for (const auto& renderer : model->object().GetAllInTree<engine::Renderer>()) {
            const engine::Bounds box = renderer->bounds();
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 sign(corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f);
                const Vec3 seen = camera.WorldToViewportPoint(box.center + box.extents() * sign);
                reach.behind = reach.behind || seen.z <= 0.0f;
                reach.across = std::max(reach.across, std::abs(seen.x * 2.0f - 1.0f));
                reach.low = std::min(reach.low, seen.y);
                reach.high = std::max(reach.high, seen.y);
            }
        }
        return reach;
    }
};

TEST_P(CommandCamera, KeepsTheWholePartyAndTheMonstersInThePicture) {
    // A battle comes at the next step on the road outside the gate, as by walking.
    kx_battle::EncountMonsters().NextEncountDistance = 0.0f;
    for (int frame = 0; frame < 1200 && info.progress != kCommandTurn; ++frame) Step();
    ASSERT_EQ(info.progress, kCommandTurn);

    const Link<engine::Camera> camera = App::cameraManager->GetStageCamera(CameraID::BATTLE);
    ASSERT_TRUE(camera);
    kxCScene& scene = *kx_main::GetActiveScene();
    std::vector<int> ids;
    for (int id = 0; id < GetParam().members; ++id) ids.push_back(id);
    for (const BTL_CHARA_INFO& monster : kx_battle::btlChrMan().GetAliveMonsters()) ids.push_back(monster.scene_id);
    ASSERT_GT(ids.size(), static_cast<std::size_t>(GetParam().members)) << "monsters came";

    std::map<int, Reach> reaches;
    const auto watch = [&](int programme) {
        for (int frame = 0; frame < kSwingFrames; ++frame) {
            Step();
            ASSERT_EQ(info.progress, kCommandTurn) << "the turn waits for its commands";
            ASSERT_EQ(btl_script2::btlCamera2().RunningProgram(), programme);
            for (const int id : ids) {
                const Ref<CCharacter2> chara = scene.GetCharacter(id);
                ASSERT_TRUE(chara) << id;
                reaches[id].Take(Measure(*camera, *chara));
            }
        }
    };
    // The first round's camera comes down behind the party and drifts on; each later round starts the ordinary one.
    watch(info.camera_cmd_in);
    btl_script2::btlCamera2().RunScript(scene, info.camera_cmd, 1);
    kx_battle::btlChrMan().ResetAngleAll(scene);
    kx_battle::btlChrMan().ResetBasePosCmdAll(scene, true);
    watch(info.camera_cmd);
    for (const auto& [id, reach] : reaches) {
        SCOPED_TRACE(fmt::format("character {}: across {:.3f}, from {:.3f} to {:.3f} of the height", id, reach.across,
                                 reach.low, reach.high));
        EXPECT_FALSE(reach.behind);
        EXPECT_LE(reach.across, 1.0f - 2.0f * kSideMargin);
        EXPECT_GE(reach.low, 0.0f);
        EXPECT_LE(reach.high, 1.0f);
    }
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const Shape shape : {Shape{640, 960}, Shape{720, 1600}})
        for (int members = 1; members <= 4; ++members) cases.push_back({shape, members});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(PartiesAndScreens, CommandCamera, testing::ValuesIn(Cases()), [](const auto& info) {
    return fmt::format("{}x{}_party_of_{}", info.param.shape.width, info.param.shape.height, info.param.members);
});

}  // namespace
}  // namespace kx
