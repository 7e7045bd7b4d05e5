/*
 * Records lifecycle callbacks as text lines, so that a test can compare their exact order, even
 * across several probes sharing one log.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace support {

// Writes "<label>.<Hook>" into a log that the test owns, for every lifecycle hook.
class Probe : public engine::Component {
public:
    Probe(std::vector<std::string>* log, std::string label) : _log(log), _label(std::move(label)) {}
    // A copy keeps the same log pointer and label, so its lines look like those of the source.
    Probe(const Probe&) = default;

    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void FixedUpdate() override { Write("FixedUpdate"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Write("Quit"); }

    void Write(const std::string& hook) { _log->push_back(_label + "." + hook); }
    const std::string& Label() const { return _label; }

private:
    // Borrowed: the vector must be non-null and outlive the probe's last hook.
    std::vector<std::string>* _log;
    std::string _label;
};

}  // namespace support
