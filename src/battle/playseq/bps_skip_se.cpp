// The sounds of a motion stretch that a skip passed over.

#include <algorithm>
#include <array>

#include "battle/playseq/btl_playseq_func.hpp"
#include "chara/character2.hpp"
#include "chara/sound_info.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx::btl_playseqfunc {

namespace {

// The most sounds one skip plays.
constexpr int kSkipSounds = 32;

/// The bank and number a one-shot entry plays, as the character's own step would play it; none for an entry that
/// makes no sound (a texture switch, a silent or switched-off footstep).
std::optional<std::pair<SND_ID, int>> EntrySound(const CCharacter2& chara, const CHRINFO::SE_HEADER& entry, float vol) {
    const CHRINFO::SE_BLOCK& block = chara.SeInfo;
    switch (entry.se_type) {
        case charasnd::SE_TYPE_FOOTL:
        case charasnd::SE_TYPE_FOOTR:
            if (!block.foot_switch || vol <= 0.0f || block.foot_se_no < 0) return std::nullopt;
            return std::pair(block.foot_snd_id, block.foot_se_no * 2 + entry.se_type);
        case charasnd::SE_TYPE_SE: return std::pair(block.snd_id, entry.se_id() + chara.GetSeIdOffset());
        case charasnd::SE_TYPE_EX_SE: return std::pair(block.ext_snd_id, entry.se_id() + chara.GetSeIdOffset());
        case charasnd::SE_TYPE_FOOT: return std::pair(block.snd_id, entry.se_id());
        default: return std::nullopt;
    }
}

}  // namespace

void PlaySeSkip(CCharacter2& chara, std::string_view motion, int offset) {
    int parts_id = 0, data_id = 0;
    const Ref<MOTION_KEY> key = chara.GetMotionManager().SearchMotionKeyInfo(motion, parts_id, data_id);
    if (!key) return;
    // The stretch reaches back `offset` game frames from where the motion now stands: what sounded earlier would
    // have faded by now.
    const float to = chara.GetNowMotionRate();
    const float back = key->RateOf(static_cast<float>(std::max(offset, 0)) * key->step);
    const float from = std::max(0.0f, to - back);

    std::array<CHRINFO::SE_HEADER, kSkipSounds> found;
    const int count = chara.SearchSeInfo(motion, from, to, found);
    float vol = 1.0f, pan = 0.0f;
    chara.GetVolPan(vol, pan);
    for (const CHRINFO::SE_HEADER& entry : std::span(found).first(static_cast<size_t>(count))) {
        // A looped sound is kept alive by the character's own step while its range lasts.
        if (entry.stop_time >= 1) continue;
        const auto sound = EntrySound(chara, entry, vol);
        if (!sound) continue;
        snd_mngr::sndSePlayVPf(sound->first, sound->second, vol, pan, snd_mngr::sndGetVoiceID());
        PresentLog().Sound(sound->second);
    }
}

}  // namespace kx::btl_playseqfunc
