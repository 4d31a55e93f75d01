/*
 * Compares the running platform with a set of flags read from data, and switches the object off
 * when they share no bit. The codec combines the listed names into one mask, which OnCreate tests
 * against the result of FlagOf.
 */
#include "toolkit/utilities/ActivateOnlyOnPlatforms.h"

#include "engine/Stage.h"
#include "engine/services/PhoneDevice.h"

namespace {

using Flag = Wendrake::ActivateOnlyOnPlatforms::Platform;
using Platforms = Wendrake::ActivateOnlyOnPlatforms::Platforms;

Flag FlagOf(Stage::Platform platform) {
    switch (platform) {
        case Stage::Platform::Android: return Flag::Android;
        case Stage::Platform::iOS: return Flag::iOS;
        case Stage::Platform::Windows: return Flag::Windows;
        case Stage::Platform::Linux: return Flag::Linux;
        case Stage::Platform::Mac: return Flag::Mac;
        case Stage::Platform::Switch: return Flag::Switch;
        case Stage::Platform::DesktopEditor: break;
    }
    // The desktop editor counts as PC, whose value 7 holds the Windows, Linux and Mac bits, so any
    // one of them keeps the object on there.
    return Flag::PC;
}

}  // namespace

// One past the highest flag, 32 + 1 = 33. A higher flag added to Platform must replace Switch
// here.
template <>
inline constexpr int Stage::enumeratorLimit<Flag> = static_cast<int>(Flag::Switch) + 1;

template <>
struct Stage::Codec<Platforms> {
    static void Read(const Node& node, Platforms& platforms, Reader& reader) {
        // Names are added to an empty mask: Windows and Mobile give 1 | 24 = 25, which then
        // matches Android (8) but not Linux (2).
        platforms.flags = 0;
        const auto add = [&](const Node& name) { platforms.flags |= static_cast<int>(reader.Read<Flag>(name)); };
        if (!node.IsList()) return add(node);
        for (const Node& name : node.Items()) add(name);
    }
};

namespace Wendrake {

void ActivateOnlyOnPlatforms::Describe(Stage::Type<ActivateOnlyOnPlatforms>& type) {
    type.Field("m_platforms", &ActivateOnlyOnPlatforms::m_platforms).AsShorthand();
}

void ActivateOnlyOnPlatforms::OnCreate() {
    const Flag running = FlagOf(Stage::PhoneDevice::Current().RunningPlatform());
    if ((m_platforms.flags & static_cast<int>(running)) == 0) GetObject().SetActive(false);
}

}  // namespace Wendrake
