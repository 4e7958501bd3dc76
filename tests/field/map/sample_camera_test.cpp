#include "app/field/kx_main.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "field/chara/camera_control.hpp"
#include "field/object/collision/move.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

// What stops the field camera: the segment from the point it looks at to where it would stand meets it.
bool StopsTheCamera(Vec3 from, Vec3 to) {
    RaycastHit hit;
    return move::StageCheckHit(COL_SELECT::CAMERA, STAGE_COL_FLAG::Map, from, to, hit, true,
                               COLATR_CHARA_PASS::CTRLCHRONLY);
}

struct Sight {
    const char* what;
    Vec3 from, to;  // game units
};

// Indoors the camera stands low and close: it meets the furniture of the reeve's house rather than standing inside
// a stool or the bed and showing the room through it.
TEST(SampleCamera, MeetsTheFurnitureOfTheReevesHouse) {
    test::TestField field{"m01i01"};
    for (const Sight s :
         {Sight{"the table and its stools", {100, 12, 60}, {100, 12, -18}},
          Sight{"a stool from the side", {160, 6, 10}, {114, 6, 10}}, Sight{"the bed", {205, 15, 10}, {205, 15, -64}},
          Sight{"the wardrobe", {44, 30, -30}, {44, 30, -88}}})
        EXPECT_TRUE(StopsTheCamera(s.from, s.to)) << s.what;
}

// The camera's box round the stall's awning stands from the ground up, so that it is never met from below and taken
// for a ceiling: nobody stands in behind the counter, under the awning, where the box would hold the point that the
// camera looks at. A line out from inside the box met none of its faces, and the awning hid the party.
TEST(SampleCamera, NobodyStandsInsideTheBoxRoundTheStallsAwning) {
    test::TestField field{"m01"};
    RaycastHit hit;
    EXPECT_TRUE(move::StageCheckHit(COL_SELECT::CHARA, STAGE_COL_FLAG::Map, {-112, 40, -128}, {-112, 5, -128}, hit,
                                    true, COLATR_CHARA_PASS::CTRLCHR))
        << "the ground in behind the stall's counter is not walked";
}

// A field started straight on a map, with no event to place the camera, shows the hero from his first step: the camera
// stands behind him within its reach rather than at the map's middle, gliding in over the first second.
TEST(SampleCamera, AFieldStartedOnAMapLooksAtTheHeroFromItsFirstFrame) {
    test::TestField field{"m01"};
    kxCScene& scene = *kx_main::GetActiveScene();
    const Ref<CCameraControl> camera = scene.GetCamera(CameraID::MAIN);
    const Ref<CCharacter2> hero = scene.GetControlChara();
    ASSERT_TRUE(camera && hero);
    const Vec3 at = hero->GetPosition();
    EXPECT_LT(glm::distance(camera->GetPos(), at), camera->GetParam().max_dist + 30.0f);
    EXPECT_LT(glm::distance(camera->GetRef(), at), 40.0f);

    // The point on his body that the camera is laid by follows him where he is put, before he is drawn there.
    const Vec3 away = at + Vec3(200.0f, 0.0f, -300.0f);
    hero->SetPosition(away);
    Vec3 foot;
    ASSERT_TRUE(hero->GetEntryObjectPos(1, foot));
    EXPECT_LT(glm::distance(Vec3(foot.x, 0.0f, foot.z), Vec3(away.x, 0.0f, away.z)), 10.0f);
}

}  // namespace
}  // namespace kx
