#pragma once

namespace kx {

class App {
public:
    static inline int FixedFrameRate = 0;
};

}  // namespace kx
