/*
 * Writes video and payment records to the log, one line each, with an empty text for a member that
 * is null, so callers can print a record without checking its members first.
 */
#include "publisher/NativeMessages.h"

#include "engine/core/Log.h"

namespace Wendrake {

void VideoMessage::Print() const {
    Stage::Log::Info("videoType:{} videoId:{} itemDesc:{}um_Str{} result:{}", videoType.value_or(""), videoId,
                     itemDesc.value_or(""), um_Str.value_or(""), result);
}

void PayMessage::Print() const {
    Stage::Log::Info("goodsId:{} goodsName:{}  price:{}cpOrderID:{} orderID{}", goodsId.value_or(""),
                     goodsName.value_or(""), price, cpOrderID.value_or(""), orderID.value_or(""));
}

}  // namespace Wendrake
