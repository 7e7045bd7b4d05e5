/*
 * Fetches the singleton's buffer on each read and keeps no reference, so the next read sees a
 * replaced buffer.
 */
#include "app/player/AccessorPlayerDataBuffer.h"

#include "app/player/PlayerDataSingleton.h"

namespace {

const PlayerDataBuffer& Buffer() {
    return RequireAsset(PlayerDataSingleton::Require().PlayerDataBuffer(), "PlayerDataSingleton");
}

}  // namespace

int AccessorPlayerDataBuffer::Score() {
    return Buffer().Score();
}

int AccessorPlayerDataBuffer::MovesRemain() {
    return Buffer().MovesRemain();
}
