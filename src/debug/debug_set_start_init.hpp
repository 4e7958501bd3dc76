#pragma once

#include "app/init_loop_arg.hpp"
#include "port/strinput.hpp"

namespace kx {

/// Tag handlers for a text of start settings. No such text is bound to them yet. Each returns 0.
class DebugSetStartInit {
public:
    /// The record that the event handlers fill; without one they do nothing.
    InitLoopArg* set_arg = nullptr;

    void Load(InitLoopArg& /*arg*/) {}

    /// Flag number, on.
    static int DebugInitFlag(SPI_STACK stack, int argc);
    static int DebugInitMapFlag(SPI_STACK stack, int argc);
    /// Chapter, counter.
    static int DebugInitChapter(SPI_STACK stack, int argc);
    /// Character, item, count.
    static int DebugInitSetItem(SPI_STACK stack, int argc);
    /// Counter id, count.
    static int DebugInitMapCounter(SPI_STACK stack, int argc);
    /// Event number.
    int DebugInitProgNo(SPI_STACK stack, int argc);
    /// A line of "dbg/evview2.txt", from 1: a map name, a tab and an event number. Any other line sets nothing.
    int DebugInitEventJumpLine(SPI_STACK stack, int argc);
    static int TimeSpeed(SPI_STACK, int) { return 0; }
};

}  // namespace kx
