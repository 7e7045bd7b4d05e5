#pragma once

// The level editor's session state.
struct LeSessionData {
    static inline bool UiEditMode = false;
};
