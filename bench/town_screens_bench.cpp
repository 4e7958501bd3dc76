#include <benchmark/benchmark.h>

#include <chrono>

#include "app/field/kx_main_save.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "facility/church_pray_window.hpp"
#include "facility/church_ui.hpp"
#include "facility/i_shop_ui.hpp"
#include "facility/item_buy_sell_windows.hpp"
#include "facility/kx_shop.hpp"
#include "facility/shop_cmd.hpp"
#include "facility/shop_sell_pages.hpp"
#include "kxplay/state.hpp"
#include "menu/field/field_tool.hpp"
#include "menu/field/field_top_menu.hpp"
#include "menu/field/strategy/strategy_top.hpp"
#include "menu/field/strength/field_strength.hpp"
#include "menu/field/tool/field_tool_common_item_windows.hpp"
#include "menu/field/tool/field_tool_common_item_windows_tab_ctrl.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "record/record_of_battle_ui.hpp"
#include "save/kx_save_data.hpp"
#include "save/save_common_process.hpp"
#include "support/test_field.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using Clock = std::chrono::steady_clock;

// Items of the sample's table of several kinds, so that every tab of the bag has rows.
constexpr int kBagKinds[] = {261, 262, 1, 5, 120, 160, 219, 249, 340, 343};

CUserData& Party() { return kx_main::SaveData().UserData; }

/// The bag full (396 places) of stacks of one item each, the kinds in turn.
void FillTheBag() {
    for (int place = 0; auto& entry : Party().PartyItemData.Bag())
        entry = {static_cast<std::int16_t>(kBagKinds[place++ % std::size(kBagKinds)]), 1};
}

bool TopPageReady() { return FieldTopMenu::Get() && FieldTopMenu::Get()->Status() == FieldTopMenuStatus::WaitCommand; }

Link<ChurchUI> Church() { return StateFlowBaseTemplate<ChurchUI, eChurchUIStatus>::Get(); }

bool OnTheField() {
    return !Church() && !iShopUI::Get() && kxplay::ReadState("menu_opened") == "0" &&
           kxplay::ReadState("control") == "1";
}

/// Larkmead with the whole party, its menu reached by touch and its keepers by the command menu. The game keeps its
/// modules' state for the life of the process, so every benchmark here shares the one town, and leaves it with the menu
/// closed.
struct TownMenu {
    static TownMenu& Get() {
        static TownMenu town;
        return town;
    }
    TownMenu() {
        for (int member = 0; member < kCharaCount; ++member) Party().JoinPartyChara(member);
        Party().SetPartyLine(std::array<int, kCharaCount>{0, 1, 2, 3});
        field.Step(10);
    }
    /// Backs out of whatever screen is open. False if the field does not come back.
    bool Leave() {
        const auto left = [] {
            if (iShopUI::Get()) shop_cmd::KXShopKey2(0, 0);  // the command menu's key step of the shop
            return OnTheField();
        };
        field.StepUntil(left, 40);
        for (int tries = 0; tries < 12 && !OnTheField(); ++tries) {
            if (!TapTheKeepersWayOut()) field.Back();
            field.StepUntil(left, 60);
        }
        field.Step(10);
        return OnTheField();
    }
    /// Frames from the tap on the menu button until the top page takes commands; -1 if it never does.
    int Open() {
        const auto start = Clock::now();
        const int frames = OpenedIn();
        if (firstOpening.frames == 0) {
            firstOpening = {frames, std::chrono::duration<double, std::milli>(Clock::now() - start).count()};
        }
        return frames;
    }
    int OpenedIn() {
        field.TapOn("ButtonPanel(Clone)/Menu");
        int frames = 2;  // the press and the release
        for (; !TopPageReady(); ++frames) {
            if (frames >= 60) return -1;
            field.Step();
        }
        return frames;
    }
    /// Taps a keeper's close button, or his words, whichever is shown. False outside a keeper's screen.
    bool TapTheKeepersWayOut() {
        if (!iShopUI::Get() && !Church()) return false;
        for (const char* name : {"BackClose_Btn(Clone)/Close", "Close_Btn(Clone)/Close", "MessageWindow(Clone)"}) {
            try {
                field.TapOn(name);
                return true;
            } catch (const kxplay::StepFailed&) {
            }
        }
        return false;
    }
    /// Opens a keeper's screen as talking to the keeper does, and steps until `ready`.
    template <class Ready>
    bool Visit(KX_CMD command, Ready ready) {
        kx_menu::GetCmdArgInfo().initvol[0] = 1;  // the keeper's number
        if (!kx_menu::GetCmdEnvInfo().m_scene) kx_menu::GetCmdEnvInfo().m_scene = &mloop::GetMainScene();
        if (!field.Finish(kx_menu::KXCommandInit(command))) return false;
        return field.StepUntil(
            [&] {
                if (command == KX_CMD_SHOP) shop_cmd::KXShopKey2(0, 0);  // the command menu's key step of the shop
                return ready();
            },
            600);
    }
    /// Taps a button of the top page and steps until `ready`.
    template <class Ready>
    bool Enter(std::string_view button, Ready ready) {
        if (Open() < 0) return false;
        field.Step(5);
        field.TapOn(fmt::format("TopMenu(Clone)/{}", button));
        if (!field.StepUntil(ready, 60)) return false;
        field.Step(20);  // the window slides in
        return true;
    }

    test::TestField field{"m01"};
    struct {
        int frames = 0;
        double milliseconds = 0.0;
    } firstOpening;
};

// Budget: 0.5 milliseconds on average for a frame of the field with the menu's top page open and nothing touched.
void FieldMenuFrameAtRest(benchmark::State& state) {
    TownMenu& town = TownMenu::Get();
    if (!town.Leave() || town.Open() < 0) return state.SkipWithError("the menu did not open");
    town.field.Step(30);
    for (auto _ : state) town.field.Step();
    if (!TopPageReady()) state.SkipWithError("the top page was left");
    town.Leave();
}
BENCHMARK(FieldMenuFrameAtRest)->Unit(benchmark::kMicrosecond);

// Budget: 20 frames and 30 milliseconds of processor time from the tap on the menu button to the top page taking
// commands. The first opening in the process, which loads the menu's screens, is counted apart.
void OpenTheFieldMenu(benchmark::State& state) {
    TownMenu& town = TownMenu::Get();
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!town.Leave()) return state.SkipWithError("the menu did not close");
        state.ResumeTiming();
        frames = town.Open();
        if (frames < 0) return state.SkipWithError("the menu did not open");
    }
    state.counters["frames"] = frames;
    state.counters["first_frames"] = town.firstOpening.frames;
    state.counters["first_ms"] = town.firstOpening.milliseconds;
    town.Leave();
}
BENCHMARK(OpenTheFieldMenu)->Unit(benchmark::kMillisecond);

// Budget: 0.2 milliseconds to fill the bag window's list for a tab, the bag full (396 places).
void FillAFullBagTab(benchmark::State& state) {
    TownMenu& town = TownMenu::Get();
    FillTheBag();
    const auto ready = [] { return FieldTool::Get() && FieldTool::Get()->Status() == FieldToolStatus::WaitCommand; };
    if (!town.Leave() || !town.Enter("Btn1", ready)) return state.SkipWithError("the tools did not open");
    const Link<FieldToolCommonItemWindows> bag = FieldTool::Get()->commonItem;
    int tab = 0;
    for (auto _ : state) {
        tab = (tab + 1) % FieldToolCommonItemWindowsTabCtrl::TAB_NUM;
        bag->SetSelectTabIndex(tab);
    }
    if (Party().PartyItemData.Bag().back().item_no <= 0) state.SkipWithError("the bag was not full");
    town.Leave();
}
BENCHMARK(FillAFullBagTab)->Unit(benchmark::kMicrosecond);

// Budget: 3 milliseconds to show another member on the strength screen's single view (four pages of figures), with
// the frame that lays out its labels.
void ChangeTheStrengthMember(benchmark::State& state) {
    TownMenu& town = TownMenu::Get();
    const auto ready = [] {
        return FieldStrength::Get() && FieldStrength::Get()->Status() == FieldStrengthStatus::Single;
    };
    if (!town.Leave() || !town.Enter("Btn3", ready)) return state.SkipWithError("the strength screen did not open");
    if (!IsCharaId(GUIUtility::GetUnitIDByOrder(3))) return state.SkipWithError("the party has fewer than four");
    const auto single = FieldStrength::Get()->singleCharcterWindow;
    int member = 0;
    for (auto _ : state) {
        single->ChangeList(member = (member + 1) % 4);
        town.field.Step();
    }
    town.Leave();
}
BENCHMARK(ChangeTheStrengthMember)->Unit(benchmark::kMicrosecond);

// The keepers' screens.

// Budget: 40 milliseconds for the prayer window's rows: three logs read, and a copy of the journey as it stands.
void ShowTheLogsForAPrayer(benchmark::State& state) {
    TownMenu& town = TownMenu::Get();
    if (!town.Leave()) return state.SkipWithError("the field did not come back");
    for (const auto slot : {eSaveCommonProcess::Slot01, eSaveCommonProcess::Slot02, eSaveCommonProcess::Slot03}) {
        if (!SaveCommonProcess::StartSave(slot, -1, false, false, -1))
            return state.SkipWithError("a log was not written");
    }
    // The keeper's words are tapped through, and Pray chosen, until the window shows its rows.
    int frame = 0;
    const auto rowsShown = [&] {
        const auto church = Church();
        if (!church) return false;
        if (church->prayWindow && church->prayWindow->IsCreateWindow) return true;
        if (++frame % 20 == 0) {
            if (church->CurrentStatus() == eChurchUIStatus::CommandTopMenu) {
                town.field.TapOn("Pray");
            } else {
                town.field.Tap({320, 500});
            }
        }
        return false;
    };
    if (!town.Visit(KX_CMD_CHURCH, rowsShown)) return state.SkipWithError("the prayer window did not open");
    town.field.Step(30);
    const auto window = Church()->prayWindow;
    for (auto _ : state) window->SetWritingOfAdventure();
    town.Leave();
}
BENCHMARK(ShowTheLogsForAPrayer)->Unit(benchmark::kMillisecond);

// Budget: well below 0.1 milliseconds to turn the shop's goods to their next page.
void TurnTheGoodsPage(benchmark::State& state) {
    TownMenu& town = TownMenu::Get();
    if (!town.Leave()) return state.SkipWithError("the field did not come back");
    const auto shop = [] { return iShopUI::Get() && iShopUI::Get()->GetStatus() == eShopUIStatus::CommandTopMenu; };
    if (!town.Visit(KX_CMD_SHOP, shop)) return state.SkipWithError("the shop did not open");
    town.field.Step(30);
    town.field.Play("tap-on Buy\nwait 30\ntap 320 500\nwait 30");
    const auto goods = iShopUI::Get()->buyWindow;
    int turns = 0;
    for (auto _ : state) {
        const int page = goods->curPage();
        goods->PressForwardPageBtn();
        state.PauseTiming();
        turns += goods->curPage() != page;
        town.field.Step(20);  // the page slides in
        state.ResumeTiming();
    }
    if (turns < state.iterations()) state.SkipWithError("the goods did not turn");
    town.Leave();
}
BENCHMARK(TurnTheGoodsPage)->Unit(benchmark::kMicrosecond)->Iterations(100);

// Budget: 2 milliseconds for the sell list of a full bag: 396 rows, 66 pages.
void BuildAFullBagsSellList(benchmark::State& state) {
    TownMenu::Get();
    FillTheBag();
    std::vector<PARTYBAG_USER_ITEM_DATA> rows(ShopListUtility::kRowBuffer);
    const ITEMTYPE all[] = {ITEMTYPE_NONE};
    ShopListUtility lists;
    int pages = 0;
    for (auto _ : state) pages = lists.ApplyItemListForShopBag(rows, 6, all)->totalPageNum();
    if (pages != 66) state.SkipWithError("the bag's list is not 66 pages");
}
BENCHMARK(BuildAFullBagsSellList)->Unit(benchmark::kMicrosecond);

// Budget: well below 0.1 milliseconds for a member's sell list, and for finding a shop's record.
void BuildAMembersSellList(benchmark::State& state) {
    TownMenu::Get();
    CUserData& party = Party();
    while (party.CountNumChara(0) < 12 && party.GetItem(0, kBagKinds[party.CountNumChara(0) % 4], 1)) {
    }
    std::vector<Ref<ShopListItemOne>> rows = ShopListItemOne::DimCreate(ShopListUtility::kRowBuffer);
    ShopListUtility lists;
    for (auto _ : state) benchmark::DoNotOptimize(lists.ApplyItemList(rows, 6, 0));
}
BENCHMARK(BuildAMembersSellList)->Unit(benchmark::kMicrosecond);

void FindAShopRecord(benchmark::State& state) {
    TownMenu::Get();
    if (!kx_shop::GetShopDataList(1)) return state.SkipWithError("the sample has no shop 1");
    for (auto _ : state) benchmark::DoNotOptimize(kx_shop::GetShopDataList(1));
}
BENCHMARK(FindAShopRecord)->Unit(benchmark::kMicrosecond);

bool StrategyPageReady() {
    return StrategyTop::Get() && StrategyTop::Get()->Status() == StrategyTopStatus::WaitCommand;
}

bool RecordPageReady() {
    const auto screen = RecordOfBattleUI::Get();
    return screen && screen->CurrentStatus() == RecordOfBattleUI::Status::UpdateTop;
}

// Budget: 20 frames and 30 milliseconds of processor time from the tap on the strategy page's record button to the
// record page taking presses, and no frame of it over 25 milliseconds.
void OpenTheRecordOfBattle(benchmark::State& state) {
    TownMenu& town = TownMenu::Get();
    int frames = 0;
    double worst = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!town.Leave() || !town.Enter("Btn5", StrategyPageReady)) return state.SkipWithError("no strategy page");
        state.ResumeTiming();
        town.field.TapOn("StrategyTop_4ver(Clone)/Btn5");
        for (frames = 2; !RecordPageReady(); ++frames) {
            if (frames >= 60) return state.SkipWithError("the record page did not open");
            const auto start = Clock::now();
            town.field.Step();
            worst = std::max(worst, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    state.counters["frames"] = frames;
    state.counters["worst_frame_ms"] = worst;
    town.Leave();
}
BENCHMARK(OpenTheRecordOfBattle)->Unit(benchmark::kMillisecond);

// Budget: the field menu's 0.5 milliseconds on average for a frame of the record page at rest.
void RecordFrameAtRest(benchmark::State& state) {
    TownMenu& town = TownMenu::Get();
    if (!town.Leave() || !town.Enter("Btn5", StrategyPageReady)) return state.SkipWithError("no strategy page");
    town.field.TapOn("StrategyTop_4ver(Clone)/Btn5");
    if (!town.field.StepUntil(RecordPageReady, 60)) return state.SkipWithError("the record page did not open");
    town.field.Step(30);
    for (auto _ : state) town.field.Step();
    if (!RecordPageReady()) state.SkipWithError("the record page was left");
    town.Leave();
}
BENCHMARK(RecordFrameAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kx
