/*
 * Reads motion-event texts into lists of events, binds the events to handlers and passes the steps
 * of a motion on to them. LoadData finds the motion data and lets LOAD_PARAM go through the text;
 * its tag callbacks share a current list and a current event, so a tag acts on what an earlier tag
 * opened. Events read from a text have no handler until UpdateMotionEvent binds them, so it has to
 * follow each load. Step, reset and delete calls run from the manager through its lists to the
 * events, and their results are added up.
 */
#include "chara/motion/motion_event_mngr.hpp"

#include "port/script_interpreter.hpp"
#include "port/tag_args.hpp"

namespace kx {
namespace {

template <class T, class Action>
int SumOver(const Ref<CList<T>>& top, Action action) {
    int sum = 0;
    for (const auto& node : Nodes(top)) sum += std::invoke(action, *node->data);
    return sum;
}

// Each case has to make the class whose GetClassID returns that same number: AddEvent compares the
// two before it copies, and UpdateMotionEvent picks the handler by it.
Ref<CMotionEvent> NewEvent(int kind) {
    switch (kind) {
        case mevent::kSe: return MakeRef<CMEventSE>();
        case mevent::kFootSe: return MakeRef<CMEventFootSE>();
        case mevent::kTexAnime: return MakeRef<CMEventTexAnime>();
        case mevent::kEffect: return MakeRef<CMEventEffect>();
        default: return nullptr;
    }
}

// An unknown word gives kNone, for which NewEvent makes nothing, so StartEvent drops the event.
int KindNamed(std::string_view text) {
    using namespace mevent;
    return text == mevET_STR_SE     ? kSe
           : text == mevET_STR_FOOT ? kFootSe
           : text == mevET_STR_TEXA ? kTexAnime
           : text == mevET_STR_EFF  ? kEffect
                                    : kNone;
}

/// The reading of one motion-event text.
struct LOAD_PARAM {
    // These references and the prefix are borrowed from LoadData, where this object lives only for
    // the one call of Read.
    const CMotionEventMngr::LOAD_INFO& m_linfo;
    CMotionEventMngr& m_Mngr;
    const CMotionData& m_motion;
    std::string_view m_prefix;
    Ref<CMotionEventList> w_melist;
    Ref<CMotionEvent> w_mevent;

    void Read() {
        CScriptInterpreter::Analysis(m_linfo.text_data, m_linfo.text_size,
                                     {
                                         {"MOTION_EVENT_START", [this](TagArgs args) { StartList(args); }},
                                         {"MOTION_EVENT_END", [this](TagArgs) { w_melist = nullptr; }},
                                         {"EVENT", [this](TagArgs args) { StartEvent(args); }},
                                         {"EVENT_END", [this](TagArgs) { ResetEvent(); }},
                                         {"EVENT_NAME", IgnoreTag},
                                         {"SE", [this](TagArgs args) { Sound(args); }},
                                         {"FOOT_SE", [this](TagArgs args) { Footstep(args); }},
                                         {"TEX_ANIME", [this](TagArgs args) { Face(args); }},
                                         {"EFFECT", [this](TagArgs args) { Effect(args); }},
                                     });
    }

    void ResetEvent() { w_mevent = nullptr; }

    void StartList(const TagArgs& args) {
        // The list joins the manager before its events are read, so a block whose events are all
        // refused still leaves an empty list.
        w_melist = m_Mngr.Add();
        w_melist->SetName(args.Text(0));
        w_melist->SetFileName(m_linfo.text_file_name);
        w_melist->SetID(m_linfo.parts_id, m_linfo.data_id);
    }

    void StartEvent(const TagArgs& args) {
        // The old event is let go before the checks. Otherwise the detail tags after a refused
        // EVENT would overwrite the event before it.
        ResetEvent();
        const bool forever = args.Text(1) == "@forever";
        const Ref<MOTION_KEY> key = forever ? nullptr : m_motion.GetMotionKey(args.Text(1));
        // An event is refused outside a list, without a second argument, or when the motion data
        // has no motion of that name.
        if (!args.Has(1) || !w_melist || (!forever && !key)) return;
        w_mevent = w_melist->AddEvent(KindNamed(args.Text(0)), nullptr);
        if (!w_mevent) return;

        w_mevent->m_blForever = forever;
        w_mevent->SetMotionKey(key);
        // Only a sound may start within its motion, and a fourth argument always means "to the end".
        w_mevent->SetRate(w_mevent->GetClassID() == mevent::kSe ? args.Float(2) : 0.0f);
        // Without this call m_Rate2 keeps its -1 and the event stays one-shot. The value of the
        // argument is not read.
        if (args.Has(3)) w_mevent->SetRate2(1.0f);
    }

    void Sound(const TagArgs& args) const {
        // The tag has no effect when the open event is of another kind; the other detail tags
        // follow the same rule.
        const auto event = w_mevent.As<CMEventSE>();
        if (!event) return;
        event->m_SeID = args.Int(0);
        if (args.Has(1)) event->CopyPortName(args.Text(1));
    }

    void Footstep(const TagArgs& args) const {
        const auto event = w_mevent.As<CMEventFootSE>();
        if (!event) return;
        event->m_SeOffset = args.Int(0);
        event->m_FootSeID = args.Int(1, event->m_FootSeID);
    }

    void Face(const TagArgs& args) const {
        const auto event = w_mevent.As<CMEventTexAnime>();
        if (!event) return;
        event->m_TexAnimeName = args.Text(0);
        event->m_OnOffFlag = args.Int(1) != 0;
    }

    void Effect(const TagArgs& args) const {
        const auto event = w_mevent.As<CMEventEffect>();
        if (!event) return;
        event->SetEffectName(std::string(m_prefix) + args.Text(0));
        event->SetFrameName(args.Text(1));
        event->m_blScaleOff = args.Int(2, event->m_blScaleOff) != 0;
        event->m_blRotOff = args.Int(3, event->m_blRotOff) != 0;
    }
};

}  // namespace

Ref<CMotionEvent> CMotionEventList::AddEvent(int kind, const CMotionEvent* source) {
    const Ref<CMotionEvent> event = NewEvent(kind);
    if (!event) return nullptr;
    // The comparison keeps the casts in the Copy overrides from throwing. With a source of another
    // kind the new event keeps its default values and is still appended.
    if (source && source->GetClassID() == kind) source->Copy(*event);
    AddEvent(event);
    return event;
}

void CMotionEventList::RemoveEvent(const Ref<CMotionEvent>& event) {
    for (const auto& node : Nodes(m_EventList)) {
        // Only the first node with this event goes; if the event was added twice, the second node
        // stays.
        if (node->data == event) return Unlink(m_EventList, node);
    }
}

void CMotionEventList::Copy(CMotionEventList& dest, const mgCStack* stack) const {
    dest.SetID(m_parts_id, m_data_id);
    dest.SetName(m_name);
    dest.SetFileName(m_filename);
    // Starting from null makes the copies below a new chain, instead of adding them to one that
    // `dest` may share with another list.
    dest.m_EventList = stack ? nullptr : m_EventList;
    if (!stack) return;
    // Each copy takes over the handler and the motion key of its source. It therefore calls the
    // same handler until UpdateMotionEvent runs on the destination, and responds only to that very
    // MOTION_KEY object unless it is a forever event.
    for (const auto& node : Nodes(m_EventList)) dest.AddEvent(node->data->GetClassID(), node->data.get());
}

// The sum is not the number of events that fired: a one-shot event counts 1 for a step within its
// motion that does not reach its key, and a continuous one counts 1 outside its stretch too.
int CMotionEventList::ExecMotionEvent(const MOTION_KEY* playing, float now, float previous) const {
    return SumOver(m_EventList, [&](CMotionEvent& event) { return event.ExecMotionEvent(playing, now, previous); });
}

int CMotionEventList::ResetMotionEvent() const { return SumOver(m_EventList, &CMotionEvent::ResetMotionEvent); }

int CMotionEventList::ExecDeleteEvent() const { return SumOver(m_EventList, &CMotionEvent::ExecDeleteEvent); }

void CMotionEventMngr::DeleteList(int data_id) {
    for (const auto& node : Nodes(m_List)) {
        // The loop goes on after a match, because one text can hold several blocks and each
        // becomes a list with the same data id.
        if (node->data->GetDataID() == data_id) Unlink(m_List, node);
    }
}

int CMotionEventMngr::LoadData(const LOAD_INFO& info, std::string_view prefix) {
    if (!info.stack || !info.text_data || info.text_size <= 0 || !info.mtnman) return -1;
    // The motion data has to be in the manager before its events are read, since event keys are
    // worked out from it.
    const Ref<CMotionData> motion = info.mtnman->SearchMotionData(info.parts_id, info.data_id);
    if (!motion) return -1;
    LOAD_PARAM{.m_linfo = info, .m_Mngr = *this, .m_motion = *motion, .m_prefix = prefix}.Read();
    // 0 says that the text was gone through, even if some or all of its events were refused.
    return 0;
}

void CMotionEventMngr::UpdateMotionEvent(const LOAD_INFO& info) {
    // The order must follow mevent::Kind, as the kind is the index: 0 has no handler, 1 is SeEvent
    // and 4 is EffectEvent. A handler left null in `info` unbinds all events of its kind.
    const Link<MotionEvent> byKind[] = {nullptr, info.SeEvent, info.FootSeEvent, info.TexAnimeEvent, info.EffectEvent};
    for (const auto& list : Nodes(m_List)) {
        for (const auto& node : Nodes(list->data->m_EventList)) {
            const int kind = node->data->GetClassID();
            node->data->m_pEvent = engine::HasIndex(byKind, kind) ? byKind[kind] : nullptr;
        }
    }
}

void CMotionEventMngr::Copy(CMotionEventMngr& dest, const mgCStack* stack) const {
    if (!stack) {
        dest.m_List = m_List;
        return;
    }
    // An earlier copy without a stack left it with these very lists, and appending to them would never end.
    if (dest.m_List == m_List) dest.m_List = nullptr;
    for (const auto& list : Nodes(m_List)) list->data->Copy(*dest.Add(), stack);
}

int CMotionEventMngr::ExecMotionEvent(int parts_id, int, const MOTION_KEY* playing, float now, float previous) const {
    return SumOver(m_List, [&](const CMotionEventList& list) {
        return list.GetPartsID() == parts_id ? list.ExecMotionEvent(playing, now, previous) : 0;
    });
}

int CMotionEventMngr::ResetMotionEvent() const { return SumOver(m_List, &CMotionEventList::ResetMotionEvent); }

int CMotionEventMngr::ExecDeleteEvent() const { return SumOver(m_List, &CMotionEventList::ExecDeleteEvent); }

}  // namespace kx
