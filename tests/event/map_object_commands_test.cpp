/*
 * Runs the script commands for treasures, map parts, collision rays, doors and part animations
 * against a small map built by the fixture. A command gets its values followed by variables to
 * write to, and the number of those variables can change what it does or returns. Treasures,
 * animations and the dog's walk live outside the fixture, so they are set up afresh before use.
 * The last two tests check error texts, first for a map without a recorded source and then for one
 * with it.
 */
#include <gmock/gmock.h>

#include <functional>

#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "field/map/map.hpp"
#include "field/map/map_obj_anime_manager.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "field/object/gimmick/treasure_manager.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "save/kx_save_data.hpp"
#include "script/event_script.hpp"
#include "script/script_ext_function_table.hpp"
#include "script/script_func.hpp"
#include "support/collision.hpp"
#include "support/event_commands.hpp"
#include "support/map_scene.hpp"

namespace kx {
namespace {

using Code = ScriptExtFunctionTable;
using test::IsAt;
using testing::ElementsAre;

constexpr int kChestFlag = 5, kHerb = 12;

// The out variables count as arguments: values {1, 0} with four outs make a call of six. An out
// that the command does not write reads -99.
std::vector<int> Ints(int code, const std::vector<ScriptStack::Value>& values, int outs) {
    std::vector<int> ints;
    for (const ScriptStackData& out : test::CommandResults(code, values, outs)) ints.push_back(out.GetInt());
    return ints;
}

std::vector<float> Floats(int code, const std::vector<ScriptStack::Value>& values, int outs) {
    std::vector<float> floats;
    for (const ScriptStackData& out : test::CommandResults(code, values, outs)) floats.push_back(out.GetFloat());
    return floats;
}

/// A main map of our own with a placed part "gate" (piece "leaf") and a treasure "m01-box" behind a save flag.
class MapObjectCommands : public testing::Test, public test::MapScene {
protected:
    static constexpr int kMainSlot = 20, kOtherSlot = 21;

    // The jump gives a full scene first; the hand-made map then takes a slot of its own and
    // becomes the main map in place of m01.
    MapObjectCommands() : MapScene({"maps"}) {
        EXPECT_TRUE(Jump("m01"));
        ScriptFunc::Runner().SetScene(scene);
        gate->name = "gate";
        // Matches the treasure's admin_id, so a command that finds this part also finds the box.
        gate->parts_id = "m01-box";
        gate->PieceList.push_back(leaf);
        leaf->name = "leaf";
        map->PtsList[0].push_back(gate);
        scene.SetMainMapID(scene.AssignMap(kMainSlot, map, "m01"));
        scene.SetActive(SCNID::MAP, kMainSlot);

        auto& treasures = ScriptFunc::GetTreasureManager().treasure_list;
        // The treasure manager outlives the fixture, so the list is emptied first. The box becomes
        // index 0 and the pot index 1.
        treasures.clear();
        for (const char* id : {"m01-box", "m01-pot"}) {
            CTreasure& treasure = treasures.emplace_back();
            treasure.admin_id = id;
            treasure.item_no[0] = kHerb;
        }
        treasures[0].save_flag = kChestFlag;
        treasures[0].key = 3;
        treasures[1].save_flag = -1;
    }

    static bool Call(int code, std::initializer_list<ScriptStack::Value> arguments) {
        return ScriptFunc::Data().mExtFunc->Function(code, arguments);
    }

    static bool Flag() { return kx_main::SaveData().Scenario.GetTreasureFlag(kChestFlag); }

    /// The event was started by touching a point of that treasure.
    Ref<CFuncPoint> TouchChest(const std::string& id) {
        const auto point = map->FuncPointMngr.Add(FP_TYPE::EVENT).As<CFuncPoint>();
        point->on_flg = true;
        scene.GetEventData().param.str = id;
        scene.GetEventData().SetFuncPoint(Link(point.get()));
        return point;
    }

    Ref<CMap> map = MakeRef<CMap>();
    Ref<CMapParts> gate = MakeRef<CMapParts>();
    Ref<CMapPiece> leaf = MakeRef<CMapPiece>();
};

TEST_F(MapObjectCommands, AChestGivesItsItemOnceAndLeavesTheField) {
    const auto point = TouchChest("m01-box");
    // The outs are type, item, opened and key. The first opening gives 0 and 12; the second gives
    // -1 twice and opened 1, while the key number 3 stays.
    EXPECT_THAT(Ints(Code::FIELD_TBOX_ITEM, {1}, 4), ElementsAre(0, kHerb, 0, 3));
    EXPECT_TRUE(Flag());
    EXPECT_FALSE(point->on_flg);
    EXPECT_THAT(Ints(Code::FIELD_TBOX_ITEM, {1}, 4), ElementsAre(-1, -1, 1, 3));

    // Without a save flag nothing is taken, and the point stays.
    const auto pot = TouchChest("m01-pot");
    EXPECT_THAT(Ints(Code::FIELD_TBOX_ITEM, {1}, 4), ElementsAre(0, kHerb, 0, 0));
    EXPECT_TRUE(pot->on_flg);
    TouchChest("m01-none");
    // An unknown id also gives -1 twice, but opened is 0, which tells it from a box already taken.
    EXPECT_THAT(Ints(Code::FIELD_TBOX_ITEM, {1}, 4), ElementsAre(-1, -1, 0, 0));
}

TEST_F(MapObjectCommands, BrokenObjectsGiveByMode) {
    const auto treasure = ScriptFunc::GetTreasureManager().GetTreasure("m01-box");
    // Mode 1 with open 0 only reads.
    EXPECT_THAT(Ints(Code::GET_BROKENOBJ_ITEMNO, {1, 0, 0}, 4), ElementsAre(0, kHerb, 0, 3));
    // Three values and four outs made seven arguments, so the 0 for open was read and nothing was
    // recorded.
    EXPECT_FALSE(Flag());
    EXPECT_EQ(treasure->status, CTreasure::STATUS::STATUS_NORMAL);

    // Mode 1 with six arguments opens the box.
    EXPECT_THAT(Ints(Code::GET_BROKENOBJ_ITEMNO, {1, 0}, 4), ElementsAre(0, kHerb, 0, 3));
    EXPECT_TRUE(Flag());
    EXPECT_EQ(treasure->status, CTreasure::STATUS::STATUS_OPENBOX);
    EXPECT_THAT(Ints(Code::GET_BROKENOBJ_ITEMNO, {2, 0, 0}, 3), ElementsAre(0, -1, 0)) << "once taken, nothing";

    // Mode 3 tells the contents whatever the flag says, and mode 0 finds the part that the player held.
    EXPECT_THAT(Ints(Code::GET_BROKENOBJ_ITEMNO, {3, 0}, 2), ElementsAre(0, kHerb));
    // The name leads to the part, and its parts_id to the treasure. The flag is already set, so
    // the item is -1, yet the box still ends as destroyed.
    ScriptFunc::EdEventInfo().last_chrsts_hand_obj_name = "gate";
    EXPECT_THAT(Ints(Code::GET_BROKENOBJ_ITEMNO, {0, 9, 9, 1}, 2), ElementsAre(0, -1));
    EXPECT_EQ(treasure->status, CTreasure::STATUS::STATUS_DESTROY);
}

TEST_F(MapObjectCommands, StatuePositionsAreKept) {
    // A first argument of 1 reads and 0 writes. Statue 6 is the last one accepted; 7 is refused in
    // the failure cases.
    EXPECT_THAT(Floats(Code::T03_ZOU_POS, {1, 6}, 3), ElementsAre(0.0f, 0.0f, 0.0f));
    ASSERT_TRUE(Call(Code::T03_ZOU_POS, {0, 6, 1.0f, 2.0f, 3.0f}));
    EXPECT_THAT(Floats(Code::T03_ZOU_POS, {1, 6}, 3), ElementsAre(1.0f, 2.0f, 3.0f));
}

TEST_F(MapObjectCommands, TheBlackDogGivesItsLegThenItsPlace) {
    // Halfway along the second leg, which runs west at z = -12000.
    guidmap::InitBlackDog();
    for (int i = 0; i < 450; ++i) guidmap::StepBlackDog();
    const std::vector<ScriptStackData> out = test::CommandResults(Code::GET_BLKDOG_POS, {}, 4);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].GetInt(), 1);
    EXPECT_THAT((std::vector<float>{out[1].GetFloat(), out[2].GetFloat(), out[3].GetFloat()}),
                ElementsAre(-8000.0f, 4400.0f, -12000.0f));
    guidmap::InitBlackDog();
}

TEST_F(MapObjectCommands, RaysAndMovesMeetTheMap) {
    test::Terrain().Floor(0).WallX(30).Build();
    // A ray straight down from 50 to -50 meets the floor at height 0. With two outs the command
    // gives the height, then a number that is 1 here and -1 on a miss.
    EXPECT_THAT(Floats(Code::CHECK_HIT, {0, 5.0f, 50.0f, 5.0f, 5.0f, -50.0f, 5.0f}, 2)[0],
                testing::FloatNear(0, 1e-3f));
    EXPECT_EQ(Ints(Code::CHECK_HIT, {0, 5.0f, 50.0f, 5.0f, 5.0f, -50.0f, 5.0f}, 2)[1], 1);
    // The ray ends at 400, far above the floor. The height out is then 0 as well, so only the
    // second out tells a miss from a hit on a floor at 0.
    const auto miss = test::CommandResults(Code::CHECK_HIT, {0, 5.0f, 500.0f, 5.0f, 5.0f, 400.0f, 5.0f}, 2);
    EXPECT_EQ(miss[0].GetFloat(), 0.0f);
    EXPECT_EQ(miss[1].GetInt(), -1);

    // Falls 100 while going 100 along negative x, so it crosses height 0 halfway, at x = -50.
    // Seven outs give the point first and the reflected direction next: (-1, -1) becomes (-1, 1),
    // which at length 1 is (-0.7071, 0.7071).
    const auto slant = Floats(Code::CHECK_HIT, {0, 0.0f, 50.0f, 0.0f, -100.0f, -50.0f, 0.0f}, 7);
    EXPECT_THAT(Vec3(slant[0], slant[1], slant[2]), IsAt(-50, 0, 0));
    EXPECT_THAT(Vec3(slant[3], slant[4], slant[5]), test::IsNear(Vec3(-0.7071f, 0.7071f, 0), 1e-3f))
        << "the reflection leaves the floor as steeply as the ray came";

    // A body walking into the wall stops short of it by its width.
    const auto reached = Floats(Code::MOVE_CHECK, {0.0f, 0.0f, 0.0f, 40.0f, 0.0f, 0.0f}, 3);
    // The wall stands at 30 and the body's width is 10, so 20 is the farthest x allowed, with a
    // little room for rounding.
    EXPECT_LE(reached[0], 30.0f - 10.0f + 1e-3f);
    EXPECT_GT(reached[0], 0.0f);
}

TEST_F(MapObjectCommands, DoorPointsAreSoughtInEveryActiveMap) {
    // This map is active but not the main one, so a search of the main map alone would miss the
    // door.
    const auto other = MakeRef<CMap>();
    const auto door = other->FuncPointMngr.Add(FP_TYPE::EVENT).As<CFuncPoint>();
    // param1 is the number searched for, which is why {1, 2} finds this door and {1, 3} does not.
    door->data = CFuncEventData{.param1 = 2, .param3 = 44, .str = "exit"};
    door->SetPosition({10, 0, 20});
    door->SetRotation({0, 1.5f, 0});
    scene.AssignMap(kOtherSlot, other, "m01i01");
    scene.SetActive(SCNID::MAP, kOtherSlot);

    // Four outs hold the position and the turn about the y axis; the fifth says whether a door was
    // found, and the sixth carries param3.
    EXPECT_THAT(Floats(Code::SEARCH_DOOR_POS, {1, 2}, 4), ElementsAre(10.0f, 0.0f, 20.0f, 1.5f));
    const auto found = test::CommandResults(Code::SEARCH_DOOR_POS, {1, 2}, 6);
    EXPECT_EQ(found[4].GetInt(), 1);
    EXPECT_EQ(found[5].GetInt(), 44);

    EXPECT_THAT(Ints(Code::SEARCH_DOOR_POS, {1, 3}, 4), ElementsAre(-99, -99, -99, -99)) << "a miss writes nothing";
    EXPECT_EQ(Ints(Code::SEARCH_DOOR_POS, {1, 3}, 5)[4], 0);
}

TEST_F(MapObjectCommands, MapAnimationsTakeASlotAndTheirOptionalArguments) {
    CMapObjAnimeManager& animes = ScriptFunc::GetMapObjAnimeManager();
    animes.Initialize();
    // Kind 0 with nine arguments: an option; with ten and a move, also the stop flag.
    ASSERT_TRUE(Call(Code::ENTRY_MAP_ANIME, {0, "gate", 3, 10.0f, 0.0f, 0.0f, 2.0f, 100.0f, 1, 0}));
    // Slots fill from the back: the move takes the last, the turn below takes index 10, and 9 is
    // the next one free.
    const CMapObjectAnime& move = animes.anime.back();
    EXPECT_EQ(move.mAnimeType, CMapObjectAnime::MAP_ANIME::MAP_ANIME_MOVE);
    EXPECT_EQ(move.mOption, 1);
    EXPECT_EQ(move.stop_flag, 0);
    animes.Step();
    // One step covers 10 / mSpeed, so a speed of 20 would bring the gate to x = 0.5.
    EXPECT_THAT(gate->GetPosition(), IsAt(10.0f / move.mSpeed, 0, 0)) << "a share of the way, by the speed";

    // A turn reads no stop flag, and types 1 and 5 start nothing.
    ASSERT_TRUE(Call(Code::ENTRY_MAP_ANIME, {1, "gate", "leaf", 2, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1, 0}));
    EXPECT_EQ(animes.anime[10].mAnimeType, CMapObjectAnime::MAP_ANIME::MAP_ANIME_ROT_END);
    EXPECT_EQ(animes.anime[10].stop_flag, 1);
    // These calls succeed without claiming a slot, so index 9 is still free for both types and for
    // the numbered part below.
    for (const int type : {1, 5}) {
        ASSERT_TRUE(Call(Code::ENTRY_MAP_ANIME, {2, 0, type, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f}));
        EXPECT_EQ(animes.anime[9].mAnimeType, CMapObjectAnime::MAP_ANIME::MAP_ANIME_NON) << type;
    }
    // A numbered part without the piece is passed over.
    ASSERT_TRUE(Call(Code::ENTRY_MAP_ANIME, {3, 0, "stem", 3, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(animes.anime[9].mAnimeType, CMapObjectAnime::MAP_ANIME::MAP_ANIME_NON);
}

TEST_F(MapObjectCommands, FailuresNameTheCommand) {
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] {
             Call(Code::ENTRY_MAP_ANIME, {0, "wall", 3, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f});
         },
         "_ENTRY_MAP_ANIME: GetPlaceParts() fail: \"wall\" is no part of the map"},
        {[] {
             Call(Code::ENTRY_MAP_ANIME, {1, "gate", "stem", 3, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f});
         },
         "_ENTRY_MAP_ANIME: SearchPiece() fail"},
        {[] { Call(Code::CREATE_BOUND_BOX, {7}); },
         "_CREATE_BOUND_BOX: GetPlaceParts() fail: \"number 7\" is no part of the map"},
        {[] { Call(Code::CREATE_BOUND_BOX, {""}); }, "_CREATE_BOUND_BOX: GetPlaceParts() fail"},
        {[] { Call(Code::CHECK_KEY_CONDITION, {1}); }, "_CHECK_KEY_CONDITION:Invalid arg num[1]"},
        {[] { test::CommandResults(Code::CHECK_HIT, {}, 10); }, "_CHECK_HIT:Invalid arg num[10]"},
        {[] {
             Call(Code::SET_TAIMATSU_CTRL, {-1, 0});
         },
         "_SET_TAIMATSU_CTRL: level=-1"},
        {[] {
             Call(Code::T03_ZOU_POS, {1, 7});
         },
         "_T03_ZOU_POS: zou_no= 7"},
        {[] {
             Call(Code::T03_ZOU_POS, {2, 0});
         },
         "_T03_ZOU_POS: mode= 2"},
        {[] { Call(Code::GET_BROKENOBJ_ITEMNO, {4}); }, "_GET_BROKENOBJ_ITEMNO: wrong type=4"},
        {[] {
             test::CommandResults(Code::GET_BROKENOBJ_ITEMNO, {3, 9}, 2);
         },
         "_GET_BROKENOBJ_ITEMNO: GetPlaceParts() fail: \"number 9\" is no part of the map"},
    };
    // The map has no source here, so a text about a lacking part ends at the word "map"; the next
    // test covers the longer form.
    for (const auto& [call, text] : cases) {
        EXPECT_THAT(call, testing::ThrowsMessage<ScriptAssertException>(testing::EndsWith(text))) << text;
    }

    // Has to come after the loop, since cases above need the main map to reach their own failures.
    scene.SetMainMapID(-1);
    EXPECT_THAT(
        [] {
            Call(Code::ENTRY_MAP_ANIME, {0, "gate"});
        },
        testing::ThrowsMessage<ScriptAssertException>(testing::EndsWith("_ENTRY_MAP_ANIME: Empty main map")));
}

TEST_F(MapObjectCommands, APartThatTheMapLacksIsNamedWithThePackItWasBuiltFrom) {
    // As a damaged pack leaves it: its map text read, without the part that the script asks for.
    map->source = "data/map/d02/d02.pak";
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] {
             Call(Code::GET_PARTS_POS, {"owl", 0.0f, 0.0f, 0.0f});
         },
         "_GET_PARTS_POS: CMapParts canot find"},
        {[] {
             Call(Code::SET_MPCHARA_MOTION, {"owl", "wing", "flap"});
         },
         "_SET_MPCHARA_MOTION: GetPlaceParts() fail"},
        {[] {
             Call(Code::SET_MAPOBJ_NEAR_DIST, {"owl", "", 1.0f});
         },
         "_SET_MAPOBJ_NEAR_DIST: GetPlaceParts() fail"},
        {[] { Call(Code::CREATE_BOUND_BOX, {"owl"}); }, "_CREATE_BOUND_BOX: GetPlaceParts() fail"},
        {[] {
             Call(Code::ENTRY_MAP_ANIME, {0, "owl", 3, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f});
         },
         "_ENTRY_MAP_ANIME: GetPlaceParts() fail"},
    };
    // The middle and the end are matched separately, so that further packs named between them are
    // accepted.
    for (const auto& [call, text] : cases) {
        // The commands that look on every active map name each map's pack.
        EXPECT_THAT(call, testing::ThrowsMessage<ScriptAssertException>(
                              testing::AllOf(testing::HasSubstr(text + ": \"owl\" is no part of the map built from "),
                                             testing::EndsWith("data/map/d02/d02.pak"))))
            << text;
    }
    // By number, as a chest's or a book's part is asked for.
    EXPECT_THAT(
        [] {
            // The part is looked up before its id is compared, so an id that does exist does not
            // prevent the failure.
            Call(Code::CMP_PARTS_ID, {9, "m01-box"});
        },
        testing::ThrowsMessage<ScriptAssertException>(
            testing::EndsWith("_CMP_PARTS_ID: GetPlaceParts() fail: \"number 9\" is no part of the map built from "
                              "data/map/d02/d02.pak")));
}

}  // namespace
}  // namespace kx
