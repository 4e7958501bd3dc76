/*
 * Gives the command groups their common access to the running event and their common way of
 * failing. The scene, messages, stacks and camera are all reached through mData(), so these
 * helpers see one shared state. Some helpers fail the command when their object is missing, while
 * others return null and leave the decision to the caller. For placed parts, ReadPlacedPart
 * records what the script asked for and PartNotFound turns that record into the end of an error
 * message. The Recall destinations are a fixed table searched by map number.
 */
#include "event/commands/command_set.hpp"

#include <fmt/ranges.h>

#include "app/scene/kx_scene.hpp"
#include "event/vill_event.hpp"
#include "field/map/map.hpp"
#include "script/script_func.hpp"
#include "text/message_resources.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

// The rows are not sorted by map number (56 stands before 54), so the lookup has to be linear. Two
// maps may share a field, as 119 and 137 do, but a repeated map number would hide the later row.
constexpr MAPCASH_FIELD _table[] = {
    {1, "d_22", {"e_22", "e_23", "d_23"}},
    {25, "g_24", {"g_25"}},
    {26, "i_22", {"j_22", "i_23", "i_21"}},
    {48, "k_17", {"k_18"}},
    {56, "l_17", {"l_16", "m_17"}},
    {54, "m_17", {"m_18", "n_17"}},
    {73, "m_18", {"m_19"}},
    {83, "n_22", {"m_22", "n_23"}},
    {57, "m_25", {"m_24", "n_25"}},
    {247, "s_23", {"s_24", "r_23", "r_24"}},
    {58, "r_22", {"s_22"}},
    {124, "r_20", {"s_20"}},
    {103, "i_20", {"h_20"}},
    {119, "e_19", {"f_19", "e_18", "e_20"}},
    {137, "e_19", {"f_19", "e_18", "e_20"}},
    {164, "j_17", {}},
    {166, "o_15", {"o_14", "p_15", "p_14"}},
    {296, "c_15", {"c_14", "d_14", "d_15"}},
    {156, "f_06", {"g_06"}},
    {140, "h_04", {"h_03", "h_05", "i_04", "i_05"}},
    {184, "i_03", {"i_04"}},
    {162, "m_03", {}},
    {178, "l_09", {}},
    {161, "k_12", {"k_11"}},
    {201, "c_03", {"c_02"}},
    {274, "p_04", {"p_05"}},
    {207, "i_09", {"j_09"}},
    {219, "h_12", {"h_11", "g_11", "g_12"}},
    {271, "e_10", {"f_10", "e_09"}},
    {218, "d_09", {"d_10"}},
    {250, "c_09", {"c_08"}},
    {60, "t_12", {"t_11"}},
    {287, "p_20", {"p_19"}},
    {294, "t_12_x", {}},
};

}  // namespace

const MAPCASH_FIELD* FindMapCashField(int mapNo) {
    const auto found = std::ranges::find(_table, mapNo, &MAPCASH_FIELD::map_no);
    // The pointer leads into the constant table, so callers may keep it and must not free it. Map
    // 56, for example, gives "l_17" with "l_16" and "m_17" to load first.
    return found != std::end(_table) ? found : nullptr;
}

ScriptFunctionData& mData() { return ScriptFunc::Data(); }

kxCScene& EventScene(const ScriptCall& call) { return call.Require(mData().GameScene(), "Empty scene"); }

CVillEvent& Villager(const ScriptCall& call) {
    // The cast gives null both for a missing object and for one of another class, so Require
    // covers both.
    return call.Require(dynamic_cast<CVillEvent*>(call.obj), "Not a villager script");
}

CMessage* GetMes(int slot) { return mData().GetEventMessage(slot); }

std::u16string MsgCombine(std::u16string_view text, int systemString) {
    std::u16string combined(text);
    if (!combined.empty()) combined += u'\n';
    // An unknown system string adds nothing, but the line feed is already there: "A" then becomes
    // "A" and a line feed.
    return combined + mloop::GetSystemString(systemString).value_or(u"");
}

mgCStack* EventStack(const ScriptCall& call, int slot) {
    const auto& slots = mData().mEvInfo.stack_id;
    // Checked before the scene is looked at, so a bad slot fails the command even when there is no
    // scene.
    if (!engine::HasIndex(slots, slot)) call.Fail("Invalid stack id[{}]", slot);
    kxCScene* scene = mData().GameScene();
    // The slot holds a stack number of the scene, and a negative one marks it empty. If slot 2
    // holds 5, the result is the scene's stack 5.
    return scene && slots[slot] >= 0 ? scene->GetStack(slots[slot]).get() : nullptr;
}

void FailNotAvailable(ScriptCall& call) { call.Fail(" not availe console file"); }

CCameraControl& RequireActiveCamera(const ScriptCall& call, std::string_view reason) {
    // The reason is passed as an argument, not as the format, so braces in it are printed as they
    // are.
    return call.Require(mData().GetActiveCamera(), "{}", reason);
}

Ref<CMapParts> ReadPlacedPart(ScriptCall& call, std::span<const Ref<CMap>> maps, std::string& asked) {
    // `asked` stays untouched here; the caller's empty string is what later tells NotFound that no
    // part was named.
    if (!call.IsString() && !call.IsInt()) return nullptr;
    // The kind must be noted before the read, because reading moves on to the next argument.
    const bool named = call.IsString();
    const std::string name = named ? call.String() : "";
    const int index = named ? -1 : call.Int();
    asked = named ? name : fmt::format("number {}", index);
    for (const Ref<CMap>& map : maps)
        if (Ref<CMapParts> part = named ? map->GetPlaceParts(name) : map->GetPlaceParts(index)) return part;
    return nullptr;
}

namespace {

// The text begins with a colon because callers append it directly to their own message.
std::string NotFound(std::string_view asked, const std::vector<std::string_view>& sources) {
    if (asked.empty()) return "";  // no part was named
    if (sources.empty()) return fmt::format(": \"{}\" is no part of the map", asked);
    return fmt::format(": \"{}\" is no part of the map built from {}", asked, fmt::join(sources, ", "));
}

}  // namespace

std::string PartNotFound(std::span<const Ref<CMap>> maps, std::string_view asked) {
    // These views borrow from the maps, which must stay alive until the message is built; the
    // returned string is independent of them.
    std::vector<std::string_view> sources;
    for (const Ref<CMap>& map : maps)
        if (map && !map->source.empty()) sources.push_back(map->source);
    return NotFound(asked, sources);
}

std::string PartNotFound(const CMap& map, std::string_view asked) {
    std::vector<std::string_view> sources;
    if (!map.source.empty()) sources.push_back(map.source);
    return NotFound(asked, sources);
}

// Uses the same "number 12" wording as ReadPlacedPart. The temporary string lives until the inner
// call has returned, so the view of it stays valid.
std::string PartNotFound(const CMap& map, int index) { return PartNotFound(map, fmt::format("number {}", index)); }

}  // namespace kx::ScriptExtFunctionCode
