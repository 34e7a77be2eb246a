/*
 * Keeps a flag for this run, set by the enter event, and a collect count in the save. Either
 * change publishes the same update event for the views to redraw on.
 */
#include "home/sidebar/ByteLeftBarController.h"

#include "foundation/events/PubSubManager.h"
#include "foundation/saves/DataSaveManager.h"
#include "foundation/saves/PlayerSaveData.h"

void ByteLeftBarController::Init() {
    Bus().Register(EventId_Byte_LeftBarEnter, this, [this] { LeftBarEnter(); });
    Saved<PlayerSaveData>();
    isLeftBarEnter = false;
}

void ByteLeftBarController::LeftBarEnter() {
    isLeftBarEnter = true;
    Bus().Publish(EventId_Byte_LeftBarUpdate);
}

bool ByteLeftBarController::IsCollect() const { return Saved<PlayerSaveData>().isByteLeftBarCollected > 0; }

void ByteLeftBarController::SetCollect() {
    // Raised before the two events, so that the save and the redraws find the new count.
    Saved<PlayerSaveData>().isByteLeftBarCollected += 1;
    Bus().Publish(EventId_SaveAllData);
    Bus().Publish(EventId_Byte_LeftBarUpdate);
}
