#pragma once

namespace kx::SystemSeCall {

enum SystemSeId : int { SY_CANCEL = 42 };

void Play(int se_no);

}  // namespace kx::SystemSeCall
