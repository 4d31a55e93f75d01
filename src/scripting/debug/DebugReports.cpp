/*
 * Builds the debug menu's text pages as single strings with colour tags. The game page joins a
 * time, a system and a memory section, each starting with a line break and a red title, and ends
 * in numbered lines for testing the scroll. The achievements page walks the database and colours
 * each entry by whether the platform's list has its ID.
 */
#include "scripting/debug/DebugReports.h"

#include "engine/Stage.h"
#include "engine/render/Device.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/services/PhoneDevice.h"
#include "toolkit/utilities/Social.h"
#include "world/save/AchievementsDatabase.h"

namespace Wendrake {
namespace {

// The caller supplies the frame rate and the average delta, while the frame count and target are
// read here. The rate is rounded and padded to two digits, so 9.4 shows as "09".
std::string TimeSection(float framerate, float avgDeltaTime) {
    return fmt::format(
        "\n<color=red>TIME</color>"
        "\n  frame count : {}"
        "\n  time delta : {:.4f}"
        "\n  frame rate : {:02.0f}"
        "\n  framerate target : {}",
        Stage::Time::FrameCount(), avgDeltaTime, framerate, Stage::Screen::TargetFrameRate());
}

std::string SystemSection() {
    const Stage::DeviceInformation device = Stage::PhoneDevice::Current().Information();
    return fmt::format(
        "\n<color=red>SYSTEM INFO</color>"
        "\n  deviceModel : {}"
        "\n  deviceName : {}"
        "\n  deviceType : {}"
        "\n  operatingSystem : {}"
        "\n  processor : {} x {}"
        "\n  maxTextureSize : {}"
        "\n  systemMemorySize : {} Mb"
        "\n  graphicsMemorySize : {} Mb",
        device.model, device.name, device.type, device.operatingSystem, device.processorCount,
        device.processorMegahertz, Stage::Graphics::Get().GetDevice().LargestTextureSize(), device.systemMegabytes,
        device.graphicsMegabytes);
}

std::string MemorySection() {
    const Stage::MemoryCounters memory = Stage::PhoneDevice::Current().Memory();
    return fmt::format(
        "\n<color=red>MEMORY INFO</color>"
        "\n  allocated : {}"
        "\n  reserved : {}"
        "\n  unused reserved : {}"
        "\n  resident : {}",
        FormatSize(memory.allocated), FormatSize(memory.reserved), FormatSize(memory.unusedReserved),
        FormatSize(memory.resident));
}

bool IsKnownToThePlatform(const AchievementsDatabase::Achievement& achievement) {
    // Without a social component, or while it has no list of achievements, each achievement counts
    // as unknown and the whole page turns red. The component is searched for again on each call,
    // so once per achievement.
    const auto social = Stage::FindComponent<Helper::Social::Social>();
    return social && social->achievements() &&
           std::ranges::count(*social->achievements(), achievement.plateformID, &Stage::AchievementProgress::id) > 0;
}

}  // namespace

std::string GameInfoReport(float framerate, float avgDeltaTime) {
    constexpr int scrollTestLines = 200;
    std::string report = "GAME INFOS : " + TimeSection(framerate, avgDeltaTime) + SystemSection() + MemorySection();
    for (int line = 0; line < scrollTestLines; ++line) report += fmt::format("\n  TEST SCROLL : {}", line);
    return report;
}

std::string AchievementsReport() {
    std::string report;
    for (const auto& achievement : AchievementsDatabase::achievementsDatabase().allAchievements) {
        // The tag opened here is closed at the end of the entry's last line, so both must change
        // together or the colour runs on into the next entry.
        report += IsKnownToThePlatform(achievement) ? "<color=#ffffffff>" : "<color=#ff0000ff>";
        report += fmt::format(
            "\nName : {}"
            "\n        Description : {}"
            "\n        ID : {}"
            "\n        Validated ? : {}</color>",
            achievement.name, achievement.description, achievement.plateformID,
            achievement.validated ? "True" : "False");
    }
    return report;
}

std::string FormatSize(std::size_t bytes) {
    constexpr std::size_t million = 1'000'000;
    // The division drops the remainder, so 2,900,000 shows as "2 Mb". Exactly 1,000,000 is not
    // above the limit and shows as "1000000 bytes".
    return bytes > million ? fmt::format("{} Mb", bytes / million) : fmt::format("{} bytes", bytes);
}

}  // namespace Wendrake
