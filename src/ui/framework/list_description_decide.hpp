#pragma once

#include "ui/framework/common_windows.hpp"
#include "ui/framework/ui_area_item_panel_utility.hpp"
#include "ui/framework/ux_circular_list_manager.hpp"

namespace kx {

/// The number of decide buttons.
enum class DecideButtonStyle { None, Button1, Button2, Button3 };

struct ListApplyResult {
    int totalPage = 0;
};

/// The base of what answers a slide across a list; it does nothing itself.
class CommonItemWindowsInfo {
public:
    void MoveBack() {}
    void MoveForward() {}
};

/// Takes the list's type, the member's order, the panels to fill and the cursor.
using ApplyListSetDelegate =
    engine::Delegate<ListApplyResult(int, int, std::span<const Link<UIAreaItemPanelRadioButton>>, int)>;
/// Takes the page and the number of pages.
using ResetWhenChangePageDelegate = engine::Delegate<void(int, int)>;
using DecideButtonStyleDelegate = engine::Delegate<void(DecideButtonStyle)>;
/// Takes the member's order and the panel with the selected row.
using GetButtonStyleDelegate = engine::Delegate<DecideButtonStyle(int, UIAreaItemPanelUtility&)>;
using GetLeftButtonInvokeDelegate = engine::Delegate<Link<UIButtonInvoke>(DecideButtonStyle)>;
using GetPageUIAreaItemPanelDelegate = engine::Delegate<Link<UIAreaItemPanelRadioButton>(int)>;
/// Takes the object's id and an option.
using GetTargetObjectDescriptionTextDelegate = engine::Delegate<std::u16string(int, int)>;
/// A party selector's double tap, with the member's place.
using DecideCharacterSelector = engine::Delegate<void(int)>;
/// The battle's party selection has recorded its target.
using DecideTargetPartyCharacter = engine::Delegate<void()>;

/// The logic of a two-page list with a description, decide buttons and two prompts. Its owner calls every setter and
/// then Init, and leads its tap operations to Active and TwiceTap.
class ListDescriptionDecide : public WindowFunctionalPartBase, public engine::Linkable {
public:
    static constexpr int MaxToolPageNum = 2;

    void SetTween(engine::UITweener* desctween, engine::UITweener* decidetween, engine::UITweener* whattween,
                  engine::UITweener* howtoacttween);
    void SetWindowDelayTween(TweenPlayBase* dtween) { delayTween = dtween; }
    void SetUxCircularListManager(UxCircularListManager* manager) { circularManager = manager; }
    void SetDescriptionTextLabel(engine::UILabel* desc) { descriptionText = desc; }
    void SetCircularListManagerNextBackBlockRoot(engine::Object* root) { nextBackBlockRoot = root; }
    void SetDecideButtonStyleDelegate(DecideButtonStyleDelegate bsdel) { decideButtonStyleDelegate = bsdel; }
    void SetResetPageDelegate(ResetWhenChangePageDelegate rwcdel) { resetWhenChangePageDelegate = rwcdel; }
    void SetListUtilityApplyDelegate(ApplyListSetDelegate alsdel) { applyListSetDelegate = alsdel; }
    void SetGetPageUIAreaItemPanelDelegate(GetPageUIAreaItemPanelDelegate gpdel) {
        getPageUIAreaItemPanelDelegate = gpdel;
    }
    void SetGetLeftButtonInvokeDelegate(GetLeftButtonInvokeDelegate glbdel) { getLeftButtonInvokeDelegate = glbdel; }
    void SetGetButtonStyleDelegate(GetButtonStyleDelegate gbsdel) { getDecideButtonStyleDelegate = gbsdel; }
    void SetGetTargetObjectDescriptionTextDelegate(GetTargetObjectDescriptionTextDelegate gtddel) {
        getTargetObjectDescriptionTextDel = gtddel;
    }

    void Init() override { InitList(0); }
    void Active();
    void TwiceTap();
    /// Ready-made for SetResetPageDelegate.
    void defaultResetWhenChangePage(int current, int num);
    void EnableCircularListManagerNextBack(bool enable);

    // Forward plays; back jumps to the start.
    void MoveDealyWindow(bool forward);
    void MoveDescriptionWindow(bool forward) { Move(*descTween, forward); }
    void MoveDecideButtonWindow(bool forward) { Move(*decideTween, forward); }
    void MoveWhatLabel(bool forward) { Move(*whatTween, forward); }
    void MoveHowToActLabel(bool forward) { Move(*howToActTween, forward); }

    DecideButtonStyle GetDecideButtonStyle(int playerindex, UIAreaItemPanelUtility& panelutility) const {
        return getDecideButtonStyleDelegate(playerindex, panelutility);
    }
    Link<UIButtonInvoke> GetLeftButtonInvoke(DecideButtonStyle style) const {
        return getLeftButtonInvokeDelegate(style);
    }
    void SetDecideButtonArrangement(DecideButtonStyle bstyle) const { decideButtonStyleDelegate(bstyle); }

private:
    static void Move(engine::UITweener& tween, bool forward);

    void InitList(int tagetPlayerIdx);
    void InitCircularListDescription();
    void SetListParam(int charIndex);
    void BindCurrentPanel();
    void WhenChangePageResetDescription(int current, int num, int, int) { resetWhenChangePageDelegate(current, num); }
    Link<UIAreaItemPanelRadioButton> GetPageAreaItemPanel(int pageIndex) const {
        return getPageUIAreaItemPanelDelegate(pageIndex);
    }
    std::u16string GetTargetObjectDescriptionText(int objectID, int option) const {
        return getTargetObjectDescriptionTextDel(objectID, option);
    }

    Link<TweenPlayBase> delayTween;
    Link<engine::UITweener> descTween, decideTween, whatTween, howToActTween;
    GetLeftButtonInvokeDelegate getLeftButtonInvokeDelegate;
    GetButtonStyleDelegate getDecideButtonStyleDelegate;
    DecideButtonStyleDelegate decideButtonStyleDelegate;
    ResetWhenChangePageDelegate resetWhenChangePageDelegate;
    Link<engine::UILabel> descriptionText;
    Link<engine::Object> nextBackBlockRoot;
    ApplyListSetDelegate applyListSetDelegate;
    GetPageUIAreaItemPanelDelegate getPageUIAreaItemPanelDelegate;
    GetTargetObjectDescriptionTextDelegate getTargetObjectDescriptionTextDel;
    Link<UxCircularListManager> circularManager;
    std::array<Link<UIAreaItemPanelRadioButton>, MaxToolPageNum> pageAreaItemPanel;
    UIAreaItemPanelUtility listItemAreaItem;
    int targetPlayerIndex = 0;
};

}  // namespace kx
