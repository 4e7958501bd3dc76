#pragma once

#include "app/mloop.hpp"
#include "support/test_engine.hpp"

namespace kx::test {

/// The booted game, after its first frame: the App, its cameras and its services run. By default it idles in the dummy
/// loop, and mloop::SetLoop can fill that slot beforehand; KXLOOP::TITLE is the real start.
///
///     TestGame game{"doors"};
///     TestGame game({}, KXLOOP::TITLE);
class TestGame : public TestEngine {
public:
    TestGame(std::initializer_list<std::string_view> sets = {}, KXLOOP loop = KXLOOP::DUMMY_LOOP);
};

}  // namespace kx::test
