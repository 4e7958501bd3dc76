#include "engine/core/pending.hpp"
#include "title/kx_title.hpp"
#include "title/tutorial_quill.hpp"

namespace kx {

// clang-format off
engine::Routine kx_title::KxTitleInit(InitLoopArg&) { KX_PENDING(); return {}; }
engine::Routine kx_title::KxTitleLoop() { KX_PENDING(); return {}; }
engine::Routine kx_title::KxTitleExit() { KX_PENDING(); return {}; }
Link<TutorialQuill> TutorialQuill::Get() { KX_PENDING(); return {}; }
// clang-format on

}  // namespace kx
