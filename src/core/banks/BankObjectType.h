#pragma once

// The kind of asset a bank holds.
enum class BankObjectType { Undefined = 0, Prefab = 1, Texture = 2, Sprite = 3, Audio = 4, JSON = 5 };
