#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/btl_cmn.hpp"
#include "battle/core/kx_battle.hpp"
#include "chara/character2.hpp"
#include "engine/core/text.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/object/gimmick/taru.hpp"
#include "field/object/gimmick/treasure_manager.hpp"
#include "kxplay/state.hpp"
#include "save/itemdata.hpp"
#include "save/kx_save_data.hpp"
#include "script/script_func.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"

namespace kx {
namespace {

// With the hero fallen, what Larkmead's pots and barrels hold is found by those standing: the herb in the pot by the
// reeve's door goes to Brumo, the first standing member, and the words name him and say he kept it; the pearl in the
// barrel by the shop goes into the bag, told by Brumo, who leads in the hero's place.
TEST(FoundThings, TheFinderIsWhoeverStandsWhenTheHeroHasFallen) {
    test::TestField field{"m01"};
    field.Step(10);
    CUserData& party = kx_main::SaveData().UserData;
    party.ParamData[0].HP.now = 0;
    constexpr int kMarshMint = 261, kRiverPearl = 311, kBrumo = 1, kBag = 4;
    field.Play(R"(walk-to 100 -100
walk-to -62 -190
walk-to -62 -206
tap-on TurnBack
wait 20
tap 320 455
until message_window contains "took out" 90
)");
    EXPECT_EQ(party.CountNumItemNo(kBrumo, kMarshMint), 1);
    field.Play(
        "expect message_window contains \"Brumo took out the marsh mint and kept it.\"\nwait 60\ntap 320 500\nwait "
        "20\n");
    field.Play(R"(walk-to 30 200
walk-to 150 60
walk-to 190 90
walk-to 205 78
tap-on TurnBack
wait 20
tap 176 490
until message_window contains "took out" 90
expect message_window contains "Brumo took out the river pearl and put it in"
)");
    EXPECT_EQ(party.CountNumItemNo(kBag, kRiverPearl), 1);
    test::TakeErrorText();
}

// A battle that falls due while the hero lifts the barrel in the hollow's hall waits until it has been thrown: the
// barrel breaks and gives its marsh mint, and the hands are free when the battle comes.
TEST(FoundThings, ABattleDueDuringALiftComesOnceTheBarrelIsThrown) {
    test::TestField field{"d02"};
    field.Play("until event == 100 60\nwait 40\ntap 320 500\nuntil control == 1 300\n");
    CEncountMonsters& encounters = kx_battle::EncountMonsters();
    encounters.NextEncountDistance = 1e9f;
    field.Play("walk-to 0 200 300\nwalk-to 122 200 300\nwait 10\ntap-on AnyTouch\n");
    const Link<CTaru> barrel = kx_ctrl::pGetActiveTaru();
    ASSERT_TRUE(field.StepUntil([&] { return barrel->GetStatus() == CTaru::BRL::BRL_HOLD; }, 60));
    encounters.NextEncountDistance = 0.0f;
    ASSERT_TRUE(field.StepUntil([] { return btl_cmn::IsRunBattle(); }, 200));
    constexpr int kHallBarrelFlag = 6;
    EXPECT_TRUE(kx_main::SaveData().Scenario.GetTreasureFlag(kHallBarrelFlag));
    EXPECT_FALSE(kx_ctrl::IsTaruHold());
    test::TakeErrorText();
}

/// The lines that the field's message window came up with, each counted once as it comes.
struct Lines {
    bool on = false;
    std::string last;
    std::vector<std::string> told;
};
Lines& lines() {
    static Lines l;
    return l;
}

/// Whether the hero, set down at that spot, stands there.
bool StandsAt(test::TestField& field, CCharacter2& hero, Vec3 spot, float yaw) {
    hero.SetPosition(spot);
    hero.SetRotation(0.0f, yaw, 0.0f);
    field.Step(20);
    return glm::distance(hero.GetPosition(), spot) < 3.0f;
}

/// What the notice of a find says of it.
std::string FindWords(const CTreasure& treasure) {
    const int number = treasure.item_no[0];
    if (treasure.item_type[0] == CTreasure::kGold) return fmt::format("found {} gold", number);
    std::u16string name;
    itemdata::GetItemNameString(number, name);
    return fmt::format("took out the {} and", engine::ToUtf8(name));
}

class SampleFinds : public testing::TestWithParam<std::tuple<std::string, bool>> {};

// Every pot and barrel of the sample's maps, broken by a tap on its balloon or by a tap anywhere on the field that
// presses it, tells what it held, and tells it once; the barrels' gold is in the purse.
TEST_P(SampleFinds, EachPotAndBarrelTellsItsFindOnce) {
    const auto [map, onTheBalloon] = GetParam();
    test::TestField field{map};
    field.UntilTheHeroIsFree(map);
    test::TestEngine::EveryFrame(engine::frame::Phase::End, [] {
        Lines& l = lines();
        if (!l.on) return;
        std::string now = kxplay::ReadState("message_window");
        if (!now.empty() && now != l.last) l.told.push_back(now);
        l.last = std::move(now);
    });

    kxCScene& scene = mloop::GetMainScene();
    const Ref<CCharacter2> hero = scene.GetControlChara();
    CUserData& party = kx_main::SaveData().UserData;
    std::vector<Ref<CMapParts>> standing;
    for (const Ref<CMapParts>& part : scene.GetMainMap()->GetPlacePartsTable()) {
        if (part && (part->GetPartsName() == "p_taru" || part->GetPartsName() == "p_tsubo")) standing.push_back(part);
    }
    EXPECT_GE(standing.size(), 2u);
    // A tap anywhere presses whichever balloon shows, so that beside two it may break the other: what is told is
    // checked against what broke.
    while (!standing.empty()) {
        const Ref<CMapParts> part = standing.front();
        const Vec3 o = part->GetPosition();
        bool room = false;
        for (int side = 0; side < 8 && !room; ++side) {
            const float yaw = side * std::numbers::pi_v<float> / 4;
            room = StandsAt(field, *hero, o + Vec3(std::sin(yaw), 0.0f, std::cos(yaw)) * 28.0f,
                            yaw + std::numbers::pi_v<float>);
        }
        ASSERT_TRUE(room) << "no room beside " << part->GetName();
        field.Step(10);
        const int gold = party.Money();
        lines() = {.on = true};
        field.Play(onTheBalloon ? fmt::format("tap-balloon {}\n", part->GetName()) : "tap-on AnyTouch\n");
        field.Play("until message_window != \"\" 200\nuntil message_window == \"\" 300\nwait 30\n");
        const std::vector<std::string> told = std::exchange(lines(), {}).told;
        const auto broken = std::ranges::find_if(standing, [](const auto& each) { return !each->IsEnable(); });
        ASSERT_NE(broken, standing.end()) << "nothing broke beside " << part->GetName();
        const std::string name = (*broken)->GetName();
        const Link<CTreasure> treasure = ScriptFunc::GetTreasureManager().GetTreasure((*broken)->GetPartsID());
        standing.erase(broken);
        ASSERT_TRUE(treasure) << name << " holds nothing";
        ASSERT_EQ(told.size(), 1u) << name << ": " << fmt::format("{}", fmt::join(told, " | "));
        EXPECT_THAT(told[0], testing::HasSubstr(FindWords(*treasure))) << name;
        EXPECT_TRUE(kx_main::SaveData().Scenario.GetTreasureFlag(treasure->save_flag)) << name;
        const bool givesGold = treasure->item_type[0] == CTreasure::kGold;
        EXPECT_EQ(party.Money() - gold, givesGold ? treasure->item_no[0] : 0) << name;
        if (onTheBalloon) EXPECT_EQ(name, part->GetName());
    }
    test::TakeErrorText();
}

INSTANTIATE_TEST_SUITE_P(Sample, SampleFinds,
                         testing::Combine(testing::Values<std::string>("m01", "m01i01", "d02"), testing::Bool()),
                         [](const auto& info) {
                             return fmt::format("{}_{}", std::get<0>(info.param),
                                                std::get<1>(info.param) ? "balloon" : "anywhere");
                         });

}  // namespace
}  // namespace kx
