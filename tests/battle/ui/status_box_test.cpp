/*
 * Checks which condition word and icon the status boxes pick when a character has several
 * conditions at once. Both lookups report through a label and a sprite passed to them and return
 * whether there is anything to show. The fixture fills the two with a marker text, so that a
 * lookup that finds nothing can be seen to leave them alone. One test runs hand-built combatants
 * through a priority table; the other edits one party member in place and asks the field and
 * battle lookups in turn.
 */
#include "battle/core/ai_param.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/ui/abnormal_status_utility.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "support/party_fixture.hpp"
#include "text/desc/msg_utility.hpp"

namespace kx::test {
namespace {

using namespace ai_param;
using U = AbnormalStatusUtility;

class StatusBox : public PartyTest {
protected:
    StatusBox() {
        kx_menu::KXCommandLoad(nullptr, 196, 11, 208);  // the common messages
        label = u"as it was";
        sprite = "as it was";
    }
    MaybeText label;
    std::string sprite;
};

TEST_F(StatusBox, ACombatantShowsItsMostImportantCondition) {
    // If these two words were equal, as they could be without the messages, the table could not
    // tell which condition won.
    ASSERT_NE(MsgUtility::GetSleepString(), MsgUtility::GetParalysisString());
    // A row with two flags names the winner: paralysis beats sleep, sleep beats confusion,
    // confusion beats poison, and poison beats a curse. At 0 HP the dead word wins over poison.
    const struct {
        int hp;
        int64_t status;
        MaybeText word;
        bool dead;
    } cases[] = {
        {0, BTL_STATUS_POISON, MsgUtility::GetDeadString(), true},
        {5, BTL_STATUS_SLEEP | BTL_STATUS_PARALYSIS, MsgUtility::GetParalysisString(), false},
        {5, BTL_STATUS_SLEEP | BTL_STATUS_CONFUSE, MsgUtility::GetSleepString(), false},
        {5, BTL_STATUS_POISON | BTL_STATUS_CONFUSE, MsgUtility::GetConfuseString(), false},
        {5, BTL_STATUS_POISON | BTL_STATUS_POISON_HIGH, MsgUtility::GetPoisonHighString(), false},
        {5, BTL_STATUS_POISON | BTL_STATUS_CURSE, MsgUtility::GetPoisonString(), false},
        {5, BTL_STATUS_GLARE | BTL_STATUS_HUSH, MsgUtility::GetMirageString(), false},
        {5, BTL_STATUS_CLOUD_DUST, MsgUtility::GetMirageString(), false},
        {5, BTL_STATUS_HUSH | BTL_STATUS_CURSE, MsgUtility::GetHushString(), false},
        {5, BTL_STATUS_CURSE, MsgUtility::GetCurseEquipString(), false},
    };
    for (const auto& c : cases) {
        BTL_CHARA_INFO chara;
        chara.sts_param.hp = {10, c.hp};
        chara.ai_params.status_flag = c.status;
        ASSERT_TRUE(U::GetDisplayBattleInfo(chara, label, sprite)) << c.status;
        EXPECT_EQ(label, c.word) << c.status;
        EXPECT_EQ(sprite, c.dead ? U::SPRITE_NAME_DEAD : U::SPRITE_NAME_ABNORMAL) << c.status;
    }
    BTL_CHARA_INFO well;
    well.sts_param.hp = {10, 10};
    well.ai_params.status_flag = BTL_STATUS_ACCUMULATE;
    // The loop left the last row's curse word here, so the marker is put back before the check
    // that nothing is written.
    label = u"as it was";
    sprite = "as it was";
    EXPECT_FALSE(U::GetDisplayBattleInfo(well, label, sprite));
    EXPECT_EQ(label, u"as it was");
    EXPECT_EQ(sprite, "as it was");
}

TEST_F(StatusBox, InTheFieldOnlyDeathPoisonAndCursesShow) {
    ASSERT_TRUE(MsgUtility::GetPoisonString());
    constexpr int kBearer = 1;  // who can take up the buckler
    KX_PERSON_STATUS_PARAM& hero = party.ParamData[kBearer];
    hero.HP.now = 5;
    hero.status_info = static_cast<uint32_t>(BTL_STATUS_SLEEP | BTL_STATUS_POISON_HIGH | BTL_STATUS_PARALYSIS);
    // BTL_STATUS_POISON_HIGH without BTL_STATUS_POISON does not show in the field, while battle
    // ranks paralysis first.
    EXPECT_FALSE(U::GetDisplayFieldInfo(kBearer, label, sprite));
    ASSERT_TRUE(U::GetDisplayBattleInfo(kBearer, label, sprite));
    EXPECT_EQ(label, MsgUtility::GetParalysisString());

    // Poison goes before a cursed shield, in the field and in battle.
    Wear(kBearer, kCursedBuckler);
    hero.status_info = static_cast<uint32_t>(BTL_STATUS_POISON);
    ASSERT_TRUE(U::GetDisplayFieldInfo(kBearer, label, sprite));
    EXPECT_EQ(label, MsgUtility::GetPoisonString());
    ASSERT_TRUE(U::GetDisplayBattleInfo(kBearer, label, sprite));
    EXPECT_EQ(label, MsgUtility::GetPoisonString());
    // The buckler is still worn, so with the flags cleared the curse comes from the equipment
    // alone.
    hero.status_info = 0;
    ASSERT_TRUE(U::GetDisplayFieldInfo(kBearer, label, sprite));
    EXPECT_EQ(label, MsgUtility::GetCurseEquipString());
    EXPECT_EQ(sprite, U::SPRITE_NAME_ABNORMAL);

    hero.HP.now = 0;
    hero.status_info = static_cast<uint32_t>(BTL_STATUS_POISON);
    ASSERT_TRUE(U::GetDisplayFieldInfo(kBearer, label, sprite));
    EXPECT_EQ(label, MsgUtility::GetDeadString());
    EXPECT_EQ(sprite, U::SPRITE_NAME_DEAD);
    EXPECT_FALSE(U::GetDisplayFieldInfo(99, label, sprite));
}

}  // namespace
}  // namespace kx::test
