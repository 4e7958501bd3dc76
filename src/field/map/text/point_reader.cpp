/*
 * Turns the words of script commands into function points of a map. A begin command makes the
 * current point, and the commands after it fill that point. The handlers hold the reader itself
 * and share the current point through mapNowFpBase and mapNowFp, so a data command that arrives
 * while there is no point does nothing. An event's data must come before its position, because
 * Place picks the reach and the door offset from the event's type. MapTags adds points as they
 * come, while CfgTags takes them from a reserve.
 */
#include "field/map/text/point_reader.hpp"

#include "field/map/map.hpp"
#include "port/mg_calc.hpp"

namespace kx::map_text {
namespace {

using Args = const TagArgs&;
using enum EventTypeFlag;

// A word that is missing here makes no point, and the data commands after it are passed over until
// the next begin command.
constexpr std::pair<std::string_view, FP_TYPE> kKinds[] = {
    {"effect", FP_TYPE::EFFECT}, {"fire", FP_TYPE::FIRE},   {"flare", FP_TYPE::FLARE},
    {"plight", FP_TYPE::LIGHT},  {"anime", FP_TYPE::ANIME}, {"event", FP_TYPE::EVENT},
    {"invent", FP_TYPE::INVENT}, {"sound", FP_TYPE::SOUND}, {"pos", FP_TYPE::POS},
    {"blur", FP_TYPE::BLUR},     {"place", FP_TYPE::PLACE}, {"rndplace", FP_TYPE::RND_PLACE},
};

constexpr std::pair<std::string_view, EventTypeFlag> kEventKinds[] = {
    {"door", FP_EV_DOOR},       {"ed_door", FP_EV_EDIT_DOOR},     {"lddr_b", FP_EV_LADDER_B},
    {"lddr_t", FP_EV_LADDER_T}, {"close_door", FP_EV_CLOSE_DOOR}, {"t_box", FP_EV_T_BOX},
};

// What a trigger word sets in an event: its whole type, and the mark that is drawn for it.
struct Trigger {
    EventTypeFlag type;
    DRAW_MARK mark;
};
constexpr std::pair<std::string_view, Trigger> kTriggers[] = {
    {"every", {EV_EVERY, DRAW_MARK::NONE}},   {"action", {EV_ACTION, DRAW_MARK::NONE}},
    {"check", {EV_ACTION, DRAW_MARK::RED}},   {"item", {EV_ITEM, DRAW_MARK::RED}},
    {"invent", {EV_ACTION, DRAW_MARK::BLUE}},
};

constexpr int kCfgPoints = 64;
constexpr Vec3 kDefaultFireColor{128.0f, 90.0f, 38.0f};
// The reach of an event point that was given none.
constexpr float kLadderReach = 25.0f, kChestReach = 20.0f, kEventReach = 15.0f;
/// From a door's hinge side to where the player stands.
constexpr Vec3 kDoorOffset{-2.0f, 0.0f, -12.0f};

// Compares whole words in table order and gives an empty optional for an unknown one, so that each
// caller picks its own fallback.
template <class Value, std::size_t N>
std::optional<Value> Lookup(const std::pair<std::string_view, Value> (&table)[N], std::string_view word) {
    for (const auto& [name, value] : table) {
        if (name == word) return value;
    }
    return std::nullopt;
}

void ReadFire(CFuncFireData& fire, Args args) {
    const Vec3 given = args.Vector(0);
    // A colour whose parts add up to zero counts as not given. The default is already at full
    // scale, so only a given colour is multiplied.
    const Vec3 color = given.r + given.g + given.b == 0.0f ? kDefaultFireColor : given * kFullIntensity;
    fire.color = {color.r, color.g, color.b, kFullIntensity};
    // The script says whether the flare is on, but the field stores the opposite.
    fire.flare_off = !args.Flag(3);
    // Here and below the point's present value is passed as the fallback, except for the sound
    // number, which falls back to -1.
    fire.raster_on = args.Flag(4, fire.raster_on);
    fire.plight = args.Int(5, fire.plight);
    fire.se_no = args.Int(6, -1);
    fire.texid = args.Int(7, fire.texid);
}

void ReadEffect(CFuncEffectData& effect, Args args) {
    if (args.ReadName(0, effect.name)) effect.id = 0;
}

void ReadLight(CFuncLightData& light, Args args) {
    light.r0 = args.Float(0);
    // The type is read ahead of the colour because it decides the colour's scale.
    light.type = static_cast<FP_LTYPE>(args.Int(4));
    // A DEC light gives its colour in steps up to 255, so 255 becomes 1.0. For the other types the
    // number is halved, so 1.0 becomes 0.5.
    const Vec3 color = args.Vector(1) * (light.type == FP_LTYPE::DEC ? 1.0f / 255.0f : 0.5f);
    // The radius follows the brightest channel after scaling: with r0 = 100, a DEC channel of 255
    // gives 100 * 1.0 * 0.25 = 25. The 0.0f in the list keeps a negative colour out of the square
    // root.
    light.rm = light.r0 * std::sqrt(std::max({color.r, color.g, color.b, 0.0f})) * 0.25f;
    light.color = {color.r, color.g, color.b, 0.0f};
    light.chara = args.Flag(5, light.chara);
    light.fake = args.Flag(6, light.fake);
    light.other = args.Flag(7, light.other);
    light.c_only = args.Flag(8, light.c_only);
    light.anime = args.Int(9, light.anime);
    if (args.Has(10)) light.anm_ratio = args.Float(10);
    if (args.Has(11)) light.anm_time = args.Float(11);
}

void ReadAnime(CFuncAnimeData& anime, Args args) {
    // This replaces the whole struct, so a member that is not named here goes back to its default.
    // The words are not read in order: 5 to 13 hold the three vectors, and 14 to 16 the last
    // settings.
    anime = {.obj1 = args.Text(0),
             .obj2 = args.Text(1),
             .obj3 = args.Text(2),
             .type = static_cast<FP_ATYPE>(args.Int(3)),
             .chng = static_cast<FP_AMOVE>(args.Int(4)),
             .x_only = args.Flag(14),
             .local = static_cast<std::int8_t>(args.Int(15)),
             .diff = static_cast<FP_ADIFF>(args.Int(16)),
             .st = args.Vector(5),
             .ad = args.Vector(8),
             .ed = args.Vector(11)};
}

void ReadEvent(CFuncEventData& event, Args args) {
    // An unknown word still leaves an event, of type EV_TYPE_NOT, to which the flags below can be
    // added.
    event.type = Lookup(kEventKinds, args.Text(0)).value_or(EV_TYPE_NOT);
    // A chest is marked red whatever word 1 says. The test for equality works because the type is
    // still bare here; the flags are joined to it further down.
    event.draw_mark = event.type == FP_EV_T_BOX ? DRAW_MARK::RED : static_cast<DRAW_MARK>(args.Int(1));
    event.set_param0(args.Int(2));
    event.param1 = args.Int(3);
    event.param2 = args.Int(4);
    event.param3 = args.Int(5);
    args.ReadName(6, event.str);
    if (args.Flag(7)) event.type |= EV_ACTION;
    if (args.Flag(8)) event.type |= EV_ITEM;
    // This has three outcomes: without word 9 the bit stays as the kind brought it, and otherwise
    // the word sets or clears it.
    if (args.Has(9)) event.type = args.Flag(9) ? event.type | EV_FADE_OUT : event.type & ~EV_FADE_OUT;
}

// Without a trigger word the event gets just its number, and its type and mark stay as they were.
void ReadCfgEvent(CFuncEventData& event, Args args) {
    event.set_no(args.Int(0));
    if (!args.Has(1)) return;
    // An unknown word keeps the present type but takes the mark away. A known one replaces the
    // type as a whole, bits included.
    const Trigger trigger = Lookup(kTriggers, args.Text(1)).value_or(Trigger{event.type, DRAW_MARK::NONE});
    event.type = trigger.type;
    event.draw_mark = trigger.mark;
}

void ReadTouch(CFuncEventData& event, Args args) {
    event.funceventstr = args.Text(0);
    event.funceventstr_id = args.Int(1);
}

void ReadSound(CFuncSoundData& sound, Args args) {
    sound = {.se_no = args.Int(0),
             .near_dist = args.Float(1),
             .far_dist = args.Float(2),
             .vol = static_cast<float>(args.Int(3)),
             .type = args.Int(4),
             .param = {Vec4(args.Vector(5), 1.0f), Vec4(args.Vector(8), 1.0f)}};
}

// Replaces a scale that was left at about 1 by the reach of the event's kind. A ladder at {1, 1,
// 1} gets 25 on each axis, but {1, 30, 1} is kept because one axis exceeds 1.1. A chest has a
// fixed reach, whatever was given.
Vec3 EventScale(EventTypeFlag type, Vec3 given) {
    if (HasAny(type, EV_LADDER_B | EV_LADDER_T)) {
        return std::max({given.x, given.y, given.z}) <= 1.1f ? Vec3(kLadderReach) : given;
    }
    if (HasAny(type, EV_T_BOX)) return Vec3(kChestReach);
    // The axes count as 1 from about 0.9 up to 1.9, since 0.1 is added before the fraction is cut.
    // So {1, 1, 1.5} becomes 15 on each axis, while {2, 1, 1} is kept.
    return glm::trunc(given + 0.1f) == Vec3(1.0f) ? Vec3(kEventReach) : given;
}

}  // namespace

PointReader::PointReader(CMap& map) : m_map(map), m_points(&map.FuncPointMngr) {}

void PointReader::EndParts() {
    mapPtsFunc = false;
    m_points = &m_map.FuncPointMngr;
}

// The target becomes null but mapPtsFunc stays set, so BeginPoint drops the points that follow
// until EndParts or BeginParts gives a target again. Outside a definition this changes nothing.
void PointReader::AbandonParts() {
    if (mapPtsFunc) m_points = nullptr;
}

void PointReader::BeginPoint(Args args) {
    const auto kind = Lookup(kKinds, args.Text(0));
    // The map is told of the event even if the point itself is dropped for want of a target.
    if (kind == FP_TYPE::EVENT) m_map.PartsEvent = true;
    mapNowFpBase = kind && m_points ? m_points->Add(*kind) : nullptr;
    // This is null for a place, which is then reached through the base alone.
    mapNowFp = mapNowFpBase.As<CFuncPoint>();
    if (mapNowFpBase) mapNowFpBase->on_flg = args.Flag(1);
}

void PointReader::BeginReservedPoint(Args args) {
    // The exchange makes the reservation happen once for this reader, before the first point is
    // taken.
    if (!std::exchange(ReserveFuncFlag, true)) m_points->Reserve(kCfgPoints);
    const auto kind = Lookup(kKinds, args.Text(0));
    if (kind == FP_TYPE::EVENT) m_map.PartsEvent = true;
    // An empty kind equals neither of the two, so it is never dereferenced. Other kinds leave both
    // references null, and the commands for them have no effect.
    mapNowFpBase = mapNowFp =
        kind == FP_TYPE::EVENT || kind == FP_TYPE::POS ? m_points->AddFromReserve(*kind) : nullptr;
}

void PointReader::Place(Args args) {
    if (!mapNowFpBase) return;
    // Points of a parts definition keep the position they were given; those placed straight on the
    // map are moved by the build offset.
    Vec3 position = args.Vector(0) + (mapPtsFunc ? Vec3() : xmap::map_build_offset_pos);
    Vec3 rotation = args.Vector(3);
    Vec3 scale = args.Vector(6);
    // The angles are limited first, because the door offset below is turned by the resulting y
    // angle.
    for (int axis = 0; axis < 3; ++axis) rotation[axis] = mg_calc::mgAngleLimit(rotation[axis]);

    if (const auto event = mapNowFp && mapNowFp->type == FP_TYPE::EVENT ? mapNowFp->event_data() : nullptr) {
        scale = EventScale(event->type, scale);
        // The offset turns with the door. At angle 0 the point moves by -2 in x and -12 in z.
        if (HasAny(event->type, EV_DOOR))
            position += mg_calc::mgApplyMatrixW0(mg_calc::mgRotMatrixY(rotation.y), kDoorOffset);
    }
    mapNowFpBase->SetPosition(position);
    mapNowFpBase->SetRotation(rotation);
    mapNowFpBase->SetScale(scale);
}

// The handler looks up the current point when it runs, not when it is built, so one tag serves
// point after point. `dataOf` gives null for a point of another kind, and then `read` is not
// called.
template <class Data>
auto PointReader::OnData(Link<Data> (CFuncPoint::*dataOf)(), void (*read)(Data&, Args)) {
    return [=, this](Args args) {
        if (const Link<Data> data = mapNowFp ? (*mapNowFp.*dataOf)() : nullptr) read(*data, args);
    };
}

std::vector<SPI_TAG_PARAM> PointReader::CommonTags() {
    // The name goes through the base, so that a place can have one too.
    const auto name = [this](Args args) {
        if (mapNowFpBase) args.ReadName(0, mapNowFpBase->name);
    };
    return {
        {"FUNC_NAME", name},
        {"FUNC_KIND_TOUCH", OnData(&CFuncPoint::event_data, ReadTouch)},
        {"FUNC_POS", [this](Args args) { Place(args); }},
    };
}

std::vector<SPI_TAG_PARAM> PointReader::MapTags() {
    const auto flags = [this](Args args) {
        if (!mapNowFp) return;
        mapNowFp->flg_no = args.Int(0);
        mapNowFp->grp_id = args.Int(1);
        mapNowFp->st = args.Float(2);
        mapNowFp->et = args.Float(3);
    };
    const auto placeData = [this](Args args) {
        const auto place = mapNowFpBase.As<CFpPlace>();
        if (!place) return;
        place->place = static_cast<KX_FP_PLACE_DATAID>(args.Int(0));
        place->lod = args.Int(1);
    };
    // The list can end while its points are being dropped, and then there is no manager to update.
    const auto endList = [this](Args) {
        if (m_points) m_points->UpdateStatus();
    };
    std::vector<SPI_TAG_PARAM> tags = CommonTags();
    tags.insert(tags.end(), {
                                {"FUNC_DATA", [this](Args args) { BeginPoint(args); }},
                                {"FUNC_FLAG", flags},
                                {"FUNC_FIRE_DATA", OnData(&CFuncPoint::fire_data, ReadFire)},
                                {"FUNC_EFFECT_NAME", OnData(&CFuncPoint::effect_data, ReadEffect)},
                                {"FUNC_PLIGHT_DATA", OnData(&CFuncPoint::light_data, ReadLight)},
                                {"FUNC_ANIME_DATA", OnData(&CFuncPoint::anime_data, ReadAnime)},
                                {"FUNC_EVENT_DATA", OnData(&CFuncPoint::event_data, ReadEvent)},
                                {"FUNC_SOUND_DATA", OnData(&CFuncPoint::sound_data, ReadSound)},
                                {"FUNC_PLACE_DATA", placeData},
                                {"FUNC_DATA_END", [this](Args) { mapNowFpBase = mapNowFp = nullptr; }},
                                {"FUNC_POINT_END", endList},
                            });
    return tags;
}

// These share command names with MapTags but not the layout: FUNC_EVENT_DATA starts with a number
// here, and with a kind word there.
std::vector<SPI_TAG_PARAM> PointReader::CfgTags() {
    std::vector<SPI_TAG_PARAM> tags = CommonTags();
    tags.insert(tags.end(), {
                                {"FUNC_DATA", [this](Args args) { BeginReservedPoint(args); }},
                                {"FUNC_EVENT_DATA", OnData(&CFuncPoint::event_data, ReadCfgEvent)},
                                {"FUNC_DATA_END", [this](Args) { mapNowFp = nullptr; }},
                            });
    return tags;
}

}  // namespace kx::map_text
