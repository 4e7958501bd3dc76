/*
 * Checks where the common light of the glowing monsters is placed and which light data it takes.
 * The fixture writes a small model table, puts combatants into the shared battle slots and gives
 * them characters in the main scene. GetEnemyStayLightPosition then combines all three: the slots
 * say who counts, the characters where they stand, the table how tall they are.
 */
#include <gmock/gmock.h>

#include <cstring>

#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/present/kx_btleffect.hpp"
#include "chara/character2.hpp"

namespace kx {
namespace {

// Units 166 and 252 carry a point light (orange and blue); 150 carries none.
constexpr int kOrange = 166, kBlue = 252, kPlain = 150;

/// Monster units with their table heights (a battle character is twice as tall).
void LoadHeights(std::initializer_list<std::pair<int, int>> units) {
    // The table is built byte by byte: a header of 64 bytes with the record count at 32, then
    // records of 128 bytes with the height at 100 and the unit id at 104.
    ByteArray file(64, 0);
    const int32_t count = static_cast<int32_t>(units.size());
    std::memcpy(&file[32], &count, 4);
    for (const auto& [unit, height] : units) {
        ByteArray record(128, 0);
        const int32_t h = height;
        const int16_t id = static_cast<int16_t>(unit);
        std::memcpy(&record[100], &h, 4);
        std::memcpy(&record[104], &id, 2);
        file.insert(file.end(), record.begin(), record.end());
    }
    kx_battle_data::btlMonsterID().BuildModels(BytePtr(ByteArray(file)), engine::Count(file), "models.bin");
}

class EnemyLight : public testing::Test {
protected:
    EnemyLight() {
        kx_battle::btlChrMan().Initialize();
        LoadHeights({{kOrange, 10}, {kBlue, 20}, {kPlain, 50}});
    }

    BTL_CHARA_INFO& Monster(int n, int unit, Vec3 at, bool with_model = true) {
        // Monsters start at slot 4, behind the party, and at scene id 128. Both numbers grow with
        // n, so n alone ties a combatant to its character.
        BTL_CHARA_INFO& chara = kx_battle::btlChrMan().battle_chara[static_cast<size_t>(4 + n)];
        chara.Initialize();
        chara.unit_id = unit;
        chara.scene_id = static_cast<int16_t>(128 + n);
        chara.group_id = GROUP_ID::MONSTERS1;
        if (with_model) {
            const Ref<CCharacter2> model = MakeRef<CCharacter2>();
            model->Initialize(1);
            model->SetPosition(at);
            scene.AssignChara(128 + n, model);
        }
        return chara;
    }

    kxCScene& scene = mloop::GetMainScene();
    // Starts away from zero, so that a zero result must have been written by the call.
    Vec3 position{1.0f, 1.0f, 1.0f};
    KX_CHARA_POINT_LIGHT_INFO light;
};

TEST_F(EnemyLight, TheLitMonstersMeetAtTheirCentreDrawnInAndTwiceTheirHeightUp) {
    // Only the first two count. Their x gives (100 - 40) / 2 = 30 and their z (200 + 100) / 2 =
    // 150, each drawn in by 0.97. The battle heights 20 and 40 average 30, which puts the light at
    // 60.
    Monster(0, kOrange, {100.0f, 0.0f, 200.0f});
    Monster(1, kBlue, {-40.0f, 7.0f, 100.0f});
    Monster(2, kPlain, {900.0f, 0.0f, 900.0f});          // no light of its own
    Monster(3, kOrange, {900.0f, 0.0f, 900.0f}, false);  // no character
    // In the dead base motion a monster no longer adds to the light, though its unit and character
    // would qualify.
    Monster(4, kOrange, {900.0f, 0.0f, 900.0f}).SetNowBaseMotType(BTLBASE_MOT_DEAD);
    EXPECT_EQ(kx_battle::GetEnemyStayLightPosition(scene, position, light), 2);
    EXPECT_FLOAT_EQ(position.x, 30.0f * 0.97f);
    EXPECT_FLOAT_EQ(position.z, 150.0f * 0.97f);
    EXPECT_FLOAT_EQ(position.y, 2.0f * (20.0f + 40.0f) / 2.0f) << "twice the mean battle height, not the mean y";
    EXPECT_EQ(light.unit_id, kBlue) << "the last lit monster's light";
}

TEST_F(EnemyLight, WithoutALitMonsterThePositionIsZero) {
    Monster(0, kPlain, {100.0f, 0.0f, 200.0f});
    BTL_CHARA_INFO& member = kx_battle::btlChrMan().battle_chara[0];
    member.Initialize();
    member.unit_id = kOrange;  // a lit unit on the party side counts for nothing
    member.scene_id = 0;
    member.group_id = GROUP_ID::HEROES;
    EXPECT_EQ(kx_battle::GetEnemyStayLightPosition(scene, position, light), 0);
    EXPECT_EQ(position, Vec3{});
    EXPECT_TRUE(light.isNull()) << "the light output is left alone";
}

}  // namespace
}  // namespace kx
