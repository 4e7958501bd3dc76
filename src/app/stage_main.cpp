/*
 * Keeps the list of build records behind the characters' stage models and drives them every frame.
 * A load request goes through ModelOf, which builds a character's model once and enlists its
 * record. LoadUpdate then advances the builds, and PostUpdate shows or hides the finished models.
 * RemoveList takes a record out again.
 */
#include "app/stage_main.hpp"

#include "app/main_component.hpp"
#include "chara/character.hpp"
#include "chara/load_chr_info.hpp"
#include "ui/message/message_window_utility.hpp"

namespace kx {
namespace {

using BuildState = StageCharacter::BuildData::State;

// Null while there is no main component; the models are then built without a parent.
engine::Object* ModelParent() { return main_::instance ? &main_::instance->object() : nullptr; }

}  // namespace

void StageMain::Init() {
    instance = this;
    chrBuildDatas.clear();
    chrBuildDatas.shrink_to_fit();
    mapManager.Init();
}

engine::Routine StageMain::Exit() {
    // The instance stays reachable until the map manager has finished its own exit, which may take
    // several frames.
    co_yield mapManager.Exit();
    instance = nullptr;
}

void StageMain::LoadUpdate() {
    mapManager.LoadUpdate();
    // By index, since a build step may add records.
    for (std::size_t i = 0; i < chrBuildDatas.size(); ++i) {
        // A copy of the reference and not a reference into the list, which may move in memory when
        // a build step adds records.
        const auto build = chrBuildDatas[i];
        if (build->state != BuildState::None && build->controller) build->controller->BuildUpdate();
    }
}

void StageMain::PostUpdate() {
    mapManager.PostUpdate();
    for (std::size_t i = 0; i < chrBuildDatas.size(); ++i) {
        const Link<StageCharacter> model = chrBuildDatas[i]->controller;
        if (chrBuildDatas[i]->state != BuildState::Update || !model) continue;
        model->SetActive(model->isDraw);
        // The wish to be drawn lasts one frame: a model for which it is not set again is hidden at
        // the next call.
        model->isDraw = false;
    }
    MessageWindowUtility::Update();
    LandingTrigger = false;
}

Link<StageCharacter> StageMain::Enlist(Ref<StageCharacter::BuildData> buildData) {
    if (!buildData) return nullptr;
    return chrBuildDatas.emplace_back(std::move(buildData))->controller;
}

Link<StageCharacter> StageMain::ModelOf(CCharacter& chara, LoadChrInfo& info) {
    // Only the first request builds. Later ones reuse the model, so body and motion can be asked
    // for in either order.
    if (!chara.stageCharacter) chara.stageCharacter = Enlist(StageCharacter::Build(info, ModelParent(), chara));
    return chara.stageCharacter;
}

Link<StageCharacter> StageMain::CharaModelLoadModel(CCharacter& chara, LoadChrInfo& info) {
    const Link<StageCharacter> model = ModelOf(chara, info);
    if (info.stage.IsFlag(LoadChrInfo::Stage::Model)) model->LoadBody(info);
    return model;
}

Link<StageCharacter> StageMain::CharaMotionLoadModel(CCharacter& chara, LoadChrInfo& info, int dataId) {
    const Link<StageCharacter> model = ModelOf(chara, info);
    // The model is returned even when there is no motion to load.
    if (info.stage.IsFlag(LoadChrInfo::Stage::Motion) && info.stage.GetMotionCount() > 0)
        model->LoadAddMotion(info, dataId);
    return model;
}

Link<StageCharacter> StageMain::CharaClone(CCharacter& dest, CCharacter& source) {
    // The source must have a model already, since it is used here without a test.
    return Enlist(source.stageCharacter->Clone(dest, source, ModelParent()));
}

void StageMain::RemoveList(Ref<StageCharacter::BuildData>& buildData) {
    // The caller's reference is cleared at once, and this local one keeps the record alive until
    // it is out of the list and reset.
    const auto removed = std::exchange(buildData, nullptr);
    if (!removed) return;
    std::erase(chrBuildDatas, removed);
    removed->Reset();
}

}  // namespace kx
