#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "chara/equip_man.hpp"
#include "chara/stage_character.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "port/conversion.hpp"
#include "support/map_scene.hpp"
#include "support/party_fixture.hpp"

namespace kx {
namespace {

using namespace kx_mainchara;

// Of the sample's items.
constexpr int kReedCutter = 1, kSmock = 119;
constexpr int kFixedStackUnits = 63'936;

/// The sample's party in a field scene, with the slots of the bodies and of what they carry.
class MainChara : public testing::Test, public test::MapScene {
protected:
    MainChara() {
        test::LoadPartyTables();
        CUserData& party = kx_main::SaveData().UserData;
        party.JoinPartyChara(0);
        for (const int item : {kReedCutter, kSmock}) {
            party.GetItem(0, item, 1);
            party.EquipItem(0, party.CountNumChara(0) - 1);
        }
        for (int id = 1; id < MAIN_CHARA_SCENE_USEDNUM; ++id) {
            const auto chara = MakeRef<CCharacter2>();
            chara->Initialize(1);
            scene.AssignChara(id, chara);
        }
        fixed.SetBuffer(kFixedStackUnits);
        StaticInit();
        AllocMainCharaStack(&fixed, MCHARA_MEM_MAIN);
    }

    /// What the field does for its characters in a frame.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            for (int id = 0; id < MAIN_CHARA_SCENE_USEDNUM; ++id) {
                if (!scene.IsActive(SCNID::CHARA, id)) continue;
                const Ref<CCharacter2> chara = scene.GetCharacter(id);
                chara->Step(1.0f);
                chara->DrawStep(1.0f);
                chara->DrawDirect();
            }
            game.Step();
        }
    }

    static Vec3 WorldOf(const engine::Object& node) { return Conversion::ToKX3Pos(node.position()); }

    mgCStack fixed;
};

TEST_F(MainChara, TheHeroStandsWithHisWeaponInHisHand) {
    ASSERT_TRUE(game.Finish(LoadMainChara(&scene, &fixed, MCHARA_MEM_MAIN)));
    const Ref<CCharacter2> hero = scene.GetCharacter(0);
    EXPECT_TRUE(scene.IsActive(SCNID::CHARA, 0));
    EXPECT_FALSE(scene.IsActive(SCNID::CHARA, 1)) << "only the first living member";
    EXPECT_EQ(GetEquipListMan().GetItemNo(0, EQUIP_ITEM_WEAPON), kReedCutter);

    const int weaponId = 8, sheathId = 9, shieldId = 10;
    EXPECT_TRUE(scene.IsActive(SCNID::CHARA, weaponId));
    EXPECT_TRUE(scene.IsActive(SCNID::CHARA, sheathId));
    EXPECT_FALSE(scene.IsActive(SCNID::CHARA, shieldId));
    const Ref<CCharacter2> weapon = scene.GetCharacter(weaponId);
    ASSERT_TRUE(weapon->stageCharacter);

    hero->SetPosition(40, 0, -25);
    hero->SetRotation(0, 1.2f, 0);
    Frames(3);
    EXPECT_EQ(hero->GetNowMotionName(), "立ち");
    const Link<engine::Object> hand = hero->FindTransform("sw");
    ASSERT_TRUE(hand);
    const Vec3 grip = WorldOf(weapon->stageCharacter->object());
    EXPECT_NEAR(glm::distance(grip, WorldOf(*hand)), 0.0f, 1e-3f) << "it follows the hand";
    EXPECT_GT(glm::distance(grip, Vec3(40, 0, -25)), 5.0f);
}

}  // namespace
}  // namespace kx
