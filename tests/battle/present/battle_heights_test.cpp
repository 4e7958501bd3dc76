#include <gmock/gmock.h>

#include <array>

#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/kx_btleffect.hpp"
#include "chara/character2.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/pack_file.hpp"
#include "support/test_game.hpp"

namespace kx {
namespace {

// Loads each of the four party members' packs in turn and stands him at (40, 3, -100), as tall as his pack makes him.
template <typename Check>
void ForEachMember(test::TestGame& game, Check check) {
    mgCStack stack;
    stack.SetBuffer(200'000);
    const FileBytePtr base = file::LoadFile2("chara/mainc_base.pak");
    while (file::ReadBGSync()) game.Step();
    for (const std::string_view body : {"c001_base1.chr", "c002_base1.chr", "c004_base1.chr", "c003_base1.chr"}) {
        SCOPED_TRACE(body);
        const Ref<CCharacter2> member = MakeRef<CCharacter2>();
        member->Initialize(1);
        kx_mainchara::EasyLoadChrFile(*member, file::GetPackFile(base, body), stack, false);
        member->SetPosition({40.0f, 3.0f, -100.0f});
        ASSERT_GT(member->GetHeight(), 20.0f);
        check(body, member);
    }
}

// What the battle puts at or over a member takes his pack's height as his whole height, as the counter does: doubled,
// a blow's impact landed at the top of his head, the camera framed twice his height and the sleep marks stood a body
// over him. His width stays doubled, the pack holding half of it.
TEST(BattleEffects, WhatStandsAtAMemberTakesHisPacksWholeHeight) {
    test::TestGame game;
    kxCScene& scene = mloop::GetMainScene();
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    slots.Initialize();
    BTL_CHARA_INFO& record = slots.battle_chara[0];
    record.Initialize();
    record.unit_id = 1000;
    record.scene_id = 0;
    record.group_id = GROUP_ID::HEROES;
    ForEachMember(game, [&](std::string_view body, const Ref<CCharacter2>& member) {
        scene.AssignChara(0, member);
        const float height = member->GetHeight();
        EXPECT_EQ(btl_ext_func::GetBtlChrHeight(scene, 0), height) << body;
        EXPECT_EQ(btl_ext_func::GetBtlChrWidth(scene, 0), member->GetWidth() * 2.0f) << body;

        Vec3 impact;
        btl_playseqfunc::GetImpactEffPos(scene, 0, impact, btl_playseqfunc::EFF_POS_TGT_CTR);
        EXPECT_FLOAT_EQ(impact.y - 3.0f, height * 0.5f) << body << ": a blow lands at his middle";

        const std::array<int32_t, 1> target{0};
        Vec3 centre;
        float w = 0.0f, h = 0.0f;
        btl_ext_func::GetTargetCenter(target, 1, centre, w, h, 0, true);
        EXPECT_EQ(h, height) << body << ": the camera frames his height";
    });
    scene.AssignChara(0, nullptr);
    slots.Initialize();
}

// Each member's counter stands a little over his head, however tall his pack makes him: raised by his whole height
// and a half, it stood high over the monsters behind him and told "HP 0" over nobody.
TEST(BattleEffects, AMembersCounterStandsJustOverHisHead) {
    test::TestGame game;
    ForEachMember(game, [](std::string_view body, const Ref<CCharacter2>& member) {
        const float height = member->GetHeight();
        const Vec3 at = kx_btleffect::HitPointScorePosition(*member);
        EXPECT_EQ(Vec2(at.x, at.z), Vec2(40.0f, -100.0f)) << body;
        EXPECT_GT(at.y - 3.0f, height) << body << ": over his head";
        EXPECT_LT(at.y - 3.0f, height * 1.5f) << body << ": not half his height above it";
    });
}

}  // namespace
}  // namespace kx
