/*
 * Runs the life of a window: OnCreate resolves the template's path, Start waits for the template
 * and builds the instance, and PostWindowCreate gathers the labels and fills in their texts. After
 * that OnUpdate steps and draws the label messages each frame until DestroyInstance or OnDestroy
 * drops them. The steps share windowInstance, windowPrefabTag and labelMsgDic, and the label
 * functions need the dictionary that CollectLabels makes. Subclasses join in through the hooks
 * called between these steps.
 */
#include "ui/framework/gui_window.hpp"

#include "engine/ui/ui_tools.hpp"
#include "port/debug.hpp"
#include "text/label/label_msg_dictionary.hpp"
#include "text/message.hpp"
#include "ui/framework/ui_radio_button.hpp"
#include "ui/framework/ux_resident_resource.hpp"

namespace kx {
namespace {

constexpr int kMaxTagDepth = 16;  // ends a circle of child tags

}  // namespace

// The strings are separate from the C++ names, so a renamed member must keep its string for
// whatever looks it up by name.
void GUIWindow::Describe(engine::Class<GUIWindow>& c) {
    c.Field("windowPrefab", &GUIWindow::windowPrefab);
    c.Field("windowInstance", &GUIWindow::windowInstance);
    c.Field("windowPrefabTag", &GUIWindow::windowPrefabTag);
    c.Field("windowPrefabFilename", &GUIWindow::windowPrefabFilename);
    c.Field("allInvokeSetIndex0", &GUIWindow::allInvokeSetIndex0);
    c.Field("invokeInf", &GUIWindow::invokeInf);
    c.Field("endInvoke", &GUIWindow::endInvoke);
    c.Operation("TweenFinished", &GUIWindow::TweenFinished);
    c.Operation("SendEndInvoke", &GUIWindow::SendEndInvoke);
}

void GUIWindow::OnCreate() {
    IsCreateWindow = false;
    IgnoreRootTrs = true;
    LoadType = UxResidentResource::LoadType;
    UpdateRealWindowPrefabFilename();
}

engine::Routine GUIWindow::Start() {
    PreCreate();
    // An instance that is already there skips loading and building but still gets its labels and
    // hooks below.
    if (!windowInstance) {
        const std::string path = realWindowPrefabFilename;
        if (!path.empty() && !UxResource::Instance->IsExistFile(path)) {
            UIDebug::Log("Request Load:", path);
            UxResource::Instance->Load(LoadType, path);
        }
        while (!path.empty() && !UxResource::Instance->IsLoaded(path)) {
            // A failed load ends the routine for good: PostWindowCreate does not run, so there are
            // no labels and PostCreate is not called. Without this check the loop would wait
            // forever.
            if (IsLoadFailed()) co_return;
            co_yield engine::nextFrame;
        }
        CreateFromTemplate();
    }
    // Set here as well because an existing instance skips the creation, and a window with neither
    // path nor prefab makes none; PostWindowCreate asserts the flag in both cases.
    IsCreateWindow = true;
    PostWindowCreate();
}

void GUIWindow::OnUpdate() {
    // A copy, as drawing a message may end the window.
    if (const auto labels = labelMsgDic; labels && windowInstance) {
        labels->StepMessage();
        labels->DrawMessage();
    }
    // Runs even while Start is still waiting for the template, so an override cannot count on
    // windowInstance.
    UpdateInner();
}

void GUIWindow::OnDestroy() {
    // The hook runs before Dispose, so an override can still use the labels and the tag.
    OnDestroyInner();
    Dispose();
}

void GUIWindow::OnDestroyInner() { UIDebug::Log(object().name, ": OnDestroyInner()"); }

void GUIWindow::Dispose() {
    labelMsgDic = nullptr;
    windowPrefabTag = nullptr;
    // PreCreate chooses the parent only in Start, so after a DestroyInstance that ends here it
    // must be set again before CreateFromTemplate is used.
    linkParentPoint = nullptr;
}

void GUIWindow::TweenFinished() { UIDebug::Log("TweenFinished:", object().name); }

bool GUIWindow::IsLoaded() const {
    return realWindowPrefabFilename.empty() ||
           (UxResource::Instance && UxResource::Instance->IsLoaded(realWindowPrefabFilename));
}

bool GUIWindow::IsLoadFailed() const {
    return UxResource::Instance && UxResource::Instance->IsFailed(realWindowPrefabFilename);
}

// A new windowPrefabFilename has no effect until this is called, because loading and creation use
// the resolved path.
bool GUIWindow::UpdateRealWindowPrefabFilename() {
    if (windowPrefabFilename.empty()) return false;
    realWindowPrefabFilename = UxResource::ReplacePath(windowPrefabFilename);
    return true;
}

// A path takes precedence over windowPrefab and must be loaded by now. That branch does not look
// for an existing instance, so check windowInstance first, as Start does.
void GUIWindow::CreateFromTemplate() {
    if (realWindowPrefabFilename.empty()) return CreateByWindowPrefabProperty();
    CreateFormPrefab(linkParentPoint, UxResource::Instance->GetPrefabResource(realWindowPrefabFilename));
}

void GUIWindow::CreateFormPrefab(engine::Object* parentObj, const engine::Object* buildTargetPrefab) {
    windowInstance = engine::ui_tools::AddChild(parentObj, buildTargetPrefab, IgnoreRootTrs);
    if (!windowInstance) return;
    // AddChild may have reset the transform, as IgnoreRootTrs asks, so the template's own position
    // is put back.
    windowInstance->set_localPosition(buildTargetPrefab->localPosition());
    windowPrefabTag = windowInstance->Get<PrefabTag>();
    // The tag is optional. Without one the window has no buttons to set up, and CollectLabels
    // leaves the dictionary empty.
    if (windowPrefabTag) {
        SetInvoke(*windowPrefabTag);
        windowPrefabTag->SetCallParent(this);
    }
    IsCreateWindow = true;
}

void GUIWindow::CreateByWindowPrefabProperty() {
    CreateWindow(linkParentPoint);
    if (windowInstance) IsCreateWindow = true;
}

void GUIWindow::CreateWindow(engine::Object* parentObj) {
    // Does nothing when an instance exists, so a repeated call makes no second copy.
    if (windowPrefab && !windowInstance) CreateFormPrefab(parentObj, windowPrefab);
}

void GUIWindow::PostWindowCreate() {
    Debug::Assert(IsCreateWindow);
    CollectLabels();
    // This hook sits between collecting and building: the labels can already be found, and tag
    // values set here with `reCreate` false appear in the first text. Texts changed in PostCreate
    // are not overwritten by the automatic pass.
    BeforeSetLabelTextAuto();
    SetLabelTextAuto();
    PostCreate();
}

void GUIWindow::DestroyInstance(std::optional<float> delay) {
    if (!windowInstance) return;
    // Must come first, as the hook searches the instance for radio buttons. An override that does
    // not call the base version leaves their groups undestroyed.
    PreOnDestroyWindowInstanceInner();
    windowPrefabTag = nullptr;
    if (DebugDefs::UI_INSTANTIATE_LOG_OUT) UIDebug::Log("UI Destroy: ", windowInstance->name);
    // A delay of 0 still counts as a delay and goes to DestroyAfter; only an empty one destroys at
    // once.
    delay ? windowInstance->DestroyAfter(*delay) : windowInstance->DestroyNow();
    // Cleared even when the destruction is delayed, so OnUpdate stops drawing messages at once
    // while the object remains for the delay.
    windowInstance = nullptr;
    OnDestroyWindowInstanceInner();
}

void GUIWindow::PreOnDestroyWindowInstanceInner() {
    const auto buttons = windowInstance->GetAllInTree<UIRadioButton>();
    UIDebug::Log("Search RadioButton[", object().name, "] Found:", buttons.size());
    for (const auto& button : buttons) RadioButtonGroup::DestroyRadioButtonGroup(button->radioGroup);
}

void GUIWindow::OnDestroyWindowInstanceInner() {
    UIDebug::Log(object().name, ": OnDestroyWindowInstanceInner()");
    Dispose();
}

void GUIWindow::SetTweenFinished(engine::UITweener* tween, engine::Object* obj, std::string_view finished) {
    if (!tween) return;
    tween->eventReceiver = obj;
    tween->callWhenFinished = finished;
}

void GUIWindow::SetPrefabTagTweenWhinished(int index, engine::Object* obj, std::string_view finished) {
    // Needs an instance whose root has a tag, and throws RangeError for an index outside its list.
    SetTweenFinished(engine::At(windowPrefabTag->tweenList, index), obj, finished);
}

void GUIWindow::SetPrefabChildTagTweenWhinished(const PrefabChildTag& childTag, int index, engine::Object* obj,
                                                std::string_view finished) {
    SetTweenFinished(engine::At(childTag.tweenList, index), obj, finished);
}

void GUIWindow::SetInvoke(std::span<const Link<UIButtonInvoke>> buttons) {
    for (int i = 0; i < engine::Count(buttons); ++i) {
        // With three buttons and two entries, buttons 0 and 1 get their own entry and button 2 is
        // left as it was; with allInvokeSetIndex0 all three get entry 0.
        const int entry = allInvokeSetIndex0 ? 0 : i;
        if (engine::HasIndex(invokeInf, entry)) SetInvokeButton(buttons[i], invokeInf[entry]);
    }
}

void GUIWindow::InvokeEach(std::vector<InvokeParam> calls) {
    for (const InvokeParam& call : calls) call.Invoke();
}

void GUIWindow::CollectLabels() {
    labelMsgDic = MakeRef<LabelMsgDictionary>();
    if (windowPrefabTag) AddLabels(*windowPrefabTag, 0);
}

void GUIWindow::AddLabels(const PrefabTagBase& tag, int depth) {
    for (const auto& label : tag.textList) {
        if (label) labelMsgDic->AddLabel(*label);
    }
    for (const auto& child : tag.prefabChildList) {
        // The root tag is depth 0, so tags down to depth 16 are read and their children are not.
        if (child && depth < kMaxTagDepth) AddLabels(*child, depth + 1);
    }
}

void GUIWindow::SetLabelTextAuto() { labelMsgDic->SetTextAuto(); }

void GUIWindow::SetLabelText(engine::UILabel* label, int msgNo) { labelMsgDic->SetText(*engine::Link(label), msgNo); }

void GUIWindow::SetLabelText(engine::UILabel* label, MaybeTextView str) {
    labelMsgDic->SetText(*engine::Link(label), str);
}

void GUIWindow::ReCreateText(engine::UILabel* label) { labelMsgDic->SetTextAuto(*engine::Link(label)); }

// The shared path of the four tag setters, which differ only in the call they make on the message.
// A label without a message is left unchanged. Tag replacement is switched on before the value is
// set and the text rebuilt, so that the rebuilt text uses it.
template <class Setter>
void GUIWindow::SetTag(engine::UILabel* label, bool reCreate, Setter set) {
    const auto message = labelMsgDic->GetMessage(*engine::Link(label));
    if (!message) return;
    labelMsgDic->SetUseReplaceTag(*label, true);
    set(*message);
    if (reCreate) ReCreateText(label);
}

// To fill several slots of one label, pass `reCreate` only with the last, so that the text is
// built once.
void GUIWindow::SetTagString(engine::UILabel* label, int no, MaybeTextView str, bool reCreate) {
    SetTag(label, reCreate, [&](CMessage& message) { message.SetStr(no, str); });
}

void GUIWindow::SetTagValue(engine::UILabel* label, int no, int val, bool reCreate) {
    SetTag(label, reCreate, [&](CMessage& message) { message.SetValue(no, val); });
}

void GUIWindow::SetTagItem(engine::UILabel* label, int no, int itemNo, bool reCreate) {
    SetTag(label, reCreate, [&](CMessage& message) { message.SetItemNo(no, itemNo); });
}

void GUIWindow::SetTagColor(engine::UILabel* label, int no, std::u16string_view tagcolor, bool reCreate) {
    SetTag(label, reCreate, [&](CMessage& message) { message.SetTagColor2(no, tagcolor); });
}

}  // namespace kx
