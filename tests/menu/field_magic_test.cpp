#include "menu/field/magic/field_magic.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/input/touch_game_utility.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "engine/host/files.hpp"
#include "engine/host/screen.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/field/field_top_menu.hpp"
#include "menu/field/magic/field_magc_recall_window.hpp"
#include "menu/field/magic/field_magic_top_window.hpp"
#include "menu/field/magic_spell_utility.hpp"
#include "menu/field/shortcut_recall.hpp"
#include "menu/field/tool/field_menu_party_select_window.hpp"
#include "menu/legacy/fldcmd_tactics.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_parts_ctrl_if.hpp"
#include "menu/legacy/normal_cmd.hpp"
#include "save/kx_save_data.hpp"
#include "save/skill_utility.hpp"
#include "support/errors.hpp"
#include "support/test_field.hpp"
#include "text/lang/lang_func.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx {
namespace {

using Status = FieldMagicStatus;
constexpr int kHero = 0, kOrvel = 3;
constexpr int kMend = 53, kMendCost = 2;
constexpr int kLarkmead = 1;

CUserData& Party() { return kx_main::SaveData().UserData; }

void SetHpMp(int unit, int hp, int hpMax, int mp, int mpMax) {
    Party().ParamData[unit].HP.max = hpMax;
    Party().ParamData[unit].HP.now = hp;
    Party().ParamData[unit].MP.max = mpMax;
    Party().ParamData[unit].MP.now = mp;
}

/// The hero learns Recall from his courage line.
void TeachHeroRecall() {
    const int line = SkillUtility::GetSkillKindIndex(0, ShortcutRecall::kRecallAction);
    ASSERT_GE(line, 0);
    SkillUtility::SetSkillKindCurrentPoint(0, line, 8);
    ASSERT_TRUE(ShortcutRecall::CanUseRecallPlayer());
}

// The spell screen over a map of the sample, opened from the first page of the menu. Orvel walks with the hero and
// Brumo, as he will once he has joined in Larkmead.
struct MagicScreen {
    struct Shape {
        Shape(int width, int height) { engine::screen::SetSize(width, height); }
    } shape;
    explicit MagicScreen(std::string map, int width = engine::screen::kDefaultWidth,
                         int height = engine::screen::kDefaultHeight)
        : shape(width, height), field(std::move(map)) {
        field.Step(10);
        Party().JoinPartyChara(kOrvel);
        SetHpMp(kOrvel, 30, 30, 12, 12);
    }
    void Open() {
        field.TapOn("ButtonPanel(Clone)/Menu");
        ASSERT_TRUE(field.StepUntil(
            [] { return FieldTopMenu::Get() && FieldTopMenu::Get()->Status() == FieldTopMenuStatus::WaitCommand; },
            30));
        field.Step(5);
        field.TapOn("TopMenu(Clone)/Btn2");
        flow = FieldMagic::Get();
        ASSERT_TRUE(flow);
        ASSERT_TRUE(field.StepUntil([this] { return flow->Status() == Status::WaitCommand && flow->IsReady; }, 60));
        field.Step(8);
        EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    }
    /// Reads the battle texts of the result away until `done`.
    bool ReadUntil(const std::function<bool()>& done) {
        const Vec2 middle{engine::screen::Width() * 0.5f, engine::screen::Height() * 0.5f};
        for (int frame = 0; frame < 600; ++frame) {
            if (done()) return true;
            if (frame % 8 == 0) field.Tap(middle);
            field.Step();
        }
        return false;
    }
    /// The same until the screen waits for a choice again.
    bool ReadResult() {
        return ReadUntil([this] { return flow->Status() == Status::WaitCommand; });
    }
    void TapRow(int row) {
        field.TapOn("MagicTop(Clone)/List/Page0/Items/Col" + std::to_string(row / 6) + "/Row" + std::to_string(row));
    }
    /// The hero's Recall chosen and cast from his first row: the window of destinations is up.
    void OpenRecall() {
        Open();
        TapRow(0);
        field.Step(4);
        TapRow(0);
        ASSERT_TRUE(field.StepUntil([this] { return flow->Status() == Status::MagicRecall; }, 60));
        field.Step(8);
    }
    /// Orvel's tab, his first spell chosen and used: the window that asks on whom is up.
    void AskWhomOrvelsFirstSpellIsFor() {
        field.TapOn("Chara3");
        field.Step(4);
        TapRow(0);
        field.Step(4);
        TapRow(0);
        ASSERT_TRUE(field.StepUntil([this] { return flow->Status() == Status::UseMagicTargetSelect; }, 30));
    }

    test::TestField field;
    Link<FieldMagic> flow;
};

TEST(FieldMagic, AHealerMendsTheHeroFromTheMenuAndTheSpellStaysSelected) {
    MagicScreen screen{"m01"};
    SetHpMp(kHero, 5, 24, 0, 4);
    screen.Open();
    const Link<FieldMagicTopWindow> list = screen.flow->panelTop;
    EXPECT_EQ(list->targetPlayerIndex, 0) << "the hero's tab comes first";
    EXPECT_EQ(list->windowPrefabTag->textList[FieldMagicTopWindow::EmptyLabel]->text(),
              u"Hero knows no spell to cast here.")
        << "he has learnt none yet";
    screen.field.Screenshot("magic_empty");

    screen.field.TapOn("Chara3");
    screen.field.Step(4);
    ASSERT_EQ(list->targetPlayerIndex, 2) << "Orvel stands third";
    screen.TapRow(0);
    screen.field.Step(6);
    EXPECT_TRUE(list->IsButtonEnable());
    screen.TapRow(0);
    ASSERT_TRUE(screen.field.StepUntil([&] { return screen.flow->Status() == Status::UseMagicTargetSelect; }, 30));
    EXPECT_EQ(screen.flow->useMagicId, kMend);
    screen.field.Step(8);
    EXPECT_EQ(kx_menu::GetMenuCtrlIF()->GetActiveKeyName(), "k_field_spell_target");
    screen.flow->TapCharacterTab(*FieldCharacterTab::Get()->characterTab->partyStatusImgBtn[0]);
    EXPECT_EQ(list->targetPlayerIndex, 2) << "the caster cannot change while a spell is being confirmed";
    EXPECT_EQ(screen.flow->selectedTab, 2);

    screen.field.TapOn("MagicTarget(Clone)/CharSel/Faces/btnFace_Corin");
    ASSERT_TRUE(screen.ReadResult());
    EXPECT_EQ(Party().ParamData[kOrvel].MP.now, 12 - kMendCost) << "the listed cost";
    EXPECT_GT(Party().ParamData[kHero].HP.now, 5);
    EXPECT_EQ(list->GetLastIndex(), 0) << "the entry stays selected";
    EXPECT_EQ(list->targetPlayerIndex, 2);
    screen.field.Step(4);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    const auto tabValue = [](std::string_view path) {
        const Link<engine::Object> label = engine::scene::Find(path);
        return label ? label->Get<engine::UILabel>()->text() : u"?";
    };
    const auto number = [](int value) {
        const std::string text = std::to_string(value);
        return std::u16string(text.begin(), text.end());
    };
    EXPECT_EQ(tabValue("Chara1/HP/Value"), number(Party().ParamData[kHero].HP.now)) << "the tabs follow";
    EXPECT_EQ(tabValue("Chara3/MP/Value"), number(12 - kMendCost));

    // Back to the first page, and the menu closes with nothing locked.
    FieldGUIManager::GUIMenu()->CallBackButton();
    ASSERT_TRUE(
        screen.field.StepUntil([] { return FieldGUIManager::GUIMenu()->GetCurrentMenuName() == "FieldTopMenu"; }, 30));
    FieldGUIManager::GUIMenu()->StartCloseMenu();
    ASSERT_TRUE(screen.field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 60));
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

// While the use-target window is up the status rows over the tabs follow only the full refreshes, not each frame.
// The close pressed while a spell asks on whom, or while its result is told, closes the menu: the words are tapped
// away on the field, nothing stays locked, and the menu opens again.
TEST(FieldMagic, ACloseWhileASpellIsCastClosesTheMenuAndTheFieldAnswers) {
    const struct {
        std::string_view name;
        bool cast;
    } cases[] = {{"asking on whom", false}, {"telling the result", true}};
    MagicScreen screen{"m01"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetHpMp(kHero, 5, 24, 0, 4);
        SetHpMp(kOrvel, 30, 30, 12, 12);
        screen.Open();
        ASSERT_NO_FATAL_FAILURE(screen.AskWhomOrvelsFirstSpellIsFor());
        screen.field.Step(8);
        if (c.cast) {
            screen.field.TapOn("MagicTarget(Clone)/CharSel/Faces/btnFace_Corin");
            ASSERT_TRUE(screen.field.StepUntil([] { return TouchGameUtility::messageWindowOpened; }, 120));
            screen.field.Step(10);
        }
        FieldGUIManager::GUIMenu()->CallCloseButton();
        ASSERT_TRUE(screen.ReadUntil(
            [] { return !TouchGameUtility::fieldMenuOpened && !TouchGameUtility::messageWindowOpened; }));
        screen.field.Step(30);
        EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    }
    screen.Open();
}

TEST(FieldMagic, TheStatusRowsWaitForAFullRefreshWhileTheTargetWindowIsUp) {
    MagicScreen screen{"m01"};
    screen.Open();
    ASSERT_NO_FATAL_FAILURE(screen.AskWhomOrvelsFirstSpellIsFor());
    screen.field.Step(6);
    const auto rows = FieldCharacterTab::Get()->characterTabStatus;
    const auto heroRow = [&] { return rows->windowPrefabTag->prefabChildList[0]->object().active(); };
    ASSERT_FALSE(heroRow());
    Party().ParamData[kHero].HP.now = 0;
    screen.field.Step(3);
    EXPECT_FALSE(heroRow()) << "no redraw of its own";
    FieldCharacterTab::Get()->characterTab->SetUpdatePram();
    screen.field.Step(3);
    EXPECT_TRUE(heroRow()) << "the full refresh shows the fallen hero's word";
}

// A member without spells empties the whole window, not only the list: the last caster's description and use
// button go with his list. Back on his tab his spell is chosen again.
TEST(FieldMagic, AMemberWithoutSpellsTakesTheDescriptionAndTheUseButtonAway) {
    MagicScreen screen{"m01"};
    screen.Open();
    const Link<FieldMagicTopWindow> list = screen.flow->panelTop;
    const auto description = [] {
        return engine::scene::Find("MagicTop(Clone)/Desc/Label")->Get<engine::UILabel>()->text();
    };
    screen.field.TapOn("Chara3");
    screen.field.Step(4);
    screen.TapRow(0);
    screen.field.Step(6);
    ASSERT_TRUE(list->IsButtonEnable());
    ASSERT_NE(description(), u"");

    screen.field.TapOn("Chara1");
    screen.field.Step(10);
    ASSERT_EQ(list->targetPlayerIndex, 0);
    EXPECT_EQ(list->windowPrefabTag->textList[FieldMagicTopWindow::EmptyLabel]->text(),
              u"Hero knows no spell to cast here.");
    EXPECT_EQ(description(), u"");
    EXPECT_FALSE(list->lastShowDescription);
    EXPECT_FALSE(list->lastShowButtons);
    EXPECT_FALSE(list->IsButtonEnable());
    EXPECT_EQ(list->GetLastIndex(), -1) << "nothing is chosen";
    screen.field.Screenshot("magic_no_spell_after_a_choice");
    screen.TapRow(0);
    screen.field.Step(4);
    screen.TapRow(0);
    screen.field.Step(4);
    EXPECT_EQ(screen.flow->Status(), Status::WaitCommand) << "an empty page casts nothing";

    screen.field.TapOn("Chara3");
    screen.field.Step(6);
    EXPECT_EQ(list->GetLastIndex(), 0);
    EXPECT_TRUE(list->lastShowDescription);
    EXPECT_TRUE(list->IsButtonEnable());
    EXPECT_NE(description(), u"");
}

// A spell is cast by a second tap on the chosen entry. Backing out of the use-target window keeps the spell chosen
// with its use button, but the next tap on it is a first tap again; and after a cast a single tap on another spell
// only chooses it.
TEST(FieldMagic, BackOutOfTheTargetOrACastLeavesNoSpellOneTapFromUse) {
    MagicScreen screen{"m01"};
    kx_main::SaveData().SetRecallFlag(0, true);
    SetHpMp(kHero, 5, 24, 0, 4);
    screen.Open();
    const Link<FieldMagicTopWindow> list = screen.flow->panelTop;
    const auto key = [] { return kx_menu::GetMenuCtrlIF()->GetActiveKeyName(); };
    ASSERT_NO_FATAL_FAILURE(screen.AskWhomOrvelsFirstSpellIsFor());
    screen.field.Step(8);
    FieldGUIManager::GUIMenu()->CallBackButton();
    ASSERT_TRUE(screen.field.StepUntil([&] { return screen.flow->Status() == Status::WaitCommand; }, 30));
    screen.field.Step(10);
    EXPECT_EQ(list->GetLastIndex(), 0) << "still chosen";
    EXPECT_TRUE(list->IsButtonEnable());

    screen.TapRow(0);
    screen.field.Step(12);
    EXPECT_EQ(screen.flow->Status(), Status::WaitCommand);
    EXPECT_EQ(key(), "k_fld_spell_sel");
    screen.TapRow(0);
    ASSERT_TRUE(screen.field.StepUntil([&] { return screen.flow->Status() == Status::UseMagicTargetSelect; }, 30))
        << "the second tap casts";
    screen.field.Step(8);
    screen.field.TapOn("MagicTarget(Clone)/CharSel/Faces/btnFace_Corin");
    ASSERT_TRUE(screen.ReadResult());
    screen.field.Step(10);
    ASSERT_EQ(list->GetLastIndex(), 0);
    ASSERT_EQ(list->windowPrefabTag->areaItemPanelList[0]->listItemsOpt[1], FieldMagic::RECALL);

    screen.TapRow(1);
    screen.field.Step(12);
    EXPECT_EQ(screen.flow->Status(), Status::WaitCommand) << "Recall is only chosen";
    EXPECT_EQ(key(), "k_fld_spell_sel");
    EXPECT_EQ(list->GetLastIndex(), 1);
    screen.TapRow(1);
    EXPECT_TRUE(screen.field.StepUntil([&] { return screen.flow->Status() == Status::MagicRecall; }, 60));
}

// The description's lines, however long, end before the use button beside them.
TEST(FieldMagic, TheDescriptionEndsBeforeTheUseButton) {
    MagicScreen screen{"m01"};
    screen.Open();
    screen.field.TapOn("Chara3");
    screen.field.Step(4);
    screen.TapRow(0);
    screen.field.Step(10);
    const Link<engine::UILabel> label = engine::scene::Find("MagicTop(Clone)/Desc/Label")->Get<engine::UILabel>();
    const Link<engine::Object> use = engine::scene::Find("MagicTop(Clone)/Desc/Buttons/Use");
    ASSERT_TRUE(label && use);
    ASSERT_GT(label->lineWidth(), 0);
    const float lineEnd = label->object().position().x + static_cast<float>(label->lineWidth());
    const float useStart = use->position().x - use->Get<engine::BoxCollider>()->size.x / 2.0f;
    EXPECT_LT(lineEnd, useStart);
}

TEST(FieldMagic, ASpellTheCasterCannotPayIsDimmedAndItsUseButtonStaysOff) {
    MagicScreen screen{"m01"};
    SetHpMp(kOrvel, 30, 30, 1, 12);
    screen.Open();
    screen.field.TapOn("Chara3");
    screen.field.Step(4);
    screen.TapRow(0);
    screen.field.Step(6);
    const Link<FieldMagicTopWindow> list = screen.flow->panelTop;
    EXPECT_FALSE(list->IsButtonEnable());
    screen.TapRow(0);
    screen.field.Step(4);
    EXPECT_EQ(screen.flow->Status(), Status::WaitCommand) << "a double tap asks for nothing";
}

TEST(FieldMagic, RecallFromTheDownsListsLarkmeadAndTakesThePartyThere) {
    MagicScreen screen{"k_14"};
    kx_main::SaveData().SetRecallFlag(0, true);  // the party has been to Larkmead
    TeachHeroRecall();
    screen.OpenRecall();
    const Link<FieldMagcRecallWindow> recall = screen.flow->magicRecallWindow;
    EXPECT_EQ(MagicSpellUtility::CheckRecallDestination(0, 0), 1);
    EXPECT_EQ(MagicSpellUtility::GetRecallDestination(0), kLarkmead);
    EXPECT_EQ(MagicSpellUtility::GetRecallDestination(1), -1);
    const Link<engine::Object> row = recall->windowInstance->FindInTree("Row0");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->GetInTree<engine::UILabel>()->text(), u"Larkmead");
    EXPECT_EQ(row->FindInTree("Icon")->Get<engine::UISprite>()->spriteName, "_iconCastle");
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);

    // The marks go by the map's kind, but for two caves that are always caves.
    const struct {
        int map;
        std::string_view icon;
    } marks[] = {{kLarkmead, "_iconCastle"}, {12, "_iconCave"}, {201, "_iconCave"}, {119, "_iconCave"}};
    for (const auto& [map, icon] : marks) EXPECT_EQ(MagicSpellUtility::GetRecallIconName(map), icon) << map;
    EXPECT_EQ(MagicSpellUtility::GetRecallMapTitle(12), u"Drippling Hollow");

    // Deciding with no row touched sends the first place.
    EXPECT_EQ(recall->GetListIndex(), 0);
    recall->PressDecide();
    ASSERT_TRUE(screen.ReadUntil([] { return !TouchGameUtility::fieldMenuOpened; }));
    ASSERT_TRUE(screen.field.StepUntil([] { return kx_mapjump::GetNowMapNo() == kLarkmead; }, 600));
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

// Thirteen more places that the party has been to, in the warp list's order after Larkmead, make three pages of
// destinations. The third page's second row is place 13 of the list, on the first of the two pages that turn: its
// title is shown, and its list index, not its row or its page alone, is what chooses it in the command menu.
TEST(FieldMagic, RecallPastTwoPagesSendsThePlacesOwnListIndex) {
    MagicScreen screen{"k_14"};
    constexpr std::string_view kMoreNames[] = {"m03",    "s01i01", "x02", "m06",    "d05i01", "s02i02", "c02",
                                               "s38i01", "m04",    "d03", "s13i01", "c01",    "c04i01"};
    const std::string table = lang_func::ConvertLanguageFilePath("map/map10.cfg");
    const auto bytes = engine::files::Read(table);
    ASSERT_TRUE(bytes);
    std::string text(bytes->begin(), bytes->end());
    constexpr std::string_view kEmptyRow = "M \"\",\"\",\"\",0,0,0;";
    for (int place = 1; const std::string_view name : kMoreNames) {
        const std::size_t row = text.find(kEmptyRow);
        ASSERT_NE(row, std::string::npos);
        text.replace(row, kEmptyRow.size(),
                     fmt::format("M \"{}\",\"\",\"Place {}\",0,1,1,0,0,0,0,0,{},0,0,\"\",\"\",0;", name, place, place));
        kx_main::SaveData().SetRecallFlag(place++, true);
    }
    screen.field.WriteFile(table, text);
    kx_mapinfo::kxLoadMapName();
    kx_main::SaveData().SetRecallFlag(0, true);
    TeachHeroRecall();
    screen.OpenRecall();
    ASSERT_EQ(MagicSpellUtility::CheckRecallDestination(0, 0), 14);

    for (int turn = 0; turn < 2; ++turn) {
        screen.field.TapOn("MagicRecall(Clone)/Counter/Forward");
        screen.field.Step(12);
    }
    screen.field.TapOn("MagicRecall(Clone)/List/Page0/Items/Row1");
    screen.field.Step(6);
    const Link<FieldMagcRecallWindow> recall = screen.flow->magicRecallWindow;
    EXPECT_EQ(recall->GetListIndex(), 13);
    EXPECT_EQ(recall->windowInstance->FindInTree("Place")->GetInTree<engine::UILabel>()->text(), u"Place 13");
    ASSERT_TRUE(fldcmd_tactics::SelectRecallDestination(recall->GetListIndex()));
    EXPECT_EQ(fldcmd_tactics::RecallJumpNo(), kx_mapinfo::SearchMapNo("c04i01"));
    fldcmd_tactics::RecallJumpNo() = -1;
    FieldGUIManager::GUIMenu()->StartCloseMenu();
    ASSERT_TRUE(screen.field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 60));
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

// Where the field forbids it, the command menu refuses the warp: its text is read, and the spells come back with the
// destinations slid away; a second cast brings them up again, ready for a touch.
TEST(FieldMagic, ARefusedRecallTellsWhyAndGivesTheSpellsBack) {
    MagicScreen screen{"k_14"};
    kx_main::SaveData().SetRecallFlag(0, true);
    TeachHeroRecall();
    mloop::GetMainScene().SetRecallFlag(1);  // as an event that holds the party here does
    screen.Open();
    const auto cast = [&] {
        screen.TapRow(0);
        screen.field.Step(4);
        screen.TapRow(0);
        return screen.field.StepUntil([&] { return screen.flow->Status() == Status::MagicRecall; }, 60);
    };
    ASSERT_TRUE(cast());
    screen.field.Step(6);
    screen.flow->magicRecallWindow->PressDecide();
    ASSERT_TRUE(screen.ReadResult());
    EXPECT_TRUE(TouchGameUtility::fieldMenuOpened);
    EXPECT_TRUE(
        screen.field.StepUntil([&] { return screen.flow->magicRecallWindow->GetMoveWindowFactor() <= 0.0f; }, 30))
        << "the destinations slide away";
    EXPECT_EQ(kx_menu::GetMenuCtrlIF()->GetActiveKeyName(), "k_fld_spell_sel");
    EXPECT_EQ(kx_mapjump::GetNowMapNo(), 27) << "still on the Downs";
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);

    ASSERT_TRUE(cast());
    screen.field.Step(8);
    const Link<engine::Object> row = screen.flow->magicRecallWindow->windowInstance->FindInTree("Row0");
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->Get<engine::BoxCollider>()->enabled()) << "not left dimmed and shut by the refusal";
}

// Under the hollow's roof Recall cannot lift the party: the narration says why after its first line, no MP is spent,
// and the party stays where it stands with the field answering, in place of a cast that ends without a word.
TEST(FieldMagic, RecallUnderTheHollowsRoofSaysWhyAndLeavesThePartyThere) {
    MagicScreen screen{"d02"};
    screen.field.Play("until event == 100 100\nwait 40\ntap 320 500\nuntil control == 1 300\nuntil fade == 0 100\n");
    kx_main::SaveData().SetRecallFlag(0, true);
    TeachHeroRecall();
    SetHpMp(kHero, 30, 30, 20, 20);
    screen.OpenRecall();
    screen.flow->magicRecallWindow->PressDecide();
    screen.field.Play(R"(until battle_message contains "casts Homeward" 60
wait 10
tap 320 500
until battle_message contains "roof" 60
)");
    ASSERT_TRUE(screen.ReadUntil([] { return !TouchGameUtility::fieldMenuOpened; }));
    screen.field.Play("until control == 1 300\nwait 120\n");
    EXPECT_EQ(kx_mapjump::GetNowMapNo(), kx_mapinfo::SearchMapNo("d02")) << "still in the hollow";
    EXPECT_EQ(Party().ParamData[kHero].MP.now, 20);
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

TEST(FieldMagic, TheRecallShortcutOpensStraightOntoTheDestinations) {
    MagicScreen screen{"k_14"};
    kx_main::SaveData().SetRecallFlag(0, true);
    TeachHeroRecall();
    FieldGUIManager::Get()->PressRecall();
    ASSERT_TRUE(screen.field.StepUntil([] { return TouchGameUtility::fieldMenuOpened; }, 10));
    const auto magic = [] { return FieldMagic::Get(); };
    ASSERT_TRUE(screen.field.StepUntil([&] { return magic() && magic()->Status() == Status::MagicRecall; }, 90));
    ASSERT_TRUE(screen.field.StepUntil([] { return engine::UICamera::GetLockCount() == 0; }, 30));
    EXPECT_EQ(magic()->selectedTab, 0);
    EXPECT_TRUE(magic()->canMoveStart());
    FieldGUIManager::GUIMenu()->StartCloseMenu();
    ASSERT_TRUE(screen.field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 60));
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

// A layout that cannot be read is reported once, and the screen gives the menu back rather than wait for it: the
// list's to the first page, the destinations' to the spells.
TEST(FieldMagic, AWindowThatCannotBeReadGivesTheMenuBackUnlocked) {
    {
        MagicScreen screen{"m01"};
        const Link<FieldMagic> flow = FieldMagic::Get();
        flow->panelTop->windowPrefabFilename = "Field/Magic/NoSuchList";
        flow->panelTop->UpdateRealWindowPrefabFilename();
        screen.field.TapOn("ButtonPanel(Clone)/Menu");
        ASSERT_TRUE(screen.field.StepUntil(
            [] { return FieldTopMenu::Get() && FieldTopMenu::Get()->Status() == FieldTopMenuStatus::WaitCommand; },
            30));
        screen.field.Step(5);
        screen.field.TapOn("TopMenu(Clone)/Btn2");
        ASSERT_TRUE(screen.field.StepUntil([&] { return flow->Status() == Status::Exit; }, 60));
        screen.field.Step(10);
        EXPECT_EQ(FieldGUIManager::GUIMenu()->GetCurrentMenuName(), "FieldTopMenu");
        EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
        EXPECT_NE(test::TakeErrorText().find("NoSuchList"), std::string::npos);
        FieldGUIManager::GUIMenu()->StartCloseMenu();
        ASSERT_TRUE(screen.field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 60));
        EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    }
}

TEST(FieldMagic, TheRecallShortcutEndsUnlockedWhenTheSpellsCannotBeRead) {
    MagicScreen screen{"k_14"};
    TeachHeroRecall();
    FieldMagic::Get()->panelTop->windowPrefabFilename = "Field/Magic/NoSuchList";
    FieldMagic::Get()->panelTop->UpdateRealWindowPrefabFilename();
    FieldGUIManager::Get()->PressRecall();
    ASSERT_TRUE(screen.field.StepUntil([] { return TouchGameUtility::fieldMenuOpened; }, 10));
    ASSERT_TRUE(screen.field.StepUntil([] { return FieldMagic::Get()->Status() == Status::Exit; }, 90));
    ASSERT_TRUE(screen.field.StepUntil([] { return engine::UICamera::GetLockCount() == 0; }, 30));
    EXPECT_EQ(FieldGUIManager::GUIMenu()->GetCurrentMenuName(), "FieldTopMenu");
    EXPECT_TRUE(FieldTopMenu::Get()->canMoveStart());
    EXPECT_NE(test::TakeErrorText().find("NoSuchList"), std::string::npos);
}

TEST(FieldMagic, DestinationsThatCannotBeReadGiveTheSpellsBack) {
    MagicScreen screen{"k_14"};
    kx_main::SaveData().SetRecallFlag(0, true);
    TeachHeroRecall();
    FieldMagic::Get()->magicRecallWindow->windowPrefabFilename = "Field/Magic/NoSuchPlaces";
    FieldMagic::Get()->magicRecallWindow->UpdateRealWindowPrefabFilename();
    screen.Open();
    screen.TapRow(0);
    screen.field.Step(4);
    screen.TapRow(0);
    ASSERT_TRUE(screen.field.StepUntil([&] { return screen.flow->Status() == Status::LoadMagicRecall; }, 60));
    ASSERT_TRUE(screen.field.StepUntil([&] { return screen.flow->Status() == Status::WaitCommand; }, 60));
    screen.field.Step(10);
    EXPECT_EQ(kx_menu::GetMenuCtrlIF()->GetActiveKeyName(), "k_fld_spell_sel");
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
    EXPECT_NE(test::TakeErrorText().find("NoSuchPlaces"), std::string::npos);
}

// Screens at the three shapes of the play scripts: the list with a spell the caster cannot pay, darkened, and a
// description; the use-target window; the destinations.
struct MagicScreens : testing::TestWithParam<std::pair<int, int>> {};

TEST_P(MagicScreens, ListTargetAndDestinations) {
    const auto [width, height] = GetParam();
    MagicScreen screen{"k_14", width, height};
    kx_main::SaveData().SetRecallFlag(0, true);
    TeachHeroRecall();
    SetHpMp(kOrvel, 30, 30, 1, 12);
    screen.Open();
    const std::string shape = std::to_string(width) + "x" + std::to_string(height);
    screen.field.TapOn("Chara3");
    screen.field.Step(4);
    screen.TapRow(0);
    screen.field.Step(10);
    screen.field.Screenshot("magic_list_" + shape);

    SetHpMp(kOrvel, 30, 30, 12, 12);
    screen.flow->panelTop->SetItemList(2);
    screen.flow->panelTop->RestoreLastIndex(0);
    screen.field.Step(2);
    screen.flow->panelTop->PressUse();
    ASSERT_TRUE(screen.field.StepUntil([&] { return screen.flow->Status() == Status::UseMagicTargetSelect; }, 30));
    screen.field.Step(10);
    screen.field.Screenshot("magic_target_" + shape);
    FieldGUIManager::GUIMenu()->CallBackButton();
    ASSERT_TRUE(screen.field.StepUntil([&] { return screen.flow->Status() == Status::WaitCommand; }, 30));

    screen.field.TapOn("Chara1");
    screen.field.Step(4);
    screen.TapRow(0);
    screen.field.Step(4);
    screen.TapRow(0);
    ASSERT_TRUE(screen.field.StepUntil([&] { return screen.flow->Status() == Status::MagicRecall; }, 60));
    screen.field.Step(6);
    screen.field.TapOn("MagicRecall(Clone)/List/Page0/Items/Row0");
    screen.field.Step(10);
    screen.field.Screenshot("magic_recall_" + shape);
    EXPECT_EQ(screen.flow->magicRecallWindow->GetListIndex(), 0);
    FieldGUIManager::GUIMenu()->StartCloseMenu();
    ASSERT_TRUE(screen.field.StepUntil([] { return !TouchGameUtility::fieldMenuOpened; }, 60));
}

INSTANTIATE_TEST_SUITE_P(Shapes, MagicScreens,
                         testing::Values(std::pair(640, 960), std::pair(1080, 2400), std::pair(1280, 720)),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace kx

namespace kx {
namespace {

struct UntargetedSpell {
    std::string_view map;
    int action;
    bool closes;
    bool texts = true;
};

struct UntargetedSpells : testing::TestWithParam<UntargetedSpell> {};

// Spells that need no target go straight to their result. On the Downs escape fails, and in the town, where nothing
// roams, the whistle calls nothing: both come back to the spells; repel and the sneak end the menu. With texts or
// without (a result without texts passes the decision between two frames), nothing is left waiting or locked.
TEST_P(UntargetedSpells, EndOrComeBack) {
    const UntargetedSpell c = GetParam();
    MagicScreen screen{std::string(c.map)};
    screen.Open();
    screen.TapRow(0);
    screen.field.Step(4);
    screen.flow->useMagicId = c.action;
    screen.flow->ToUseMagic();
    screen.field.Step();
    std::string trail;
    const bool ended = screen.ReadUntil([&] {
        const std::string now = std::to_string(static_cast<int>(screen.flow ? screen.flow->Status() : Status::None)) +
                                ":" + kx_menu::GetMenuCtrlIF()->GetActiveKeyName() + " ";
        if (!trail.ends_with(now)) trail += now;
        if (!c.texts && kx_menu::GetMenuCtrlIF()->GetActiveKeyName() == FieldMagic::kDecideKey)
            normal_cmd::msg_exists() = false;
        return !TouchGameUtility::fieldMenuOpened || screen.flow->Status() == Status::WaitCommand;
    });
    ASSERT_TRUE(ended) << trail;
    screen.field.Step(30);
    EXPECT_EQ(!TouchGameUtility::fieldMenuOpened, c.closes) << trail;
    EXPECT_EQ(engine::UICamera::GetLockCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Spells, UntargetedSpells,
                         testing::Values(UntargetedSpell{"k_14", FieldMagic::EGRESS, false},
                                         UntargetedSpell{"k_14", FieldMagic::REPEL, true},
                                         UntargetedSpell{"k_14", FieldMagic::REPEL, true, false},
                                         UntargetedSpell{"k_14", FieldMagic::SINOBIBASIRI, true, false},
                                         UntargetedSpell{"m01", FieldMagic::WHITLE, false},
                                         UntargetedSpell{"m01", FieldMagic::WHITLE, false, false},
                                         UntargetedSpell{"k_14", FieldMagic::EGRESS, false, false},
                                         UntargetedSpell{"k_14", FieldMagic::SINOBIBASIRI, true}),
                         [](const auto& info) {
                             return std::string(info.param.map) + "_" + std::to_string(info.param.action) +
                                    (info.param.texts ? "" : "_silent");
                         });

}  // namespace
}  // namespace kx
