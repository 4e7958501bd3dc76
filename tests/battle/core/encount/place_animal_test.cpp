/*
 * Feeds small placement texts through the field map's loaders and checks what place_animal answers
 * for a unique number. Each SUB_AD line is one record, and the getters look it up by its first
 * value. The records sit in the shared kx_fieldmap state, which the fixture resets on both sides
 * of a test.
 */
#include <gtest/gtest.h>

#include "battle/core/place_animal.hpp"
#include "field/map/world/field_state.hpp"
#include "field/map/world/memory_map.hpp"

namespace kx {
namespace {

void Place(std::string_view text) {
    const std::string blocks = "NUM 1;\nMAP \"k_14\",0,\"a\";\n";
    field_sub::LoadFieldMemMapFile(BytePtr::FromText(blocks), static_cast<int>(blocks.size()));
    field_sub::LoadFieldMemMapFileSub(BytePtr::FromText(text), static_cast<int>(text.size()), FIELD_AREA::A_WORLD);
}

/// Begins outside the streamed field, and leaves the field map's state as a new process has it.
class PlaceAnimal : public testing::Test {
protected:
    PlaceAnimal() { kx_fieldmap::state() = {}; }
    ~PlaceAnimal() override { kx_fieldmap::state() = {}; }
};

TEST_F(PlaceAnimal, AnAnimalAnswersByItsModelAndEverythingElseByDefault) {
    Place(
        "SUB_IFNUM \"k_14\",1;\nSUB_IF 127,2,4;\nSUB_AD 3105,10,20,2,261,111,150;\nSUB_AD 3106,0,0,1,262,999;\n"
        "SUB_AD 5200,0,0,0,263,54,50;\nSUB_AD 3107,0,0,0,264,153;\n");
    // The records are loaded by now, yet speed and bit number still come back as 0 and -1, because
    // no map load flag is set.
    EXPECT_EQ(place_animal::GetFieldNPCMoveSpeed(3105), 0.0f) << "outside the streamed field";
    EXPECT_EQ(place_animal::GetFieldNPCGetBitNo(3105), -1);
    kx_fieldmap::state().FieldLoadFlag = kx_fieldmap::State::MAPLOAD_BG;

    EXPECT_EQ(place_animal::GetFieldNPCGetBitNo(3105), 5);
    EXPECT_EQ(place_animal::GetFieldNPCGetBitNo(5200), 2100) << "a number the save cannot hold";
    EXPECT_EQ(place_animal::GetFieldNPCGetItem(3105), 261);
    EXPECT_EQ(place_animal::GetPlacedNPCMoveType(3105), 2);
    EXPECT_FLOAT_EQ(place_animal::GetFieldNPCMoveSpeed(3105), 6.0f);
    EXPECT_FLOAT_EQ(place_animal::GetFieldNPCMoveSpeed(5200), 4.0f);
    EXPECT_FLOAT_EQ(place_animal::GetFieldNPCMoveSpeed(42), 5.0f) << "no record";
    // The sixth value of a record decides kind and width: 111 and 153 give kind 4, 54 gives kind
    // 1, and 999 gets zeros like a number without a record.
    for (const auto& [unique, kind, width] :
         {std::tuple{3105, 4, 7.4f}, {3107, 4, 7.4f}, {5200, 1, 12.0f}, {3106, 0, 0.0f}, {42, 0, 0.0f}}) {
        EXPECT_EQ(place_animal::GetFieldNPCAnimalType(unique), kind) << unique;
        EXPECT_FLOAT_EQ(place_animal::GetFieldNPCWidth(unique), width) << unique;
    }
    EXPECT_EQ(place_animal::GetFieldNPCGetItem(42), 0);
}

}  // namespace
}  // namespace kx
