/*
 * Puts one villager and the player on a sample map and checks when a CTurnHead looks at the
 * player, how far it turns, and how its result reaches the model. The fixture loads both models
 * and enters the villager under kVillager; each test then places the player with PlayerAt, runs
 * head.Step and reads look_state and the rotations. Step only leaves overrides in a shared node
 * list: turn_head::Apply writes them to the nodes and turn_head::Reset puts the old pose back and
 * empties the list.
 */
#include "field/chara/turn_head.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/mg_calc.hpp"
#include "port/pack_file.hpp"
#include "support/map_scene.hpp"

namespace kx {
namespace {

using CTURN = CTurnHead::CTURN;
constexpr int kVillager = 64;

/// A villager of the sample, and the hero under the player's control.
class TurnHead : public testing::Test, public test::MapScene {
protected:
    TurnHead() {
        stack.SetBuffer(1000);
        const FileBytePtr base = Read("chara/mainc_base.pak");
        kx_mainchara::EasyLoadChrFile(*player, file::GetPackFile(base, "c001_base1.chr"), stack, false);
        villager->Initialize(1);
        kx_mainchara::EasyLoadChrFile(*villager, Read("chara/p022a.chr"), stack, false);
        scene.AssignChara(kVillager, villager);
        game.Step(3);
        head.Entry(kVillager, 0, 0.5f);
        head.SetAutoMode(CTurnHead::CTURN_TYPE::AUTO);
    }

    FileBytePtr Read(std::string_view path) {
        // The load runs in the background, so frames are stepped until no read is pending; only
        // then may the caller use the pack.
        const FileBytePtr pack = file::LoadFile2(path);
        while (file::ReadBGSync()) game.Step();
        return pack;
    }

    /// The player at a distance from the villager, 0.6 radians to its left; the models follow.
    void PlayerAt(float distance) { PlayerAt({distance * std::sin(0.6f), 0, distance * std::cos(0.6f)}); }
    void PlayerAt(Vec3 position) {
        player->SetPosition(position);
        for (const Ref<CCharacter2>& chara : {player, villager}) {
            chara->DrawStep(1.0f);
            chara->DrawDirect();
        }
    }

    engine::Object& Node(const char* name) { return *villager->FindTransform(name); }

    mgCStack stack;
    Ref<CCharacter2> villager = MakeRef<CCharacter2>();
    CTurnHead head;
};

TEST_F(TurnHead, AVillagerLooksAtThePlayerWhoComesNearForAWhile) {
    // At exactly 40 he is still out of reach; at 39 the look begins.
    PlayerAt(40);
    head.Step(scene);
    EXPECT_EQ(head.look_state, CTURN::OFF);
    EXPECT_EQ(head.head_rot, Vec3());

    PlayerAt(39);
    head.Step(scene);
    EXPECT_EQ(head.look_state, CTURN::IN);
    EXPECT_GT(head.head_rot.y, 0.0f);
    // With the step above this makes 119 steps, so the next one is the 120th and ends the look.
    for (int step = 2; step < 120; ++step) head.Step(scene);
    EXPECT_EQ(head.look_state, CTURN::LOOK);
    EXPECT_NEAR(head.head_rot.y, 0.6f * 0.6f, 0.05f) << "the head takes 0.6 of the turn";
    EXPECT_NEAR(head.shoulder_rot.y, 0.6f * 0.4f * 0.5f, 0.05f) << "the shoulders half of the rest";

    head.Step(scene);
    EXPECT_EQ(head.look_state, CTURN::OUT) << "after 120 steps";
    for (int step = 0; step < 100; ++step) head.Step(scene);
    EXPECT_EQ(head.look_state, CTURN::OFF);
    EXPECT_NEAR(head.head_rot.y, 0.0f, 0.05f);
    head.Step(scene);
    EXPECT_EQ(head.look_state, CTURN::OFF) << "and then ignores him for a while";

    // One step has to see him beyond the range, or the look at 20 would still be held back.
    PlayerAt(101);
    head.Step(scene);
    PlayerAt(20);
    head.Step(scene);
    EXPECT_EQ(head.look_state, CTURN::IN) << "until he has gone away";
}

TEST_F(TurnHead, APlayerBehindIsNotLookedAtButAnEventTurnsAsFarAsItCan) {
    PlayerAt({0, 0, -30});
    for (int step = 0; step < 60; ++step) head.Step(scene);
    EXPECT_NEAR(head.head_rot.y, 0.0f, 1e-4f);

    head.SetAutoMode(CTurnHead::CTURN_TYPE::APP);
    // One unit to the side settles the direction: the full turn would be about -3.11 radians, is
    // held at a quarter turn, and the head takes 0.6 of that, about -0.94.
    PlayerAt({-1, 0, -30});
    for (int step = 0; step < 60; ++step) head.Step(scene);
    EXPECT_NEAR(head.head_rot.y, -mg_calc::PI / 2.0f * 0.6f, 0.01f);
}

TEST_F(TurnHead, AnOverrideLastsOneFrameOnTopOfTheAnimatedPose) {
    engine::Object& neck = Node("C3");
    const Quat animated = neck.localRotation();
    PlayerAt(20);
    for (int step = 0; step < 10; ++step) head.Step(scene);
    // Ten steps still leave two entries, since registering a node again does not add another.
    ASSERT_EQ(turn_head::NodeRotList().size(), 2);
    turn_head::Apply();
    EXPECT_NE(neck.localRotation(), animated);
    turn_head::Reset();
    EXPECT_EQ(neck.localRotation(), animated);
    EXPECT_TRUE(turn_head::NodeRotList().empty());

    // Only what was applied, and is still there, is put back.
    engine::Object& waist = Node("C2");
    const Quat pose = waist.localRotation();
    turn_head::Regist(&waist, Quat(0, 1, 0, 0), Vec3(), true);
    // Nothing was applied in between, so Reset must leave the pose alone.
    turn_head::Reset();
    EXPECT_EQ(waist.localRotation(), pose);
    const auto gone = engine::Object::Create("gone");
    turn_head::Regist(gone, Quat(0, 1, 0, 0), Vec3(1, 2, 3), true);
    turn_head::Regist(gone, Quat(0, 0, 1, 0), Vec3(1, 2, 3), true);
    EXPECT_EQ(turn_head::NodeRotList().size(), 1);
    turn_head::Apply();
    gone->Destroy();
    // The frame lets the destruction take effect, so that Reset meets an entry whose node is gone.
    game.Step();
    turn_head::Reset();
}

}  // namespace
}  // namespace kx
