#pragma once

#include "chara/motion/motion_event.hpp"
#include "chara/motion/motion_manager.hpp"

namespace kx {

/// The events of one block of a motion-event text. The operations over all events return the sum of their results.
class CMotionEventList {
public:
    Ref<CList<CMotionEvent>> m_EventList;

    void AddEvent(Ref<CMotionEvent> event) { Append(m_EventList, MakeRef<CList<CMotionEvent>>(std::move(event))); }
    /// A new event of a `mevent::Kind`, as a copy of `source` when that is of the same kind. Null for another number.
    Ref<CMotionEvent> AddEvent(int kind, const CMotionEvent* source);
    void RemoveEvent(const Ref<CMotionEvent>& event);
    /// Without a stack the events are shared.
    void Copy(CMotionEventList& dest, const mgCStack* stack) const;

    int ExecMotionEvent(const MOTION_KEY* playing, float now, float previous) const;
    int ResetMotionEvent() const;
    int ExecDeleteEvent() const;

    void SetName(std::string_view name) { m_name = name; }
    void SetFileName(std::string_view name) { m_filename = name; }
    void SetID(int parts_id, int data_id) { m_parts_id = parts_id, m_data_id = data_id; }
    const std::string& GetName() const { return m_name; }
    const std::string& GetFileName() const { return m_filename; }
    int GetPartsID() const { return m_parts_id; }
    int GetDataID() const { return m_data_id; }

    void GetStart() { w_NowGetEvent = m_EventList; }
    Ref<CMotionEvent> Get() { return TakeNext(w_NowGetEvent); }
    void GetEnd() { w_NowGetEvent = nullptr; }
    int GetNum() const { return m_EventList ? m_EventList->GetNum() : 0; }
    Ref<CMotionEvent> GetFromIdx(int index) const { return DataAt(m_EventList, index); }
    int OutputTxt() const { return 0; }

private:
    int m_parts_id = -1, m_data_id = -1;
    std::string m_name, m_filename;
    Ref<CList<CMotionEvent>> w_NowGetEvent;
};

/// A character's motion events (docs/formats/character-pack.md).
class CMotionEventMngr {
public:
    /// A text to read, or the handlers to bind. Lent for the length of a call.
    struct LOAD_INFO {
        int parts_id = 0, data_id = 0;
        const mgCStack* stack = nullptr;
        const CMotionManager* mtnman = nullptr;
        std::string text_file_name;
        BytePtr text_data;
        int text_size = 0;
        Link<MotionEvent> SeEvent, FootSeEvent, TexAnimeEvent, EffectEvent;
        int del_debug_info = 0;
    };

    /// The lists stay: they leave with their data id.
    void InitMngr() {}
    Ref<CMotionEventList> Add() { return AppendNew(m_List); }
    void DeleteList(int data_id);
    /// 0; or -1 without a stack, a text or the motion data. `prefix` goes before effect names.
    int LoadData(const LOAD_INFO& info, std::string_view prefix);
    /// Binds every event to the handler of its kind.
    void UpdateMotionEvent(const LOAD_INFO& info);
    /// With a stack, appends copies; without one, `dest` shares the lists.
    void Copy(CMotionEventMngr& dest, const mgCStack* stack) const;

    /// Steps the lists of that part, whatever their data id: the key tells the motion.
    int ExecMotionEvent(int parts_id, int data_id, const MOTION_KEY* playing, float now, float previous) const;
    int ResetMotionEvent() const;
    int ExecDeleteEvent() const;

    void GetStart() { w_pget = m_List; }
    Ref<CMotionEventList> Get() { return TakeNext(w_pget); }
    void GetEnd() { w_pget = nullptr; }
    int GetListNum() const { return m_List ? m_List->GetNum() : 0; }
    Ref<CMotionEventList> GetFromIdx(int index) const { return DataAt(m_List, index); }

private:
    Ref<CList<CMotionEventList>> m_List, w_pget;
};

}  // namespace kx
