/*
 * Keeps one message table per place; filling the tables and selecting a place are independent, and
 * a lookup reads the table selected at that moment.
 */
#include "ui/message/talk_msg_manager.hpp"

#include "menu/legacy/kx_menu.hpp"
#include "text/table/message_manager.hpp"

namespace kx::TalkMsgManager {
namespace {

struct State {
    PlaceID _place = PlaceID::None;
    // Nothing fills the slot of `None`, so selecting it gives a null table.
    std::array<MessageTable, static_cast<int>(PlaceID::Num)> _msgData;
};

State& state() { return engine::Immortal<State>(); }

// The first non-null table stays; while the slot is null, each call tries again.
void ParseOnce(PlaceID place, const MES_TEXT_INFO& file) {
    MessageTable& set = engine::At(state()._msgData, place);
    if (!set) set = file.table;
}

}  // namespace

void Init(PlaceID place) { state()._place = place; }

MessageTable GetMsgData() { return engine::At(state()._msgData, state()._place); }

MaybeText GetMsg(int msgNo) { return CMsgString::GetStr(GetMsgData(), msgNo); }

void SetMsgBuff() {
    ParseOnce(PlaceID::Church, kx_menu::state().mc_talk_message_data);
    ParseOnce(PlaceID::Shop, kx_menu::state().cmd_shoptalk_message_data);
}

}  // namespace kx::TalkMsgManager
