#pragma once

#include <string>

#include "engine/scene/object.hpp"
#include "port/types.hpp"

namespace kx {

/// The component "main" of the main scene. Its object is the parent of the characters' models.
class main_ : public engine::Component {
public:
    static constexpr int MainThreadPriority = 40;
    static inline Link<main_> instance;

    static void Describe(engine::Class<main_>& c);

    /// Prepares the current hand-over record and the save data for a direct start from the debug values.
    void TestSettings() const;

    std::string dbgStartMap, dbgOldMap;
    int dbgProgress = 0, dbgChapterCh = 0, dbgChapterCnt = 0, dbgMapCounterID = 0, dbgMapCounterCnt = 0,
        dbgAutoSaveTime = 0;
    Link<engine::Object> shadowTemplate, ringTemplate, sepiaTemplate;

private:
    void OnCreate() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace kx
