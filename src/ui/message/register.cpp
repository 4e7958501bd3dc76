/*
 * Registers the message windows, their controls and the balloon classes with the engine, each
 * under a string equal to its class name.
 */
#include "ui/message/register.hpp"

#include "facility/i_money_window.hpp"
#include "ui/message/balloon/balloon_manager.hpp"
#include "ui/message/balloon/field_gui_small_message.hpp"
#include "ui/message/balloon/talk_balloon_control.hpp"
#include "ui/message/balloon/talk_balloon_window.hpp"
#include "ui/message/entry/i_select3over_ui.hpp"
#include "ui/message/i_name_input_window.hpp"
#include "ui/message/message_window_manager.hpp"
#include "ui/message/money_message_control.hpp"
#include "ui/message/navigation_window.hpp"

namespace kx {

// The type and its registered name are given separately, so renaming a class in the code leaves
// the string as it was, and a changed string still compiles. Whatever looks a class up by name
// depends on the exact spelling here. A new class of this group needs its own line, along with the
// include that declares it.
void RegisterMessageWindows() {
    engine::RegisterClass<NavigationWindow>("NavigationWindow");
    engine::RegisterClass<MessageWindow>("MessageWindow");
    engine::RegisterClass<MessageWindowControl>("MessageWindowControl");
    engine::RegisterClass<MessageWindowManager>("MessageWindowManager");
    engine::RegisterClass<MoneyMessageControl>("MoneyMessageControl");
    engine::RegisterClass<iMoneyWindow>("iMoneyWindow");
    engine::RegisterClass<iNameInputWindow>("iNameInputWindow");
    engine::RegisterClass<iSelect3overWindow>("iSelect3overWindow");
    engine::RegisterClass<iSelect3overUI>("iSelect3overUI");
    engine::RegisterClass<BalloonManager>("BalloonManager");
    engine::RegisterClass<TalkBalloonWindow>("TalkBalloonWindow");
    engine::RegisterClass<TalkBalloonControl>("TalkBalloonControl");
    engine::RegisterClass<FieldGUISmallMessage>("FieldGUISmallMessage");
}

}  // namespace kx
