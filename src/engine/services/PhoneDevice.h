#pragma once

#include <cstddef>
#include <string>

namespace Stage {

enum class Platform { Android, iOS, Windows, Linux, Mac, Switch, DesktopEditor };

struct DeviceInformation {
    std::string model;
    std::string name;
    std::string type;
    std::string operatingSystem;
    int processorCount = 0;
    int processorMegahertz = 0;  // 0 when the device does not tell
    int systemMegabytes = 0;
    int graphicsMegabytes = 0;  // 0 when the device does not tell
};

// In bytes.
struct MemoryCounters {
    std::size_t allocated = 0;
    std::size_t reserved = 0;
    std::size_t unusedReserved = 0;
    std::size_t resident = 0;
};

// The phone itself. Its screen's sizes and frame rate are in `Screen`.
class PhoneDevice {
public:
    static PhoneDevice& Current();
    virtual ~PhoneDevice() = default;

    virtual Platform RunningPlatform() const = 0;
    // The language's name in English: "French", "ChineseSimplified"; "Unknown" when it has none.
    virtual std::string Language() const = 0;
    virtual DeviceInformation Information() const = 0;
    virtual MemoryCounters Memory() const = 0;

    // Whether the screen dims after the system's own time-out.
    virtual bool ScreenMaySleep() const = 0;
    virtual void SetScreenMaySleep(bool maySleep) = 0;
};

}  // namespace Stage
