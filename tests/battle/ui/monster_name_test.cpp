#include <gmock/gmock.h>

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/ui/battle_gui_main.hpp"
#include "battle/ui/battle_monster_name.hpp"
#include "battle/ui/battle_utility.hpp"
#include "chara/character2.hpp"
#include "engine/render/camera.hpp"
#include "support/party_ai_battle.hpp"
#include "ui/framework/prefab_tag.hpp"

#include "battle_ui_fixture.hpp"

namespace kx::test {
namespace {

using Part = BattleMonsterNameWindow::PrefabChildListIndex;

TEST(MonsterNameParts, ThePartsFollowTheCountOfLivingGroups) {
    const struct {
        int groups;
        std::vector<Part> parts;
    } cases[] = {
        {1, {Part::NameWindowCenter}},
        {2, {Part::NameWindowLeft, Part::NameWindowRight}},
        {3, {Part::NameWindowLeft, Part::NameWindowCenter, Part::NameWindowRight}},
        {4, {Part::NameWindow41, Part::NameWindow42, Part::NameWindow43, Part::NameWindow44}},
    };
    for (const auto& c : cases) {
        std::vector<Part> parts;
        for (int no = 0; no < c.groups; ++no) parts.push_back(BattleMonsterNameWindow::GetChildTag(c.groups, no));
        EXPECT_EQ(parts, c.parts) << c.groups;
        EXPECT_EQ(BattleMonsterNameWindow::GetChildTag(c.groups, c.groups), Part::Invalid);
    }
    EXPECT_EQ(BattleMonsterNameWindow::GetChildTag(0, 0), Part::Invalid);
    EXPECT_EQ(BattleMonsterNameWindow::GetChildTag(5, 0), Part::Invalid);
}

/// The battle's interface scene with its name window built, over monsters without models, which all stand at the
/// middle of the screen.
class MonsterNames : public BattleUiTest {
protected:
    explicit MonsterNames(int width = engine::screen::kDefaultWidth, int height = engine::screen::kDefaultHeight)
        : BattleUiTest(width, height) {
        game.LoadScene("BattleUx_V2");
        flow = BattleMonsterName::Get();
        EXPECT_TRUE(flow);
        EXPECT_TRUE(game.StepUntil([&] { return flow->Status() == BattleMonsterNameStatus::Wait; }, 60));
        window = flow->windowControl;
    }
    BTL_CHARA_INFO& Monster(int group, int slot, int hp = 10) {
        return battle.Add(static_cast<GROUP_ID>(group), slot, hp);
    }
    PrefabChildTag& PartOf(Part part) { return *window->windowPrefabTag->prefabChildList[static_cast<size_t>(part)]; }
    std::u16string Name(Part part) { return PartOf(part).textList[0]->text(); }
    float Y(Part part) { return PartOf(part).object().localPosition().y; }

    PartyAIBattle battle;
    Link<BattleMonsterName> flow;
    Link<BattleMonsterNameWindow> window;
};

TEST_F(MonsterNames, OneGroupIsNamedInTheCentreHighUpWithItsCountOfLiving) {
    Monster(2, 0);
    Monster(2, 1);
    Monster(2, 2, 0);  // fallen: not counted
    ASSERT_TRUE(window && window->windowInstance);
    window->SetWindowMonsterName();
    EXPECT_EQ(window->groupNum, 1);
    EXPECT_TRUE(PartOf(Part::NameWindowCenter).object().active());
    EXPECT_FALSE(PartOf(Part::NameWindowLeft).object().active());
    EXPECT_EQ(Name(Part::NameWindowCenter), u"150" + BattleUtility::GetMonsterNumString(2));
    EXPECT_EQ(Y(Part::NameWindowCenter), BattleMonsterNameWindow::UPPER_Y);
    EXPECT_GT(PartOf(Part::NameWindowCenter).spriteList[0]->object().localScale().x, 0.0f) << "the frame fits the name";
}

TEST_F(MonsterNames, DeadGroupsAreSkippedAndNeighboursAreStaggered) {
    Monster(2, 0);
    Monster(3, 0, 0);  // a group of the fallen only
    Monster(4, 0);
    window->SetWindowMonsterName();
    EXPECT_EQ(window->groupNum, 2);
    EXPECT_EQ(Name(Part::NameWindowLeft), u"150") << "a group of one shows no count";
    EXPECT_EQ(Y(Part::NameWindowLeft), BattleMonsterNameWindow::LOWER_Y) << "two frames on one spot overlap";
    EXPECT_EQ(Y(Part::NameWindowRight), BattleMonsterNameWindow::UPPER_Y);

    Monster(3, 1);
    Monster(5, 0);
    window->SetWindowMonsterName();
    EXPECT_EQ(window->groupNum, 4);
    std::vector<float> heights;
    for (const Part part : {Part::NameWindow41, Part::NameWindow42, Part::NameWindow43, Part::NameWindow44})
        heights.push_back(Y(part));
    EXPECT_THAT(heights, testing::ElementsAre(344.0f, 400.0f, 344.0f, 400.0f)) << "alternating from the left";
}

/// A landscape window, where the interface and the battle share the middle column.
class MonsterNamesWide : public MonsterNames {
protected:
    MonsterNamesWide() : MonsterNames(1280, 720) {}

    /// A monster whose model stands that far across from the battle camera's line of sight, and that far along it.
    Ref<CCharacter2> Standing(int group, float across, float along = 200.0f) {
        const BTL_CHARA_INFO& monster = Monster(group, 0);
        const Ref<CCharacter2> model = MakeRef<CCharacter2>();
        model->Initialize(1);
        mloop::GetMainScene().AssignChara(monster.scene_id, model);
        model->SetPosition({across, 0.0f, along});
        return model;
    }
    static float Across(int group, int listId) {
        const auto range = static_cast<int>(listId < 0 ? TARGET_RANGE::GROUP : TARGET_RANGE::ONE);
        return BattleGUIMain::GetMonsterScreenRectForGUI(group, listId, range).center().x;
    }
};

TEST_F(MonsterNamesWide, TheNamesAndTheCursorStandOverTheirMonsters) {
    ASSERT_LT(App::cameraManager->menuCamera->viewport.width, 0.5f) << "the interface keeps to the column";
    Standing(2, 30.0f);  // the camera looks back along the line: its left is the world's right
    Standing(3, -30.0f);
    ASSERT_LT(Across(2, -1), -40.0f);
    ASSERT_GT(Across(3, -1), 40.0f);
    window->SetWindowMonsterName();
    EXPECT_NEAR(PartOf(Part::NameWindowLeft).object().localPosition().x, Across(2, -1), 0.5f);
    EXPECT_NEAR(PartOf(Part::NameWindowRight).object().localPosition().x, Across(3, -1), 0.5f);

    const auto cursor = engine::Object::Create("Cursor");
    cursor->Add<PrefabTag>();
    cursor->Add<BattleMonsterSelecter>()->StartMonsterSelect(3, 0);
    EXPECT_NEAR(cursor->localPosition().x, Across(3, 0) + 16.0f, 0.5f) << "a little right of the monster's middle";
}

TEST_F(MonsterNamesWide, TheNamesComeDownOverTheirGroupsAsFarAsTheCursorLeavesRoom) {
    // The camera looks level along the ground: a monster below it stands low on the screen.
    const Ref<CCharacter2> monster = Standing(2, 0.0f, 200.0f);
    monster->SetPosition({0.0f, -60.0f, 200.0f});
    window->SetWindowMonsterName();
    PrefabChildTag& name = PartOf(Part::NameWindowCenter);
    const engine::Object& rows = *name.object().parent();
    const float built = -120.0f, half = name.spriteList[0]->object().localScale().y * 0.5f;
    const auto foot = [&] { return rows.localPosition().y + name.object().localPosition().y - half; };
    const auto cursor = engine::Object::Create("Cursor");
    cursor->Add<PrefabTag>();
    const Link<BattleMonsterSelecter> selecter = cursor->Add<BattleMonsterSelecter>();
    const auto top = [&] {  // of the monster, where the cursor stands 32 above it
        selecter->StartMonsterSelect(2, 0);
        return cursor->localPosition().y - 32.0f;
    };
    ASSERT_LT(top() + 60.0f, built + BattleMonsterNameWindow::UPPER_Y - half) << "the monster stands low";
    EXPECT_NEAR(foot(), top() + 60.0f, 0.5f) << "the bobbing cursor's reach over the monster, and no more";
    EXPECT_EQ(name.object().localPosition().y, BattleMonsterNameWindow::UPPER_Y) << "the row itself as laid out";

    // The names follow the monster as the camera shows it from frame to frame, but never rise above where they were
    // built, which keeps them off the party's tabs.
    const float low = foot();
    monster->SetPosition({0.0f, -40.0f, 200.0f});
    game.Step(1);
    EXPECT_NEAR(foot(), top() + 60.0f, 0.5f);
    EXPECT_NE(foot(), low);
    monster->SetPosition({0.0f, 300.0f, 200.0f});
    game.Step(1);
    EXPECT_EQ(rows.localPosition().y, built);
}

TEST_F(MonsterNamesWide, WhereNamesCrowdTheNearerGroupsNameLiesOnTop) {
    // Four groups close together, the third the nearest and the first the farthest.
    Standing(2, 24.0f, 320.0f);
    Standing(3, 8.0f, 220.0f);
    Standing(4, -8.0f, 120.0f);
    Standing(5, -24.0f, 220.0f);
    const auto z = [&](Part part) { return PartOf(part).object().localPosition().z; };
    for (int turn = 0; turn < 2; ++turn) {  // laid out again each turn, from where the parts were built
        window->SetWindowMonsterName();
        ASSERT_EQ(window->groupNum, 4);
        EXPECT_LT(z(Part::NameWindow43), z(Part::NameWindow42)) << "the lower z is drawn over the higher";
        EXPECT_LT(z(Part::NameWindow43), z(Part::NameWindow44));
        EXPECT_LT(z(Part::NameWindow42), z(Part::NameWindow41));
        EXPECT_LT(z(Part::NameWindow44), z(Part::NameWindow41));
        EXPECT_GT(z(Part::NameWindow41), -0.05f) << "no more than the names' own order";
    }
}

}  // namespace
}  // namespace kx::test
