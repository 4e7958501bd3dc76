#include "support/test_field.hpp"

#include "app/boot.hpp"

namespace kx::test {

TestField::TestField(std::string mapName, int eventNo, std::initializer_list<std::string_view> sets)
    : TestEngine(sets) {
    BootGame();
    StartField(mapName, eventNo);
}

}  // namespace kx::test
