#pragma once

#include <mutex>
#include <string>

#include "core/singleton/SingletonQuitFlags.h"
#include "core/singleton/SingletonUnavailable.h"
#include "core/tools/TypeName.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Ref.h"

// Base of every component type of which one instance serves the whole game:
//   class LevelBuilder : public Singleton<LevelBuilder> { ... };
// Each T has its own cached instance, lock and quit flag.
template <class T>
class Singleton : public engine::Component {
public:
    // The one instance of T: the cached one while it lives; otherwise the first active T in the loaded
    // scenes; otherwise a new object "(singleton) " + T's full name, carrying a new T and kept across scene
    // loads. Null once an instance of T has received the application-quit callback, for the rest of the run:
    // check the result, or use Require.
    static T* Instance() {
        if (ApplicationIsQuitting()) return nullptr;
        std::lock_guard<std::recursive_mutex> guard(_lock);
        if (_instance.Get() == nullptr) Locate();
        return _instance.Get();
    }

    // As Instance, for callers that cannot go on without one: throws SingletonUnavailable instead of
    // handing out null (the engine's error boundary logs it and ends the callback).
    static T& Require() {
        T* instance = Instance();
        if (instance == nullptr) throw SingletonUnavailable(TypeName<T>());
        return *instance;
    }

    // From here on, for the rest of the run, Instance() of T answers null.
    void OnApplicationQuit() final { SingletonQuitFlags::MarkQuitting(typeid(T)); }

    static bool ApplicationIsQuitting() { return SingletonQuitFlags::IsQuitting(typeid(T)); }

protected:
    Singleton() = default;
    Singleton(const Singleton&) = default;

private:
    static void Locate() {
        const std::vector<T*> found = engine::FindObjectsOfType<T>();
        _instance = found.empty() ? nullptr : found.front();
        if (found.size() > 1) {
            engine::Debug::LogError(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.");
            return;
        }
        if (_instance.Get() != nullptr || _creating) return;
        _creating = true;
        struct Reset {
            ~Reset() { _creating = false; }
        } reset;
        engine::GameObject& holder = engine::CreateGameObject("(singleton) " + TypeName<T>());
        T& created = holder.AddComponent<T>();
        _instance = &created;
        engine::DontDestroyOnLoad(holder);
    }

    static inline engine::Ref<T> _instance;
    // Re-entrant: a creation callback of the new T may read Instance() and finds it by the search.
    static inline std::recursive_mutex _lock;
    // Set while the accessor creates the instance, so a creation callback never creates a second one.
    static inline bool _creating = false;
};
