#include "menu/field/equip/strategy_equip.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/input/touch_game_utility.hpp"
#include "engine/ui/ui_camera.hpp"
#include "engine/ui/ui_label.hpp"
#include "menu/field/equip/strategy_hp_full.hpp"
#include "menu/field/field_character_tab.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/field_gui_menu.hpp"
#include "menu/field/field_top_menu.hpp"
#include "menu/field/strategy/strategy_top.hpp"
#include "menu/legacy/fldcmd_tactics.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menu_parts_ctrl_if.hpp"
#include "save/kx_save_data.hpp"
#include "support/errors.hpp"
#include "support/strategy_page.hpp"
#include "support/test_field.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using Equip = StrategyEquipStatus;
constexpr int kOtterCharm = 243;

CUserData& Party() { return kx_main::SaveData().UserData; }
std::string ActiveKey() { return kx_menu::GetMenuCtrlIF()->GetActiveKeyName(); }

// The equipment screen over the sample's town, reached from the strategy page by touch.
struct StrategyEquipScreen : testing::Test {
    StrategyEquipScreen() { field.Step(10); }

    void OpenStrategy() { ASSERT_NO_FATAL_FAILURE(OpenStrategyPage(field)); }
    void OpenEquipment() {
        OpenStrategy();
        field.TapOn("StrategyTop_4ver(Clone)/Btn3");
        ASSERT_TRUE(WaitFor(Equip::WaitCommandTop, 60));
        field.Step(6);
    }
    bool WaitFor(Equip status, int frames) {
        return field.StepUntil([status] { return StrategyEquip::Get()->Status() == status; }, frames);
    }
    /// Chooses a place on the top window and starts there.
    void StartAt(int place) {
        field.TapOn(fmt::format("StrategyEquipTop(Clone)/Body/Places/Row{}", place));
        field.Step(2);
        field.TapOn("StrategyEquipTop(Clone)/Body/Change");
        ASSERT_TRUE(WaitFor(Equip::WaitCommand, 60));
        field.Step(8);
    }
    std::u16string TopRowName(int place) const {
        const auto& tag = *StrategyEquip::Get()->windowControl->windowPrefabTag;
        return engine::At(tag.areaItemPanelList, 0)
            ->listItems[static_cast<size_t>(place)]
            ->object()
            .Find("Name")
            ->Get<engine::UILabel>()
            ->text();
    }
    bool Locks0() const { return engine::UICamera::GetLockCount() == 0; }

    test::TestField field{"m01"};
};

// The hero's accessory place, then the otter charm: worn, the command past the last place, back at the member choice.
TEST_F(StrategyEquipScreen, TheHeroWearsTheOtterCharmFromHisAccessoryRow) {
    Party().PartyItemData.GetItem(0, kOtterCharm);
    OpenEquipment();
    const auto flow = StrategyEquip::Get();
    EXPECT_EQ(FieldGUIManager::GUIMenu()->GetCurrentMenuName(), "StrategyEquip");
    EXPECT_EQ(ActiveKey(), "k_tac_equip_charasel");
    EXPECT_TRUE(Locks0());
    EXPECT_EQ(TopRowName(4), u"-") << "nothing worn there yet";
    field.Screenshot("equip_top");

    StartAt(EQUIP_ITEM_ACCES);
    EXPECT_EQ(fldcmd_tactics::equipStartItem(), EQUIP_ITEM_ACCES);
    EXPECT_EQ(flow->selectItemType, EQUIP_ITEM_ACCES);
    EXPECT_EQ(ActiveKey(), "k_tac_equip");
    EXPECT_TRUE(Locks0());
    const auto list = flow->equipWindowControl;
    EXPECT_FALSE(list->isPageNoItem);
    field.TapOn("StrategyEquip(Clone)/List/Page0/Items/Row0");
    field.Step(4);
    field.Screenshot("equip_item");
    field.TapOn("StrategyEquip(Clone)/Description/Buttons/Two/Left");
    ASSERT_TRUE(WaitFor(Equip::WaitCommandTop, 120));
    field.Step(4);
    EXPECT_EQ(Party().GetNowEquipNo(0, EQUIP_ITEM_ACCES), kOtterCharm);
    EXPECT_EQ(fldcmd_tactics::tac_equip_progress(), EQUIP_ITEM_NUM);
    EXPECT_EQ(ActiveKey(), "k_tac_equip_charasel");
    EXPECT_EQ(TopRowName(4), u"otter charm");
    EXPECT_TRUE(Locks0());
}

// The leaden band is cursed. Putting it on tells so in a message, which the player reads with the input open once;
// once read, the places go on. Brumo cannot take it off again (the hero could): the refusal is a message of the same
// kind, and the screen stays at the accessory place, able to take the next decision.
TEST_F(StrategyEquipScreen, TheCursedBandIsReadAboutOnceAndCannotBeTakenOff) {
    constexpr int kLeadenBand = 245;
    const int brumo = GUIUtility::GetUnitIDByOrder(1);
    Party().PartyItemData.GetItem(brumo, kLeadenBand);
    OpenEquipment();
    const auto flow = StrategyEquip::Get();
    UIRadioButton tab;
    tab.set_Data(1);
    flow->TapCharacterTab(tab);
    field.Step(4);
    // Returns whether the input was open while the message stood, and keeps what it said.
    std::u16string said;
    const auto readMessage = [&] {
        EXPECT_TRUE(field.StepUntil([] { return TouchGameUtility::messageWindowOpened; }, 300));
        field.Step(10);
        const bool open = Locks0();
        said = MessageWindowUtility::Control()->WindowControl()->GetLabelText();
        std::ranges::replace(said, u'\n', u' ');
        for (int frame = 0; frame < 300 && TouchGameUtility::messageWindowOpened; ++frame)
            frame % 10 == 0 ? field.Tap({320.0f, 300.0f}) : field.Step();
        EXPECT_FALSE(TouchGameUtility::messageWindowOpened);
        return open;
    };
    const auto takeFirstRow = [&] {
        field.TapOn("StrategyEquip(Clone)/List/Page0/Items/Row0");
        field.Step(4);
        field.TapOn("StrategyEquip(Clone)/Description/Buttons/Two/Left");
    };

    StartAt(EQUIP_ITEM_ACCES);
    takeFirstRow();
    EXPECT_TRUE(readMessage());
    EXPECT_TRUE(said.starts_with(u"The leaden band closes tight")) << "the item is named";
    ASSERT_TRUE(WaitFor(Equip::WaitCommandTop, 200)) << "the accessory is the last place";
    EXPECT_EQ(Party().GetNowEquipNo(brumo, EQUIP_ITEM_ACCES), kLeadenBand);
    EXPECT_FALSE(flow->lockOnceFlag);
    EXPECT_TRUE(Locks0());
    field.Step(10);

    StartAt(EQUIP_ITEM_ACCES);
    takeFirstRow();
    EXPECT_TRUE(readMessage());
    EXPECT_EQ(said, u"The leaden band is cursed and will not come off!");
    ASSERT_TRUE(WaitFor(Equip::WaitCommand, 200)) << "a cursed place is not passed";
    EXPECT_EQ(flow->selectItemType, EQUIP_ITEM_ACCES);
    EXPECT_EQ(ActiveKey(), "k_tac_equip");
    EXPECT_EQ(Party().GetNowEquipNo(brumo, EQUIP_ITEM_ACCES), kLeadenBand);
    EXPECT_TRUE(Locks0());
    field.Screenshot("equip_cursed");
}

// The close pressed while the curse is told closes the menu; the words, tapped away on the field, take no lock, and
// the menu opens again.
TEST_F(StrategyEquipScreen, ACloseWhileTheCurseIsToldLeavesNothingLocked) {
    constexpr int kLeadenBand = 245;
    Party().PartyItemData.GetItem(GUIUtility::GetUnitIDByOrder(0), kLeadenBand);
    OpenEquipment();
    StartAt(EQUIP_ITEM_ACCES);
    field.TapOn("StrategyEquip(Clone)/List/Page0/Items/Row0");
    field.Step(4);
    field.TapOn("StrategyEquip(Clone)/Description/Buttons/Two/Left");
    ASSERT_TRUE(field.StepUntil([] { return TouchGameUtility::messageWindowOpened; }, 300));
    field.Step(10);
    FieldGUIManager::GUIMenu()->CallCloseButton();
    int frame = 0;
    ASSERT_TRUE(field.StepUntil(
        [&] {
            if (++frame % 10 == 0 && TouchGameUtility::messageWindowOpened) field.Tap({320.0f, 300.0f});
            return !TouchGameUtility::fieldMenuOpened && !TouchGameUtility::messageWindowOpened;
        },
        300));
    field.Step(30);
    EXPECT_TRUE(Locks0()) << engine::UICamera::GetLockCount();
    OpenEquipment();
}

// A place with nothing to wear shows its message and the pass-over button; passing goes on to the next place, back
// goes to the place before, and back at the first place returns to the five places.
TEST_F(StrategyEquipScreen, AnEmptyPlaceIsPassedOverAndBackStepsBackThroughThePlaces) {
    OpenEquipment();
    const auto flow = StrategyEquip::Get();
    const auto list = flow->equipWindowControl;
    const auto emptyText = [&] { return engine::At(list->windowPrefabTag->textList, 0)->text(); };
    StartAt(EQUIP_ITEM_SHIELD);
    EXPECT_TRUE(list->isPageNoItem) << "the hero carries no shield";
    EXPECT_EQ(emptyText(), u"Nothing to carry as a shield.\nWhat lies in the bag is handed over in Tools first.");
    field.Screenshot("equip_empty");
    field.TapOn("StrategyEquip(Clone)/PassOver/Button");
    ASSERT_TRUE(field.StepUntil([&] { return flow->selectItemType == EQUIP_ITEM_HAT; }, 60));
    ASSERT_TRUE(WaitFor(Equip::WaitCommand, 30));
    EXPECT_EQ(emptyText(), u"Nothing to wear on the head.\nWhat lies in the bag is handed over in Tools first.");
    EXPECT_TRUE(Locks0());

    FieldGUIManager::GUIMenu()->CallBackButton();
    ASSERT_TRUE(field.StepUntil([&] { return flow->selectItemType == EQUIP_ITEM_SHIELD; }, 60));
    ASSERT_TRUE(WaitFor(Equip::WaitCommand, 30));
    EXPECT_TRUE(Locks0());

    FieldGUIManager::GUIMenu()->CallBackButton();
    ASSERT_TRUE(WaitFor(Equip::WaitCommandTop, 60)) << "the place it started at";
    EXPECT_EQ(ActiveKey(), "k_tac_equip_charasel");
    EXPECT_EQ(Party().GetNowEquipNo(0, EQUIP_ITEM_SHIELD), 0);
    EXPECT_TRUE(Locks0());

    FieldGUIManager::GUIMenu()->CallBackButton();
    ASSERT_TRUE(field.StepUntil([] { return StrategyTop::Get()->Status() == StrategyTopStatus::WaitCommand; }, 40));
    EXPECT_EQ(FieldGUIManager::GUIMenu()->GetCurrentMenuName(), "StrategyTop");
    EXPECT_EQ(ActiveKey(), "k_fld_main");
    EXPECT_TRUE(Locks0());
}

// Another member's tab refills the places; a member who carries nothing sees the panel with their name; a tab tapped
// while a place is being changed is not heard.
TEST_F(StrategyEquipScreen, TheTabsChooseTheMemberOnlyWhileThePlacesShow) {
    Party().PartyItemData.InitItemList(1);
    OpenEquipment();
    const auto flow = StrategyEquip::Get();
    const auto top = flow->windowControl;
    UIRadioButton probe;
    probe.set_Data(1);
    flow->TapCharacterTab(probe);
    field.Step(4);
    EXPECT_EQ(flow->selectedTab, 1);
    EXPECT_EQ(top->targetPlayerIndex, 1);
    EXPECT_EQ(top->GetEquipableItemNum(1), 0);
    EXPECT_EQ(engine::At(top->windowPrefabTag->textList, StrategyEquipTopWindow::TextLabelNoItem)->text(),
              u"Brumo has nothing to change into.\nWhat lies in the bag is handed over in Tools first.");
    EXPECT_EQ(top->windowInstance->Find("NoItem")->localScale().x, 1.0f);
    EXPECT_EQ(top->windowInstance->Find("Body")->localScale().x, 0.0f) << "no places and no button";
    field.Screenshot("equip_nothing");

    probe.set_Data(0);
    flow->TapCharacterTab(probe);
    field.Step(4);
    EXPECT_EQ(top->windowInstance->Find("Body")->localScale().x, 1.0f);
    StartAt(EQUIP_ITEM_WEAPON);
    probe.set_Data(1);
    flow->TapCharacterTab(probe);
    EXPECT_EQ(flow->selectedTab, 0);
    EXPECT_EQ(flow->equipWindowControl->targetPlayerIndex, 0);
}

// Back at the five places slides the screen out and the strategy page ends it; a touch on its button while it slides
// is not heard, so the strategy page answers, nothing is locked and the equipment screen opens again.
TEST_F(StrategyEquipScreen, ItsButtonIsNotHeardWhileBackSlidesItOut) {
    for (const int frames : {0, 1, 3}) {
        OpenEquipment();
        FieldGUIManager::GUIMenu()->CallBackButton();
        field.Step(frames);
        // A touch at once lands on the button; later in the slide the press comes as the button would send it.
        frames == 0 ? field.TapOn("StrategyEquipTop(Clone)/Body/Change") : StrategyEquip::Get()->PressEquipment();
        ASSERT_TRUE(field.StepUntil([] { return StrategyTop::Get()->Status() == StrategyTopStatus::WaitCommand; }, 60))
            << frames;
        field.Step(30);
        EXPECT_NE(StrategyEquip::Get()->Status(), Equip::ToEquip) << frames;
        EXPECT_EQ(FieldGUIManager::GUIMenu()->GetCurrentMenuName(), "StrategyTop") << frames;
        EXPECT_EQ(ActiveKey(), "k_fld_main") << frames;
        EXPECT_TRUE(Locks0()) << frames;
        FieldGUIManager::GUIMenu()->CallBackButton();
        ASSERT_TRUE(field.StepUntil(
            [] { return FieldTopMenu::Get() && FieldTopMenu::Get()->Status() == FieldTopMenuStatus::WaitCommand; },
            60));
        field.TapOn("BackClose_Btn(Clone)/Close");
        field.Step(30);
    }
}

// A layout that cannot be read is reported, and the screen gives the menu back to the strategy page, unlocked.
TEST_F(StrategyEquipScreen, AScreenWhoseLayoutFailsGoesBackToTheStrategyPage) {
    const auto list = StrategyEquip::Get()->equipWindowControl;
    list->windowPrefabFilename = "Field/Strategy/NoSuchEquipment";
    list->UpdateRealWindowPrefabFilename();
    OpenStrategy();
    field.TapOn("StrategyTop_4ver(Clone)/Btn3");
    ASSERT_TRUE(WaitFor(Equip::End, 60));
    ASSERT_TRUE(field.StepUntil([] { return StrategyTop::Get()->Status() == StrategyTopStatus::WaitCommand; }, 40));
    EXPECT_EQ(FieldGUIManager::GUIMenu()->GetCurrentMenuName(), "StrategyTop");
    EXPECT_TRUE(Locks0());
    EXPECT_NE(test::TakeErrorText().find("NoSuchEquipment"), std::string::npos);
}

// The full heal leaves the strategy page up; the command menu heals and comes back to its main key, and the back
// and close button is in again. A second heal runs the same way.
TEST_F(StrategyEquipScreen, TheFullHealReturnsToTheMainKeyWithTheBackButtonIn) {
    Party().JoinPartyChara(3);
    OpenStrategy();
    const auto heal = StrategyHPFull::Get();
    const auto tabs = FieldCharacterTab::Get();
    const auto moved = [](const auto& window) { return window->GetMoveWindowFactor(); };
    for (const int round : {1, 2}) {
        Party().AddHp(0, 3 - Party().GetHp(0));
        field.TapOn("StrategyTop_4ver(Clone)/Btn4");
        field.Step(2);
        EXPECT_FALSE(tabs->IsThereCloseOrBackClose()) << "neither close button during the heal";
        // The command menu's messages are read by touch.
        for (int frame = 0; frame < 900 && heal->Status() != StrategyHPFullStatus::Exit; ++frame) {
            if (frame == 3 && round == 1) field.Screenshot("full_heal");
            TouchGameUtility::messageWindowOpened ? field.Tap({320.0f, 300.0f}) : field.Step();
        }
        ASSERT_EQ(heal->Status(), StrategyHPFullStatus::Exit);
        EXPECT_EQ(ActiveKey(), "k_fld_main");
        EXPECT_GT(Party().GetHp(0), 3) << "round " << round;
        EXPECT_EQ(StrategyTop::Get()->Status(), StrategyTopStatus::WaitCommand);
        EXPECT_EQ(FieldGUIManager::GUIMenu()->GetCurrentMenuName(), "StrategyTop");
        field.Step(20);
        EXPECT_EQ(moved(tabs->backCloseBtn), 1.0f) << "the back and close button in";
        EXPECT_LT(moved(tabs->closeBtn), 1.0f) << "the close button alone out";
        EXPECT_EQ(tabs->characterTab->LastShown(0).hpNow, Party().GetHp(0)) << "the tabs redrawn";
        EXPECT_TRUE(Locks0());
    }
    field.Screenshot("full_heal_done");
    field.TapOn("BackClose_Btn(Clone)/Back");
    ASSERT_TRUE(field.StepUntil(
        [] { return FieldTopMenu::Get() && FieldTopMenu::Get()->Status() == FieldTopMenuStatus::WaitCommand; }, 40));
    EXPECT_TRUE(Locks0());
}

}  // namespace
}  // namespace kx
