#pragma once

#include <array>
#include <memory>

#include "engine/core/delegate.hpp"
#include "menu/field/field_menu_command.hpp"
#include "ui/framework/state_menu.hpp"

namespace kx {

class FieldMenuCursorRecordBuffer;

/// The one object behind the field menu: the registry of its screens and the back stack, the parts shown on every
/// page, and the close that waits until every window has slid out before it gives the field back.
class FieldGUIMenu : public StateMenu {
public:
    enum class FieldGUIMenuStatus { Wait, StartClose, UnderClosing, EndClose };
    enum class CloseEvent { Button, Num };
    using FieldGUIMenuPressCloseDelegate = engine::Delegate<void()>;

    static void Describe(engine::Class<FieldGUIMenu>& c);

    FieldGUIMenu();
    ~FieldGUIMenu() override;

    /// Nothing while the menu is open.
    void Open() override;
    /// False while the menu's screens cannot be shown, and so could not be closed again.
    static bool CanOpen();
    /// Asks for the close; a second request before it runs is ignored.
    void StartCloseMenu();
    /// The close sequence, started by the close state machine.
    engine::Routine Close() override;
    void SetPressCloseDelegate(CloseEvent event, FieldGUIMenuPressCloseDelegate callback);
    void StartCloseButtonDelegate() override;
    void EventCloseDelegate() { StartCloseButtonDelegate(); }
    void StartCloseByMagic() { StartCloseButtonDelegate(); }

    void SetMenuCommand(FieldMenuCommand::Main command) { currentCommand = command; }
    FieldMenuCommand::Main GetMenuCommand() const { return currentCommand; }
    /// Whether the close lifts the display's hide request.
    bool RestoreUI() const { return restoreUI; }
    void set_RestoreUI(bool restore) { restoreUI = restore; }
    /// Whether a close may tear the menu down; false while another screen runs above it.
    static bool IsEndMenu();
    static void set_IsEndMenu(bool end);
    /// Lifts the display's FieldMenu hide request.
    static void RestoreFieldUI();

    void OnClickPhysicalBackButton() override;
    bool CanOpenQuitDialog() override;

    // The tabs, the title bar and the corner panel, shown on every page.
    bool IsReadyToUseFieldMenuSubParts() const;
    bool IsEndFieldMenuSubParts() const;
    void StartFieldMenuSubParts();
    void EndFieldMenuSubParts();

    void InitFieldMenuCommand();
    void TermFieldMenuCommand();
    void InitFieldGUIMenu();
    void TermFieldGUIMenu();
    void InitPhysicalButtonManager();
    void TermPhysicalButtonManager();
    void StartFieldMenu();
    void EndFieldMenu(bool restore);

    FieldGUIMenuStatus Status() const { return currentStatus; }
    bool IsUpdating() const { return updateGUIMenu; }
    /// The command bridge of this opening; null while the menu is closed.
    const FieldMenuCommand* MenuCommand() const { return recordMenuCommand.get(); }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    std::array<FieldGUIMenuPressCloseDelegate, static_cast<int>(CloseEvent::Num)> pressCloseDelegate;
    std::unique_ptr<FieldMenuCommand> recordMenuCommand;
    /// Made on the first frame; its tables exist only while the menu is open.
    std::unique_ptr<FieldMenuCursorRecordBuffer> cursorRecBuf;
    bool restoreUI = true;
    bool updateGUIMenu = false;
    FieldGUIMenuStatus currentStatus = FieldGUIMenuStatus::Wait;
    bool requestClose = false;
    FieldMenuCommand::Main currentCommand = FieldMenuCommand::Main::None;
};

}  // namespace kx
