/*
 * Makes the UI framework's component classes known to the engine by name. RegisterUiFramework
 * first installs the input hooks and then pairs one class with one string per line. A new
 * component is added with its header above and a line below. The lines are in alphabetical order
 * regardless of case, with ChurchPrayWindow as the exception.
 */
#include "ui/framework/register.hpp"

#include "facility/church_pray_window.hpp"
#include "ui/framework/back_ground_ui.hpp"
#include "ui/framework/captured_bg_ux.hpp"
#include "ui/framework/common_windows.hpp"
#include "ui/framework/draw_trigger_manager.hpp"
#include "ui/framework/facility_button_windows.hpp"
#include "ui/framework/inc_dec_window.hpp"
#include "ui/framework/input_hooks.hpp"
#include "ui/framework/make_panels.hpp"
#include "ui/framework/page_count_manager.hpp"
#include "ui/framework/state_menu.hpp"
#include "ui/framework/tab_control.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ui_button_long_press.hpp"
#include "ui/framework/ui_image_buttons.hpp"
#include "ui/framework/ui_input_button.hpp"
#include "ui/framework/ui_radio_button.hpp"
#include "ui/framework/ui_tiled_and_sliced_sprite.hpp"
#include "ui/framework/ui_twice_tap.hpp"
#include "ui/framework/ux_circular_list_manager.hpp"
#include "ui/framework/ux_resident_resource.hpp"
#include "ui/framework/ux_resource_manager.hpp"
#include "ui/framework/ux_ui_panel_manager.hpp"

namespace kx {

void RegisterUiFramework() {
    InstallInputHooks();

    using engine::RegisterClass;
    // The name is a literal, not taken from the type, so renaming a C++ class leaves the string
    // passed here as it was until that is edited too.
    RegisterClass<BackButtonWindow>("BackButtonWindow");
    RegisterClass<BackGroundUI>("BackGroundUI");
    RegisterClass<BattleUIPanelManager>("BattleUIPanelManager");
    RegisterClass<CapturedBgUx>("CapturedBgUx");
    RegisterClass<ChangeActiveState>("ChangeActiveState");
    RegisterClass<ColorSetGroup>("ColorSetGroup");
    RegisterClass<CommonTitleScreen>("CommonTitleScreen");
    RegisterClass<DrawTriggerManager>("DrawTriggerManager");
    RegisterClass<FieldUIPanelManager>("FieldUIPanelManager");
    // PrefabTag::OnDestroy looks for this type: such a window is unloaded when its object goes,
    // while a plain GUIWindow is left alone.
    RegisterClass<GUIDelayWindow>("GUIDelayWindow");
    RegisterClass<GUIWindow>("GUIWindow");
    RegisterClass<iBackBtnWindow>("iBackBtnWindow");
    RegisterClass<iBackCloseBtnWindow>("iBackCloseBtnWindow");
    RegisterClass<iCloseBtnWindow>("iCloseBtnWindow");
    RegisterClass<IncDecWindow>("IncDecWindow");
    RegisterClass<ListItemTag>("ListItemTag");
    RegisterClass<MakeBasePanel>("MakeBasePanel");
    RegisterClass<MakePanelBaseForWindow>("MakePanelBaseForWindow");
    RegisterClass<MakePanelContents>("MakePanelContents");
    RegisterClass<MakePanelContentsWindow>("MakePanelContentsWindow");
    RegisterClass<MakePanelManager>("MakePanelManager");
    RegisterClass<MakePanelManagerForWindow>("MakePanelManagerForWindow");
    RegisterClass<MakePanels>("MakePanels");
    RegisterClass<MakePrefab>("MakePrefab");
    // Covers just the component. The PageCounter inside it has no Describe and is built in code by
    // Init, so it has no line here.
    RegisterClass<PageCountManager>("PageCountManager");
    // PrefabTagBase has no line of its own: its fields come in through Base in the Describe of
    // this class and of PrefabTag.
    RegisterClass<PrefabChildTag>("PrefabChildTag");
    RegisterClass<PrefabTag>("PrefabTag");
    RegisterClass<ShopDelayWindow>("ShopDelayWindow");
    // Its header is the one include from outside the framework folder.
    RegisterClass<ChurchPrayWindow>("ChurchPrayWindow");
    RegisterClass<TabControl>("TabControl");
    RegisterClass<TweenDelayPlay>("TweenDelayPlay");
    RegisterClass<TweenPlayGroup>("TweenPlayGroup");
    RegisterClass<UIAreaItemPanelRadioButton>("UIAreaItemPanelRadioButton");
    RegisterClass<UIButtonInvoke>("UIButtonInvoke");
    RegisterClass<UIButtonLongPress>("UIButtonLongPress");
    RegisterClass<UIImageStateButton>("UIImageStateButton");
    RegisterClass<UIImageWReleaseOffButton>("UIImageWReleaseOffButton");
    RegisterClass<UIInputButton>("UIInputButton");
    RegisterClass<UIRadioButton>("UIRadioButton");
    RegisterClass<UIRadioButtonNPC>("UIRadioButtonNPC");
    // The base, RadioButtonTransitionObject, has no line: its PlayTransition is empty, and its
    // trigger field is described through this class.
    RegisterClass<UIRadioButtonPlayAnimation>("UIRadioButtonPlayAnimation");
    RegisterClass<UIRepeatButton>("UIRepeatButton");
    RegisterClass<UITiledAndSlicedSprite>("UITiledAndSlicedSprite");
    RegisterClass<UIToggleImageButton>("UIToggleImageButton");
    RegisterClass<UITwiceTap>("UITwiceTap");
    RegisterClass<UITwiceTapManager>("UITwiceTapManager");
    RegisterClass<UITwiceTapMonster>("UITwiceTapMonster");
    RegisterClass<UIUxButton>("UIUxButton");
    // Both PrefabTag and PageCountManager have a circularList field that links to this class.
    RegisterClass<UxCircularListManager>("UxCircularListManager");
    RegisterClass<UxCircularListPageNum>("UxCircularListPageNum");
    RegisterClass<UxCircularPage>("UxCircularPage");
    RegisterClass<UxResidentResource>("UxResidentResource");
    RegisterClass<UxResource>("UxResource");
    RegisterClass<UxResourceManager>("UxResourceManager");
    RegisterClass<UxResourceManagerForResource>("UxResourceManagerForResource");
    RegisterClass<UxUIPanelManager>("UxUIPanelManager");
}

}  // namespace kx
