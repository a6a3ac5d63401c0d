// Scripts Random for a test: each draw takes the next scripted number (0 once the script is
// used up) and records the n it was asked with. The script ends with the object.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/settings/Random.h"

class ScriptedRandom {
public:
    explicit ScriptedRandom(std::initializer_list<std::int32_t> script = {}) {
        State() = {std::vector<std::int32_t>(script), 0, {}};
        SetRandomHookForTesting(&Draw);
    }
    ~ScriptedRandom() { SetRandomHookForTesting(nullptr); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    void Script(std::initializer_list<std::int32_t> script) { State() = {std::vector<std::int32_t>(script), 0, {}}; }
    void Script(const std::vector<std::int32_t>& script) { State() = {script, 0, {}}; }
    // The n of every draw so far.
    const std::vector<std::int32_t>& Asked() const { return State().asked; }

private:
    struct Data {
        std::vector<std::int32_t> script;
        std::size_t next;
        std::vector<std::int32_t> asked;
    };
    static Data& State() {
        static Data data;
        return data;
    }
    static std::int32_t Draw(std::int32_t n) {
        Data& d = State();
        d.asked.push_back(n);
        return d.next < d.script.size() ? d.script[d.next++] : 0;
    }
};
