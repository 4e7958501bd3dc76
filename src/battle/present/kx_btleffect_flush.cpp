/*
 * Keeps a fixed table of timed tints, each bound to a scene id, and works them into the ambient
 * light of the characters drawn. A request claims a record through SearchSpaceFlushSeq or
 * get_useable_flushseq and fills in colour, curve and length. SetCharaFlushStep then advances the
 * records and frees those that have run out, while RefreshCharaFlush only reads them and changes
 * the light it is handed. A negative scene_id marks a record as free.
 */
#include <numbers>

#include "app/field/kx_main.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/kx_btleffect.hpp"
#include "chara/character2.hpp"
#include "chara/motion_defs.hpp"
#include "port/mg_calc.hpp"
#include "port/mg_light.hpp"

// The colour flashes of battle characters: each tints one character's ambient colour for a while.
namespace kx::kx_btleffect {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kChannelMax = 255.0f, kChannelMin = 0.0f, kFadeFloor = 20.0f;
// A dying monster's fade starts this many frames before its death motion ends; without the motion, after 14.
constexpr int kDeadFadeLead = 18, kDeadFadeDelay = 14;

struct Preset {
    CHRFLUSH_MODE mode;
    CHRFLUSH_ANIME type;
    int r, g, b;
    int max_time;
    int loop;
    int cancel;
    int delay;  // -1 keeps it
};
// These loop counts go into the record unchanged, whereas the setters that take a count from the
// caller subtract 1. DEAD with 60 therefore plays 61 cycles of 4 frames, 244 in all, after its 6
// frames of delay.
constexpr Preset kPresets[] = {
    {CHRFLUSH_MODE::DMG, CHRFLUSH_ANIME::ROUND_HALF, 60, 60, 60, 20, 0, 0, -1},
    {CHRFLUSH_MODE::HEAL, CHRFLUSH_ANIME::ROUND_HALF, -20, 90, -20, 40, 0, 0, -1},
    {CHRFLUSH_MODE::DEAD, CHRFLUSH_ANIME::FLUSH_2, -50, -50, -50, 4, 60, 2, 6},
    {CHRFLUSH_MODE::DEAD_2, CHRFLUSH_ANIME::FADE_OUT, -86, -86, -86, 18, CHR_FLUSH_LP::COTI_CNT, 2, kDeadFadeDelay},
};

int16_t Short(int value) { return static_cast<int16_t>(value); }

// The frames to wait before the death fade of the character.
int DeadFadeDelay(int chr_id) {
    const Link<kxCScene> scene = kx_main::GetActiveScene();
    const Ref<CCharacter2> chara = scene ? scene->GetCharacter(chr_id) : nullptr;
    const std::optional<MOTION_KEY> key = chara ? btl_ext_func::GetMotionKey(*chara, "死に") : std::nullopt;
    if (!key || key->step == 0.0f) return kDeadFadeDelay;  // no key, or one that has no length
    const float frames = (key->end_key - key->start_key) / key->step;
    // Keys 100 to 160 at a step of 1 give 60 frames, so the fade waits 42. A motion shorter than
    // the lead gives a negative number, which the next line turns into no wait.
    const int delay = static_cast<int16_t>(engine::ToInt(frames) - kDeadFadeLead);
    return std::max(delay, 0);
}

float Wrapped(float angle) { return mg_calc::mgAngleLimit(angle); }

}  // namespace

std::array<CHARA_FLUSH, CHARA_FLUSH_SEQ_NUM>& chara_flush() {
    return engine::Immortal<std::array<CHARA_FLUSH, CHARA_FLUSH_SEQ_NUM>>();
}

void InitCharaFlushSeq() {
    for (CHARA_FLUSH& flush : chara_flush()) {
        flush.max_time = 0;
        flush.scene_id = -1;
        flush.anime_type = CHRFLUSH_ANIME::ROUND_HALF;
        flush.delay_frame = 0;
    }
}

CHARA_FLUSH* SearchSpaceFlushSeq() {
    for (CHARA_FLUSH& flush : chara_flush()) {
        if (flush.scene_id >= 0) continue;
        // A freed record still holds the delay of its last user, and SetCharaFlushSeq and
        // SetCharaFlushSeqDetail write none of their own, so it is cleared here.
        flush.delay_frame = 0;
        return &flush;
    }
    return nullptr;
}

// An id of -1 would match a free record, so get_useable_flushseq turns negative ids away before it
// searches.
CHARA_FLUSH* GetCharaFlushSeq(int id) {
    for (CHARA_FLUSH& flush : chara_flush())
        if (flush.scene_id == id) return &flush;
    return nullptr;
}

CHARA_FLUSH* get_useable_flushseq(int scene_id) {
    if (scene_id < 0) return nullptr;
    CHARA_FLUSH* const own = GetCharaFlushSeq(scene_id);
    if (!own) return SearchSpaceFlushSeq();
    // Each refused request uses up one count: after DEAD, which sets 2, the next two requests get
    // nullptr and the third takes over the same record.
    if (own->cancel >= 1) {
        --own->cancel;
        return nullptr;
    }
    return own;
}

void SetCharaFlushSeq(int chr_id, int r, int g, int b, int time, int lp) {
    CHARA_FLUSH* const flush = SearchSpaceFlushSeq();
    if (!flush) return;
    flush->scene_id = Short(chr_id);
    flush->anime_type = CHRFLUSH_ANIME::ROUND_HALF;
    flush->cancel = 0;
    flush->r = Short(r), flush->g = Short(g), flush->b = Short(b);
    flush->now_time = 0;
    flush->max_time = time;
    // The count becomes the cycles left after the first: 1 is stored as 0 and plays once, 0
    // becomes RESETCNT and repeats, and -1 becomes COTI_CNT and holds.
    flush->loop = Short(lp - 1);
}

void SetCharaFlushSeqDetail(int chr_id, const FLUSH_SEQSET_INFO& arg_info) {
    CHARA_FLUSH* const flush = get_useable_flushseq(chr_id);
    if (!flush) return;
    flush->scene_id = Short(chr_id);
    flush->anime_type = arg_info.animetype;
    flush->r = Short(arg_info.rgba[0]), flush->g = Short(arg_info.rgba[1]), flush->b = Short(arg_info.rgba[2]);
    flush->max_time = arg_info.max_time;
    flush->now_time = 0;
    flush->loop = Short(arg_info.loop_num - 1);
    flush->cancel = Short(arg_info.cancel);
}

void SetCharaFlushSeqType(int chr_id, CHRFLUSH_MODE preset) {
    if (preset == CHRFLUSH_MODE::NONE) return;
    CHARA_FLUSH* const flush = get_useable_flushseq(chr_id);
    if (!flush) return;
    flush->cancel = 0;
    flush->scene_id = Short(chr_id);
    flush->max_time = 0;
    for (const Preset& row : kPresets) {
        if (row.mode != preset) continue;
        flush->anime_type = row.type;
        flush->r = Short(row.r), flush->g = Short(row.g), flush->b = Short(row.b);
        flush->max_time = row.max_time;
        flush->now_time = 0;
        flush->loop = Short(row.loop);
        flush->cancel = Short(row.cancel);
        if (row.delay >= 0) flush->delay_frame = Short(row.delay);
        // Replaces the delay just taken from the table with one fitted to the character's own
        // death motion.
        if (preset == CHRFLUSH_MODE::DEAD_2) flush->delay_frame = Short(DeadFadeDelay(chr_id));
    }
    // DMG2 has no values of its own: the record is bound with max_time 0 and keeps the rest.
}

void DeleteCharaFlushSeq(int scene_id) {
    CHARA_FLUSH* const flush = GetCharaFlushSeq(scene_id);
    if (!flush) return;
    flush->scene_id = -1;
    flush->loop = 0;
    flush->anime_type = CHRFLUSH_ANIME::NONE;
}

void SetCharaFlushStep() {
    for (CHARA_FLUSH& flush : chara_flush()) {
        if (flush.scene_id < 0) continue;
        // The clock stands still during the delay, and RefreshCharaFlush applies nothing until it
        // reaches 0.
        if (flush.delay_frame > 0) {
            --flush.delay_frame;
            continue;
        }
        const int type = static_cast<int>(flush.anime_type);
        if (type < 0 || type > 5 || flush.max_time <= 0) continue;
        if (++flush.now_time < flush.max_time) continue;
        if (flush.loop == CHR_FLUSH_LP::COTI_CNT) {
            // Pinning the time at the end keeps the record bound and its last look in place;
            // FADE_OUT then stays at its darkest.
            flush.now_time = flush.max_time;
        } else if (flush.loop == CHR_FLUSH_LP::RESETCNT) {
            flush.now_time = 0;
        } else if (flush.loop <= 0) {
            flush.max_time = 0;
            flush.scene_id = -1;
        } else {
            --flush.loop;
            flush.now_time = 0;
        }
    }
}

float check_rgba_limmit(float f) { return std::clamp(f, kChannelMin, kChannelMax); }
float check_rgba_limmit_2(float f) { return std::clamp(f, kFadeFloor, kChannelMax); }

// The tint is written into the given ambient itself, so a second call on the same values would add
// it again.
void RefreshCharaFlush(int scene_id, mgLightInfo* light_info) {
    const CHARA_FLUSH* const flush = GetCharaFlushSeq(scene_id);
    if (!flush || !light_info || flush->delay_frame > 0) return;
    Color& a = light_info->ambient;
    const std::array<float*, 3> channel{&a.r, &a.g, &a.b};
    const std::array<float, 3> k{static_cast<float>(flush->r), static_cast<float>(flush->g),
                                 static_cast<float>(flush->b)};
    const float p =
        flush->max_time != 0 ? static_cast<float>(flush->now_time) / static_cast<float>(flush->max_time) : 0.0f;
    // The sine and cosine curves need a real cycle length; with max_time 0 they leave the light
    // alone, while FLUSH and FLUSH_2 still add their full colour.
    const bool timed = flush->max_time >= 1;
    const auto add_scaled = [&](float s) {
        for (size_t i = 0; i < 3; ++i) *channel[i] = check_rgba_limmit(*channel[i] + s * k[i]);
    };
    switch (flush->anime_type) {
        case CHRFLUSH_ANIME::ROUND_HALF:
            // Rises from nothing to the full colour at mid-cycle and back: DMG adds 60 at frame 10
            // of 20.
            if (timed) add_scaled(std::sin(Wrapped(p * kPi)));
            break;
        case CHRFLUSH_ANIME::ROUND:
            if (timed) add_scaled(std::sin(Wrapped(p * 2.0f * kPi)));
            break;
        case CHRFLUSH_ANIME::FLUSH:
            if (flush->now_time >= flush->max_time / 2) add_scaled(1.0f);
            break;
        // The sign flips at half the cycle. DEAD, with -50 and 4 frames, brightens by 50 on frames
        // 0 and 1 and darkens by 50 on frames 2 and 3.
        case CHRFLUSH_ANIME::FLUSH_2: add_scaled(flush->now_time < flush->max_time / 2 ? -1.0f : 1.0f); break;
        case CHRFLUSH_ANIME::ROUND_QUARTER:
            if (timed) add_scaled(std::cos(Wrapped(p * kPi / 2.0f)));
            break;
        case CHRFLUSH_ANIME::FADE_OUT:
            if (!timed) break;
            // Scales the ambient towards black without using the record's colour. At the end the
            // cosine is about 0, so the floor leaves each channel at 20.
            for (float* c : channel) *c = check_rgba_limmit_2(std::cos(Wrapped(p * kPi / 2.0f)) * *c);
            break;
        case CHRFLUSH_ANIME::NONE: break;
    }
}

}  // namespace kx::kx_btleffect
