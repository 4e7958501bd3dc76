#pragma once

#include "ui/framework/page_counter.hpp"
#include "ui/framework/prefab_tag.hpp"

namespace kx {

class FlickArea;

/// The base of a row of tabs, which are the buttons of its tag. A screen calls Init and SetPrefabChildTag, then sets
/// the change delegate, the number of tabs, the selected one and the page counter, and calls InitPageNum.
class TabControl : public engine::Component {
public:
    using ChangeSelectTabDelegate = engine::Delegate<void(int)>;

    static constexpr int INVALID_INDEX = -1;
    static constexpr int TAB_ON = 1, TAB_OFF = 0, TAB_DISABLE = -1;

    virtual void Init();
    virtual void SetPrefabChildTag(PrefabChildTag* tag) { Tag = tag; }
    /// From `start` to `end` inclusive; `invokeMethod` is indexed by tab.
    virtual void SetTabInvoke(int start, int end, engine::Component* targetMono,
                              std::span<const std::string_view> invokeMethod, float delay);
    virtual void EnableTouchTab(bool sw);
    virtual void UpdateFlick();
    // Both show a press of their page changer, even when the selection stays.
    virtual void ChangePrebTag(bool loop);
    virtual void ChangeNextTag(bool loop);
    /// Nothing without a tag.
    virtual void OnChangeSelectIndex();
    virtual void SetTabStatus(int /*tabIndex*/, int /*tabStatus*/) {}

    int SelectIndex() const { return m_selectIndex; }
    void set_SelectIndex(int index);
    void CallChangeSelectTabDelegate() const { ChangeSelectTabMethod(m_selectIndex); }

    void SetUICommonSpecification09(Link<IUICommonSpecification09> targetObject) { pageCountManager = targetObject; }
    void SetCurrentPageToPageCountManager();
    void InitPageNum(PageCounter::ControlOtherDelegate dfunc = {}, PageCounter::PageNumberDisp dispType = {},
                     PageCounter::IsEnableDispDelegate iedfunc = {},
                     PageCounter::PageCounterActiveObjectDelegate pcaodFunc = {});

    Link<FlickArea> Flick;
    int TabNum = 0;
    ChangeSelectTabDelegate ChangeSelectTabMethod;
    Link<PrefabChildTag> Tag;

protected:
    void OnStart() override;
    void OnUpdate() override { UpdateFlick(); }

    Link<IUICommonSpecification09> pageCountManager;

private:
    void Turn(int index, int changer);

    int m_selectIndex = INVALID_INDEX;
};

}  // namespace kx
