#include "engine/core/pending.hpp"
#include "title/tutorial_quill.hpp"

namespace kx {

// clang-format off
Link<TutorialQuill> TutorialQuill::Get() { KX_PENDING(); return {}; }
// clang-format on

}  // namespace kx
