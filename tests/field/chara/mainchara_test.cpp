/*
 * Loads the party's bodies and the things they carry into a field scene, and checks which scene
 * slots become active, which file names are chosen and what is reported when a file is empty. The
 * fixture gives the first member a weapon and a dress, fills the scene's slots and prepares the
 * memory stacks that the loading takes. The tests then run the load to its end, step the
 * characters where positions matter, and read the scene and the equipment list.
 */
#include <gmock/gmock.h>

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
constexpr int kReedCutter = 1, kEelSpear = 31, kKindlingAxe = 56, kSmock = 119;
constexpr int kFixedStackUnits = 63'936;

/// The sample's party in a field scene, with the slots of the bodies and of what they carry.
class MainChara : public testing::Test, public test::MapScene {
protected:
    // The order matters: the tables come before any item is handed out, the member joins before he
    // receives anything, and the buffer is set before the stacks are taken from it.
    MainChara() {
        test::LoadPartyTables();
        CUserData& party = kx_main::SaveData().UserData;
        party.JoinPartyChara(0);
        for (const int item : {kReedCutter, kSmock}) {
            party.GetItem(0, item, 1);
            // A new item lands at the end of the member's list, so its index is the count less
            // one, right after it was given.
            party.EquipItem(0, party.CountNumChara(0) - 1);
        }
        // Slot 0 is left as the scene has it; the others need a character to be loaded into.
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
        // Slots run in rising order, so a body is stepped before what it carries: the hero is 0
        // and his weapon 8. Inactive slots are skipped, and the engine steps after all of them.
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

    // Engine positions are converted to the game's own space, so they can be compared with what
    // SetPosition was given.
    static Vec3 WorldOf(const engine::Object& node) { return Conversion::ToKX3Pos(node.position()); }

    mgCStack fixed;
};

TEST_F(MainChara, TheHeroStandsWithHisWeaponInHisHand) {
    ASSERT_TRUE(game.Finish(LoadMainChara(&scene, &fixed, MCHARA_MEM_MAIN)));
    const Ref<CCharacter2> hero = scene.GetCharacter(0);
    EXPECT_TRUE(scene.IsActive(SCNID::CHARA, 0));
    EXPECT_FALSE(scene.IsActive(SCNID::CHARA, 1)) << "only the first living member";
    EXPECT_EQ(GetEquipListMan().GetItemNo(0, EQUIP_ITEM_WEAPON), kReedCutter);
    EXPECT_EQ(GetEquipListMan().GetItemNo(0, EQUIP_ITEM_DRESS), kSmock) << "in his everyday dress";

    // Each member's carried things take three slots in a row from 8 + 3 * member. The hero has 8
    // to 10, member 1 has 11 to 13 and member 2 has 14 to 16.
    const int weaponId = 8, sheathId = 9, shieldId = 10;
    EXPECT_TRUE(scene.IsActive(SCNID::CHARA, weaponId));
    EXPECT_TRUE(scene.IsActive(SCNID::CHARA, sheathId));
    EXPECT_FALSE(scene.IsActive(SCNID::CHARA, shieldId));
    const Ref<CCharacter2> weapon = scene.GetCharacter(weaponId);
    ASSERT_TRUE(weapon->stageCharacter);

    // Moved and turned away from the origin, so that weapon and hand cannot agree merely because
    // both were left at zero.
    hero->SetPosition(40, 0, -25);
    hero->SetRotation(0, 1.2f, 0);
    Frames(3);
    EXPECT_EQ(hero->GetNowMotionName(), "立ち");
    const Link<engine::Object> hand = hero->FindTransform("sw");
    ASSERT_TRUE(hand);
    const Vec3 grip = WorldOf(weapon->stageCharacter->object());
    EXPECT_NEAR(glm::distance(grip, WorldOf(*hand)), 0.0f, 1e-3f) << "it follows the hand";
    // The grip must also be well away from his feet, which rules out a weapon placed at the body's
    // own position.
    EXPECT_GT(glm::distance(grip, Vec3(40, 0, -25)), 5.0f);

    // Without a map that has battles, there is no shield stack to build into.
    mgCStack none;
    BuildShieldChara(0, kSmock, scene, FileBytePtr(), none);
    EXPECT_EQ(hero->ShieldId, 0);
    // Taking the weapon off has to clear both its scene slot and its entry in the equipment list.
    KxDeAttachWeapon(scene, 0);
    EXPECT_FALSE(scene.IsActive(SCNID::CHARA, weaponId));
    EXPECT_EQ(GetEquipListMan().GetItemNo(0, EQUIP_ITEM_WEAPON), 0);
}

// Files left empty, as a torn copy leaves them, read as missing: the party goes on without what each held, and the
// file is named.
TEST_F(MainChara, AMissingModelIsReportedByItsPath) {
    using testing::ElementsAre, testing::EndsWith;
    std::string weapon;
    // The name is asked for in the same way as for a load, and comes without its extension.
    ASSERT_TRUE(GetWeaponFileName(weapon, 0, kReedCutter, true));
    game.WriteFile(weapon + ".chr", "");
    ASSERT_TRUE(game.Finish(LoadMainChara(&scene, &fixed, MCHARA_MEM_MAIN)));
    EXPECT_TRUE(scene.IsActive(SCNID::CHARA, 0)) << "the hero stands";
    EXPECT_THAT(engine::TakeErrors(),
                ElementsAre(EndsWith(weapon + ".chr: it is missing or empty; the weapon is not shown")));

    // The weapon's file is still empty here, yet a single error is expected: without bodies the
    // load does not get as far as the weapon.
    game.WriteFile("chara/mainc_base.pak", "");
    ASSERT_TRUE(game.Finish(LoadMainChara(&scene, &fixed, MCHARA_MEM_MAIN)));
    EXPECT_THAT(engine::TakeErrors(),
                ElementsAre(EndsWith("chara/mainc_base.pak: it is missing or empty; the party has no bodies")));
}

TEST_F(MainChara, FileNamesCarryTheModelNumberOfTheirCharacter) {
    // The second argument is the character, and file numbers do not simply follow it: 0 is c001, 1
    // is c002, 2 is c004 and 3 is c003. The first argument picks between the bt and ext files. A
    // first argument of 2 or a character of 4 has no name.
    EXPECT_EQ(make_battle_motfilename(0, 1, kReedCutter), "c002_bt4.chr") << "Brumo has no sword row";
    EXPECT_EQ(make_battle_motfilename(1, 0, kEelSpear), "c001_ext3.chr");
    EXPECT_EQ(make_battle_motfilename(1, 2, 0), "c004_ext4.chr");
    EXPECT_EQ(make_battle_motfilename(2, 0, kReedCutter), std::nullopt);
    EXPECT_EQ(make_battle_motfilename(0, 4, kReedCutter), std::nullopt);

    std::string name = "";
    EXPECT_EQ(GetWeaponFileName(name, 2, kReedCutter, true), 1);
    EXPECT_EQ(name, "item/ws001_4") << "Tansy's file number";
    // The name has to hold a value beforehand, even an empty one. Without it the call returns 0,
    // although this item has a model.
    std::optional<std::string> none;
    EXPECT_EQ(GetWeaponFileName(none, 0, kReedCutter, false), 0) << "no start value";
    EXPECT_EQ(GetWeaponFileName(name, 0, kSmock, false), 1);
    EXPECT_EQ(name, "c001_skin1") << "a dress without a model of its own";
    EXPECT_EQ(GetWeaponFileName(name, 0, kEelSpear, false), 0) << "a weapon without a model";
    EXPECT_EQ(GetDressFileName(name, 3, 0), 1);
    EXPECT_EQ(name, "c003_skin1");
    EXPECT_EQ(GetEventMotionFile(2, name), 1);
    EXPECT_EQ(name, "event/e_motion/e_motion_c004.chr");
    EXPECT_EQ(GetEventMotionFile(4, name), 0);

    // A party member's table lists his own slot and then the three he carries things in. Slot 5
    // carries nothing and lists only itself.
    std::array<int, 4> ids{};
    EXPECT_EQ(GetSceneCharaIDTable(2, ids), 4);
    EXPECT_THAT(ids, testing::ElementsAre(2, 14, 15, 16));
    EXPECT_EQ(GetSceneCharaIDTable(5, ids), 1);
    EXPECT_EQ(ids[0], 5);

    // A map without a type of its own takes the first.
    EXPECT_TRUE(game.Finish(LoadControlCharaPack1(&scene, 0, -3, &fixed)));
    EXPECT_EQ(LoadControlCharaPack2_name(0), "chara/c001_exmot0.pac");
    EXPECT_EQ(LoadControlCharaPack2_name(4), std::nullopt);
    EXPECT_EQ(GetMainCharaHead(0), nullptr) << "before a load";
    EXPECT_EQ(GetDressStack(4), nullptr);
    EXPECT_EQ(GetAccessoryStack(0, 2), nullptr);
    // These stacks exist without a load, because the fixture's constructor has already allocated
    // them.
    EXPECT_EQ(GetDressStack(3)->GetSize(), 3200);
    EXPECT_EQ(GetAccessoryStack(2, 0)->GetSize(), 460);
}

TEST_F(MainChara, AnAxeIsShownWithoutItsSheathWhenTheDrawIsChecked) {
    CUserData& party = kx_main::SaveData().UserData;
    party.JoinPartyChara(1);
    party.GetItem(1, kKindlingAxe, 1);
    party.EquipItem(1, party.CountNumChara(1) - 1);
    // In the order weapon, sheath, shield of member 1.
    const auto shown = [&] {
        return std::vector<bool>{scene.IsActive(SCNID::CHARA, 11), scene.IsActive(SCNID::CHARA, 12),
                                 scene.IsActive(SCNID::CHARA, 13)};
    };
    // The checking draw looks at what is equipped and leaves out the axe's sheath; the plain one
    // below shows all three regardless. The sheath draw also turns the other two off.
    EquipDrawOnOff(scene, 1, EQUIP_DRAW_CHK_ALL);
    EXPECT_THAT(shown(), testing::ElementsAre(true, false, true));
    EquipDrawOnOff(scene, 1, EQUIP_DRAW_ALL);
    EXPECT_THAT(shown(), testing::ElementsAre(true, true, true));
    EquipDrawOnOff(scene, 1, EQUIP_DRAW_SAYA);
    EXPECT_THAT(shown(), testing::ElementsAre(false, true, false));
    // An unknown value changes nothing, so the slots still show the result of the sheath draw
    // before it.
    EquipDrawOnOff(scene, 1, static_cast<EQUIP_DRAW>(6));
    EXPECT_THAT(shown(), testing::ElementsAre(false, true, false)) << "no such draw";

    // The setter's first argument does not number the entries as the getter does: 3 leaves entry 0
    // set, while 1 clears it.
    MainCharaDrawAttrSet(2, 0);
    EXPECT_EQ(GetMainCharaDrawAttrSet(3), 1);
    MainCharaDrawAttrSet(3, 0);
    EXPECT_EQ(GetMainCharaDrawAttrSet(0), 1);
    MainCharaDrawAttrSet(1, 0);
    EXPECT_EQ(GetMainCharaDrawAttrSet(0), 0);
}

}  // namespace
}  // namespace kx
