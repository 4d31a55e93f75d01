/*
 * Reads a choice of slots from content into 64 bits, whichever of its three written forms is used.
 */
#include "engine/animation/SlotMask.h"

#include <charconv>
#include <limits>

namespace Stage {
namespace {

std::int64_t BitsOfSlots(const Node& list) {
    std::uint64_t bits = 0;
    for (const Node& slot : list.Items()) {
        if (slot.Int() < 0) slot.FailExpected("a slot's number");
        // Slots 1 and 3 give 2 + 8 = 10, and slot 66 sets bit 2. Repeats change nothing, and an
        // empty list chooses no slot.
        bits |= std::uint64_t{1} << slot.Int() % std::numeric_limits<std::uint64_t>::digits;
    }
    return static_cast<std::int64_t>(bits);
}

std::int64_t WrittenBits(const Node& number) {
    const std::string_view digits = number.Text();
    std::int64_t bits = 0;
    const auto [end, problem] = std::from_chars(digits.begin(), digits.end(), bits);
    // Trailing text and numbers beyond 64 signed bits are refused; -1 means the same as `all`.
    if (problem != std::errc() || end != digits.end()) number.FailExpected("'all', a list of slots or a whole number");
    return bits;
}

}  // namespace

void Codec<SlotMask>::Read(const Node& node, SlotMask& mask, Reader&) {
    if (node.IsList()) {
        mask.bits = BitsOfSlots(node);
    } else {
        mask.bits = node.Text() == "all" ? ~std::int64_t{0} : WrittenBits(node);
    }
}

}  // namespace Stage
