/*
 * Finds an interface sound among the sources of up to three registered holders and plays it. A
 * SeHolder copies its sources at its start and then registers; SePlayer asks the holders in the
 * order of HolderId.
 */
#include "sound/se/se_player.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/scene/object.hpp"

namespace kx {
namespace {

using engine::AudioSource;
using Holders = std::array<Link<SeHolder>, static_cast<int>(SePlayer::HolderId::PLAYER_ID_NUM)>;

Holders& holders() { return engine::Immortal<Holders>(); }

// Changes a place only if it holds `from`: null when a holder registers, the holder itself when it
// leaves. So a holder that was refused cannot clear another's place when it is destroyed.
bool ChangeHolder(SePlayer::HolderId id, const SeHolder* from, SeHolder* to) {
    if (!engine::HasIndex(holders(), id) || engine::At(holders(), id) != from) return false;
    engine::At(holders(), id) = to;
    return true;
}

}  // namespace

void SePlayer::Describe(engine::Class<SePlayer>& c) { c.Operation("PlaySe", &SePlayer::PlaySe); }

bool SePlayer::SetSeHolder(HolderId id, SeHolder* holder) { return holder && ChangeHolder(id, nullptr, holder); }

bool SePlayer::RemoveSeHolder(HolderId id, SeHolder* holder) { return holder && ChangeHolder(id, holder, nullptr); }

Link<AudioSource> SePlayer::Get(SeId se) {
    for (const Link<SeHolder>& holder : holders()) {
        if (holder && holder->GetSe(se)) return holder->GetSe(se);
    }
    return nullptr;
}

Link<AudioSource> SePlayer::Play(SeId se) {
    const Link<AudioSource> source = Get(se);
    if (source) source->Play();
    return source;
}

void SeHolder::Describe(engine::Class<SeHolder>& c) {
    c.Field("holderId", &SeHolder::holderId);
    c.Field("audioSources", &SeHolder::audioSources);
}

Link<AudioSource> SeHolder::GetSe(SePlayer::SeId se) const {
    // NONE is -1 and fails the range check, as does a sound beyond a short list.
    return engine::HasIndex(audioSources, se) ? engine::At(audioSources, se) : nullptr;
}

void SeHolder::OnStart() {
    for (Link<AudioSource>& source : audioSources) {
        // The copies are made before registration, so that Get finds them and not the originals.
        if (source) source = source->object().Instantiate(&object())->Get<AudioSource>();
    }
    SePlayer::SetSeHolder(holderId, this);
}

}  // namespace kx
