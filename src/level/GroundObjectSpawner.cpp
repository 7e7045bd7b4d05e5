/*
 * Prepares the ground templates by retrying once per frame until both the bank's list and the
 * holder are found. Enabling starts the routine, and each attempt rebuilds the shared state before
 * deciding readiness. Disabling empties the holder.
 */
#include "level/GroundObjectSpawner.h"

#include <string>

#include "engine/runtime/Debug.h"
#include "engine/scene/Objects.h"

void GroundObjectSpawner::OnEnable() {
    _preparingAttempt = 0;
    StartCoroutine(Prepare());
}

engine::Routine GroundObjectSpawner::Prepare() {
    do {
        // The wait comes before the first attempt too, so nothing is ready yet when OnEnable
        // returns.
        co_await engine::WaitForEndOfFrame();
    } while (!TryPrepare());
}

bool GroundObjectSpawner::TryPrepare() {
    engine::GameObject* bankObject = _groundObjectPrefabBank.Get();
    _prefabBank = bankObject == nullptr ? nullptr : bankObject->GetComponent<PrefabsBank>();
    // Cleared first, so a list from an earlier attempt cannot pass for success when the bank is
    // gone.
    _groundObjectPrefabs.reset();
    if (PrefabsBank* bank = _prefabBank.Get()) _groundObjectPrefabs = bank->m_Prefabs;
    ++_preparingAttempt;
    const std::string attempt = std::to_string(_preparingAttempt);
    if (!_groundObjectPrefabs) {
        engine::Debug::LogError("\t GroundObjectPrefabs is NULL \t preparing attempt: " + attempt);
        engine::Debug::LogError("\t _groundObjectPrefabs is NULL \t preparing attempt: " + attempt);
    } else {
        _groundObjectPrefabsDictionary.clear();
        for (const engine::Ref<engine::GameObject>& prefab : *_groundObjectPrefabs) {
            // Destroyed templates are skipped. For two templates with the same name, emplace keeps
            // the first.
            if (engine::GameObject* live = prefab.Get())
                _groundObjectPrefabsDictionary.emplace(live->Name(), prefab);
        }
    }
    _groundObjectList.clear();
    if (_groundObjectHolder.Get() == nullptr)
        _groundObjectHolder = engine::FindGameObject("GroundObjectsHolder");
    _holder = _groundObjectHolder;
    if (_holder.Get() == nullptr) {
        engine::Debug::LogError(
            "\t couldn't be found game object GroundObjectsHolder \t preparing attempt: " + attempt);
        _readyToUse = false;
    } else {
        // With the holder found, the templates alone decide; an empty list still counts as ready,
        // a missing one does not.
        _readyToUse = _groundObjectPrefabs.has_value();
    }
    return _readyToUse;
}

void GroundObjectSpawner::OnDisable() {
    if (engine::GameObject* holder = _holder.Get()) {
        engine::Transform& transform = holder->GetTransform();
        // Counting down keeps the remaining indices valid even if a destroyed child leaves the
        // list at once.
        for (size_t i = transform.ChildCount(); i-- > 0;)
            engine::Destroy(transform.GetChild(i).GetGameObject());
    }
    _groundObjectList.clear();
}
