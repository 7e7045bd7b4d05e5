#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Maps the handles stored in Box2D's user data back to our components. A handle packs a slot index and the
// slot's generation, so a handle left behind by a released slot resolves to null instead of to whoever took
// the slot next. Handle 0 is never issued. The owner removes an item before the item goes away.
template <class T>
class HandleTable {
public:
    uintptr_t Add(T& item) {
        uint32_t index;
        if (_free.empty()) {
            index = static_cast<uint32_t>(_slots.size());
            _slots.push_back({});
        } else {
            index = _free.back();
            _free.pop_back();
        }
        _slots[index].item = &item;
        return Pack(index, _slots[index].generation);
    }

    void Remove(uintptr_t handle) {
        uint32_t index;
        if (!Unpack(handle, index)) return;
        _slots[index].item = nullptr;
        ++_slots[index].generation;
        _free.push_back(index);
    }

    T* Find(uintptr_t handle) const {
        uint32_t index;
        return Unpack(handle, index) ? _slots[index].item : nullptr;
    }

    // Visits every live item; the visitor must not add or remove items.
    template <class F>
    void ForEach(F&& visit) const {
        for (const Slot& slot : _slots) {
            if (slot.item) visit(*slot.item);
        }
    }

private:
    struct Slot {
        T* item = nullptr;
        uint32_t generation = 1;
    };

    static uintptr_t Pack(uint32_t index, uint32_t generation) {
        return (static_cast<uintptr_t>(generation) << 32) | (static_cast<uintptr_t>(index) + 1);
    }
    bool Unpack(uintptr_t handle, uint32_t& index) const {
        uintptr_t low = handle & 0xFFFFFFFFu;
        if (low == 0 || low > _slots.size()) return false;
        index = static_cast<uint32_t>(low - 1);
        const Slot& slot = _slots[index];
        return slot.item && slot.generation == static_cast<uint32_t>(handle >> 32);
    }

    std::vector<Slot> _slots;
    std::vector<uint32_t> _free;
};

}  // namespace engine
