/*
 * Walks the strength screen by taps on a test field, after one plain check of how play time is
 * shown. The fixture owns the field and keeps links to the menu and to the flow; flow stays empty
 * until Open() has run. The long test is one path: single view, all view, back, all view again,
 * back on another member, and out to the top menu. Each step starts from the status the step
 * before it left, so its parts can't be reordered freely. Most figures are compared with the live
 * save data and not with fixed numbers.
 */
#include "app/field/kx_main_save.hpp"
#include "engine/core/text.hpp"
#include "engine/ui/tweens.hpp"
#include "engine/ui/ui_camera.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/field/field_top_menu.hpp"
#include "menu/field/strength/field_strength.hpp"
#include "menu/legacy/fldcmd_tactics.hpp"
#include "save/kx_save_data.hpp"
#include "save/player_grow.hpp"
#include "save/user_data.hpp"
#include "support/test_field.hpp"
#include "ui/framework/ux_global_setting.hpp"

namespace kx {
namespace {

using Status = FieldStrengthStatus;

TEST(StrengthTime, PlayTimeShowsHoursAndMinutesUpTo999And59) {
    // 3725 is 3600 + 2 * 60 + 5, so it reads 1 and 2 with the seconds dropped. 3'599'999 is the
    // last second of 999:59; one more would be 1000:00, and there the minutes must stay at 59 too,
    // not fall back to 0.
    const struct {
        std::uint64_t seconds;
        int hours, minutes;
    } cases[] = {{0, 0, 0}, {3725, 1, 2}, {3'599'999, 999, 59}, {3'600'000, 999, 59}, {100'000'000, 999, 59}};
    for (const auto& [seconds, hours, minutes] : cases)
        EXPECT_EQ(FieldStrengthStatusAll::ShownTime(seconds), std::pair(hours, minutes)) << seconds;
}

// The strength screen over the sample's town, opened from the first page of the menu.
struct Strength : testing::Test {
    Strength() {
        field.Step(10);
        menu = FieldGUIManager::GUIMenu();
    }
    // Must stay a void function: the ASSERT macros return without a value, which is also why these
    // waits can't stand in the constructor.
    void Open() {
        field.TapOn("ButtonPanel(Clone)/Menu");
        // The menu may not exist on the first steps, so Get() is tested before its status is read.
        ASSERT_TRUE(field.StepUntil(
            [] { return FieldTopMenu::Get() && FieldTopMenu::Get()->Status() == FieldTopMenuStatus::WaitCommand; },
            30));
        field.Step(5);
        field.TapOn("TopMenu(Clone)/Btn3");
        // Taken before the wait, because the wait's condition reads the status through flow.
        flow = FieldStrength::Get();
        ASSERT_TRUE(field.StepUntil([this] { return flow->Status() == Status::Single; }, 40));
        field.Step(6);
    }

    // Declared before the links, so it is built before the constructor fills them and destroyed
    // after they are gone.
    test::TestField field{"m01"};
    Link<FieldGUIMenu> menu;
    Link<FieldStrength> flow;
};

TEST_F(Strength, TheSingleViewShowsTheHeroAndTheAllViewThePartyOnce) {
    Open();
    EXPECT_EQ(flow->singleCharcterWindow->windowPrefabFilename, FieldStrength::kSingleLocalised)
        << "the sample plays in English";
    // Kept for the whole test: the same window is asked again after the all view, when its target
    // must have become member 1.
    const auto single = flow->singleCharcterWindow;
    EXPECT_EQ(single->targetPlayerIndex, 0);
    const int level = kx_main::SaveData().UserData.GetLevel(0, 1);
    const std::int64_t exp = kx_main::SaveData().UserData.GetUnitParamCharaID(0)->GetExp();
    // GetNextExp() gives a running total, so the experience already held is taken off: with a
    // total of 14 and 4 held, 10 is shown. The floor of 0 covers a member who holds more than the
    // total.
    const std::int64_t next = std::max<std::int64_t>(player_grow::GetNextExp(0, level) - exp, 0);
    EXPECT_EQ(single->p1L4->textList[FieldStrengthStatusSingle::NextExPointLabel]->text(),
              engine::ToUtf16(std::to_string(next)));
    field.Screenshot("strength_single");
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);

    // The figures of the first page: which parameter each row shows, and whether worn items and lines add to it.
    CUserData& party = kx_main::SaveData().UserData;
    // Power and mamori each stand in two rows, bare in rows 0 and 2 and with additions in rows 4
    // and 5. Speed and wizdom have one row each, with additions.
    const struct {
        int label, param;
        bool additions;
    } figures[] = {{0, KX_PERSON_PARAM_POWER, false},  {1, KX_PERSON_PARAM_SPEED, true},
                   {2, KX_PERSON_PARAM_MAMORI, false}, {3, KX_PERSON_PARAM_WIZDOM, true},
                   {4, KX_PERSON_PARAM_POWER, true},   {5, KX_PERSON_PARAM_MAMORI, true}};
    for (const auto& [label, param, additions] : figures)
        EXPECT_EQ(single->p1L2->textList[label]->text(),
                  engine::ToUtf16(std::to_string(party.GetCharaParamOne(0, param, additions))))
            << "S" << label + 1;
    EXPECT_NE(party.GetCharaParamOne(0, KX_PERSON_PARAM_POWER, true),
              party.GetCharaParamOne(0, KX_PERSON_PARAM_POWER, false))
        << "the hero's blade adds to his strength, so the rows tell the two readings apart";
    EXPECT_EQ(single->p1L2->textList[6]->text(), engine::ToUtf16(std::to_string(party.GetHpMax(0))));
    EXPECT_EQ(single->p1L2->textList[7]->text(), engine::ToUtf16(std::to_string(party.GetMpMax(0))));
    // The next level is counted from the shown level: at level 1 the hero needs 14 in all.
    ASSERT_EQ(level, 1);
    EXPECT_EQ(player_grow::GetNextExp(0, level), 14);

    // A member near the end of his strength is shown in the colour of his HP on every page, titles included.
    CUserData& user = kx_main::SaveData().UserData;
    const int hpBefore = user.ParamData[0].HP.now;
    // The division drops fractions: a maximum of 15 would give 0, which is the dead case again, so
    // the danger case is held at 1 or more. A maximum of 60 gives 3.
    for (const auto& [hp, colour] : {std::pair{0, UxGlobalSetting::COLOR_DEAD},
                                     std::pair{std::max(1, user.GetHpMax(0) / 20), UxGlobalSetting::COLOR_DANGER}}) {
        user.ParamData[0].HP.now = hp;
        // The HP is written straight into the save data, so the list is set again to bring the new
        // colour to the labels.
        single->ChangeList(0);
        for (const auto* tag :
             {single->p1L1.get(), single->p1L2.get(), single->p4L1.get(),
              single->windowPrefabTag->prefabChildList[FieldStrengthStatusSingle::Page2TitleUp].get()})
            for (const auto& label : tag->textList) EXPECT_EQ(label->color, colour) << hp;
        for (const auto& sprite : single->p1L1->spriteList) EXPECT_EQ(sprite->color, colour) << hp;
    }
    user.ParamData[0].HP.now = hpBefore;
    single->ChangeList(0);

    // The first page's skill lines carry their names, and their last row stays clear of the page counter below.
    const auto& lines = single->p1L3->textList;
    const std::u16string_view corinLines[] = {u"Sword", u"Spear", u"Boomerang", u"Fists", u"Courage"};
    for (int line = 0; line < 5; ++line)
        EXPECT_EQ(lines[FieldStrengthStatusSingle::SKILL1NameLabel + line]->text(), corinLines[line]) << line;
    const Link<engine::Object> window = single->windowInstance;
    // Measures in the window's own space, where a larger y is higher up, so the distances below
    // don't depend on where the window stands or how it is scaled. The 1.0 makes the matrix apply
    // its translation.
    const auto height = [&](const engine::Object& part) {
        return (window->inverseWorldMatrix() * engine::Vec4(part.position(), 1.0f)).y;
    };
    const Link<engine::Object> counter = window->FindInTree("Counter");
    ASSERT_TRUE(counter);
    const float lowestRow = height(lines[FieldStrengthStatusSingle::SKILL1PointLabel + 4]->object());
    // The two centres must lie more than 28 units apart: a row at -200 passes over a counter at
    // -230 (-210 > -212) but not over one at -228.
    EXPECT_GT(lowestRow - 10, height(*counter) + 18) << "half a row and half the counter's frame apart";

    field.TapOn("ButtonAll(Clone)/All");
    ASSERT_TRUE(field.StepUntil([this] { return flow->Status() == Status::All; }, 40));
    field.Step(6);
    field.Screenshot("strength_all");
    const auto all = flow->partyAllWindow;
    // The English layout moves the members' parts: "GSOUnit_Set" stands at the end of its position tween.
    const Link<engine::Object> units = all->windowInstance->FindInTree("GSOUnit_Set");
    ASSERT_TRUE(units);
    const Link<engine::TweenPosition> unitsMove = units->Get<engine::TweenPosition>();
    ASSERT_TRUE(unitsMove);
    // Compared with the tween's own end point, so the check still holds when the layout's numbers
    // change.
    EXPECT_EQ(units->localPosition(), unitsMove->to);
    EXPECT_TRUE(all->onePlayerStaus[1]->object().active());
    EXPECT_FALSE(all->onePlayerStaus[2]->object().active()) << "a party of two hides the third part";
    const std::u16string_view brumoLines[] = {u"Axe", u"Club", u"Scythe", u"Fists", u"Kindness"};
    for (int line = 0; line < 5; ++line)
        EXPECT_EQ(all->onePlayerStaus[1]->textList[FieldStrengthStatusAll::Skill1Name + line]->text(), brumoLines[line])
            << line;
    // Held to compare identity later: a window built anew would be another object, even with the
    // same contents.
    const Link<engine::Object> shown = all->windowInstance;

    // The back button depends on the view: here it returns from the all view to the single one,
    // and at the end of the test it closes the flow from the single view.
    menu->CallBackButton();
    field.Step(2);
    EXPECT_EQ(flow->Status(), Status::Single);
    field.TapOn("ButtonAll(Clone)/All");
    ASSERT_TRUE(field.StepUntil([this] { return flow->Status() == Status::All; }, 40));
    EXPECT_EQ(all->windowInstance, shown) << "the all view is made once";
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);

    // A member of the all view goes back to the single view on that member.
    flow->PressChangePersonalTo(1);
    field.Step(2);
    EXPECT_EQ(flow->Status(), Status::Single);
    EXPECT_EQ(single->targetPlayerIndex, 1);
    menu->CallBackButton();
    ASSERT_TRUE(field.StepUntil([this] { return flow->Status() == Status::End; }, 30));
    EXPECT_EQ(menu->GetCurrentMenuName(), "FieldTopMenu");
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

}  // namespace
}  // namespace kx
