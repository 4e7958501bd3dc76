#pragma once

#include <functional>
#include <span>

#include "engine/scene/object.hpp"

/// A tiny interpreter that drives touch screens by itself: wait for a condition, branch, and click objects, one
/// status step a frame.
namespace kx {

enum class ISDS : int32_t { NOP = 0, END = 1, WAIT = 2, BRA = 3, CBRA = 4, SMC = 5, SMPT = 6 };

/// One instruction. Branch offsets count from the branching instruction.
class UxDebugScript {
public:
    /// Called with 0; non-zero means true.
    using Operation = std::function<int32_t(int32_t)>;
    /// The object to click, or null while there is none yet.
    using GetGameObject = std::function<engine::Link<engine::Object>()>;

    UxDebugScript() = default;
    explicit UxDebugScript(ISDS kind) : type(kind) {}
    UxDebugScript(ISDS kind, Operation condition) : type(kind), ope0(std::move(condition)) {}
    UxDebugScript(ISDS kind, Operation condition, int32_t valT, int32_t valF)
        : type(kind), ope0(std::move(condition)), value0(valT), value1(valF) {}
    UxDebugScript(ISDS kind, GetGameObject object) : type(kind), getGameObj(std::move(object)) {}
    UxDebugScript(ISDS kind, int32_t value) : type(kind), value0(value) {}

    void Reset() { *this = UxDebugScript(); }

    ISDS type = ISDS::NOP;
    Operation ope0;
    std::optional<std::string> str0;  // never set
    int32_t value0 = 0, value1 = 0;
    GetGameObject getGameObj;
};

class UxDebugScriptRunner {
public:
    enum class Status : int32_t { STOP = 0, FETCH = 1, RUN = 2, CONTINUE = 3, END = 4 };

    void Init() {
        m_status = Status::STOP;
        m_running = false;
    }
    void Term() {}
    /// Keeps a view of `script`, which must outlive the run.
    void Load(std::span<const UxDebugScript> script) {
        m_script = script;
        m_loaded = true;
    }
    void Run(int32_t option = 0);
    void Stop();
    /// One status step; nothing while stopped or without a script.
    void Update();

    Status status() const { return m_status; }
    bool isRunning() const { return m_running; }
    int32_t listPtr() const { return m_listPtr; }

private:
    bool Fetch();
    bool Runner();
    bool Continue();
    bool Condition() const;
    bool Click() const;

    Status m_status = Status::STOP;
    int32_t m_listPtr = -1;
    std::span<const UxDebugScript> m_script;
    const UxDebugScript* m_current = nullptr;
    bool m_running = false;
    bool m_loaded = false;  // an empty list is a list
    int32_t m_addBra = 0;
};

/// Steps its runner every frame.
class UxScript : public engine::Component {
public:
    static void Describe(engine::Class<UxScript>& c);
    UxDebugScriptRunner& scriptRunner() { return m_runner; }

private:
    void OnCreate() override;
    void OnUpdate() override { m_runner.Update(); }
    void OnDestroy() override;

    UxDebugScriptRunner m_runner;
};

}  // namespace kx
