#pragma once

#include <string>

#include "support/test_engine.hpp"

namespace kx::test {

/// The booted game, started straight into the field loop on a map, as the title does it: after start-up, with the
/// loop walking. Throws when the field does not start.
///
///     TestField field{"m01"};
///     field.Step(10);
class TestField : public TestEngine {
public:
    explicit TestField(std::string mapName, int eventNo = 0, std::initializer_list<std::string_view> sets = {});
};

}  // namespace kx::test
