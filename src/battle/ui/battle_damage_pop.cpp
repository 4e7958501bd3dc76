/*
 * Shows battle numbers over characters from two pools of reusable slots: pops in a balloon, and
 * counters that run an HP or MP value to its new level. A request fills a slot with a world
 * position; the runner on the scene object then calls Update, which steps both pools before
 * drawing them. Stepping projects the world position to a part of the picture, and drawing
 * converts that to primitive units. A slot's flag marks it as running, while its scene_id outlives
 * the flag and decides how pops spread and which counter slot a character keeps.
 */
#include "battle/ui/battle_damage_pop.hpp"

#include <cmath>
#include <numbers>

#include "app/game_delta_frame.hpp"
#include "battle/core/kx_battle.hpp"
#include "engine/asset/bundle.hpp"
#include "engine/asset/stored_object.hpp"
#include "engine/scene/class.hpp"
#include "engine/scene/object.hpp"
#include "port/c_runtime.hpp"
#include "port/const_def.hpp"
#include "port/conversion.hpp"
#include "port/debug.hpp"
#include "port/gl.hpp"
#include "port/mg_def.hpp"
#include "port/mg_draw_manager.hpp"
#include "port/mg_draw_prim.hpp"
#include "port/mglib.hpp"
#include "port/utility.hpp"
#include "sound/front/kx_sound.hpp"

namespace kx {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Screen positions keep this far from the edges, as parts of the screen.
constexpr float kMinX = 0.08f, kMaxX = 0.92f, kMinY = 0.28f, kMaxY = 0.72f;
// Taller screens than this draw the numbers in a centred band of this shape.
constexpr float kBandAspect = 1.775f;

// Picture cells, in texels, by HITSCORE.
constexpr glm::ivec2 dmgNumTexUv[] = {{1, 128}, {0, 192}, {0, 256}, {0, 0}, {0, 64}, {0, 0}};
// Indexed by the same kind as dmgNumTexUv, so the two tables must stay in step. Kinds 3 and 5
// share a digit strip but have their own balloons.
constexpr glm::ivec2 dmgPopHukidashiTex[] = {{2, 320}, {108, 320}, {216, 320}, {324, 320}, {0, 408}, {108, 408}};
constexpr glm::ivec2 kDigitCell{44, 64};
constexpr glm::ivec2 kBalloonCell{108, 88};
// The counters' labels by DMGDISP, each the cell from one texel below its origin to (u + 47, v + 36); and their
// digit strip.
constexpr glm::ivec2 dmgHpMpTex[] = {{464, 144}, {464, 380}};
// One row less than the cell's 36, because DrawHitPoints starts one texel lower: the first label
// covers v 145 to 180.
constexpr glm::ivec2 kLabelCell{47, 35};
constexpr glm::ivec2 kCounterDigits{232, 416};
constexpr glm::ivec2 kCounterDigitCell{28, 44};

// Where later numbers over one character stand, in sixteenths of primitive units.
constexpr glm::ivec2 dmgPopOffsetTbl[] = {{0, 2},    {-7, -9},  {15, -16}, {-15, -24}, {18, -30}, {-18, -34},
                                          {-25, -4}, {36, -24}, {23, 8},   {-28, -16}, {-30, 8},  {25, -4}};

// Game frames, converted to drawn frames when a counter starts.
constexpr int kCounterDelay = 25;
constexpr int kCounterRest = 20;
constexpr int kTickSound = 2;

// These kinds bounce their digits in one after another; the others show the whole number at once,
// then drift and fade.
bool IsDamageKind(HITSCORE kind) {
    return kind == HITSCORE::DMG || kind == HITSCORE::MPDMG || kind == HITSCORE::COUNTER;
}

// Expects a value that is not negative. Zero counts as one digit, so it is still drawn.
int DigitCount(int value) {
    int digits = 1;
    while (value >= 10) value /= 10, ++digits;
    return digits;
}

int Power10(int p) {
    int value = 1;
    while (p-- > 0) value *= 10;
    return value;
}

int Trunc(float value) { return engine::ToInt(value); }

glm::ivec2 ToPrim(const Vec4& pos) {
    sceVu0IVECTOR p;
    mg_dprim::CoordStageToPrim(p, pos);
    return {p.x, p.y};
}

void Quad(mgCDrawPrim& prim, glm::ivec2 lo, glm::ivec2 hi, int z, glm::ivec2 uv, glm::ivec2 cell) {
    const glm::ivec2 uvHi = uv + cell;
    prim.TextureCrd(uv.x, uv.y);
    prim.Vertex4(lo.x, lo.y, z);
    prim.TextureCrd(uvHi.x, uv.y);
    prim.Vertex4(hi.x, lo.y, z);
    prim.TextureCrd(uvHi.x, uvHi.y);
    prim.Vertex4(hi.x, hi.y, z);
    prim.TextureCrd(uv.x, uvHi.y);
    prim.Vertex4(lo.x, hi.y, z);
}

Ref<mgCDrawPrim> BeginPrim(const mgCPicture& picture) {
    const Ref<mgCDrawPrim> prim = mglib::mgGetDrawManager().BeginDrawPrim();
    prim->Picture(picture);
    prim->DefaultParam();
    prim->AlphaBlendEnable(1);
    prim->AlphaBlend(mg_def::MG_ALPHA_BLEND);
    prim->AlphaTestEnable(1);
    prim->DepthTestEnable(0);
    prim->TextureMapEnable(1);
    prim->Bilinear(1);
    prim->Coord(mg_def::MG_COORD_PRIM);
    return prim;
}

}  // namespace

// ---- Screen positions ----

void KX_SPRITE_BASE::updateScreenPos(float offset) {
    // Outside step 1 the place is left as it was. StepDamage relies on this: its drift adds to
    // pos.y, and a fresh projection would wipe out what had built up.
    if (step != 1) return;
    const Vec3 screen = Utility::WorldToScreenPointForDownResolution(Conversion::KX3ToStagePos(Vec3(wpos)));
    // The pops are drawn over the battle's picture, which on a wide window is only its middle column: the place is
    // taken as a part of that column, so that a number stands over the one it tells of at every shape of window.
    const Rect used = Utility::useScreenRect();
    // With a picture column that starts at 240 and is 1440 wide, a screen x of 960 gives 0.5. An
    // empty rectangle gives 0, which the clamp lifts to kMinX, so nothing is divided by zero.
    pos.x = std::clamp(used.width > 0.0f ? (screen.x - used.x) / used.width : 0.0f, kMinX, kMaxX);
    // The offset counts in 256ths of the picture's height and is added before the clamp, so it
    // cannot push the place past the limits.
    pos.y = std::clamp((used.height > 0.0f ? (screen.y - used.y) / used.height : 0.0f) + offset / 256.0f, kMinY, kMaxY);
    pos.z = 0.0f;
    pos.w = 1.0f;
}

// ---- The scene object ----

Ref<BattleDamagePop> BattleDamagePop::Instantiate(std::string_view stored_object) {
    const auto stored = engine::LoadResource<engine::StoredObject>(stored_object);
    if (!stored) return nullptr;
    const Link<engine::Object> object = stored->root()->Instantiate();
    if (!object) return nullptr;
    const Ref<BattleDamagePop> pop = MakeRef<BattleDamagePop>();
    pop->m_object = object;
    // The object and the pop now refer to each other: the runner passes on its updates, and
    // Destroy undoes the link from both sides.
    object->GetOrAdd<BattleDamagePopRunner>()->pop = pop;
    return pop;
}

BattleDamagePop::BattleDamagePop() {
    InitDamageScore();
    InitHitPointScore();
}

void BattleDamagePop::LoadData() { m_dmgPic.LoadData(kx_battle::GetBtCommonFilename()); }

void BattleDamagePop::UpdateData() { m_dmgPic.UpdateData(); }

void BattleDamagePop::ReleaseData() { m_dmgPic.ReleaseData(); }

// The runner lets go of the pop before its object is destroyed, so an update that still arrives
// does nothing. Afterwards both pools are empty: later requests find no slot and are dropped, and
// the draws return null.
void BattleDamagePop::Destroy() {
    if (m_object) {
        Debug::Log(m_object->name, ": OnDestroy()");
        if (const Link<BattleDamagePopRunner> runner = m_object->Get<BattleDamagePopRunner>()) runner->pop = nullptr;
        m_object->Destroy();
    }
    m_object = nullptr;
    damage_sp.clear();
    hitpoint_sp.clear();
    m_dmgPic = {};
}

void BattleDamagePopRunner::Describe(engine::Class<BattleDamagePopRunner>&) {}

void BattleDamagePopRunner::OnUpdate() {
    if (pop) pop->Update();
}

void BattleDamagePop::Update() {
    UpdateData();
    StepHitPoints();
    StepDamage();
    DrawHitPoints();
    DrawDamage();
}

// ---- Numbers ----

void BattleDamagePop::InitDamageScore() {
    damage_sp.assign(kDamageSlots, {});
    ResetDamageScore();
}

void BattleDamagePop::ResetDamageScore() {
    for (KX_DAMAGE_SPRITE& slot : damage_sp) {
        slot.flag = false;
        slot.scene_id = -1;
        slot.scene_cnt = 0;
    }
}

// Goes by scene_id without looking at flag, so a finished pop still counts until its slot is taken
// again or ResetDamageScore runs.
int BattleDamagePop::CountSameDamageTarget(int scene_id) const {
    return static_cast<int>(
        std::ranges::count_if(damage_sp, [&](const auto& slot) { return slot.scene_id == scene_id; }));
}

int BattleDamagePop::getDamageSpCnt() const {
    return static_cast<int>(std::ranges::count_if(damage_sp, [](const auto& slot) { return slot.flag; }));
}

// Takes the first slot that is not running; when there is none, the number is dropped. The sign of
// vol is lost, so -120 shows as 120, and INT32_MIN is caught first because its absolute value does
// not fit an int.
void BattleDamagePop::KXDamageScoreSet(Vec3 pos, int chr_id, int vol, int attr) {
    // The kind later indexes the picture tables, so a value outside them is refused here.
    if (attr < 0 || attr > static_cast<int>(HITSCORE::COUNTER)) return;
    // Counted before the slot is filled, so a character's first pop gets 0 and the first entry of
    // the offset table.
    const int stacked = CountSameDamageTarget(chr_id);
    const auto free = std::ranges::find_if(damage_sp, [](const auto& slot) { return !slot.flag; });
    if (free == damage_sp.end()) return;
    KX_DAMAGE_SPRITE& slot = *free;
    slot.wpos = Vec4(pos, 1.0f);
    slot.scene_id = static_cast<int16_t>(chr_id);
    slot.scene_cnt = static_cast<int8_t>(stacked);
    // Five digits are all that the pop has room for.
    slot.val = std::min(vol == INT32_MIN ? kMaxValue : std::abs(vol), kMaxValue);
    slot.flush = 0;
    slot.anim = 0;
    slot.flag = true;
    slot.rate = 0.3f;
    slot.scale = 0.35f;
    slot.vis_type = static_cast<HITSCORE>(attr);
    slot.amp_y.fill(0.0f);
    slot.disp_flag.fill(0);
    const int digits = DigitCount(slot.val);
    slot.disp_flag[static_cast<size_t>(digits - 1)] = 1;  // the leftmost digit starts first
    slot.use_keta = static_cast<int8_t>(digits);
    slot.step = 0;
}

void BattleDamagePop::StepDamage() {
    const float r = GameDeltaFrame::MOTSPEED_ADJUSTRATE();
    for (KX_DAMAGE_SPRITE& slot : damage_sp) {
        if (!slot.flag) continue;
        slot.updateScreenPos(KX_DAMAGE_SPRITE::SCREEN_Y_OFFSET);
        // Growing phase: at a rate factor of 1 the opacity climbs from 0.3 to 1 in about seven
        // steps, while the scale goes from 0.35 to about 0.385.
        if (slot.anim == 0) {
            slot.rate += 0.1f * r;
            slot.scale += 0.005f * r;
            if (slot.rate >= 1.0f) slot.anim = 1;
            if (slot.rate >= 0.8f) slot.flush = 8;
        }
        if (IsDamageKind(slot.vis_type)) {
            if (slot.anim == 1) {
                // Index 0 is the units digit, so the bounce travels down the indices. A flag of 0
                // means waiting, 1 bouncing and 2 done. A digit past half-way sets its neighbour
                // to 1 repeatedly, but does not restart it: the neighbour needs eleven steps and
                // only about five remain.
                for (size_t j = 0; j < KX_DAMAGE_SPRITE::kDigits; ++j) {
                    if (slot.disp_flag[j] == 0) continue;
                    if (slot.disp_flag[j] == 1) {
                        slot.amp_y[j] += r * kPi / 11.0f;
                        if (slot.amp_y[j] >= kPi) slot.disp_flag[j] = 2, slot.amp_y[j] = 0.0f;
                    }
                    // Half-way through its bounce a digit sets off the next one to its right.
                    if (slot.disp_flag[j] == 1 && j > 0 && slot.amp_y[j] >= kPi / 2.0f) slot.disp_flag[j - 1] = 1;
                }
                slot.rate = std::max(slot.rate - r / 36.0f, 0.0f);
                // Both the fade and the units digit must have finished. Five digits take about 4 *
                // 6 + 11 = 35 steps against 36 for the fade, so the two end close together.
                if (slot.rate <= 0.0f && slot.disp_flag[0] == 2) slot.flag = false;
            }
        } else {
            // Added after the clamp in updateScreenPos, so the drift may carry the number beyond
            // kMaxY. The fade below lasts about 25 steps, which makes some 0.13 of the picture's
            // height.
            slot.pos.y += r * 1.3f / 256.0f;
            if (slot.anim == 1) {
                slot.rate -= 0.04f * r;
                if (slot.rate <= 0.0f) slot.rate = 0.0f, slot.flag = false;
            }
        }
        if (slot.flush > 0) slot.flush = static_cast<int8_t>(slot.flush - Trunc(r));
    }
}

Ref<mgCDrawPrim> BattleDamagePop::DrawDamage() {
    if (getDamageSpCnt() == 0) return nullptr;
    const Ref<mgCDrawPrim> prim = BeginPrim(m_dmgPic);
    prim->ZMask(mg_def::MG_ZMASK_ON);
    prim->Shading(mg_def::MG_FLAT);
    prim->Begin(mg_def::MG_SPRITE);
    const float width = ConstDef::GetFixedScreenWidth(), height = ConstDef::GetFixedScreenHeight();
    // A 1080 by 2400 screen has a shape of 2.22, so the band is 1080 * 1.775 = 1917 high and
    // starts 241.5 from the edge.
    if (width > 0.0f && height / width > kBandAspect) {
        const float a = height / width / kBandAspect;
        prim->ViewPort(Rect{0.0f, (height - height / a) * 0.5f, width, height / a});
    }
    for (KX_DAMAGE_SPRITE& slot : damage_sp) {
        if (!slot.flag || !slot.isVisible()) continue;
        const size_t kind = static_cast<size_t>(slot.vis_type);
        const bool damage = IsDamageKind(slot.vis_type);
        // The thirteenth place falls back on the first. A count of 1 moves the pop by (-112,
        // -144).
        const glm::ivec2 offset = dmgPopOffsetTbl[static_cast<size_t>(slot.scene_cnt % 12)] * 16;
        const glm::ivec2 p = ToPrim(slot.pos) + offset;

        // Only the balloon follows the rate; the digits below are drawn at a constant 128 and
        // vanish when the slot ends.
        prim->Color(128, 128, 128, Trunc(slot.rate * 192.0f));
        int h0 = Trunc(57.5f * slot.scale), h1 = Trunc(62.1f * slot.scale);
        // Width and height get separate random additions, so the balloon trembles while flush
        // lasts.
        if (slot.flush > 0) {
            h0 += Conversion::rand() * 8 / 32767;
            h1 += Conversion::rand() * 8 / 32767;
        }
        // At a scale of 0.385, h1 is 23 and h0 is 22, giving a balloon of 42 by 24, or 672 by 384
        // primitive units.
        const int w = Trunc(static_cast<float>(h1) * 1.85f), h = Trunc(static_cast<float>(h0) * 1.1f);
        glm::ivec2 lo =
            damage ? glm::ivec2(p.x + 288 - Trunc(static_cast<float>(16 * (w / 2)) * 1.85f), p.y + 448 - 16 * (h / 2))
                   : glm::ivec2(p.x + 128 - 16 * (w / 2), p.y + 112 - 16 * (h / 2));
        Quad(*prim, lo, lo + glm::ivec2(16 * w, 16 * h), 0, dmgPopHukidashiTex[kind], kBalloonCell);

        prim->Color(128, 128, 128, 128);
        const int digits = DigitCount(slot.val);
        // Damage digits hang on the balloon's left edge and so shake sideways with it; the other
        // kinds stay fixed to the projected point.
        const glm::ivec2 base = damage ? glm::ivec2(lo.x, p.y) : glm::ivec2(p.x - 352, p.y - 320);
        // Counted in steps of 16 units. Three damage digits start at 3, 12 and 21; each is 12
        // wide, so neighbours overlap by 3.
        int advance = (damage ? 24 : 32) - 7 * digits;
        int rest = slot.val;
        for (int place = digits - 1; place >= 0; --place) {
            const int unit = Power10(place);
            const int digit = rest / unit;
            rest %= unit;
            const size_t at = static_cast<size_t>(place);
            const bool shown = damage ? slot.disp_flag[at] > 0 : place < slot.use_keta;
            if (shown) {
                // Swells the digit on all four sides. At the middle of the bounce s is 128, and
                // the 192 by 256 quad becomes 448 by 512. Kinds that do not bounce keep amp_y at 0
                // and their plain size.
                const int s = Trunc(128.0f * std::sin(slot.amp_y[at]));
                const int x = base.x + 16 * advance;
                const glm::ivec2 uv = dmgNumTexUv[kind] + glm::ivec2(kDigitCell.x * digit, 0);
                Quad(*prim, {x - s, base.y + 320 - s}, {x + 192 + s, base.y + 576 + s}, -1, uv, kDigitCell);
            }
            // Advances for hidden digits too, so those already showing do not shift when the next
            // one appears.
            advance += 9;
        }
    }
    prim->End();
    gl::AddPrim(prim);
    return prim;
}

// ---- Counters ----

void BattleDamagePop::InitHitPointScore() {
    // The slots are made once; later calls just free them, which also releases the hold each
    // character has on its slot.
    if (hitpoint_sp.empty()) hitpoint_sp.assign(kHitPointSlots, {});
    for (KX_HITPOINT_SPRITE& slot : hitpoint_sp) {
        slot.flag = false;
        slot.scene_id = -1;
    }
}

bool BattleDamagePop::KXHitPointScoreCheckEnd() const {
    return std::ranges::none_of(hitpoint_sp, [](const auto& slot) { return slot.flag; });
}

// A character keeps its slot after the counter ends, and a new request restarts that slot even in
// mid-run. A newcomer needs a slot with a negative scene_id, and is dropped if there is none.
void BattleDamagePop::KXHitPointScoreDraw(Vec3 pos, int chr_id, int vol, int dmg, int type) {
    auto found = std::ranges::find_if(hitpoint_sp, [&](const auto& slot) { return slot.scene_id == chr_id; });
    if (found == hitpoint_sp.end())
        found = std::ranges::find_if(hitpoint_sp, [](const auto& slot) { return slot.scene_id < 0; });
    if (found == hitpoint_sp.end()) return;
    KX_HITPOINT_SPRITE& slot = *found;
    // The change per step, a tenth of the total, so a counter runs for about ten steps. From 200
    // with damage 95 it falls by 9 to 110, and the eleventh step passes the end and is set to 105.
    slot.dmg_val = static_cast<int16_t>(dmg / 10);
    slot.wpos = Vec4(pos, 1.0f);
    slot.scene_id = chr_id;
    slot.m_type = static_cast<int8_t>(type);
    slot.flag = true;
    slot.add = 1;
    slot.val = vol;
    // Positive damage counts down, by at least 1 per step, or damage below 10 would never move.
    // Recovery below 10 likewise gets -1; larger recovery keeps its negative tenth.
    if (dmg > 0) {
        slot.add = -1;
        slot.dmg_val = std::max<int16_t>(slot.dmg_val, 1);
    } else if (dmg / 10 == 0) {
        slot.dmg_val = -1;
    }
    // Damage beyond the current value stops at zero: 50 with damage 80 ends at 0, not -30.
    slot.end_val = static_cast<int16_t>(std::max(vol - dmg, 0));
    slot.delay = static_cast<int16_t>(GameDeltaFrame::TIMESPEED_ADJUSTRATE(kCounterDelay));
    slot.wait = 0;
    slot.step = 0;
}

void BattleDamagePop::StepHitPoints() {
    bool moved = false;
    for (KX_HITPOINT_SPRITE& slot : hitpoint_sp) {
        if (!slot.flag) continue;
        if (slot.delay >= 1) {
            --slot.delay;
            continue;
        }
        slot.updateScreenPos(KX_HITPOINT_SPRITE::SCREEN_Y_OFFSET);
        // A wait of 0 means still counting. Reaching the end sets it to the rest time, and the
        // pass that finds it at 1 frees the slot.
        if (slot.wait < 1) {
            slot.val -= slot.dmg_val;
            // Subtracting a negative step raises the value, so add is needed only to tell from
            // which side the end is passed.
            const bool passed = slot.add < 0 ? slot.val <= slot.end_val : slot.val >= slot.end_val;
            if (passed) {
                slot.val = slot.end_val;
                slot.wait = static_cast<int16_t>(GameDeltaFrame::TIMESPEED_ADJUSTRATE(kCounterRest));
            }
            moved = true;
        } else if (slot.wait-- == 1) {
            slot.flag = false;
        }
    }
    // One tick per update, however many counters moved.
    if (moved) kx_sound::SystemSePlay(kTickSound);
}

Ref<mgCDrawPrim> BattleDamagePop::DrawHitPoints() {
    if (KXHitPointScoreCheckEnd()) return nullptr;
    const Ref<mgCDrawPrim> prim = BeginPrim(m_dmgPic);
    prim->ZMask(mg_def::MG_ZMASK_OFF);
    prim->Begin(mg_def::MG_SPRITE);
    prim->Color(128, 128, 128, 128);
    for (KX_HITPOINT_SPRITE& slot : hitpoint_sp) {
        // The delay is tested first: `isVisible` counts the steps that place the counter on the screen.
        if (!slot.flag || slot.delay >= 1 || !slot.isVisible()) continue;
        const glm::ivec2 p = ToPrim(slot.pos);
        glm::ivec2 at(p.x - 216, p.y + 32);
        // Any type other than MP gets the first label.
        const size_t type = slot.m_type == static_cast<int8_t>(DMGDISP::MP) ? 1 : 0;
        const glm::ivec2 label = dmgHpMpTex[type] + glm::ivec2(0, 1);
        Quad(*prim, at, at + glm::ivec2(192, 160), 0, label, kLabelCell);
        at.x += 192;
        const int value = std::max(slot.val, 0);
        const int digits = DigitCount(value);
        for (int place = digits - 1; place >= 0; --place) {
            const int digit = value / Power10(place) % 10;
            Quad(*prim, at, at + glm::ivec2(112, 176), 0, kCounterDigits + glm::ivec2(kCounterDigitCell.x * digit, 0),
                 kCounterDigitCell);
            // One unit less than the digit's width, so neighbours overlap slightly.
            at.x += 111;
        }
    }
    prim->End();
    gl::AddPrim(prim);
    return prim;
}

}  // namespace kx
