/*
 * Drives the windows of the title screen: the logos with their skippable tweens, the title with
 * its tap to start and top buttons, and the licence texts. Buttons and tweens call back by method
 * name, so each Describe registers the names that Init and the play methods hand out. The
 * callbacks and button presses only set flags and a pressed value, which the screen's own steps
 * poll. For three languages the title takes its sprites from a separate atlas, which has to be
 * loaded before Init and is unloaded when the window is destroyed.
 */
#include "title/title_windows.hpp"

#include "engine/anim/animation.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/ui_atlas.hpp"
#include "engine/ui/ui_sprite.hpp"
#include "text/label/label_msg_dictionary.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message.hpp"
#include "text/table/message_manager.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ux_resource.hpp"

namespace kx {
namespace {

// Places in the top buttons' lists, in the same order as kTopButtonMethods: 3 is the volume
// settings button and 4 the communication button.
constexpr int kSoundButton = 3, kCrownButton = 4;
constexpr std::string_view kSoundSprite = "Sprite (_sound)", kCrownSprite = "Sprite (_crown)";

// The order is fixed by two other lists: the prefab's setInvokeList and the values of
// eTitlePressBtn from BeginInterrupt on. TopButtonNum must not exceed the number of names here.
constexpr const char* kTopButtonMethods[] = {
    "PressBeginInterruptBtn", "PressAdventureContinueBtn", "PressBeginAutoSavedataBtn", "PressVolumeSettingsBtn",
    "PressCommunicationBtn",  "PressLicenseBtn",           "PressKXPortalBtn",          "PressAttentionBtn",
};

}  // namespace

// The logos.

void iZoltLogoWindow::Describe(engine::Class<iZoltLogoWindow>& c) {
    c.Base<ShopDelayWindow>();
    c.Operation("PressSkipBtn", &iZoltLogoWindow::PressSkipBtn);
    c.Operation("TweenFadeInCallBack", &iZoltLogoWindow::TweenFadeInCallBack);
    c.Operation("TweenFinishedCallback", &iZoltLogoWindow::TweenFinishedCallback);
}

void iZoltLogoWindow::Init() {
    UIButtonInvoke::SetInvokeParameter(engine::EntryOr(GetInvokeList(), Invoke_Skip).get(), this, "PressSkipBtn", 0.0f);
}

void iZoltLogoWindow::PostCreate() {
    ShopDelayWindow::PostCreate();
    constexpr int kLogoLayer = 19;
    object().SetLayerOfTree(kLogoLayer);
}

// Null both when the index has no entry and when the entry is a player of another type; the
// callers check for it. The prefab tag itself must exist.
TweenDelayPlay* iZoltLogoWindow::Sequence(int index) const {
    const auto player = engine::EntryOr(windowPrefabTag->tweenSpecialPlayList, index);
    return dynamic_cast<TweenDelayPlay*>(player.get());
}

// Plays one logo's sequence from the start. TweenFinishedCallback reports the end of the whole
// sequence, and TweenFadeInCallBack the end of the one entry given by fadeInEntry.
void iZoltLogoWindow::PlaySequence(int index, int fadeInEntry) {
    TweenDelayPlay* sequence = Sequence(index);
    mIsTweenFinished = false;
    if (!sequence) return;
    // Skip turns entries off, so they all have to be turned on again before the sequence can play
    // in full.
    for (TweenDelayPlay::TweenList& entry : sequence->delayPlayTweenList) entry.enable = true;
    sequence->PlayForward(TweenDelayPlay::DelayIndex::Max, &object(), "TweenFinishedCallback", true);
    // An index outside the list simply means that no fade-in is reported.
    if (engine::HasIndex(sequence->delayPlayTweenList, fadeInEntry)) {
        GUIWindow::SetTweenFinished(sequence->delayPlayTweenList[fadeInEntry].tween, &object(), "TweenFadeInCallBack");
    }
}

// The collider goes off together with the flag, so a late tap cannot skip a logo that has already
// ended.
void iZoltLogoWindow::TweenFinishedCallback() {
    mIsTweenFinished = true;
    SetEnableCollider(false);
}

// Cuts a running sequence short by playing the given entries at once instead of after their
// delays. The collider is turned off first, so one tap skips only once.
void iZoltLogoWindow::Skip(int index, std::initializer_list<int> entries) {
    SetEnableCollider(false);
    TweenDelayPlay* sequence = Sequence(index);
    if (!sequence) return;
    for (const int entry : entries) {
        if (!engine::HasIndex(sequence->delayPlayTweenList, entry)) continue;
        TweenDelayPlay::TweenList& delayed = sequence->delayPlayTweenList[entry];
        // Turned off in the delayed list because the tween is started by hand on the next line;
        // PlaySequence turns it on again.
        delayed.enable = false;
        if (delayed.tween) delayed.tween->Play(true);
    }
}

void iZoltLogoWindow::SetEnableCollider(bool enable) {
    if (windowPrefabTag) GUIUtility::SetEnableCollider(&windowPrefabTag->object(), enable);
}

// Does not go through the base class's Open: the logo's own tweens are all the movement there is,
// and the move number is unused.
bool iZoltLogoWindow::Open(int /*move_no*/) {
    mPressBtn = ePressBtn::None;
    TweenPlayLogo();
    return true;
}

bool iZoltLogoWindow::Close(int /*move_no*/) {
    mPressBtn = ePressBtn::None;
    // Hides the object of each tween from TweenColor_BG to TweenStageLogoIn, both included, so
    // those indexes must stay in one unbroken run. Missing entries are passed over.
    for (int index = TweenColor_BG; index <= TweenStageLogoIn; ++index) {
        if (const auto tween = engine::EntryOr(GetTweenList(), index)) tween->object().set_active(false);
    }
    return false;
}

// The title.

void iTitleTopWindow::Describe(engine::Class<iTitleTopWindow>& c) {
    c.Base<ShopDelayWindow>();
    c.Operation("PressStartBtn", &iTitleTopWindow::PressStartBtn);
    c.Operation("TweenWhiteFadeInCallBack", &iTitleTopWindow::TweenWhiteFadeInCallBack);
    c.Operation("TweenWhiteFadeOutCallBack", &iTitleTopWindow::TweenWhiteFadeOutCallBack);
    // One operation is registered for each top button, and each only stores its own press value.
    // Button 0 stores BeginInterrupt, button 3 stores BeginInterrupt + 3.
    for (int button = 0; button < TopButtonNum; ++button) {
        const auto pressed = static_cast<eTitlePressBtn>(button + static_cast<int>(eTitlePressBtn::BeginInterrupt));
        c.Operation(kTopButtonMethods[button], [pressed](iTitleTopWindow& window) { window.PressBtnSet(pressed); });
    }
}

// Gives a path only for the languages that need an atlas of their own. The others get nullopt,
// which the load methods below treat as nothing to do.
std::optional<std::string_view> iTitleTopWindow::LocalizeAtlasPath() {
    switch (lang_func::GetLanguageCode()) {
        case LANG_KAN: return KAN_ATLAS_PATH;
        case LANG_HAN: return HAN_ATLAS_PATH;
        case LANG_KOR: return KOR_ATLAS_PATH;
        default: return std::nullopt;
    }
}

// Binds the top buttons by index, then picks the logo for the language. A language without a case
// keeps the sprite name set in the prefab.
void iTitleTopWindow::Init() {
    const auto buttons = GetPrefabChild(Child_Top_Buttons);
    for (int button = 0; button < TopButtonNum; ++button) {
        UIButtonInvoke::SetInvokeParameter(engine::EntryOr(buttons->setInvokeList, button).get(), this,
                                           kTopButtonMethods[button], 0.0f);
    }
    const auto logo = engine::EntryOr(GetPrefabChild(Child_Scale)->spriteList, 0);
    if (!logo) return;
    switch (lang_func::GetLanguageCode()) {
        case LANG_USA: logo->spriteName = "_title_logo_e"; break;
        case LANG_FRA: logo->spriteName = "_title_logo_f"; break;
        case LANG_NIPPON: logo->spriteName = "_title_logo_j"; break;
        case LANG_KAN:
        case LANG_HAN:
        case LANG_KOR: {
            // The path can be dereferenced unchecked because these three cases are the ones
            // LocalizeAtlasPath answers. A language added here needs a path there as well.
            const auto prefab = UxResource::Instance->GetPrefabResource(*LocalizeAtlasPath());
            const auto atlas = prefab ? prefab->Get<engine::UIAtlas>() : nullptr;
            const auto tapStart = engine::EntryOr(GetPrefabChild(Child_Scale_Start)->spriteList, 0);
            const auto copyright = TweenObject(Tween_CopyRightNew);
            for (engine::UISprite* sprite :
                 {logo.get(), tapStart.get(), copyright ? copyright->Get<engine::UISprite>().get() : nullptr}) {
                if (sprite && atlas) sprite->atlas = atlas;
            }
            const auto code = lang_func::GetLanguageCode();
            logo->spriteName = code == LANG_KAN   ? "_title_logo_kan"
                               : code == LANG_HAN ? "_title_logo_han"
                                                  : "_title_logo_kor";
            break;
        }
        default: break;
    }
}

// Takes the icons off the sound and crown buttons and centres their labels, then leaves the whole
// title hidden until Open shows it.
void iTitleTopWindow::PostCreate() {
    ShopDelayWindow::PostCreate();
    const auto buttons = GetPrefabChild(Child_Top_Buttons);
    for (const auto& [button, spriteName] :
         {std::pair(kSoundButton, kSoundSprite), std::pair(kCrownButton, kCrownSprite)}) {
        const auto invoke = engine::EntryOr(buttons->setInvokeList, button);
        const auto sprite = invoke ? invoke->object().FindInTree(spriteName) : nullptr;
        if (sprite) sprite->set_active(false);
        // The label stands where the icon was, centred and the wider for it.
        const auto label = engine::EntryOr(buttons->textList, button);
        if (!label) continue;
        // The mode has to be set before ReCreateText, which builds the label anew.
        if (const auto mes = LabelMsgDic()->GetMessage(*label)) mes->mIcons.mIsIconFreePosMode = true;
        ReCreateText(label.get());
        // Only x and y are reset; z is kept, so the label's depth does not change.
        const Vec3 at = label->object().localPosition();
        label->object().set_localPosition({0.0f, 0.0f, at.z});
        label->pivot = engine::UIWidget::Pivot::Center;
        // A line width of 0 does not wrap at all, and stays so.
        if (sprite && label->lineWidth() > 0)
            label->set_lineWidth(label->lineWidth() + engine::ToInt<int>(sprite->localScale().x));
    }
    // Remembered before any tween has played, as SetDisplayTapStart later returns the sprite to
    // this scale.
    if (const auto tapStart = TweenObject(Tween_TaptoStart)) mTaptoStartScale = tapStart->localScale();
    SetEnableTapStart(false);
    SetActiveVarious(false, true);
}

void iTitleTopWindow::OnDestroyInner() {
    UnloadLocalizeData();
    ShopDelayWindow::OnDestroyInner();
}

TweenDelayPlay* iTitleTopWindow::Special(int index) const {
    return dynamic_cast<TweenDelayPlay*>(engine::EntryOr(windowPrefabTag->tweenSpecialPlayList, index).get());
}

Link<engine::Object> iTitleTopWindow::TopButton(int button) const {
    const auto invoke = engine::EntryOr(GetPrefabChild(Child_Top_Buttons)->setInvokeList, button);
    return invoke ? Link<engine::Object>(&invoke->object()) : nullptr;
}

Link<engine::Object> iTitleTopWindow::TweenObject(int index) const {
    const auto tween = engine::EntryOr(GetTweenList(), index);
    return tween ? Link<engine::Object>(&tween->object()) : nullptr;
}

// The last press is forgotten even if the base class refuses to open. The top buttons stay hidden
// here and appear only with TweenPlayTapStart.
bool iTitleTopWindow::Open(int move_no) {
    pressBtn = eTitlePressBtn::None;
    if (!ShopDelayWindow::Open(move_no)) return false;
    SetActiveVarious(true, false);
    TweenPlayTitle(true);
    return true;
}

bool iTitleTopWindow::Close(int move_no) {
    pressBtn = eTitlePressBtn::None;
    return ShopDelayWindow::Close(move_no);
}

// Playing forward starts the title over: taps are off and both fade flags are cleared before the
// tweens run, so the callbacks of this run are what set them. Reversing leaves the flags as they
// are.
void iTitleTopWindow::TweenPlayTitle(bool enable) {
    TweenDelayPlay* sequence = Special(TweenSpecial_Element3);
    if (!enable) {
        if (sequence) sequence->PlayReverse();
        return;
    }
    SetEnableTapStart(false);
    isTweenWhiteFadeEnd = isTweenWhiteFadeOutEnd = false;
    if (!sequence) return;
    sequence->PlayForward();
    auto& entries = sequence->delayPlayTweenList;
    if (engine::HasIndex(entries, TweenColor_bg_white)) {
        GUIWindow::SetTweenFinished(entries[TweenColor_bg_white].tween, &object(), "TweenWhiteFadeInCallBack");
    }
    if (engine::HasIndex(entries, TweenColor_bg_whiteFadeOut)) {
        GUIWindow::SetTweenFinished(entries[TweenColor_bg_whiteFadeOut].tween, &object(), "TweenWhiteFadeOutCallBack");
    }
}

// The background maps start to animate only when the white tween has ended, and the flag lets the
// screen's steps see that moment.
void iTitleTopWindow::TweenWhiteFadeInCallBack() {
    SetEnableBGAnimation(true);
    isTweenWhiteFadeEnd = true;
}

void iTitleTopWindow::SetEnableBGAnimation(bool enable) {
    for (const int index : {Tween_BG_wmapA, Tween_BG_wmapB}) {
        const auto target = TweenObject(index);
        const auto animation = target ? target->Get<engine::Animation>() : nullptr;
        // A map without an animation is passed over, so the other one is still switched.
        if (!animation) continue;
        animation->set_enabled(enable);
        if (enable) animation->Play();
    }
}

// Stops the background and sets the entries back at once, without playing them. Indexes that the
// sequence lacks and entries with no tween are skipped.
void iTitleTopWindow::TweenResetTitle() {
    SetEnableBGAnimation(false);
    TweenDelayPlay* sequence = Special(TweenSpecial_Element3);
    if (!sequence) return;
    for (const int entry : {0, 1, 3, 2, 4, 5, 6, 7}) {
        if (engine::HasIndex(sequence->delayPlayTweenList, entry) && sequence->delayPlayTweenList[entry].tween) {
            sequence->delayPlayTweenList[entry].tween->PlayImmediate(false);
        }
    }
}

// A tap before the white has faded out again is ignored. The first one that counts turns the
// colliders off, so it is taken only once.
void iTitleTopWindow::PressStartBtn() {
    if (!isTweenWhiteFadeOutEnd) return;
    pressBtn = eTitlePressBtn::TaptoStart;
    SetEnableTapStart(false);
}

void iTitleTopWindow::SetEnableTapStart(bool enable) {
    const auto tapStart = TweenObject(Tween_TaptoStart);
    if (!tapStart) return;
    // Inactive objects are searched too, so the colliders get the right state even while the title
    // is hidden.
    for (engine::BoxCollider* collider : tapStart->GetAllInTree<engine::BoxCollider>(engine::Search::InactiveToo)) {
        collider->set_enabled(enable);
    }
}

// Shows or hides the sprite and its tween together. The scale is set last, so the sprite does not
// keep whatever size the tween had reached.
void iTitleTopWindow::SetDisplayTapStart(bool display) {
    const auto tween = engine::EntryOr(GetTweenList(), Tween_TaptoStart);
    if (!tween) return;
    tween->set_enabled(display);
    tween->Reset();
    if (const auto sprite = tween->object().GetInTree<engine::UISprite>(engine::Search::InactiveToo)) {
        sprite->set_enabled(display);
    }
    tween->object().set_localScale(mTaptoStartScale);
}

// The top buttons are made active in both directions, since they must be visible while they move
// out as well as in.
void iTitleTopWindow::TweenPlayTapStart(bool enable) {
    SetActiveTopButtons(true);
    TweenDelayPlay* appearance = Special(TweenSpecial_Element1);
    const auto player = engine::EntryOr(windowPrefabTag->tweenSpecialPlayList, TweenSpecial_Element1);
    if (!enable) {
        if (player) player->PlayReverse();
        return;
    }
    if (const auto portal = engine::EntryOr(GetPrefabChild(Child_Top_Buttons)->tweenList, Tween_KXPortal))
        portal->Play(true);
    // Both pointers come from the same entry, so if appearance is set, player is set too and can
    // be used.
    if (appearance || player) player->PlayForward();
    SetEnableTapStart(false);
}

void iTitleTopWindow::SetActiveTopButtons(bool enable) {
    if (const auto buttons = GetPrefabChild(Child_Top_Buttons)) buttons->object().set_active(enable);
}

// Covers the objects from Tween_title_logo to Tween_BG_wmapB, both included, and so depends on the
// order of those indexes. The top buttons are touched only when withButtons is set.
void iTitleTopWindow::SetActiveVarious(bool enable, bool withButtons) {
    if (withButtons) SetActiveTopButtons(enable);
    for (int index = Tween_title_logo; index <= Tween_BG_wmapB; ++index) {
        if (const auto target = TweenObject(index)) target->set_active(enable);
    }
}

// Plays the whole Element2 sequence, forward to bring the menu in and in reverse to take it out;
// TweenPlayMenu moves only entry 1 of the same sequence.
void iTitleTopWindow::TweenPlayTitleMenu(bool enable) {
    if (const auto player = engine::EntryOr(windowPrefabTag->tweenSpecialPlayList, TweenSpecial_Element2)) {
        enable ? player->PlayForward() : player->PlayReverse();
    }
}

void iTitleTopWindow::TweenPlayMenu(bool enable) {
    TweenDelayPlay* sequence = Special(TweenSpecial_Element2);
    if (!sequence || !engine::HasIndex(sequence->delayPlayTweenList, 1)) return;
    if (const auto tween = sequence->delayPlayTweenList[1].tween) tween->Play(enable);
}

// The button stays in view: its colour shows whether it can be used, and its collider decides
// whether it takes a tap. SetTopButtonActive removes it from view instead.
void iTitleTopWindow::SetTopButtonEnable(int button, bool enable) {
    const auto target = TopButton(button);
    if (!target) return;
    EnableObjectColor(*target, enable);
    EnableObjectCollider(*target, enable);
}

void iTitleTopWindow::SetTopButtonActive(int button, bool enable) {
    if (const auto target = TopButton(button)) target->set_active(enable);
}

void iTitleTopWindow::LoadLocalizeData() {
    // The flag lets repeated calls through only once, so one load is matched by one unload. It is
    // set even for a language that has nothing to load.
    if (std::exchange(m_bCallLoadLocalizeData, true)) return;
    if (const auto path = LocalizeAtlasPath()) UxResource::Instance->Load(UxResource::LoadType::AssetBundle, *path);
}

bool iTitleTopWindow::IsLoadedLocalizeData() const {
    const auto path = LocalizeAtlasPath();
    // A language without an atlas counts as loaded, so a wait on this ends at once.
    return !path || UxResource::Instance->IsLoaded(*path);
}

bool iTitleTopWindow::IsLoadFailedLocalizeData() const {
    const auto path = LocalizeAtlasPath();
    return path && UxResource::Instance->IsFailed(*path);
}

void iTitleTopWindow::UnloadLocalizeData() {
    // Does nothing unless a load was asked for, and clears the flag so that a later load works
    // again. The path is worked out anew, so the language must be the same as at loading.
    if (!std::exchange(m_bCallLoadLocalizeData, false)) return;
    if (const auto path = LocalizeAtlasPath()) UxResource::Instance->Unload(*path);
}

// The notices.

void iLicenseWindow::PostCreate() {
    ShopDelayWindow::PostCreate();
    // Pairs each label's place in the text list with the number of its common message. The texts
    // are set after the base class has built the window, and a label the prefab lacks is skipped.
    for (const auto& [index, message] : {std::pair(LabelMessage, 65111), std::pair(PrivacyLabel, 65112)}) {
        if (const auto label = engine::EntryOr(GetTextList(), index))
            SetLabelText(label.get(), MessageManager::GetCommonMsgBody(message, true));
    }
}

}  // namespace kx
