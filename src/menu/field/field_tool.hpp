#pragma once

#include "menu/field/field_menu_command.hpp"
#include "port/types.hpp"

namespace kx {

class FieldMenuPartySelectWindow;

/// The field menu's tool screen.
class FieldTool {
public:
    /// The running tool flow, or null.
    static FieldTool* Get();
    /// Registers the screen with the menu host and begins it.
    void StartMenu();
    /// Starts an operation of an item window's button; one in progress ignores the next.
    void InvokeFieldTool(FieldMenuCommand::Sub nextAct);
    /// A row was touched: shows its description and action buttons.
    void SettingActiveListTouch();
    /// The flow has begun the end of its menu event.
    bool IsEndMenuEventDrivenBegin() const;
    /// The item command begins a menu event: `unlock` lets the screen take input during it.
    void SetStartMenuEventDrivenBegin(bool unlock);
    /// The same for the world map, which the screen hands the display to.
    void SetStartMenuMapEventDrivenBegin();
    /// The start of the item command's menu event has been handled.
    void SetStartMenuEventDrivenEnd();
    /// The item command's menu event has ended.
    void SetEndMenuEventDrivenEnd();
    /// Takes the skill point window up again after a skill seed.
    void ToUseSkillSeedSecondHalf();
    void DownScreenBrightness();
    /// The bag slot that entry `index` of page `page` of the common item list shows, or -1 for no such entry.
    int GetCommonItemHukuroIndex(int page, int index) const;

    Link<FieldMenuPartySelectWindow> partySelect;  ///< the use-target window, once made
};

}  // namespace kx
