#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/kx_battle.hpp"
#include "chara/character2.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/navi_win.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/object/collision/collision_attr.hpp"
#include "kxplay/state.hpp"
#include "port/conversion.hpp"
#include "support/collision.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"
#include "ui/message/balloon/talk_balloon_control.hpp"

namespace kx {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Vec3 Along(float yaw) { return {std::sin(yaw), 0.0f, std::cos(yaw)}; }

bool Clear(Vec3 from, Vec3 to) {
    RaycastHit hit;
    return !move::StageCheckHit(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, from, to, hit, true,
                                COLATR_CHARA_PASS::CTRLCHR);
}

/// Whether a balloon over the part stands on the screen.
bool Offered(const CMapParts& part) {
    const Link<TalkBalloonControl> balloons = TalkBalloonControl::Instance();
    for (int n = 0; n < cNaviWin::NAVIWIN_MAX; ++n) {
        const cNaviWin::sNaviWinInfo& window = cNaviWin::state().NaviWinInfo[n];
        if (window.status == cNaviWin::eNaviStatus::BALLOON && window.info.mparts.get() == &part && balloons &&
            balloons->IsDisplay(n))
            return true;
    }
    return false;
}

/// Whether the thing at the point stands within the picture.
bool Shown(Vec3 point) {
    const Link<engine::Camera> camera = App::cameraManager->GetActiveStageCamera();
    const Vec3 at = camera->WorldToViewportPoint(Conversion::KX3ToStagePos(point + Vec3(0.0f, 10.0f, 0.0f)));
    return at.z > 0.0f && at.x > 0.0f && at.x < 1.0f && at.y > 0.0f && at.y < 1.0f;
}

/// Frames in which the watched part's balloon stood, counted at the end of every frame, and the last of them.
struct Watch {
    const CMapParts* part = nullptr;
    int shown = 0;
    int lastMissed = -1;  // the frame, counted from the watch's start, in which it last did not stand
    int frames = 0;
};
Watch& watch() {
    static Watch w;
    return w;
}

struct Sight {
    const char* map;
    int width, height;
};

void PrintTo(const Sight& sight, std::ostream* out) {
    *out << sight.map << " at " << sight.width << "x" << sight.height;
}

class LiftBalloons : public testing::TestWithParam<Sight> {};

// Each barrel and pot offers its balloon to the hero who walks into it from whatever side he can come at it, while the
// pad still pushes him against it, and goes on offering it while he stands against it, however the camera is turned
// about him, on a screen of each shape. Where walls or a turn bring the camera in close, the thing at his feet lies
// well off the camera's axis though it is plainly on the screen: the barrel in the corner of the reeve's house, his pot
// and the pots by his door were then not offered.
TEST_P(LiftBalloons, EachBreakableIsOfferedFromEverySideItIsReachedFrom) {
    const std::string map = GetParam().map;
    engine::screen::SetSize(GetParam().width, GetParam().height);
    test::TestField field{map};
    field.UntilTheHeroIsFree(map);
    test::TestEngine::EveryFrame(engine::frame::Phase::End, [] {
        Watch& w = watch();
        if (!w.part) return;
        if (Offered(*w.part)) {
            ++w.shown;
        } else {
            w.lastMissed = w.frames;
        }
        ++w.frames;
    });

    kxCScene& scene = mloop::GetMainScene();
    const Ref<CCharacter2> hero = scene.GetControlChara();
    std::vector<std::string> missed;
    int sides = 0, views = 0;
    for (const Ref<CMapParts>& part : scene.GetMainMap()->GetPlacePartsTable()) {
        if (!part || (part->GetPartsName() != "p_taru" && part->GetPartsName() != "p_tsubo")) continue;
        const Vec3 o = part->GetPosition();
        for (int side = 0; side < 8; ++side) {
            const float yaw = side * kPi / 4;
            const Vec3 start = o + Along(yaw) * 32.0f;
            const Vec3 up(0.0f, 10.0f, 0.0f);
            if (!Clear(o + up, start + up) || Clear(start + up, start - up)) continue;
            hero->SetPosition(start);
            hero->SetRotation(0.0f, yaw + kPi, 0.0f);
            field.Step(20);
            if (glm::distance(hero->GetPosition(), start) > 3.0f) continue;  // no room to stand there
            ASSERT_EQ(kxplay::ReadState("control"), "1") << map << " " << part->GetName() << " from " << side * 45;
            ++sides;
            const std::string where = fmt::format("{} from {}°", part->GetName(), side * 45);
            watch() = {part.get()};
            EXPECT_THROW(field.WalkTo(o.x, o.z, 30), kxplay::StepFailed) << where << ": nothing stops the hero";
            // The finger still pushes him against it: it is offered all the while, not only once he is let go.
            if (watch().lastMissed >= watch().frames - 10) missed.push_back(where + ", pushed against it");
            watch() = {part.get()};
            field.Step(10);
            if (watch().shown < 10) missed.push_back(where);
            for (int turn = 0; turn < 8; ++turn) {
                scene.GetActiveCamera()->RotBack(turn * kPi / 4);
                field.Step(40);
                watch() = {part.get()};
                field.Step(10);
                if (!Shown(o)) continue;  // nothing is owed for what the picture does not show
                ++views;
                if (watch().shown < 10) missed.push_back(fmt::format("{}, the camera at {}°", where, turn * 45));
            }
            watch() = {};
        }
    }
    EXPECT_GE(sides, 4);
    EXPECT_GE(views, sides * 6);
    EXPECT_THAT(missed, testing::IsEmpty());
    test::TakeErrorText();
}

constexpr Sight kSights[] = {{"m01", 640, 960},    {"m01", 720, 1280},    {"m01", 1280, 720},
                             {"m01i01", 640, 960}, {"m01i01", 720, 1280}, {"m01i01", 1280, 720},
                             {"d02", 640, 960},    {"d02", 720, 1280},    {"d02", 1280, 720}};

INSTANTIATE_TEST_SUITE_P(Sample, LiftBalloons, testing::ValuesIn(kSights), [](const auto& sight) {
    return fmt::format("{}_{}x{}", sight.param.map, sight.param.width, sight.param.height);
});

}  // namespace
}  // namespace kx
