#pragma once

#include <map>
#include <span>
#include <string_view>
#include <unordered_map>

#include "narrative/model/Conditions.h"

namespace RezazidEruraz::Engine {

// `current` after one of = + - * ÷, wrapping in 32 bits. A division by zero gives 0; another operator changes nothing.
int ApplyOperator(int current, char16_t operatorToUse, int operand);
// The operator that an authored text names by its first character (which may take several bytes); 0 for no text.
char16_t OperatorOf(std::string_view text);

// A story's counters, by the hashes of their names.
class Counters {
public:
    static constexpr char16_t free = u'n';
    static constexpr char16_t loop = u'l';
    static constexpr char16_t clamp = u'c';

    // A value, and how it is brought back into its range after each change.
    struct CounterBehavior {
        void SetValue(int operand, char16_t operatorToUse);
        void ApplyBehavior();

        int value = 0;
        char16_t behavior = free;
        int min = 0;
        int max = 0;
    };

    // With `valueIsCounter`, `value` is the hash of the counter whose value is meant.
    void AddCounter(int hash, int value, bool valueIsCounter, char16_t behavior, int min, int max);
    // A counter that does not exist yet starts at the value, whatever the operator.
    void UpdateCounter(int hash, int value, bool valueIsCounter, char16_t operatorToUse);
    void RemoveCounter(int hash) { m_counters.erase(hash); }

    // False, with a value of -1, when there is no such counter.
    bool GetCountervalue(int hash, int& value) const;
    // 0 when there is no such counter.
    int GetValueOf(int hash) const;
    std::map<int, float> GetAllCounters() const;

    // A condition on a counter that does not exist fails.
    bool Satisfy(std::span<const Counter> conditions) const;

private:
    std::unordered_map<int, CounterBehavior> m_counters;
};

}  // namespace RezazidEruraz::Engine
