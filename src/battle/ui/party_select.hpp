#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "battle/ui/battle_list_result.hpp"
#include "battle/ui/battle_player_command.hpp"
#include "engine/core/delegate.hpp"
#include "engine/scene/component.hpp"
#include "menu/field/party_select_display_pattern.hpp"
#include "text/text_ops.hpp"
#include "ui/framework/color_changer.hpp"
#include "ui/framework/draw_trigger_manager.hpp"
#include "ui/framework/ui_area_item_panel_utility.hpp"

namespace engine {
class BoxCollider;
}

namespace kx {

class ListAndCharaSelectWindow;
class PrefabChildTag;
class PrefabTag;
class UIAreaItemPanelRadioButton;

/// Run when a member is decided as the target.
using DecideTargetPartyCharacter = engine::Delegate<void()>;

/// The label services of a party selector's owner. The indexes record is not read.
class IPartySelect {
public:
    struct PartySelectIndexData {
        int CharSelChildIndex = 3, CharPictAreaItemIndex = 2, CharSelChildSpriteItemIconIndex = 0,
            CharSelChildLabelActionNameIndex = 1, PartySelectTweenPosIndex = 2, LabelPoint1Index = 10,
            LabelHp1Index = 2, LabelName1Index = 6, Desc02ChildIndex = 4, Desc02ChildLabelTextIndex = 0;
    };

    virtual ~IPartySelect() = default;
    virtual void Init(Link<PrefabTag> prefabTag, std::vector<Link<PrefabChildTag>> prefabChildTag,
                      Ref<BattleListResult> result, const PartySelectIndexData& indexData) = 0;
    virtual void SetDecidePartyMemberMethod(DecideTargetPartyCharacter d) = 0;
    virtual void MoveWindow(bool forward) = 0;
    virtual void SetCharSelWindowIconEnabled(int order, bool enable) = 0;
    virtual void SetAction(BattleCommand cmd, int actionId, int optIndex) = 0;
    virtual void ActiveItemCharcter() = 0;
    virtual void TwiceTapCharcter() = 0;
    virtual void SetLabelTextPartySelect(engine::UILabel* label, int msgNo) = 0;
    virtual void SetTagStringPartySelect(engine::UILabel* label, int no, MaybeTextView str, bool reCreate) = 0;
    virtual void SetTagValuePartySelect(engine::UILabel* label, int no, int val, bool reCreate) = 0;
};

/// The row of four faces, one per member, that slides in beside a list when the chosen item, spell or skill acts on
/// one member: it names the action, shows each member's name, HP and the value that the action changes, and a second
/// tap on a face decides that member. Faces are found by name, never by position.
class PartySelect {
public:
    using DescriptionDelegate = engine::Delegate<void(engine::UILabel*)>;
    using PartySelectIndexData = IPartySelect::PartySelectIndexData;

    struct OnePlayerInfo {
        bool valid = false;
        int order = -1;
        ColorChanger colorChanger;
        Link<engine::BoxCollider> collider;
        Link<engine::UILabel> nameLabel;
    };

    /// By unit id.
    static constexpr std::array<std::string_view, 4> BTN_FACE_NAME = {"btnFace_Corin", "btnFace_Brumo", "btnFace_Tansy",
                                                                      "btnFace_Orvel"};
    static constexpr int kFaces = 4;

    explicit PartySelect(engine::Component* owner);
    virtual ~PartySelect() = default;

    /// Has every selector draw its rows dimmed by `rate` through that colour changer while `sw` is set; the last call
    /// wins for all of them.
    static void SetColorFromOutside(bool sw, float rate, const Ref<ColorChanger>& changer);
    /// Forgets the changer, when the screen that dimmed the selectors goes.
    static void UnsetColorFromOutside();

    void xInit(Link<PrefabTag> prefabTag, std::vector<Link<PrefabChildTag>> prefabChildTag,
               Ref<BattleListResult> result, const PartySelectIndexData& indexData);
    void xTerm();
    void xSetDecidePartyMemberMethod(DecideTargetPartyCharacter d) { _decideMethod = std::move(d); }
    void xDescriptionSetMethod(DescriptionDelegate d) { _descriptionSetMethod = std::move(d); }
    const Link<PrefabTag>& PrefabTag() const { return _prefabTag; }
    const std::vector<Link<PrefabChildTag>>& PrefabChildTag() const { return _prefabChildTag; }
    const Ref<BattleListResult>& Result() const { return _result; }

    virtual void xMoveWindow(bool forward);
    void xSetCharSelWindowIconEnabled(int order, bool enable);
    void xSetAction(BattleCommand cmd, int actionId, int optIndex);
    void ClearActionDisp();
    void ResetDisplay();
    void ResetHp();
    void ChangeDisplayPattern();

    /// -1 for an order without a face.
    int GetCharSelWindowIconNo(int order) const;
    /// -1 beyond the party.
    int GetOrderFromCharSelWindowIconNo(int iconNo) const;
    /// The party order of the selected face; -1 for none.
    int GetTargetOrder() const;
    void ActiveItemCharcter() {}
    void TwiceTapCharcter();
    /// Once a frame, by the owner.
    void Update();
    virtual engine::Component* GetCurrentOwner() const { return currentOwner; }
    engine::UILabel* GetDescriptionLabel() const;
    /// The status-redraw callback.
    void SetUpdateParam(int opt);

    int nowActionId = -1;
    int nowActionEffect = 0;
    /// The owner's label services; the owner holds the selector, so it outlives it.
    IPartySelect* iPartySelect = nullptr;
    const OnePlayerInfo& playerInfo(int iconNo) const { return engine::At(_playerInfo, iconNo); }

    static inline bool isColorChangeFromOuter = false;
    static inline float colorChangeRate = 0.0f;
    static inline Ref<ColorChanger> colorChanger;

private:
    engine::UILabel* ChildLabel(int index) const;
    engine::Object* FaceObject(int iconNo) const;

    Link<kx::PrefabTag> _prefabTag;
    std::vector<Link<kx::PrefabChildTag>> _prefabChildTag;
    Ref<BattleListResult> _result;
    Link<UIAreaItemPanelRadioButton> _areaItemPanel;
    Link<engine::UISprite> _actionIconSprite;
    Link<engine::UILabel> _actionNameLabel;
    UIAreaItemPanelUtility _charSelecterAreaItem;
    DecideTargetPartyCharacter _decideMethod;
    DescriptionDelegate _descriptionSetMethod;
    PartySelectDisplayPattern _displayPattern;
    Link<engine::Component> currentOwner;
    bool isAddDelegate = false;
    std::array<OnePlayerInfo, kFaces> _playerInfo;
    bool isParamUpdate = false;
    bool inited = false;
    DrawCallback updateCallback;
};

/// The battle's party selector, on the list-and-character window.
class BattlePartySelect : public engine::Component, public IPartySelect {
public:
    static void Describe(engine::Class<BattlePartySelect>& c);

    void Init(Link<kx::PrefabTag> prefabTag, std::vector<Link<kx::PrefabChildTag>> prefabChildTag,
              Ref<BattleListResult> result, const PartySelectIndexData& indexData) override;
    void SetDecidePartyMemberMethod(DecideTargetPartyCharacter d) override {
        partySelecter->xSetDecidePartyMemberMethod(std::move(d));
    }
    void MoveWindow(bool forward) override { partySelecter->xMoveWindow(forward); }
    void SetCharSelWindowIconEnabled(int order, bool enable) override {
        partySelecter->xSetCharSelWindowIconEnabled(order, enable);
    }
    /// Tells the selector which action it offers targets for.
    void SetAction(BattleCommand cmd, int actionId, int optIndex) override {
        partySelecter->xSetAction(cmd, actionId, optIndex);
    }
    void ActiveItemCharcter() override { partySelecter->ActiveItemCharcter(); }
    void TwiceTapCharcter() override { partySelecter->TwiceTapCharcter(); }
    void SetLabelTextPartySelect(engine::UILabel* label, int msgNo) override;
    void SetTagStringPartySelect(engine::UILabel* label, int no, MaybeTextView str, bool reCreate) override;
    void SetTagValuePartySelect(engine::UILabel* label, int no, int val, bool reCreate) override;

    Link<ListAndCharaSelectWindow> listAndChara;
    std::unique_ptr<PartySelect> partySelecter;

private:
    void OnCreate() override { partySelecter = std::make_unique<PartySelect>(this); }
    void OnUpdate() override;
    void OnDestroy() override;
};

}  // namespace kx
