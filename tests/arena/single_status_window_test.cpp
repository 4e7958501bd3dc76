#include "arena/single_status_window.hpp"

#include <gmock/gmock.h>

#include "arena/team_infomation.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tools.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx {
namespace {

using testing::HasSubstr;
using Window = SingleStatusWindow;

// The after-battle join window, built from its stored object over the town's interface, with its own team
// information as the after-battle screen gives it.
class JoinWindow : public testing::Test {
protected:
    JoinWindow() {
        field.Step(5);
        const auto panel = engine::scene::Find("ButtonPanel(Clone)")->parent();
        window = engine::ui_tools::AddChild(*panel, "SingleStatus")->Add<Window>();
        window->windowPrefabFilename = "BattleCommon/SingleStatus";
        window->UpdateRealWindowPrefabFilename();
        window->Load();
        EXPECT_TRUE(field.StepUntil([this] { return window->IsLoaded(); }, 60));
        window->CreateStart();
        EXPECT_TRUE(field.StepUntil([this] { return !!window->windowPrefabTag; }, 10));
        info->LoadStockSortOrder();
        window->SetTeamInfomation(info);
    }
    PrefabChildTag& Part(int child) { return *window->windowPrefabTag->prefabChildList.at(child); }
    static std::string Text(const PrefabChildTag& part, int label) {
        return engine::ToUtf8(part.textList.at(label)->processedText());
    }
    /// The tweens of a part that are running, by index, and which way. The stored object lists one slide of the join
    /// part under two indices each, of which only the later is played: that one is told.
    static std::vector<std::pair<int, engine::PlayDirection>> Playing(const PrefabTagBase& part) {
        std::vector<std::pair<int, engine::PlayDirection>> playing;
        std::vector<const engine::UITweener*> seen;
        for (int k = static_cast<int>(part.tweenList.size()) - 1; k >= 0; --k) {
            const engine::UITweener* tween = part.tweenList[k].get();
            if (!tween || std::ranges::find(seen, tween) != seen.end()) continue;
            seen.push_back(tween);
            if (tween->enabled()) playing.emplace(playing.begin(), k, tween->direction());
        }
        return playing;
    }

    test::TestField field{"m01"};
    Link<Window> window;
    std::shared_ptr<TeamInfomation> info = std::make_shared<TeamInfomation>();
};

// Each part shows the monster's face, its own name, its species and its family, and the five values of its profile.
TEST_F(JoinWindow, EachPartShowsTheMonstersFaceNamesAndValues) {
    constexpr int kMossback = 510, kStranger = 101;
    window->SetJoinMonster(kMossback);
    window->SetFareWellMonster(kMossback);
    EXPECT_EQ(window->FareWellMonsterId(), kMossback);
    const StockMonsterProfile profile = info->GetMonsterProfile(kMossback, true);
    for (const int child : {Window::ChildJoin, Window::ChildFareWell}) {
        SCOPED_TRACE(child);
        const PrefabChildTag& part = Part(child);
        EXPECT_EQ(part.spriteList.at(Window::SpriteFace)->spriteName,
                  TeamInfomation::GetMonsterIconNameFromMonsterId(kMossback).value_or("?"));
        EXPECT_THAT(Text(part, Window::LabelName), HasSubstr("Mossback"));
        EXPECT_THAT(Text(part, Window::LabelMonsterName), HasSubstr("Mire Toad"));
        EXPECT_THAT(Text(part, Window::LabelSystem), HasSubstr(engine::ToUtf8(profile.groupName)));
        const int values[] = {profile.hp, profile.mp, profile.attack, profile.defence, profile.speed};
        for (int k = 0; k < 5; ++k)
            EXPECT_THAT(Text(part, Window::LabelHp + k), HasSubstr(std::to_string(values[k]))) << k;
    }
    // A monster without a face shows none; that it has no profile either is reported.
    window->SetJoinMonster(kStranger);
    EXPECT_EQ(Part(Window::ChildJoin).spriteList.at(Window::SpriteFace)->spriteName, "");
    EXPECT_THAT(test::TakeErrorText(), HasSubstr("101"));
}

// Showing the joining monster plays its move to the centre, the choice of a farewell its move to the top; the farewell
// part comes with its bar, and moves from the list's place it was chosen at, from the start each time.
TEST_F(JoinWindow, EachStepPlaysItsOwnTween) {
    using engine::PlayDirection;
    using Played = std::vector<std::pair<int, PlayDirection>>;
    field.Step(60);  // what the window plays as it is made has ended
    window->ShowJoinMonster(true);
    EXPECT_EQ(Playing(Part(Window::ChildJoin)), (Played{{Window::TweenToCenter, PlayDirection::Forward}}));
    field.Step(60);
    window->MoveJoinMonsterToTop(true);
    EXPECT_EQ(Playing(Part(Window::ChildJoin)), (Played{{Window::TweenToTop, PlayDirection::Forward}}));
    field.Step(60);

    window->SetFareWellMonster(510);
    window->ShowFareWellMonster(true);
    EXPECT_TRUE(Part(Window::ChildFareWell).object().active());
    EXPECT_EQ(Playing(*window->windowPrefabTag), (Played{{Window::TweenFareWellBar, PlayDirection::Forward}}));
    for (const int place : {2, 2, 0}) {
        SCOPED_TRACE(place);
        field.Step(60);
        window->MoveFareWellMonsterToCenter(place, true);
        const auto& tween = *Part(Window::ChildFareWell).tweenList.at(Window::Tween1 + place);
        EXPECT_LT(tween.tweenFactor, 0.5f) << "from the start";
        EXPECT_EQ(Playing(Part(Window::ChildFareWell)), (Played{{Window::Tween1 + place, PlayDirection::Forward}}));
    }
    field.Step(60);
    window->MoveJoinMonsterToTop(false);
    window->ShowFareWellMonster(false);
    EXPECT_EQ(Playing(Part(Window::ChildJoin)), (Played{{Window::TweenToTop, PlayDirection::Reverse}}));
    EXPECT_FALSE(Part(Window::ChildFareWell).object().active());
}

}  // namespace
}  // namespace kx
