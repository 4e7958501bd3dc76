#include "battle/ai/player_ai2.hpp"

namespace kx {

CPlayerAI2::CPlayerAI2() = default;

}  // namespace kx
