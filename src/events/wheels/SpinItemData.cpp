/*
 * Turns a table row into a slice, its ratio becoming the weight.
 */
#include "events/wheels/SpinItemData.h"

#include "net/TableRows.h"

namespace Fizzgrove {

SpinItemData::SpinItemData(const PacketDataChristmasRoulette& row) : SpinItemData(row.discount_coupon, row.ratio) {}

}  // namespace Fizzgrove
