/*
 * Builds a panel tree from templates at start: one manager object, the base panels under it, and
 * optional contents under each panel. The object that one Build call returns is the parent for the
 * next level, so the order of the calls is fixed.
 */
#include "ui/framework/make_panels.hpp"

namespace kx {
namespace {

/// Runs the builder of a template under `parent`, and gives what it linked.
template <class Builder, class SetUp>
Link<engine::Object> Build(const engine::Object& builderTemplate, engine::Object* parent, SetUp setUp) {
    const auto copy = builderTemplate.Instantiate();
    copy->Destroy();  // once the present step is over
    const auto builder = copy->Get<Builder>();
    // The parent and the settings must be in place before Create, which links under objectToLink
    // and uses the names.
    builder->objectToLink = parent;
    setUp(*builder);
    builder->Create();
    // The prefab builders link under the parent, not under the copy, so the result outlives the
    // builder.
    return builder->GetObjectLinked();
}

}  // namespace

void PanelManagerSetting::Describe(engine::Class<PanelManagerSetting>& c) {
    c.Field("toLink", &PanelManagerSetting::toLink);
    c.Field("name", &PanelManagerSetting::name);
    c.Field("manager", &PanelManagerSetting::manager);
}

void PanelSetting::Describe(engine::Class<PanelSetting>& c) {
    c.Field("index", &PanelSetting::index);
    c.Field("name", &PanelSetting::name);
    c.Field("basePanel", &PanelSetting::basePanel);
    c.Field("contents", &PanelSetting::contents);
}

void PanelBuilder::Describe(engine::Class<PanelBuilder>& c) {
    c.Field("objectToLink", &PanelBuilder::objectToLink);
    c.Field("objectLinked", &PanelBuilder::objectLinked);
}

void MakePanels::Describe(engine::Class<MakePanels>& c) {
    c.Field("panelManagerSetting", &MakePanels::panelManagerSetting);
    c.Field("panelSetting", &MakePanels::panelSetting);
}

void MakePanels::OnStart() {
    if (!panelManagerSetting.manager) return;
    const auto manager =
        Build<MakePanelManager>(*panelManagerSetting.manager, panelManagerSetting.toLink,
                                [this](auto& builder) { builder.managerName = panelManagerSetting.name; });
    for (const PanelSetting& setting : panelSetting) {
        // An entry without a base panel is skipped together with its contents, which would have no
        // parent.
        if (!setting.basePanel) continue;
        // Index 2 and name "Bag" give an object called "P2_Bag".
        const auto panel = Build<MakeBasePanel>(*setting.basePanel, manager, [&](auto& builder) {
            builder.panelIndex = setting.index;
            builder.panelName = setting.name;
        });
        if (setting.contents) Build<MakePanelContents>(*setting.contents, panel, [](auto&) {});
    }
}

}  // namespace kx
