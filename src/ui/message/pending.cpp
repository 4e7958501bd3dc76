#include "engine/core/pending.hpp"
#include "ui/message/entry/i_select3over_ui.hpp"

namespace kx {

// clang-format off
void iSelect3overUI::SetSelectMode(int) { KX_PENDING(); }
void iSelect3overUI::SetSelectText(std::span<const std::u16string>) { KX_PENDING(); }
// clang-format on

}  // namespace kx
