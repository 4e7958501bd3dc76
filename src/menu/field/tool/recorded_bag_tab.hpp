#pragma once

#include "port/types.hpp"

namespace kx {

class CommonItemWindow;
class ToolPartyBagTabedCursorRecordData;

/// Makes `record` the bag window's cursor record and turns the window to the record's tab: the first tab when the
/// record is unset, or null, or holds a tab outside the five. The tab control turns without running the window's
/// tab handler, which it is given back afterwards.
void TurnToRecordedBagTab(CommonItemWindow& window, const Ref<ToolPartyBagTabedCursorRecordData>& record);

}  // namespace kx
