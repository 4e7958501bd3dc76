#include "menu/field/party_select_display_pattern.hpp"
#include "save/party_def.hpp"
#include "support/party_fixture.hpp"

namespace kx {
namespace {

using Pattern = PartySelectDisplayPattern::DisplayPattern;

// What the use-target window shows beside a member for each seed: which figure, and whether the member's lines and
// worn items count. The hero wears the test blade, which adds to his strength.
class SeedRows : public test::PartyTest {
protected:
    SeedRows() {
        const std::array<int, kCharaCount> line = {0, 1, -1, -1};
        party.SetPartyLine(line);
        party.ParamData[0].st_param = {11, 22, 33, 44, 55};
        Wear(0, test::kSword);
    }
};

TEST_F(SeedRows, EachSeedShowsItsOwnFigure) {
    const struct {
        int action, typeName, param;
        bool additions;
    } cases[] = {
        {252, 62132, KX_PERSON_PARAM_POWER, false},   // strength
        {254, 62133, KX_PERSON_PARAM_MAMORI, false},  // resilience
        {253, 62134, KX_PERSON_PARAM_SPEED, true},    // agility
        {248, 62135, KX_PERSON_PARAM_WIZDOM, true},   // wisdom
    };
    ASSERT_NE(party.GetCharaParamOne(0, KX_PERSON_PARAM_POWER, true), 11) << "the blade must add to tell them apart";
    for (const auto& [action, typeName, param, additions] : cases) {
        PartySelectDisplayPattern pattern;
        pattern.SetDisplayPattern(0, action);
        ASSERT_EQ(pattern.displayPattern(), Pattern::Seed) << action;
        pattern.SwitchMsgID(0, 0, action);
        EXPECT_EQ(pattern.msgTypeNameId(), typeName) << action;
        EXPECT_EQ(pattern.charValueNow(), party.GetCharaParamOne(0, param, additions)) << action;
    }
}

}  // namespace
}  // namespace kx
