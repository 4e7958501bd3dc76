#pragma once

#include <string>

#include "port/enum_flags.hpp"

namespace kx {

enum class EventTypeFlag : int {
    EV_EVERY = 0x1,
    EV_ACTION = 0x2,
    EV_ITEM = 0x4,
    EV_DOOR = 0x8,
    EV_EDIT = 0x10,
    EV_LADDER_B = 0x20,
    EV_LADDER_T = 0x40,
    EV_CLOSE = 0x80,
    EV_FADE_OUT = 0x100,
    EV_T_BOX = 0x200,

    EV_TYPE_NOT = 0,
    EV_TYPE_EVERY = EV_EVERY,
    EV_TYPE_ACTION = EV_ACTION,
    EV_TYPE_ITEM = EV_ITEM,
    FP_EV_DOOR = EV_ACTION | EV_DOOR | EV_FADE_OUT,
    FP_EV_EDIT_DOOR = FP_EV_DOOR | EV_EDIT,
    FP_EV_LADDER_B = EV_LADDER_B,
    FP_EV_LADDER_T = EV_LADDER_T,
    FP_EV_CLOSE_DOOR = EV_ACTION | EV_DOOR | EV_CLOSE,
    FP_EV_T_BOX = EV_ACTION | EV_T_BOX,
};
KX_ENUM_FLAGS(EventTypeFlag)

enum class DRAW_MARK : int { NONE, RED, BLUE };

/// The data of an event function point.
struct CFuncEventData {
    static constexpr int STR_NUM = 16;

    EventTypeFlag type = EventTypeFlag::EV_TYPE_NOT;
    DRAW_MARK draw_mark = DRAW_MARK::NONE;
    int union_data = 0;  // the event number, which is also parameter 0
    int param1 = 0, param2 = 0, param3 = 0;
    std::string str;
    std::string funceventstr;  // shown when the point can be touched
    int funceventstr_id = 0;

    void Initialize() { *this = {}; }
    int no() const { return union_data; }
    void set_no(int value) { union_data = value; }
    int param0() const { return union_data; }
    void set_param0(int value) { union_data = value; }

    /// The touch text and its id do not count.
    bool EventEqual(const CFuncEventData& other) const {
        return type == other.type && draw_mark == other.draw_mark && union_data == other.union_data &&
               param1 == other.param1 && param2 == other.param2 && param3 == other.param3 && str == other.str;
    }
};

}  // namespace kx
