#pragma once
// Small fixtures shared by the engine core tests.

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace coretest {

// Ordered record of what happened.
struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// Writes every lifecycle hook it receives, prefixed by its tag.
class Recorder : public engine::Component {
public:
    Recorder(Journal& journal, std::string tag, bool fixed = true)
        : journal_(journal), tag_(std::move(tag)), fixed_(fixed) {}

    const std::string& tag() const { return tag_; }

protected:
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override {
        if (fixed_)
            Add("FixedUpdate");
    }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Add(focus ? "Focus" : "FocusLost"); }
    void OnApplicationQuit() override { Add("Quit"); }

private:
    void Add(const char* hook) { journal_.Add(tag_ + "." + hook); }
    Journal& journal_;
    std::string tag_;
    bool fixed_;
};

// A component with no behaviour, to be found and referenced.
class Marker : public engine::Component {
public:
    int value = 0;
};

}  // namespace coretest
