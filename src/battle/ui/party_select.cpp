#include "battle/ui/party_select.hpp"

namespace kx {

void PartySelect::SetColorFromOutside(bool sw, float rate, const Ref<ColorChanger>& changer) {
    isColorChangeFromOuter = sw;
    colorChangeRate = sw ? rate : 0.0f;
    colorChanger = changer;
}

void PartySelect::UnsetColorFromOutside() { colorChanger = nullptr; }

}  // namespace kx
