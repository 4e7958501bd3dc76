#pragma once

#include "engine/scene/object.hpp"
#include "port/types.hpp"

// A tree of panels built from templates when a scene starts. Each builder lives only until it has done its Create.
namespace kx {

struct PanelManagerSetting {
    static void Describe(engine::Class<PanelManagerSetting>& c);

    Link<engine::Object> toLink;
    std::string name;
    Link<engine::Object> manager;  ///< a template with a MakePanelManager
};

struct PanelSetting {
    static void Describe(engine::Class<PanelSetting>& c);

    int index = 0;
    std::string name;
    Link<engine::Object> basePanel;  ///< a template with a MakeBasePanel
    Link<engine::Object> contents;   ///< a template with a MakePanelContents; optional
};

class MakePanels : public engine::Component {
public:
    static void Describe(engine::Class<MakePanels>& c);

    PanelManagerSetting panelManagerSetting;
    std::vector<PanelSetting> panelSetting;

private:
    void OnStart() override;
};

class PanelBuilder : public engine::Component {
public:
    static void Describe(engine::Class<PanelBuilder>& c);

    virtual void Create() {}
    virtual Link<engine::Object> GetObjectLinked() const { return objectLinked; }

    Link<engine::Object> objectToLink, objectLinked;
};

/// Names what it has linked.
class MakePanelManager : public PanelBuilder {
public:
    void Create() override { objectLinked->name = managerName; }

    std::string managerName = "NONONEMan";
};

/// Names what it has linked "P<index>_<name>".
class MakeBasePanel : public PanelBuilder {
public:
    void Create() override { objectLinked->name = fmt::format("P{}_{}", panelIndex, panelName); }

    int panelIndex = -1;
    std::string panelName = "NONAME";
};

class MakePanelContents : public PanelBuilder {};

/// A builder that first links a copy of `prefab`.
template <class Builder>
class PrefabPanelBuilder : public Builder {
public:
    static void Describe(engine::Class<PrefabPanelBuilder>& c) {
        c.template Base<Builder>();
        c.Field("prefab", &PrefabPanelBuilder::prefab);
    }

    void Create() override {
        this->objectLinked = prefab->Instantiate(this->objectToLink);
        Builder::Create();
    }

    Link<engine::Object> prefab;
};

using MakePanelManagerForWindow = PrefabPanelBuilder<MakePanelManager>;
using MakePanelBaseForWindow = PrefabPanelBuilder<MakeBasePanel>;
using MakePanelContentsWindow = PrefabPanelBuilder<MakePanelContents>;

}  // namespace kx
