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

    /// Once the game is back on the title: taps on with the journey saved on the road, up to the yes that resumes
    /// it. False if the title's screens did not come.
    bool ResumeSavedJourney();

    /// From the field's start, past what greets the party on the sample's maps that open with a scene (the reeve's
    /// welcome in her house, the hollow's first words) and on until the hero takes the pad, with no battle to come in
    /// the middle.
    void UntilTheHeroIsFree(std::string_view mapName);
};

}  // namespace kx::test
