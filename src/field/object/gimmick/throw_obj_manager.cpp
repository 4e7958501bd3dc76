/*
 * Watches thrown objects until they break, and then hands out what was in them. Entry puts a throw
 * into a free slot and starts the flight countdown. Step waits for the slot's CTaru to break,
 * forces the break if the flight takes too long, and a few steps later looks up the treasure by
 * the ID of the thrown part. GiveContents then marks the treasure as taken in the save, adds it to
 * the party's goods and announces it with an icon, a sound and usually a message.
 */
#include "field/object/gimmick/throw_obj_manager.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/game_delta_frame.hpp"
#include "chara/character.hpp"
#include "engine/core/trace.hpp"
#include "event/kx_evboot.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/map/map_parts.hpp"
#include "field/object/collision/field_utility.hpp"
#include "field/object/gimmick/treasure_manager.hpp"
#include "port/const_def.hpp"
#include "port/debug.hpp"
#include "save/itemdata.hpp"
#include "script/script_func.hpp"
#include "sound/front/kx_sound.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/table/sysmes.hpp"

namespace kx {
namespace {

constexpr int kLongestFlight = 75;  // game frames
constexpr int kStepsToContents = 5;
constexpr int kFoundSound = 15;
constexpr int kSpecialIcon = 1000, kGoldIcon = 1001;
// The number of the party member is added to the last of these, so member 2 gives message 102.
constexpr int kItemInBagMessage = 10, kGoldMessage = 12, kItemToMemberMessage = 100;

/// Returns the number of the message that says where it went.
int GiveItem(int item) {
    CUserData& party = kx_main::SaveData().UserData;
    // -1 stands for no member. That and any number outside the party send the item to the bag.
    const int member = kx_mes::IsGetItemMessageSp(item) ? party.CheckItemBagSpace(item, true) : -1;
    const bool toMember = member >= 0 && member < ConstDef::KX_PARTY_NUM;
    party.GetItem(toMember ? member : ConstDef::ITEM_HUKURO_ID, item, 1);
    return toMember ? kItemToMemberMessage + member : kItemInBagMessage;
}

}  // namespace

bool CThrowObjManager::Entry(const THROW_OBJARG& arg) {
    // A slot is free while its m_parts is null. When all are taken, the throw is refused.
    const auto slot = std::ranges::find_if(m_info, [](const KX_THROWOBJ_INFO& each) { return !each.m_parts; });
    if (!arg.parts || slot == m_info.end()) return false;
    // Only the newest throw keeps a last_id other than 0, so it alone updates m_last_objpos in
    // Step.
    for (KX_THROWOBJ_INFO& each : m_info) each.last_id = 0;

    // The caller must supply arg.taru, while arg.chara may be null, in which case the direction is
    // +z.
    m_last_objpos = arg.taru->GetPosition();
    *slot = {.m_parts = arg.parts, .m_taru = arg.taru, .m_pos_origin = m_last_objpos, .last_id = 1};
    slot->m_pos_dir = arg.chara ? FieldUtility::XZDirection(m_last_objpos, arg.chara->GetPosition()) : Vec3(0, 0, 1);
    // One countdown serves all the slots. A new throw starts it afresh, and Step takes one off for
    // each slot whose object has not broken.
    m_throw_counter = GameDeltaFrame::TIMESPEED_ADJUSTRATE(kLongestFlight);
    return true;
}

void CThrowObjManager::Step() {
    for (KX_THROWOBJ_INFO& slot : m_info) {
        if (!slot.m_parts || !slot.m_taru) continue;
        CTaru& taru = *slot.m_taru;
        if (taru.GetStatus() != CTaru::BRL::BRL_BROKEN) {
            if (--m_throw_counter > 0) continue;
            engine::trace::Line(engine::trace::Channel::Find, "{} has flown too long and is broken (state {})",
                                slot.m_parts->GetName(), static_cast<int>(taru.GetStatus()));
            // The slot goes on from here as if broken, so its contents are still given if the
            // break does not end in BRL_BROKEN.
            taru.Broken();
        }
        if (slot.last_id != 0) m_last_objpos = taru.GetPosition();
        // The step that first sees the break counts as 1, so the contents come on the fifth.
        if (++slot.counter < kStepsToContents) continue;

        // Uses the part stored by Entry, because CTaru has by now changed its own link to the
        // crash part.
        if (const auto treasure = ScriptFunc::GetTreasureManager().GetTreasure(slot.m_parts->GetPartsID())) {
            treasure->status = CTreasure::STATUS::STATUS_DESTROY;
            GiveContents(*treasure, taru.GetPosition());
        } else {
            engine::trace::Line(engine::trace::Channel::Find, "{} held nothing: no treasure is listed for {}",
                                slot.m_parts->GetName(), slot.m_parts->GetPartsID());
        }
        slot.last_id = 0;
        slot.Clear();
    }
}

void CThrowObjManager::GiveContents(const CTreasure& treasure, Vec3 position) {
    CKxSaveData& save = kx_main::SaveData();
    const int number = treasure.item_no[0];
    // Without a flag to remember it by, the treasure could be taken again and again.
    const bool hasFlag = treasure.save_flag >= 0 && treasure.save_flag < CScenario::TREASURE_NUM;
    if (number <= 0 || !hasFlag || save.Scenario.GetTreasureFlag(treasure.save_flag)) {
        engine::trace::Line(engine::trace::Channel::Find, "{} gives nothing: {}", treasure.admin_id,
                            number <= 0 ? "it is empty"
                            : hasFlag   ? "it was taken before"
                                        : "it has no flag");
        return;
    }
    engine::trace::Line(engine::trace::Channel::Find, "{} gives {} of kind {}", treasure.admin_id, number,
                        treasure.item_type[0]);
    // Set before anything is given, so that the check above turns away a second attempt.
    save.Scenario.SetTreasureFlag(treasure.save_flag, true);
    ThrowIconInit();
    m_draw_icon_pos = position;

    // A mes_no of -1 means no message. It stays that way for kSpecial, which shows only the icon
    // and plays the sound.
    SYSMES_INFO message{.mes_cls_no = 0, .direct = 1, .mes_no = -1};
    message.item_no[0] = itemdata::GetItemNameSystemNo(number);
    message.value[0] = number;
    switch (treasure.item_type[0]) {
        case CTreasure::kItem:
            message.mes_no = GiveItem(number);
            itemdata::GetItemNameString(number, message.m_buff[0].emplace());
            m_draw_icon_no = number;
            Debug::Log("get item=", message.m_buff[0]);
            break;
        case CTreasure::kGold:
            // The limit applies to the amount found, not to the sum that is passed on.
            save.UserData.set_Money(save.UserData.Money() + std::min(number, CUserData::kMaxMoney));
            message.mes_no = kGoldMessage;
            m_draw_icon_prg = true;
            m_draw_icon_no = kGoldIcon;
            Debug::Log("get gold=", number);
            break;
        case CTreasure::kSpecial:
            // Gold and kSpecial set this flag and use icon numbers of their own, whereas an item
            // is drawn by its item number.
            m_draw_icon_prg = true;
            m_draw_icon_no = kSpecialIcon;
            Debug::Log("get map get_item_no=", number);
            break;
        default: break;
    }
    kx_evboot::FindItemEntry(m_draw_icon_no, position);
    kx_sound::SystemSePlay(kFoundSound);
    if (message.mes_no > 0) kx_mes::EnterSystemMessInfo(message);
}

int CThrowObjManager::Check() const {
    // Objects that have broken but not yet given their contents are counted too, since their slots
    // are still taken.
    return static_cast<int>(std::ranges::count_if(m_info, [](const auto& each) { return each.m_parts != nullptr; }));
}

CTaru::BRL CThrowObjManager::GetObjStatus() const {
    // Reports on the object that kx_ctrl names as active, which is not looked up in the slots.
    const auto taru = kx_ctrl::pGetActiveTaru();
    return taru ? taru->GetStatus() : CTaru::BRL::BRL_NULL;
}

}  // namespace kx
