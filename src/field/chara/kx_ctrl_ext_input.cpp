/*
 * Turns the stick into a vector or pad bits, and spawns the effects under a moving character's
 * feet. Both stick readers go through the GetCtrlInputVolume that returns a vector, so the choice
 * of input device and the sign of y are settled in one place. For effects, kxMoveEffect takes a
 * ground number from the character or the ridden creature, maps it to a kind through one table and
 * to a script name through another, and then creates the script at the position found for it.
 */
#include "app/field/kx_main.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "debug/vconsole_pad.hpp"
#include "effect/script/effect_script_man.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/ride_obj.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/object/collision/kx_move.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/debug_defs.hpp"
#include "port/frame/mg_frame.hpp"

namespace kx::kx_ctrl_ext {
namespace {

constexpr int kRideCreatureId = 32;
constexpr float kRippleSpeed = 30.0f;  // a wader this fast leaves ripples
constexpr float kWaterLift = 10.0f;
/// Ground on which the small creature raises no dust.
constexpr COLATR_CHARA_FOOT kFennikBareFoot = COLATR_CHARA_FOOT::Ice;

// Indexed by ground number, giving a FOOT_EFFECT: 11 gives FEF_WATER, 17 gives FEF_DOKU. A zero is
// FEF_NONE, which differs from the -1 returned for a number outside the table.
constexpr std::array<std::int8_t, KX_FT_NUM> kFootEffect{0,
                                                         FEF_GLASS,
                                                         0,
                                                         0,
                                                         0,
                                                         0,
                                                         0,
                                                         FEF_SAND,
                                                         0,
                                                         0,
                                                         0,
                                                         FEF_WATER,
                                                         0,
                                                         FEF_SAND,
                                                         FEF_SAND,
                                                         0,
                                                         FEF_SAND,
                                                         FEF_DOKU,
                                                         FEF_WATER,
                                                         0,
                                                         FEF_SNOW,
                                                         0,
                                                         FEF_WATER,
                                                         0,
                                                         FEF_GLASS_KARE,
                                                         FEF_SAND_DARK,
                                                         FEF_GLASS_KARE,
                                                         0,
                                                         0,
                                                         FEF_FENNIK_SAND};

// The order must follow FOOT_EFFECT, since the kind is the index. Several kinds share a script
// name, so the kind is also handed to the script as a value.
constexpr std::array<const char*, FEF_MAX> kFootEffectName{
    nullptr, "土煙", "足水パシャ", "足エフェクト", "足エフェクト", "足エフェクト", "土煙（小)", "足エフェクト", "土煙"};

}  // namespace

void GetCtrlInputVolume(float& x, float& y, bool /*unused*/) {
    const Vec2 stick = GetCtrlInputVolume();
    x = stick.x;
    y = stick.y;
}

Vec2 GetCtrlInputVolume() {
    Vec2 direction;
    if (DebugDefs::UI_FIELDUx_SCENE_OFF) {
        // Without the field's touch interface the developers' console pad steers.
        if (const Link<VConsolePad> console = VConsolePad::Get()) direction = console->direction();
    } else if (const Link<VirtualPadDir8> pad = FieldGUIManager::GUIPad()) {
        direction = pad->direction();
    }
    // The devices report up as positive; the sign is turned here, and DbgGetScePad turns it back.
    return {direction.x, -direction.y};
}

int DbgGetScePad(float threshold) {
    const Vec2 stick = GetCtrlInputVolume();
    const float up = -stick.y;
    // With a threshold of 0.5, a stick at (0.7, -0.7) gives PAD_RIGHT and PAD_UP together, 0x3030.
    // A push of exactly the threshold sets no bit.
    int bits = 0;
    if (stick.x > threshold) bits |= PAD_RIGHT;
    if (stick.x < -threshold) bits |= PAD_LEFT;
    if (up > threshold) bits |= PAD_UP;
    if (up < -threshold) bits |= PAD_DOWN;
    return bits;
}

int GetFootEffectID(int foot) { return engine::HasIndex(kFootEffect, foot) ? engine::At(kFootEffect, foot) : -1; }

const char* GetKxFootEffectName(int kind) {
    return engine::HasIndex(kFootEffectName, kind) ? engine::At(kFootEffectName, kind) : nullptr;
}

// Fills at most the first position; a count of 0 means that nobody rides or the creature is
// absent.
void GetRideObjectEffectPosition(kxCScene& scene, int /*foot*/, std::array<Vec3, 2>& positions, int& count) {
    count = 0;
    const Ref<CCharacter2> creature = scene.GetCharacter(kRideCreatureId);
    if (!ride_obj::IsRideMode() || !creature) return;
    const auto frameAt = [&](std::string_view name) {
        const Ref<mgCFrame> frame = creature->GetFrame(name);
        return frame ? frame->GetWorldPosition0() : Vec3();
    };
    // The creature's motion rate picks the frame: below 0.4 it is eff259, otherwise eff281. A
    // missing frame yields a default vector, yet still counts as a position.
    positions[0] = creature->GetNowMotionRate() < 0.4f ? frameAt("eff259") : frameAt("eff281");
    count = 1;
}

void kxMoveEffect(kxCScene* scene, CCharacter2* chara, const MoveCheckInfo* info) {
    if (!scene || !chara || !info) return;
    std::array<Vec3, 2> positions{chara->GetPosition()};
    int count = 1;
    int foot = 0;
    const bool riding = ride_obj::IsRideMode();
    if (riding) {
        foot = ride_obj::CheckFootEffectRideObject(*scene);
        GetRideObjectEffectPosition(*scene, foot, positions, count);
    } else {
        foot = chara->CheckFootEffect();
    }
    const Link<CEffectScriptMan> effects = kx_main::GetKxFootEffect();
    if (!effects) return;
    const Vec3 velocity = chara->GetVelo();
    const float speed = glm::length(Vec2(velocity.x, velocity.z));

    // This comes before the tests of ground kind, map and motion, so ripples do not depend on
    // them.
    if (info->water) {
        // The added 1 lets ripples start just above a speed of 29.
        if (speed + 1.0f > kRippleSpeed) {
            const int ripple = effects->CreateEffSpt("足波紋", 0, true, 0);
            effects->SetScriptVect1(Vec3(info->water_pos), 0, ripple);
            effects->SetScriptVect2(Vec3(1.0f), 0, ripple);
        }
        // Lifts the effect to the surface in deep water: with the feet at 10, a surface at 25
        // moves it to 25, while one at 18 leaves it at 10.
        if (info->water_pos.y > positions[0].y + kWaterLift) positions[0].y = info->water_pos.y;
    }

    const int kind = GetFootEffectID(foot);
    // FEF_NONE passes this test, but its null name keeps the loop below from running.
    if (count < 1 || kind < 0 || kind == FEF_GLASS || kind == FEF_GLASS_KARE) return;
    const char* name = GetKxFootEffectName(kind);
    // Dark sand shares its script name with ordinary sand, so this flag and the kind value set
    // them apart.
    const int flag = kind == FEF_SAND_DARK || kx_move::GetShadwoAttr(info->fpoly.get()) ? 1 : 0;

    if (kx_mapinfo::IsYamiWorld(kx_mapjump::GetNowMapNo())) return;
    const std::optional<std::string> motion = chara->GetNowMotionName();
    // Steps leave effects only while the run motion plays, so walking and standing end here.
    if (!motion || motion->empty() || *motion != kx_ctrl::GetRunMotion()) return;

    if (kind == FEF_WATER && info->water) positions[0].y = info->water_pos.y;
    // On sand a rider gets no dust, while a character on foot has it placed at entry object 1
    // instead of at its own position.
    if (kind == FEF_SAND || kind == FEF_SAND_DARK) {
        if (riding)
            count = 0;
        else
            chara->GetEntryObjectPos(1, positions[0]);
    }
    // Stays -1 when no script was created, which keeps the spread below from being set on a script
    // that does not exist.
    int last = -1;
    for (int i = 0; i < count && name; ++i) {
        last = effects->CreateEffSpt(name, 0, true, flag);
        effects->SetScriptVect1(positions[i], 0, last);
        effects->SetValueI(0, kind, 0, last);
    }
    if (kind == FEF_FENNIK_SAND && last >= 0) {
        Vec3 spread(0.2f);
        // The ground is tested before the map, so the bare ground gives a zero spread on c03t01
        // too; elsewhere the spread stays 0.2.
        if (info->fpoly->attr.foot == kFennikBareFoot)
            spread = Vec3();
        else if (kx_mapinfo::GetMapName(kx_mapjump::GetNowMapNo()) == "c03t01")
            spread = Vec3(0.4f);
        effects->SetScriptVect2(spread, 0, last);
    }
}

}  // namespace kx::kx_ctrl_ext
