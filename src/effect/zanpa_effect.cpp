/*
 * Keeps a fixed pool of sprays for the ship's wake, each with its own copy of one loaded model.
 * Creat puts a free spray to use, Step moves, widens and ages those in use, and Draw places them
 * around the ship's present position. The life left in a spray is what marks it as free or in use,
 * so the pool needs no other bookkeeping.
 */
#include "effect/zanpa_effect.hpp"

#include "app/app.hpp"
#include "chara/character2.hpp"
#include "effect/effect_character.hpp"
#include "port/mg_calc.hpp"
#include "port/pack_file.hpp"

namespace kx {
namespace {

constexpr float kLife = 50.0f, kFadingLife = 10.0f, kAgeingASecond = 21.0f;
constexpr float kInterval = 8.0f, kGameFramesASecond = 30.0f;
constexpr float kScatter = 10.0f, kLeastScale = 2.5f, kGrowth = 0.07f;
constexpr float kDrift = 0.2f;
constexpr Vec3 kAboveWater{0.0f, 20.0f, 0.0f};

float EachFrame(float eachSecond) { return eachSecond / static_cast<float>(App::FixedFrameRate); }

}  // namespace

void CZanpaEffect::Initialize(const FileBytePtr& pack, mgCStack& stack) {
    const FileBytePtr model = file::GetPackFile(pack, "sh_zan.chr");
    if (!model) return;
    // Comes after the check, so a pack without the model leaves whatever was loaded before in
    // place.
    Exit();
    origin_chr = effect_character::Load(model, stack);
    delay = 0.0f;
    for (Spray& spray : sprays) spray = {.cnt = -1.0f, .chr = effect_character::Copy(*origin_chr, stack)};
}

void CZanpaEffect::Creat(float yaw) {
    using mg_calc::mgRnd;
    delay -= EachFrame(kGameFramesASecond);
    // A spray lives 50 / 21, about 2.4 s, and one may start every 8 / 30, about 0.27 s. Steady
    // calls thus use up all 8 in about 2.1 s, and the next start waits until one runs out.
    const auto spray = std::ranges::find_if(sprays, [](const Spray& each) { return each.cnt <= 0.0f; });
    if (delay > 0.0f || spray == sprays.end()) return;
    spray->pos = Vec3{mgRnd() - 0.5f, 0.0f, mgRnd() - 0.5f} * kScatter;
    spray->rot = yaw;
    spray->scl = {mgRnd() + kLeastScale, 1.0f, mgRnd() + kLeastScale};
    spray->cnt = kLife;
    delay = kInterval;
}

void CZanpaEffect::Step(Vec3 shipVelocity) {
    for (Spray& spray : sprays) {
        if (spray.cnt <= 0.0f) continue;
        spray.pos -= shipVelocity * kDrift;
        spray.scl += Vec3(kGrowth, 0.0f, kGrowth);
        spray.cnt -= EachFrame(kAgeingASecond);
    }
}

void CZanpaEffect::Draw(Vec3 shipPosition) {
    for (const auto& [pos, rot, scl, cnt, chr] : sprays) {
        if (!chr || !chr->IsEnable() || cnt <= 0.0f) continue;
        chr->SetPosition(pos + shipPosition + kAboveWater);
        chr->SetRotation(0.0f, rot, 0.0f);
        chr->SetScale(scl);
        // Opaque until 10 of its life is left, then fading evenly: 4 left gives 0.4.
        chr->SetCharaAlpha(std::min(cnt / kFadingLife, 1.0f));
        chr->DrawStep(1.0f);
        chr->DrawDirect();
    }
}

void CZanpaEffect::Exit() {
    effect_character::Delete(origin_chr);
    for (Spray& spray : sprays) effect_character::Delete(spray.chr);
}

}  // namespace kx
