/*
 * Keeps a story's integer counters by hash, changes them with authored operators and checks
 * conditions against them. An update resolves its operand, which may be another counter's value,
 * then applies the operator and brings the result back into range as the counter's behaviour asks.
 * Lookups go through GetCountervalue, whose return value tells a missing counter from one that
 * holds -1.
 */
#include "narrative/rules/Counters.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace RezazidEruraz::Engine {

int ApplyOperator(int current, char16_t operatorToUse, int operand) {
    // Nothing overflows in 64 bits, and narrowing wraps.
    const std::int64_t wide = current;
    switch (operatorToUse) {
        case u'=': return operand;
        case u'+': return static_cast<int>(wide + operand);
        case u'-': return static_cast<int>(wide - operand);
        case u'*': return static_cast<int>(wide * operand);
        // Division drops the fraction, so -7 ÷ 2 gives -3. The lowest int divided by -1 fits in 64
        // bits and wraps back to itself.
        case u'÷': return operand == 0 ? 0 : static_cast<int>(wide / operand);
        default: return current;
    }
}

char16_t OperatorOf(std::string_view text) {
    if (text.empty()) return 0;
    std::size_t offset = 0;
    // '÷' takes two bytes in UTF-8, so the first byte would not do. The rest of the text is
    // ignored.
    return static_cast<char16_t>(Stage::Utf8::Next(text, offset));
}

void Counters::CounterBehavior::SetValue(int operand, char16_t operatorToUse) {
    value = ApplyOperator(value, operatorToUse, operand);
    ApplyBehavior();
}

// A loop goes round once only: a value more than the range's width outside stays outside.
void Counters::CounterBehavior::ApplyBehavior() {
    // Both bounds belong to the range. A free counter passes both branches below and keeps its
    // value.
    if (value >= min && value <= max) return;
    if (behavior == clamp) {
        value = value < min ? min : max;
    } else if (behavior == loop) {
        // From 1 to 6 the width is 6: 8 becomes 2 and 0 becomes 6, but 15 becomes 9. In 64 bits
        // the width of the full int range does not overflow.
        const std::int64_t width = std::int64_t{max} - min + 1;
        value = static_cast<int>(value < min ? value + width : value - width);
    }
}

void Counters::AddCounter(int hash, int value, bool valueIsCounter, char16_t behavior, int min, int max) {
    const CounterBehavior counter{valueIsCounter ? GetValueOf(value) : value, behavior, min, max};
    // The first declaration wins; a second one leaves the counter and its range as they are.
    if (m_counters.try_emplace(hash, counter).second) return;
    Stage::Log::Warning("The key {} is already used to declare a counter.Choose another key to declare a new counter.",
                        hash);
}

void Counters::UpdateCounter(int hash, int value, bool valueIsCounter, char16_t operatorToUse) {
    // The operand is read before the entry is made, so a new counter that refers to itself starts
    // at 0. An existing one at 4 that adds itself becomes 8.
    const int operand = valueIsCounter ? GetValueOf(value) : value;
    // A counter made here is free, as no range was declared for it.
    const auto [entry, isNew] = m_counters.try_emplace(hash, CounterBehavior{operand});
    if (!isNew) entry->second.SetValue(operand, operatorToUse);
}

bool Counters::GetCountervalue(int hash, int& value) const {
    const auto found = m_counters.find(hash);
    value = found == m_counters.end() ? -1 : found->second.value;
    return found != m_counters.end();
}

int Counters::GetValueOf(int hash) const {
    int value = 0;
    // The flag has to be checked, since -1 is also a value that a counter can hold.
    return GetCountervalue(hash, value) ? value : 0;
}

std::map<int, float> Counters::GetAllCounters() const {
    std::map<int, float> values;
    // A float holds whole numbers exactly up to 16777216; larger ones may be rounded.
    for (const auto& [hash, counter] : m_counters) values.emplace(hash, static_cast<float>(counter.value));
    return values;
}

bool Counters::Satisfy(std::span<const Counter> conditions) const {
    // An empty list of conditions is satisfied.
    return std::ranges::all_of(conditions, [this](const Counter& condition) {
        int value = 0;
        return GetCountervalue(condition.hash, value) && condition.CompareTo(value);
    });
}

}  // namespace RezazidEruraz::Engine
