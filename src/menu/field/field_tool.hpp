#pragma once

namespace kx {

/// The field menu's tool screen.
class FieldTool {
public:
    /// The running tool flow, or null.
    static FieldTool* Get();
    /// Registers the screen with the menu host and begins it.
    void StartMenu();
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
};

}  // namespace kx
