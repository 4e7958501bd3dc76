#pragma once

#include "text/table/msg_string.hpp"

/// The numbered message set that the facility screens speak from. The screen that selected its place last wins.
namespace kx::TalkMsgManager {

enum class PlaceID { None, Church, Shop, Num };

void Init(PlaceID place);
inline void Exit() { Init(PlaceID::None); }
/// Null while no place is selected.
MessageTable GetMsgData();
/// Nothing for a number that the selected set lacks.
MaybeText GetMsg(int msgNo);
/// Parses the two sets from the menu base data, unless that has been done.
void SetMsgBuff();

}  // namespace kx::TalkMsgManager
