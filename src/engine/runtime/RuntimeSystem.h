#pragma once

namespace engine {

class Scene;

// A platform service the runtime drives each frame (physics, animation, drawing, ...). Hooks run in the frame
// order documented on Runtime::Frame. Systems are owned by the runtime and live until it shuts down.
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    virtual void OnInput() {}
    // Once per fixed step, after the FixedUpdate callbacks.
    virtual void OnPhysicsStep(float /*fixedDeltaTime*/) {}
    // After the step: report triggers and contacts.
    virtual void OnAfterPhysicsStep() {}
    virtual void OnAnimate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    virtual void OnRender() {}
    virtual void OnEndOfFrame() {}
    // The application lost or regained focus (after the components heard OnApplicationPause).
    virtual void OnApplicationPause(bool /*paused*/) {}
    // The application is quitting: before the components hear OnApplicationQuit, while every object stands.
    virtual void OnApplicationQuit() {}
    // Before the objects of a scene are destroyed by a scene load or at shutdown.
    virtual void OnSceneUnloading(Scene& /*scene*/) {}
};

}  // namespace engine
