/*
 * Runs two complete windows from prefab to button press: a larder list whose actions depend on the
 * chosen jar, and a quantity picker with limits. Load attaches a window to the panel and steps
 * until its prefab is ready; CreateStart may follow only then, and the contents are set after
 * that. LarderWindow notes the last action in pressed, while the quantity window reports its
 * decision through the Probe.
 */
#include "menu/legacy/kx_menu.hpp"
#include "ui/framework/inc_dec_window.hpp"
#include "ui/framework/list_window_base.hpp"
#include "ui/list_fixture.hpp"
#include "ui/ui_fixture.hpp"

namespace kx::test {
namespace {

/// Odd jars offer to be used or put on, even ones to be used or taken off.
class LarderWindow : public ListWindowBase {
public:
    static void Describe(engine::Class<LarderWindow>& c) {
        c.Base<ListWindowBase>();
        for (const char* name : {"PressUse", "PressEquip", "PressUnEquip"}) {
            // Capturing name by value is enough, because the pointer refers to a string literal
            // that outlives the loop.
            c.Operation(name, [name](LarderWindow& window) { window.pressed = name; });
        }
    }

    void SetItemList(int pages) override {
        const auto list = windowPrefabTag->circularList[0];
        InitCusrorRecord();
        InitItemList(list, windowPrefabTag->areaItemPanelList);
        SetButtonSettingTargetList(windowPrefabTag->textList, windowPrefabTag->setInvokeList);
        listPageData = JarListPage().Make(pages, pages * 6);
        list->SetDelegateWhenMoveForward({this, &LarderWindow::SetPageNext});
        list->SetLogicalPageNum(pages);
        list->InitPageNum();
        // The delegate answers page turns, and nothing has turned yet, so the first page is filled
        // by hand.
        SetPageOne(0, pages, 0, 0);
    }
    void SetPageOne(int, int, int panel, int page) override {
        ChangeCurrentUIAreaItemPanel(windowPrefabTag->areaItemPanelList[panel], 0);
        JarListPage().SetUIAreaItemPanelFromListPageData(*areaItemPanel, *listPageData, page);
        descriptionText->set_text("Picked late in the summer and kept in honey. One spoonful mends a bad morning.");
    }
    // Two actions are offered, hence the 2, with None after them. Page 0, row 0 holds jar 1, which
    // is odd and gets Equip; page 1, row 3 holds jar 6 + 3 + 1 = 10, which gets UnEquip.
    int GetButtonStyle(std::vector<ButtonType>& types) override {
        const int jar = GetListDataOne(GetCurrentPageNo(), GetCurrentSelectIndex())->item_no;
        types = {ButtonType::Use, jar % 2 ? ButtonType::Equip : ButtonType::UnEquip, ButtonType::None};
        return 2;
    }
    int GetButtonSettingIndex(int, int ordinal, int) override { return ordinal; }

    std::string pressed;
};

class ListWindows : public UiTest {
protected:
    ListWindows() { kx_menu::KXCommandLoad(nullptr, 0, 0, 0); }

    template <class Window>
    Link<Window> Load(std::string path) {
        const auto window = root->Find("Panel")->Add<Window>();
        window->windowPrefabFilename = path;
        window->UpdateRealWindowPrefabFilename();
        window->Load();
        // A fatal ASSERT returns without a value and would not compile in a function that returns
        // a Link.
        EXPECT_TRUE(test.StepUntil([&] { return window->IsLoaded(); }));
        return window;
    }
};

TEST_F(ListWindows, ASecondTapPressesTheRememberedAction) {
    const auto window = Load<LarderWindow>("Example/Larder");
    window->CreateStart();
    window->MoveWindowImmediate(true);
    test.Step();
    window->SetItemList(12);
    const auto cursor = MakeRef<CursorRecordData>(), action = MakeRef<CursorRecordData>();
    window->SetCursorRecordData(cursor);
    window->EnableActionCommandHistroy(true, action);

    // The first tap touches the row and the second decides it, pressing the first action since
    // none has been remembered.
    test.TapOn("Page0/Items/Row0");
    test.TapOn("Page0/Items/Row0");
    EXPECT_EQ(window->pressed, "PressUse");
    EXPECT_FALSE(action->IsSet()) << "the window's own choice is no history";
    test.TapOn("Actions/Second");
    EXPECT_EQ(window->pressed, "PressEquip");

    test.TapOn("Counter/Forward");
    test.Step(20);
    // What is remembered is the position of the action, not its kind: after Equip, second for jar
    // 1, the second tap here presses UnEquip, second for jar 10.
    test.TapOn("Page1/Items/Row3");
    test.TapOn("Page1/Items/Row3");
    EXPECT_EQ(window->pressed, "PressUnEquip");
    EXPECT_EQ(Find<engine::UILabel>("Second/Label")->text(), u"Take off");
    EXPECT_EQ(std::pair(cursor->GetPage(), cursor->GetCursor()), std::pair(1, 3));
    test.Step(20);
    test.Screenshot("example_list");
}

TEST_F(ListWindows, AQuantityStaysWithinItsLimits) {
    const auto window = Load<IncDecWindow>("Example/Quantity");
    for (const char* name : {"PressForward", "PressForwardLong", "PressBack", "PressBackLong"}) {
        window->invokeInf.push_back({window, name});
    }
    window->invokeInf.push_back({root->Get<Probe>(), "Accept"});
    window->CreateStart();
    // Each unit counts 250, so 12 units give the expected 3000. The count starts on its lower
    // limit of 10, which turns Down off; at the upper limit of 12 Up goes off instead.
    window->SetParam(1, 250, 10, 10, 12);
    test.Step();
    EXPECT_FALSE(Find<engine::BoxCollider>("Down")->enabled());

    test.TapOn("Up");
    window->PressForwardLong();
    EXPECT_EQ(Find<engine::UILabel>("Labels/Count")->text(), u"12");
    EXPECT_EQ(Find<engine::UILabel>("Labels/Total")->text(), u"3000");
    EXPECT_FALSE(Find<engine::BoxCollider>("Up")->enabled());
    EXPECT_EQ(Find<engine::UISprite>("Down/Icon")->color, engine::kWhite);
    test.TapOn("Decide");
    EXPECT_EQ(Probe::Take(), "Root:Accept");
}

}  // namespace
}  // namespace kx::test
