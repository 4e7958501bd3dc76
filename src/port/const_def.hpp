#pragma once

#include <string_view>

/// Constants that many modules share, and the size of the screen.
namespace kx::ConstDef {

inline constexpr int KX_PARTY_NUM = 4;
/// The most points in one skill line.
inline constexpr int SKILL_LIMMIT_VOL = 100;
/// Items that one member carries.
inline constexpr int ITEM_HAVELIST_MAX = 12;
/// The bag: its buffer, its kinds of item, its count of one kind, and its holder number (members are 0 to 3).
inline constexpr int ITEM_HUKURO_MAX_BUFF = 480;
inline constexpr int ITEM_HUKURO_MAX = 396;
inline constexpr int ITEM_HUKUROITEM_MAX = 999;
inline constexpr int ITEM_HUKURO_ID = 4;

inline constexpr float Epsilon = 1.401298e-22f;
inline constexpr float TalkRadius = 4.0f;
inline constexpr float SqrTalkRadius = TalkRadius * TalkRadius;
inline constexpr float AutoTalkRadius = 2.5f;
inline constexpr float SqrAutoTalkRadius = AutoTalkRadius * AutoTalkRadius;
inline constexpr float TalkSmoothDirection = 7.0f;
inline constexpr float AutoEventRadius = 1.5f;
inline constexpr float SqrAutoEventRadius = AutoEventRadius * AutoEventRadius;
inline constexpr float TalkDistanceForNPC = 4.5f;
inline constexpr float TalkDistanceForShop = 4.5f;
inline constexpr float TalkDistanceDefault = 4.5f;
inline constexpr float MoveDistanceHuman = 10.0f;
inline constexpr float MoveDistanceFennik = 1.37f;
inline constexpr float MoveDistanceShip = 40.0f;
inline constexpr float MoveDistanceVezivuz = 10.0f;
inline constexpr float Gravity = 20.0f;
inline constexpr float PlayerWalkSpeed = 3.0f;
inline constexpr float PlayerRunSpeed = 5.0f;

inline constexpr int SOUND_STRM_NUM = 8;
inline constexpr int UCHAR_MAX_ = 255;
inline constexpr int INT_MAX_ = 2147483647;

/// The portrait screen that layouts are made for, and the height of backgrounds on taller ones.
inline constexpr float BaseScreenWidth = 640.0f;
inline constexpr float BaseScreenHeight = 960.0f;
inline constexpr float ExScreenHeightBg = 1136.0f;

inline constexpr std::string_view ShaderPropertyName_RimColor = "_RimColor";

/// The device's screen, in pixels.
float GetScreenWidth();
float GetScreenHeight();
inline float GetFixedScreenWidth() { return GetScreenWidth(); }
inline float GetFixedScreenHeight() { return GetScreenHeight(); }
/// 24 or 16.
int GetScreenDepthBits();

}  // namespace kx::ConstDef
