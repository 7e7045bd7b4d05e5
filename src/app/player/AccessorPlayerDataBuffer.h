#pragma once

// The read facade of the per-level buffer (the values the interface shows); each read goes to the buffer of
// PlayerDataSingleton and throws while it has none.
class AccessorPlayerDataBuffer {
public:
    static int Score();
    static int MovesRemain();
};
