/*
 * Checks how the battle map's light dims and recovers, and what a party member's info answers when
 * there is no second weapon. The light takes hour and permission from SetEnv and a kind of dimming
 * from LightAnimeSet, then moves one frame per Step until End sends it back towards 1.
 */
#include <gmock/gmock.h>

#include "battle/present/btl_pc_extras.hpp"

namespace kx {
namespace {

TEST(MapLightAnime, DimsOnlyByDayOnMapsThatAllowIt) {
    // Hour 20.0 is already too late and 7.9 still too early, while noon fails only because the map
    // forbids dimming.
    for (const auto [hour, allowed, dims] :
         {std::tuple{19.5f, true, true}, {20.0f, true, false}, {7.9f, true, false}, {12.0f, false, false}}) {
        CMapLightAnime light;
        light.Initialize();
        light.SetEnv(hour, allowed);
        light.LightAnimeSet(BTLMAP_LIGHT_ANIM::DARK_0, 1);
        light.Step();
        EXPECT_EQ(light.GetLightRate() < 1.0f, dims) << hour << " " << allowed;
    }
}

TEST(MapLightAnime, TheDarkestKindFallsInTenFramesAndComesBackInThirtyTwo) {
    CMapLightAnime light;
    light.Initialize();
    light.SetEnv(12.0f, true);
    light.LightAnimeSet(BTLMAP_LIGHT_ANIM::DARK_2, 1);
    for (int frame = 1; frame <= 9; ++frame) light.Step();
    // Each frame takes off 0.095, so nine leave 0.145 and the tenth reaches the minimum of 0.05.
    EXPECT_NEAR(light.GetLightRate(), 1.0f - 9 * 0.095f, 1e-5f);
    light.Step();
    EXPECT_FLOAT_EQ(light.GetLightRate(), 0.05f);
    light.Step();
    EXPECT_FLOAT_EQ(light.GetLightRate(), 0.05f) << "held at the minimum";
    light.End();
    // Regaining 0.95 in 30 frames takes about 0.0317 a frame. Frame 31 overshoots, and frame 32
    // sets exactly 1 and clears switch_flg.
    for (int frame = 1; frame <= 30; ++frame) light.Step();
    EXPECT_LT(light.GetLightRate(), 1.0f + 1e-6f);
    light.Step();
    EXPECT_GT(light.GetLightRate(), 1.0f) << "the 31st frame may pass 1";
    light.Step();
    EXPECT_EQ(light.GetLightRate(), 1.0f);
    EXPECT_EQ(light.switch_flg, 0);
}

TEST(BtlPCInfo, WithoutASecondWeaponEveryWeaponOperationFindsNothing) {
    CBtlPCInfo info;
    info.Initialize(1);
    EXPECT_EQ(info.GetCoffinState(), 0);
    EXPECT_EQ(info.m_wpn_id, (std::array<int, 2>{-1, -1}));
    // -1 and 2 lie just outside the two weapon entries and must give an empty result.
    EXPECT_FALSE(info.GetWeaponCharacter(-1));
    EXPECT_FALSE(info.GetWeaponCharacter(2));
    info.ChangeWeapon(1);
    EXPECT_EQ(info.GetWeaponType(), 0) << "no default weapon model, so the choice stays";
    info.SetCoffinState(30);
    EXPECT_EQ(info.GetCoffinState(), 30);
}

}  // namespace
}  // namespace kx
