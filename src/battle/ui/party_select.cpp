/*
 * Lets the player pick one party member as the target of an action, from a row of faces. xInit
 * ties the faces to party orders and has to run first; after that xSetAction chooses what the row
 * shows and xMoveWindow slides it in or out. While the row is in, a status trigger only raises a
 * flag, and Update does the redraw on a later frame. A second tap stores the target in the shared
 * result and then runs the decide method. The dimming state is static, so all selectors share it.
 * The battle component at the end owns one selector, forwards calls to it and passes its label
 * requests on to the window.
 */
#include "battle/ui/party_select.hpp"

#include "battle/action/data/btl_act_data.hpp"
#include "battle/ui/list_and_chara_select_window.hpp"
#include "engine/scene/class.hpp"
#include "engine/ui/box_collider.hpp"
#include "menu/field/magic_spell_utility.hpp"
#include "text/desc/msg_utility.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/prefab_tag.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ui_area_item_panel_radio_button.hpp"
#include "ui/framework/ux_global_setting.hpp"

namespace kx {
namespace {

// The parts of the selector's stored layout, the same in battle and in the field.
constexpr int kCharSelChild = 3, kCharPictAreaItem = 2, kActionIcon = 0, kActionName = 1, kSlideTween = 2;
// The HP, name and point labels are runs of four in one text list, indexed by face and not by
// party order: HP at 2 to 5, names at 6 to 9, points at 10 to 13. Face 1 thus uses labels 3, 7 and
// 11.
constexpr int kLabelPoint1 = 10, kLabelHp1 = 2, kLabelName1 = 6, kBadStatus = 0, kDesc2Child = 4, kDesc2Label = 0;

}  // namespace

// The callback is kept as a member because the same object has to be handed to both AddDelegate
// and RemoveDelegate. It holds its own link to the owner and tests that before it touches the
// selector, which belongs to the owner.
PartySelect::PartySelect(engine::Component* owner) : currentOwner(owner) {
    updateCallback = DrawCallback([this, alive = currentOwner](int opt) {
        if (alive) SetUpdateParam(opt);
    });
}

// With `sw` off the rate falls to 0 but the changer is still stored, so ResetHp goes on rewriting
// registered colours through it, only without dimming them.
void PartySelect::SetColorFromOutside(bool sw, float rate, const Ref<ColorChanger>& changer) {
    isColorChangeFromOuter = sw;
    colorChangeRate = sw ? rate : 0.0f;
    colorChanger = changer;
}

// The flag and the rate may keep their old values, since ResetHp reads them only while a changer
// is set.
void PartySelect::UnsetColorFromOutside() { colorChanger = nullptr; }

// Null when the child tag or the label is absent, so callers test the result before they write to
// it.
engine::UILabel* PartySelect::ChildLabel(int index) const {
    const kx::PrefabChildTag* const child = engine::EntryOr(_prefabChildTag, kCharSelChild).get();
    return child ? engine::EntryOr(child->textList, index).get() : nullptr;
}

engine::Object* PartySelect::FaceObject(int iconNo) const {
    const kx::PrefabChildTag* const child = engine::EntryOr(_prefabChildTag, kCharSelChild).get();
    return child ? engine::EntryOr(child->otherGameObjectList, iconNo).get() : nullptr;
}

// Two numberings meet here. An icon number is a face's place in the layout's object list and
// indexes _playerInfo; an order is a member's place in the party. The tags are stored first
// because the face lookups below read them.
void PartySelect::xInit(Link<kx::PrefabTag> prefabTag, std::vector<Link<kx::PrefabChildTag>> prefabChildTag,
                        Ref<BattleListResult> result, const PartySelectIndexData& /*indexData*/) {
    _prefabTag = std::move(prefabTag);
    _prefabChildTag = std::move(prefabChildTag);
    _result = std::move(result);
    const int members = GUIUtility::GetCurrentPartyPlayerNum();
    const kx::PrefabChildTag* const child = engine::EntryOr(_prefabChildTag, kCharSelChild).get();
    std::array<bool, kFaces> used{};
    for (int order = 0; order < members; ++order) {
        const int icon = GetCharSelWindowIconNo(order);
        engine::Object* const face = FaceObject(icon);
        if (!face) continue;
        OnePlayerInfo& info = _playerInfo[static_cast<size_t>(icon)];
        info.collider = face->Get<engine::BoxCollider>();
        info.nameLabel = face->GetInTree<engine::UILabel>(engine::Search::InactiveToo);
        // Moves the face to the slot of its order, so the row reads in party order while the
        // object list stays as it is. If the leader's face is object 2, its data goes to
        // _playerInfo[2] but it stands at position 0.
        if (const engine::Object* const at = child ? engine::EntryOr(child->positionList, order).get() : nullptr)
            face->set_localPosition(at->localPosition());
        if (info.nameLabel) info.nameLabel->set_text(GUIUtility::GetNameByOrder(order).value_or(std::u16string()));
        info.order = order;
        info.valid = true;
        used[static_cast<size_t>(icon)] = true;
        const KX_PERSON_STATUS_PARAM* const param = GUIUtility::GetPersonStatusParam(order);
        // A member with no HP, or without status data, starts dimmed and untappable. This comes
        // after the collider is stored, as the call uses it. The state lasts until ResetDisplay
        // enables the faces again, which happens on each slide in.
        if (!param || param->HP.now < 1) xSetCharSelWindowIconEnabled(order, false);
    }
    // Faces that no member claimed are hidden, and their records are cleared so that a second
    // xInit with a smaller party leaves no old order behind.
    for (int icon = 0; icon < kFaces; ++icon) {
        if (used[static_cast<size_t>(icon)]) continue;
        OnePlayerInfo& info = _playerInfo[static_cast<size_t>(icon)];
        if (engine::Object* const face = FaceObject(icon)) {
            if (const Link<engine::BoxCollider> box = face->Get<engine::BoxCollider>()) box->set_enabled(false);
            face->set_active(false);
        }
        info.order = -1;
        info.valid = false;
    }
    _areaItemPanel =
        _prefabTag
            ? Link<UIAreaItemPanelRadioButton>(engine::EntryOr(_prefabTag->areaItemPanelList, kCharPictAreaItem).get())
            : nullptr;
    if (_areaItemPanel) {
        _areaItemPanel->tapDecideAction = AreaItemTAPACTIVE::ONCE;
        _charSelecterAreaItem.SetUIAreaItemPanel(_areaItemPanel, 0);
        // The panel reaches the handlers by these texts, so they must match, letter for letter,
        // the operation names that the owner's Describe declares.
        _charSelecterAreaItem.SetActiveInvoke(GetCurrentOwner(), "ActiveItemCharcter");
        _charSelecterAreaItem.SetTwiceTapInvoke(GetCurrentOwner(), "TwiceTapCharcter");
    }
    _actionIconSprite = child ? Link<engine::UISprite>(engine::EntryOr(child->spriteList, kActionIcon).get()) : nullptr;
    _actionNameLabel = ChildLabel(kActionName);
    _displayPattern = PartySelectDisplayPattern();
    inited = true;
}

// Takes the callback out of the trigger manager if the row is still in, then drops the delegates.
// The changer is static, so clearing it here clears it for every selector.
void PartySelect::xTerm() {
    if (isAddDelegate) {
        if (const Link<DrawTriggerManager> triggers = DrawTriggerManager::Get())
            triggers->RemoveDelegate(updateCallback, DrawTrg::Type::CharStatus, 0, 0);
        isAddDelegate = false;
    }
    _decideMethod = nullptr;
    _descriptionSetMethod = nullptr;
    colorChanger = nullptr;
}

// Goes from order to unit id, from unit id to face name, and then searches the object list for
// that name. Unit 1 looks for btnFace_Brumo and returns whatever index holds it.
int PartySelect::GetCharSelWindowIconNo(int order) const {
    const int unit = GUIUtility::GetUnitIDByOrder(order);
    if (unit < 0 || !engine::HasIndex(BTN_FACE_NAME, unit)) return -1;
    const kx::PrefabChildTag* const child = engine::EntryOr(_prefabChildTag, kCharSelChild).get();
    if (!child) return -1;
    for (int i = 0; i < static_cast<int>(child->otherGameObjectList.size()); ++i) {
        const engine::Object* const face = child->otherGameObjectList[static_cast<size_t>(i)].get();
        if (face && face->name == BTN_FACE_NAME[static_cast<size_t>(unit)]) return i;
    }
    return -1;
}

int PartySelect::GetOrderFromCharSelWindowIconNo(int iconNo) const {
    if (iconNo < 0 || iconNo >= GUIUtility::GetCurrentPartyPlayerNum() || !engine::HasIndex(_playerInfo, iconNo))
        return -1;
    return _playerInfo[static_cast<size_t>(iconNo)].order;
}

// Runs the lookup the other way: the selected button's name gives the unit id, and the unit id
// gives the party order.
int PartySelect::GetTargetOrder() const {
    if (!_areaItemPanel) return -1;
    const Link<UIRadioButton> face = _areaItemPanel->GetRadioButtonInList(_areaItemPanel->selectButtonIndex);
    if (!face) return -1;
    for (int unit = 0; unit < static_cast<int>(BTN_FACE_NAME.size()); ++unit)
        if (face->object().name == BTN_FACE_NAME[static_cast<size_t>(unit)]) return GUIUtility::GetOrderByUnitID(unit);
    return -1;
}

// An order without a face gives icon -1, for which FaceObject finds nothing, so callers may pass
// orders beyond the party. Each face has its own changer, so reverting one leaves the others
// dimmed.
void PartySelect::xSetCharSelWindowIconEnabled(int order, bool enable) {
    const int icon = GetCharSelWindowIconNo(order);
    engine::Object* const face = FaceObject(icon);
    if (!face) return;
    OnePlayerInfo& info = _playerInfo[static_cast<size_t>(icon)];
    const std::vector<Link<engine::UIWidget>> widgets =
        face->GetAllInTree<engine::UIWidget>(engine::Search::InactiveToo);
    if (enable) {
        info.colorChanger.Revert(widgets);
    } else {
        info.colorChanger.ChangeBrightness(widgets, ColorChangerSettings::DEFAULT_DARKNESS_RATE(), false);
    }
    const Link<engine::BoxCollider> box = info.collider ? info.collider : face->Get<engine::BoxCollider>();
    if (box) box->set_enabled(enable);
}

// The id and effect are set before ChangeDisplayPattern because it reads both. An action without
// data counts as effect 0.
void PartySelect::xSetAction(BattleCommand cmd, int actionId, int optIndex) {
    nowActionId = actionId;
    const ACTION_DATA* const action = btl_act::bactGetActionData(actionId);
    nowActionEffect = action ? static_cast<int>(action->effectType) : 0;
    ChangeDisplayPattern();
    switch (cmd) {
        // For tools `optIndex` is the item whose name and icon are shown; spells and abilities
        // ignore it and go by the action id and its effect. Other commands leave the name and icon
        // as they were.
        case BattleCommand::Tools:
            if (_actionNameLabel) _actionNameLabel->set_text(MsgUtility::GetNameStringForItem(optIndex));
            if (_actionIconSprite) GUIUtility::SetItemIconSprite(*_actionIconSprite, optIndex);
            break;
        case BattleCommand::Spell:
        case BattleCommand::Ability:
            if (_actionNameLabel)
                _actionNameLabel->set_text(MsgUtility::GetActionName(actionId).value_or(std::u16string()));
            if (_actionIconSprite) _actionIconSprite->spriteName = MagicSpellUtility::GetIconName(nowActionEffect);
            break;
        default: break;
    }
}

void PartySelect::ClearActionDisp() {
    if (_actionNameLabel) _actionNameLabel->set_text(u"");
    if (_actionIconSprite) _actionIconSprite->spriteName = "_air";
}

void PartySelect::ChangeDisplayPattern() {
    _displayPattern.SetDisplayPattern(nowActionEffect, nowActionId);
    const kx::PrefabChildTag* const child = engine::EntryOr(_prefabChildTag, kCharSelChild).get();
    const kx::PrefabChildTag* const badges =
        child ? engine::EntryOr(child->prefabChildList, kBadStatus).get() : nullptr;
    if (badges)
        if (engine::UITweener* const tween = engine::EntryOr(badges->tweenList, 0).get())
            tween->Play(_displayPattern.CanDisplayAbnormalStatusWindow());
    // Status rows are indexed by party order, so the spare ones are at the end and are played away
    // from row 3 upwards, whichever faces are unused. With two members, rows 3 and 2 go and rows 0
    // and 1 serve orders 0 and 1.
    int hidden = 0;
    for (int icon = 0; icon < kFaces; ++icon) {
        const OnePlayerInfo& info = _playerInfo[static_cast<size_t>(icon)];
        if (!info.valid) {
            const kx::PrefabChildTag* const row =
                badges ? engine::EntryOr(badges->prefabChildList, 3 - hidden).get() : nullptr;
            if (engine::UITweener* const tween = row ? engine::EntryOr(row->tweenList, 0).get() : nullptr)
                tween->Play(true);
            ++hidden;
            continue;
        }
        const int unit = GUIUtility::GetUnitIDByOrder(info.order);
        if (const kx::PrefabChildTag* const row =
                badges ? engine::EntryOr(badges->prefabChildList, info.order).get() : nullptr)
            _displayPattern.SetAbnormalStatusWindowInfo(unit, engine::EntryOr(row->textList, 0).get(),
                                                        engine::EntryOr(row->tweenList, 0).get(),
                                                        engine::EntryOr(row->spriteList, 0).get());
        // The point and HP labels are filled through the owner's label services, so without an
        // owner they keep their text.
        if (iPartySelect && currentOwner)
            _displayPattern.SetLabel(nowActionId, info.order, unit, ChildLabel(kLabelHp1 + icon),
                                     ChildLabel(kLabelPoint1 + icon), *iPartySelect);
    }
}

// Gives a member's point, HP and name labels one colour, chosen by the ratio of current to maximum
// HP and dimmed if another screen asked for it.
void PartySelect::ResetHp() {
    for (int icon = 0; icon < kFaces; ++icon) {
        const OnePlayerInfo& info = _playerInfo[static_cast<size_t>(icon)];
        const int unit = info.valid ? GUIUtility::GetUnitIDByOrder(info.order) : -1;
        if (unit < 0) continue;
        int now = 0, max = 0;
        GUIUtility::GetHpInfo(unit, now, max);
        Color color = UxGlobalSetting::GetFontColorByHpRate(GUIUtility::CalcRate(now, max));
        engine::UILabel* const labels[] = {ChildLabel(kLabelPoint1 + icon), ChildLabel(kLabelHp1 + icon),
                                           ChildLabel(kLabelName1 + icon)};
        if (colorChanger) {
            if (isColorChangeFromOuter) color = ColorChanger::GetChangeBrightnessColor(color, colorChangeRate, false);
            // True only when Update is redrawing after a trigger. The changer's registered colours
            // are then replaced along with the labels' own.
            if (isParamUpdate)
                for (engine::UILabel* label : labels) colorChanger->RewriteRegisteredWidgetColor(label, color);
        }
        for (engine::UILabel* label : labels)
            if (label) label->color = color;
    }
}

// ResetHp comes last so that the HP colours are the ones left on the labels after the faces are
// reverted.
void PartySelect::ResetDisplay() {
    if (_areaItemPanel) _areaItemPanel->ResetNowTouchButtonFromOutside(true);
    for (int order = 0; order < kFaces; ++order) xSetCharSelWindowIconEnabled(order, true);
    ResetHp();
}

void PartySelect::xMoveWindow(bool forward) {
    TweenPlayBase* const slide =
        _prefabTag ? engine::EntryOr(_prefabTag->tweenSpecialPlayList, kSlideTween).get() : nullptr;
    const Link<DrawTriggerManager> triggers = DrawTriggerManager::Get();
    const kx::PrefabChildTag* const child = engine::EntryOr(_prefabChildTag, kCharSelChild).get();
    if (forward) {
        ResetDisplay();
        if (_descriptionSetMethod) _descriptionSetMethod(GetDescriptionLabel());
        if (slide) slide->PlayForward();
        // isAddDelegate keeps registration paired: sliding in twice adds the callback once, and
        // sliding out removes it only if it was added.
        if (triggers && !isAddDelegate) {
            triggers->AddDelegate(updateCallback, DrawTrg::Type::CharStatus, 0, 0);
            isAddDelegate = true;
        }
    } else {
        ClearActionDisp();
        const kx::PrefabChildTag* const badges =
            child ? engine::EntryOr(child->prefabChildList, kBadStatus).get() : nullptr;
        if (engine::UITweener* const tween = badges ? engine::EntryOr(badges->tweenList, 0).get() : nullptr)
            tween->Play(false);
        if (slide) slide->PlayReverse();
        if (triggers && isAddDelegate) {
            triggers->RemoveDelegate(updateCallback, DrawTrg::Type::CharStatus, 0, 0);
            isAddDelegate = false;
        }
    }
}

// The flag is cleared last because ResetHp, reached through ResetDisplay, still reads it.
void PartySelect::Update() {
    if (!isParamUpdate) return;
    ChangeDisplayPattern();
    ResetDisplay();
    isParamUpdate = false;
}

// Only marks the redraw as due, so several triggers within a frame cost one redraw.
void PartySelect::SetUpdateParam(int /*opt*/) { isParamUpdate = true; }

// The result is filled before the decide method runs, so that the method can read the target from
// it. With no face selected the stored order is -1.
void PartySelect::TwiceTapCharcter() {
    if (_result) {
        _result->TargetGroupId(static_cast<int>(GROUP_ID::HEROES));
        _result->TargetGroupListId(GetTargetOrder());
    }
    if (_decideMethod) _decideMethod();
}

engine::UILabel* PartySelect::GetDescriptionLabel() const {
    const kx::PrefabChildTag* const child = engine::EntryOr(_prefabChildTag, kDesc2Child).get();
    return child ? engine::EntryOr(child->textList, kDesc2Label).get() : nullptr;
}

// ---- In battle ----

void BattlePartySelect::Describe(engine::Class<BattlePartySelect>& c) {
    c.Operation("ActiveItemCharcter", &BattlePartySelect::ActiveItemCharcter);
    c.Operation("TwiceTapCharcter", &BattlePartySelect::TwiceTapCharcter);
}

void BattlePartySelect::Init(Link<kx::PrefabTag> prefabTag, std::vector<Link<kx::PrefabChildTag>> prefabChildTag,
                             Ref<BattleListResult> result, const PartySelectIndexData& indexData) {
    // Set before any action is shown, because ChangeDisplayPattern skips the point and HP labels
    // while this is null.
    partySelecter->iPartySelect = this;
    partySelecter->xInit(std::move(prefabTag), std::move(prefabChildTag), std::move(result), indexData);
}

void BattlePartySelect::SetLabelTextPartySelect(engine::UILabel* label, int msgNo) {
    if (listAndChara) listAndChara->SetLabelTextListAndChara(label, msgNo);
}

void BattlePartySelect::SetTagStringPartySelect(engine::UILabel* label, int no, MaybeTextView str, bool reCreate) {
    if (listAndChara) listAndChara->SetTagStringListAndChara(label, no, str, reCreate);
}

void BattlePartySelect::SetTagValuePartySelect(engine::UILabel* label, int no, int val, bool reCreate) {
    if (listAndChara) listAndChara->SetTagValueListAndChara(label, no, val, reCreate);
}

void BattlePartySelect::OnUpdate() {
    // A redraw that falls due before the window is created stays flagged and is done once it
    // exists.
    if (listAndChara && listAndChara->IsCreateWindow) partySelecter->Update();
}

void BattlePartySelect::OnDestroy() {
    // xTerm must run before the selector is freed, as the trigger manager may still hold its
    // callback.
    if (partySelecter) partySelecter->xTerm();
    partySelecter.reset();
}

}  // namespace kx
