#pragma once

namespace engine {

/// How many sliding windows above a control block it at present. Fed by the message "OnBlockInput".
struct UIBlockInputCounter {
    int mCount = 0;

    bool IsBlock() const { return mCount > 0; }
    void Inc() { ++mCount; }
    void Dec() { mCount -= IsBlock() ? 1 : 0; }
    void Block(bool block) { block ? Inc() : Dec(); }
};

}  // namespace engine
