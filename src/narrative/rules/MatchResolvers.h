#pragma once

#include <span>
#include <string>

#include "engine/core/Attachment.h"

namespace RezazidEruraz::Engine {

// Turns one kind of dynamic-text tag into its text. Every registered subclass is put to use.
class FictionMatchResolver : public Stage::Attachment {
public:
    // The hash of its keyword.
    int Type() const { return m_type; }
    // `parameters` is the whole tag, split at its spaces.
    virtual std::string Resolve(std::span<const std::string_view> parameters) = 0;

protected:
    explicit FictionMatchResolver(std::string_view keyword);

    // Throws for a tag without one.
    static std::string_view KeyOf(std::span<const std::string_view> parameters);

private:
    int m_type;
};

namespace MatchResolvers {

// A coded word, in the case and colour that the settings give it.
class CodedWordResolver final : public FictionMatchResolver {
public:
    static constexpr std::string_view keyword = "coded";

    CodedWordResolver() : FictionMatchResolver(keyword) {}
    std::string Resolve(std::span<const std::string_view> parameters) override;
};

// A counter of the current story; -1 when it has none such.
class CounterResolver final : public FictionMatchResolver {
public:
    static constexpr std::string_view keyword = "counter";

    CounterResolver() : FictionMatchResolver(keyword) {}
    std::string Resolve(std::span<const std::string_view> parameters) override;
};

}  // namespace MatchResolvers
}  // namespace RezazidEruraz::Engine
