#include <gmock/gmock.h>

#include "app/app.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/ui/battle_gui_main.hpp"
#include "chara/character2.hpp"
#include "support/party_ai_battle.hpp"
#include "support/test_game.hpp"

namespace kx::test {
namespace {

using R = TARGET_RANGE;

constexpr int kGroup1 = static_cast<int>(GROUP_ID::MONSTERS1);

/// A target carried over from an earlier round may name a monster that has since died, fled or vanished while its
/// model still stands: it has no box, so no mark or cursor is put over it.
TEST(MonsterScreenRect, AMonsterNoLongerPresentHasTheEmptyBox) {
    TestGame game;
    PartyAIBattle battle;
    for (int listId = 0; listId < 4; ++listId) {
        BTL_CHARA_INFO& monster = battle.Add(GROUP_ID::MONSTERS1, listId, 5);
        const Ref<CCharacter2> model = MakeRef<CCharacter2>();
        model->Initialize(1);
        mloop::GetMainScene().AssignChara(monster.scene_id, model);
        model->SetPosition({40.0f, 0.0f, 200.0f});
    }
    battle.node(1)->pCharInfo->alive = false;
    battle.node(2)->pCharInfo->escape = true;
    battle.node(3)->pCharInfo->extinction = true;
    const auto rect = [](int listId, int range) { return BattleGUIMain::GetMonsterScreenRect(kGroup1, listId, range); };

    EXPECT_NE(rect(0, static_cast<int>(R::ONE)), Rect{}) << "the one still standing is measured";
    for (const int listId : {1, 2, 3, 4}) EXPECT_EQ(rect(listId, static_cast<int>(R::ONE)), Rect{}) << listId;
    EXPECT_EQ(rect(0, static_cast<int>(R::GROUP)), rect(0, static_cast<int>(R::ONE)));
    EXPECT_EQ(rect(0, 256 + static_cast<int>(R::ONE)), Rect{}) << "a range is not cut to a byte";
}

}  // namespace
}  // namespace kx::test
