#pragma once

#include "text/text_ops.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/ui_button_invoke.hpp"
#include "ui/framework/ux_resource.hpp"

namespace kx {

class CMessage;
class LabelMsgDictionary;

/// Owns one instance of a stored UI object and the texts of its labels. A plain window loads and creates the instance
/// by itself when it starts; most windows are a GUIDelayWindow.
///
/// A subclass that overrides OnCreate calls this one's. The other hooks have their "Inner" operations.
class GUIWindow : public engine::Component {
public:
    static void Describe(engine::Class<GUIWindow>& c);

    // Nothing for a null tween.
    static void SetTweenFinished(engine::UITweener* tween, engine::Object* obj, std::string_view finished);
    /// Throws RangeError for an index outside the list.
    static void SetPrefabChildTagTweenWhinished(const PrefabChildTag& childTag, int index, engine::Object* obj,
                                                std::string_view finished);
    static void SetInvokeButton(UIButtonInvoke* btn, const ButtonInvokeInf& inf) {
        UIButtonInvoke::SetInvokeParameter(btn, inf);
    }

    virtual void Init() {}
    /// Drops what refers to the instance.
    virtual void Dispose();
    virtual void MoveWindow(bool /*sw*/) {}
    virtual void SetPrefabTagTweenWhinished(int index, engine::Object* obj, std::string_view finished);
    virtual void TweenFinished();
    /// The template can be used; true when the window has no path.
    virtual bool IsLoaded() const;
    /// The template's bundle is missing or broken, which was reported: an owner need wait no longer.
    bool IsLoadFailed() const;
    /// Loaded, or reported as unreadable: either way an owner need wait for it no longer.
    bool IsLoadSettled() const { return IsLoaded() || IsLoadFailed(); }

    /// False, with no change, when `windowPrefabFilename` is empty.
    bool UpdateRealWindowPrefabFilename();
    const std::string& GetRealWindowPrefabFilename() const { return realWindowPrefabFilename; }

    void CreateFormPrefab(engine::Object* parentObj, const engine::Object* buildTargetPrefab);
    void CreateByWindowPrefabProperty();
    void CreateWindow(engine::Object* parentObj);
    void PostWindowCreate();

    // These leave IsCreateWindow as it is.
    void DestroyInstanceDelay(float delay) { DestroyInstance(delay); }
    void DestroyInstanceImmediate() { DestroyInstance(std::nullopt); }

    /// Gives the buttons their entries of `invokeInf`.
    virtual void SetInvoke(PrefabTag& tag) { SetInvoke(tag.setInvokeList); }
    void SetInvoke(std::span<const Link<UIButtonInvoke>> buttons);
    void SendEndInvoke() { InvokeEach(endInvoke); }

    // Labels. Each must be in the tag's or a child tag's `textList`.

    void CollectLabels();
    void SetLabelTextAuto();
    void SetLabelText(engine::UILabel* label, int msgNo);
    /// Tags in the text are interpreted.
    void SetLabelText(engine::UILabel* label, MaybeTextView str);
    /// Builds the text again from the label's `messageId`, if it has one.
    void ReCreateText(engine::UILabel* label);

    // A slot out of range is ignored. Without `reCreate` the value shows when the text is next built.
    void SetTagString(engine::UILabel* label, int no, MaybeTextView str, bool reCreate);
    void SetTagValue(engine::UILabel* label, int no, int val, bool reCreate);
    void SetTagItem(engine::UILabel* label, int no, int itemNo, bool reCreate);
    void SetTagColor(engine::UILabel* label, int no, std::u16string_view tagcolor, bool reCreate);

    /// Null while there is no instance.
    const Ref<LabelMsgDictionary>& LabelMsgDic() const { return labelMsgDic; }

    Link<engine::Object> windowPrefab;  ///< used when there is no path
    std::string windowPrefabFilename;
    Link<engine::Object> windowInstance;
    Link<PrefabTag> windowPrefabTag;
    bool allInvokeSetIndex0 = false;
    std::vector<ButtonInvokeInf> invokeInf;
    std::vector<InvokeParam> endInvoke;
    bool IsCreateWindow = false;
    Link<engine::Object> linkParentPoint;
    UxResource::LoadType LoadType = UxResource::LoadType::AssetBundle;
    bool IgnoreRootTrs = true;

protected:
    void OnCreate() override;
    /// What the window does when it starts.
    virtual engine::Routine Start();
    virtual void UpdateInner() {}
    virtual void LateUpdateInner() {}
    virtual void OnDestroyInner();

    /// Chooses `linkParentPoint`.
    virtual void PreCreate() { linkParentPoint = &object(); }
    virtual void BeforeSetLabelTextAuto() {}
    virtual void PostCreate() {}
    virtual void PreOnDestroyWindowInstanceInner();
    virtual void OnDestroyWindowInstanceInner();

    /// Makes the instance from the loaded path, or from `windowPrefab` when there is no path.
    void CreateFromTemplate();
    /// Takes a copy, as a call may change the list.
    static void InvokeEach(std::vector<InvokeParam> calls);

    std::string realWindowPrefabFilename;
    Ref<LabelMsgDictionary> labelMsgDic;

private:
    void OnStart() final { StartRoutine(Start()); }
    void OnUpdate() final;
    void OnLateUpdate() final { LateUpdateInner(); }
    void OnDestroy() final;

    void DestroyInstance(std::optional<float> delay);
    void AddLabels(const PrefabTagBase& tag, int depth);
    template <class Setter>
    void SetTag(engine::UILabel* label, bool reCreate, Setter set);
};

/// Whether the loader reported any of the windows given, each of which may be null, as one it cannot read.
template <class... Windows>
bool AnyLoadFailed(const Windows*... windows) {
    return ((windows && windows->IsLoadFailed()) || ...);
}

}  // namespace kx
