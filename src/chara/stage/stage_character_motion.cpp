// StageCharacter's clips.
#include "app/asset/asset_accessor.hpp"
#include "chara/stage_character.hpp"
#include "engine/anim/animation.hpp"

namespace kx {

// Keeps the clips of a character under names that carry their data id, and plays one of them at a
// time. Id 0 leaves the name bare, while id 3 and "walk" give "3:walk". animeIdList counts the
// clips of each id, and its order decides which id a search by bare name tries first. PlayMotion
// makes a state current, and nowMotionTime remembers how far it got, so that a stopped motion can
// go on later.
std::string StageCharacter::MakeAnimationClipName(int data_id, std::string_view name) {
    return data_id == 0 ? std::string(name) : fmt::format("{}:{}", data_id, name);
}

void StageCharacter::AddMotion(const AssetAccessor& accessor, int data_id) {
    for (const Ref<engine::AnimationClip>& clip : accessor.getAnimationClips())
        AddAnimationClip(clip, clip->name, data_id);
}

void StageCharacter::AddMotion(const engine::Animation& old) {
    for (const Link<engine::AnimationState>& state : old.States()) {
        // This undoes MakeAnimationClipName: "3:walk" gives id 3 and "walk", and a name without a
        // colon belongs to id 0.
        const std::vector<std::string_view> pieces = engine::Split(state->name(), ':');
        const bool hasId = pieces.size() > 1;
        AddAnimationClip(state->clip(), pieces[hasId ? 1 : 0], hasId ? engine::ParseInt(pieces[0]).value_or(0) : 0);
    }
}

void StageCharacter::AddAnimationClip(Ref<engine::AnimationClip> clip, std::string_view name, int data_id) {
    // The body's animation must exist by now; unlike the removing methods, this one does not test
    // for it.
    modelAnime->AddClip(std::move(clip), MakeAnimationClipName(data_id, name));
    AddAnimeIdTblRefCount(data_id, 1);
}

void StageCharacter::AddAnimeIdTblRefCount(int data_id, int count) {
    AnimeIdTable* table = GetAnimeIdTable(data_id);
    if (!table) table = &animeIdList.emplace_back(AnimeIdTable{data_id, 0});
    table->ref_cnt += count;
    // An id without clips leaves the list, and if it comes back it goes to the end of the search
    // order. The erase can move entries, so table must not be used after it.
    std::erase_if(animeIdList, [](const AnimeIdTable& each) { return each.ref_cnt <= 0; });
}

StageCharacter::AnimeIdTable* StageCharacter::GetAnimeIdTable(int data_id) {
    const auto found = std::ranges::find(animeIdList, data_id, &AnimeIdTable::data_id);
    return found != animeIdList.end() ? &*found : nullptr;
}

void StageCharacter::RemoveMotion(int data_id, std::string_view name) {
    if (!modelAnime) return;
    modelAnime->RemoveClip(MakeAnimationClipName(data_id, name));
    // The count drops whether or not such a clip was there, so callers must name one that was
    // added.
    AddAnimeIdTblRefCount(data_id, -1);
}

void StageCharacter::RemoveMotionAll() {
    if (!modelAnime) return;
    for (const Link<engine::AnimationState>& state : modelAnime->States())
        modelAnime->RemoveClip(std::string(state->name()));
    animeIdList.clear();
}

Link<engine::AnimationState> StageCharacter::SearchAnimationState(std::string_view name) const {
    if (!modelAnime) return nullptr;
    for (const AnimeIdTable& table : animeIdList) {
        if (const auto state = modelAnime->State(MakeAnimationClipName(table.data_id, name))) return state;
    }
    return nullptr;
}

void StageCharacter::SetMotion(std::string_view name, MTN type) {
    if (!modelAnime) return StockMotion(name, type);
    if (const auto state = SearchAnimationState(name)) PlayMotion(*state, type);
    // Once there is an animation, a stocked motion is dropped even when the name was not found.
    StockMotionClear();
}

void StageCharacter::PlayMotion(engine::AnimationState& state, MTN type) {
    const bool again = playMotion == &state, stillPlaying = again && state.isPlaying();
    // playMotionType is stored without CONT, so a request with CONT gets past this test;
    // RestartMotion relies on that.
    if (stillPlaying && type == playMotionType) return;

    const bool atOnce = HasAny(type, MTN::NO_INT);
    const bool crossFade = playMotion && !atOnce && !stillPlaying;
    // The place is kept on request, or when the same clip is still playing and just its type
    // changes without NO_INT.
    const bool carryOver = playMotion && (HasAny(type, MTN::CONT) || (stillPlaying && !atOnce));
    if (again) modelAnime->Stop(state.name());
    if (carryOver)
        state.time = playMotion->length() > 0.0f ? nowMotionTime / playMotion->length() * state.length() : 0.0f;
    nowMotionTime = state.time;

    state.wrapMode = HasAny(type, MTN::NO_LOOP) ? engine::WrapMode::Hold : engine::WrapMode::Loop;
    state.speed = HasAny(type, MTN::STOP) ? 0.0f : 1.0f;
    crossFade ? modelAnime->CrossFade(state.name()) : modelAnime->Play(state.name());
    playMotion = &state;
    playMotionType = type & ~MTN::CONT;
}

void StageCharacter::RestartMotion() {
    if (playMotion) PlayMotion(*playMotion, playMotionType | MTN::CONT);
}

void StageCharacter::RewindMotion() {
    if (playMotion) modelAnime->Rewind(playMotion->name());
}

void StageCharacter::StopMotion() {
    // playMotion and nowMotionTime stay, so RestartMotion can pick the clip up again.
    if (playMotion) modelAnime->Stop(playMotion->name());
}

void StageCharacter::SetNowMotionFrame(float fraction) {
    if (playMotion) SetNowMotionTime(playMotion->length() * fraction);
}

void StageCharacter::SetNowMotionTime(float seconds) {
    // Both are written, because PlayMotion carries over from nowMotionTime and not from the state.
    if (playMotion) nowMotionTime = playMotion->time = seconds;
}

void StageCharacter::SetMotionSpeed(float speed) {
    // This lasts until the next PlayMotion that starts a clip, which sets the speed to 1 or 0.
    if (playMotion) playMotion->speed = speed;
}

void StageCharacter::TrackMotionTime() {
    // A stopped clip is not read, which keeps the last time for a restart.
    if (playMotion && playMotion->isPlaying()) nowMotionTime = playMotion->time;
}

}  // namespace kx
