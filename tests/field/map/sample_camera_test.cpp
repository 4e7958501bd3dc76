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

}  // namespace
}  // namespace kx
