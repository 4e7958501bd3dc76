#pragma once

namespace kx::SystemSeCall {

/// The effects of the system bank that have a name; any other number of that bank may be played as well.
enum SystemSeId : int {
    NONE = -1,
    SY_CONSOLE_OK = 0,
    SYS_SE_ID_DISABLE = 1,
    SY_OPEN_SELECT = 3,
    SY_RAISE = 10,
    SY_THROW = 11,
    SY_SKILL_OK = 24,
    SY_MOVE = 33,
    SY_OPEN_TREASURE2 = 39,
    SY_OK = 41,
    SY_CANCEL = 42,
    SY_NG = 43,
    SY_CURSOR = 44,
};

/// A number without an effect, such as NONE, plays nothing.
void Play(int se_no);

}  // namespace kx::SystemSeCall
