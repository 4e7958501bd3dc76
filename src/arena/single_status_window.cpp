/*
 * Fills and animates the two monster parts of the after-battle screen. The setters look up a part
 * in the window's prefab and write its face, texts and values from the shared team data; the show
 * and move methods play the tweens. SetTeamInfomation must come before the setters, or only the
 * face changes. Missing parts, labels or tweens are passed over.
 */
#include "arena/single_status_window.hpp"

#include "arena/team_infomation.hpp"
#include "engine/ui/ui_label.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "engine/ui/ui_tweener.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx {
namespace {

template <class List>
auto* At(List& list, int index) {
    return engine::HasIndex(list, index) ? list[static_cast<size_t>(index)].get() : nullptr;
}

// With from_start the tween is rewound first, so one that has already run shows its whole move
// again instead of continuing from where it stands.
void Play(PrefabTagBase* tag, int index, bool forward, bool from_start = false) {
    if (!tag) return;
    engine::UITweener* tween = At(tag->tweenList, index);
    if (!tween) return;
    if (from_start) tween->Reset();
    tween->Play(forward);
}

}  // namespace

PrefabChildTag* SingleStatusWindow::Part(int child) const {
    return windowPrefabTag ? At(windowPrefabTag->prefabChildList, child) : nullptr;
}

void SingleStatusWindow::Fill(PrefabChildTag* part, int monster_id) {
    if (!part) return;
    if (engine::UISprite* face = At(part->spriteList, SpriteFace))
        face->spriteName = TeamInfomation::GetMonsterIconNameFromMonsterId(monster_id).value_or("");
    if (!_teamInfo) return;
    const StockMonsterProfile profile = _teamInfo->GetMonsterProfile(monster_id, true);
    const std::u16string* const texts[] = {&profile.name, &profile.tribeName, &profile.groupName};
    for (int tag = 0; tag < 3; ++tag) {
        if (engine::UILabel* label = At(part->textList, LabelName + tag)) {
            SetTagString(label, tag, *texts[tag], true);
        }
    }
    const int values[] = {profile.hp, profile.mp, profile.attack, profile.defence, profile.speed};
    // Numbers have tags of their own, counted from 0 again: speed is tag 4 and goes to label 3 + 4
    // = 7, LabelNimbleness.
    for (int tag = 0; tag < 5; ++tag) {
        if (engine::UILabel* label = At(part->textList, LabelHp + tag)) SetTagValue(label, tag, values[tag], true);
    }
}

void SingleStatusWindow::SetJoinMonster(int monster_id) { Fill(Part(ChildJoin), monster_id); }

void SingleStatusWindow::ShowJoinMonster(bool on) { Play(Part(ChildJoin), TweenToCenter, on); }

void SingleStatusWindow::MoveJoinMonsterToTop(bool on) { Play(Part(ChildJoin), TweenToTop, on); }

void SingleStatusWindow::SetFareWellMonster(int monster_id) {
    _fareWellMonsterId = monster_id;
    Fill(Part(ChildFareWell), monster_id);
}

void SingleStatusWindow::ShowFareWellMonster(bool on) {
    if (PrefabChildTag* part = Part(ChildFareWell)) part->object().set_active(on);
    // The bar's tween belongs to the window, not to the farewell part, so it can still play back
    // after the part is switched off.
    Play(windowPrefabTag.get(), TweenFareWellBar, on);
}

void SingleStatusWindow::MoveFareWellMonsterToCenter(int index, bool on) {
    Play(Part(ChildFareWell), Tween1 + index, on, true);
}

void SingleStatusWindow::Dispose() {
    GUIDelayWindow::Dispose();
    _teamInfo.reset();
}

}  // namespace kx
