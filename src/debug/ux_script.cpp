/*
 * Runs a list of script instructions as a small state machine, with at most one change of status
 * per Update. FETCH picks the instruction, RUN tries it, and CONTINUE tries again on later updates
 * what could not finish at once. A script must be loaded first, since Update does nothing without
 * one.
 */
#include "debug/ux_script.hpp"

#include "engine/scene/class.hpp"
#include "port/debug.hpp"

namespace kx {

void UxDebugScriptRunner::Run(int32_t /*option*/) {
    m_running = true;
    m_status = Status::FETCH;
    // The first fetch adds 1, so a run begins at index 0.
    m_listPtr = -1;
    m_addBra = 0;
    Debug::Log("UxScript:Run()");
}

void UxDebugScriptRunner::Stop() {
    m_running = false;
    m_status = Status::STOP;
    Debug::Log("UxScript:Stop()");
}

void UxDebugScriptRunner::Update() {
    if (!m_running || !m_loaded) return;
    switch (m_status) {
        case Status::FETCH: m_status = Fetch() ? Status::RUN : Status::END; break;
        case Status::RUN: m_status = Runner() ? Status::FETCH : Status::CONTINUE; break;
        case Status::CONTINUE:
            if (Continue()) m_status = Status::FETCH;
            break;
        case Status::END: m_running = false; break;
        case Status::STOP: break;
    }
}

bool UxDebugScriptRunner::Fetch() {
    // A pending branch replaces the usual step of one and is used up here: a BRA at index 4 with
    // value0 = -3 leads to index 1. An offset of 0 counts as no branch and goes on to index 5.
    m_listPtr += m_addBra != 0 ? std::exchange(m_addBra, 0) : 1;
    if (!engine::HasIndex(m_script, m_listPtr)) {
        m_current = nullptr;
        return false;
    }
    m_current = &m_script[static_cast<size_t>(m_listPtr)];
    return true;
}

bool UxDebugScriptRunner::Condition() const { return m_current->ope0 && m_current->ope0(0) != 0; }

// Answers false while there is no target, which holds the script at this click until one appears.
bool UxDebugScriptRunner::Click() const {
    if (!m_current->getGameObj) return false;
    const engine::Link<engine::Object> target = m_current->getGameObj();
    if (!target) return false;
    target->Send("OnClick");
    return true;
}

bool UxDebugScriptRunner::Runner() {
    const UxDebugScript& op = *m_current;
    switch (op.type) {
        case ISDS::NOP: return true;
        // With the flag cleared, Update returns early from the next call on, so the FETCH status
        // that follows is not acted on.
        case ISDS::END: m_running = false; return true;
        case ISDS::WAIT: return Condition();
        case ISDS::BRA: m_addBra = op.value0; return true;
        case ISDS::CBRA: m_addBra = Condition() ? op.value0 : op.value1; return true;
        case ISDS::SMC: return Click();
        default: return false;  // SMPT pauses a step
    }
}

bool UxDebugScriptRunner::Continue() {
    switch (m_current->type) {
        case ISDS::SMC: return Click();
        case ISDS::WAIT: return Condition();
        case ISDS::END: m_running = false; return true;
        default: return true;
    }
}

void UxScript::Describe(engine::Class<UxScript>& /*c*/) {}

void UxScript::OnCreate() {
    Debug::Log("Start:UxScript");
    m_runner.Init();
}

void UxScript::OnDestroy() {
    Debug::Log("Destroy:UxScript");
    // The runner goes with the component: nothing of its script runs after this.
    m_runner = UxDebugScriptRunner();
}

}  // namespace kx
